// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/word_explanations.h"

#include "app/UKurso.h"
#include "app/pronunciation.h"
#include "dictionary/Uvortaro.h"
#include "esperanto/word_analysis.h"
#include "exercises/UEkzerco.h"
#include "lessons/ULeciono.h"
#include "text_aids/word_card.h"
#include "text_aids/word_explanation.h"

#include <QAction>
#include <QApplication>
#include <QPointer>

namespace tarbo {

namespace {

QPointer<Pronunciation> cardVoice;

// The card is made the first time a word is explained: a learner who never
// asks does not pay for it at start.
text_aids::WordCard *card()
{
    static QPointer<text_aids::WordCard> card;
    if (!card && frmKurso) {
        card = new text_aids::WordCard(frmKurso);
        if (cardVoice)
            QObject::connect(card, &text_aids::WordCard::hearingAsked, cardVoice, &Pronunciation::hear);
    }
    return card;
}

toolkit::TextActionHandler explainingIn(QWidget *control)
{
    return [control](const course::CourseText &text) {
        if (text_aids::WordCard *shown = card())
            shown->showFor(text, esperanto::WordExplainer::builtIn().explainText(text), QString(), control);
    };
}

// A word the dictionary has no row for: the card says why, beside the
// dictionary that shows it as found with no meaning.
void explainMissingHeadword(const course::CourseText &word)
{
    const esperanto::Explanation explanation = esperanto::WordExplainer::builtIn().explainWord(word);
    if (explanation.inDictionary)
        return;
    if (text_aids::WordCard *shown = card()) {
        shown->showFor(word, {explanation},
            QString::fromStdString(esperanto::notInDictionaryText(explanation)), QApplication::focusWidget());
    }
}

} // namespace

void offerWordExplanations(Pronunciation *voice)
{
    cardVoice = voice;
    for (QWidget *window : {static_cast<QWidget *>(frmLeciono), static_cast<QWidget *>(frmEkzerco)}) {
        for (QAction *lookUp : window->findChildren<QAction *>(QStringLiteral("ProcurarNoDicionario"))) {
            if (auto *control = qobject_cast<QWidget *>(lookUp->parent()))
                text_aids::offerWordExplanation(control, explainingIn(control));
        }
    }
    if (auto *words = frmVortaro->findChild<QWidget *>(QStringLiteral("CB2")))
        text_aids::offerWordExplanation(words, explainingIn(words));

    QObject::connect(frmLeciono, &TfrmLeciono::wordLookedUp, frmKurso, explainMissingHeadword);
    QObject::connect(frmEkzerco, &TfrmEkzerco::wordLookedUp, frmKurso, explainMissingHeadword);
}

} // namespace tarbo
