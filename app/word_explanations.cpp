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

namespace tarbo {

namespace {

toolkit::TextActionHandler explainingIn(text_aids::WordCard *card, QWidget *control)
{
    return [card, control](const course::CourseText &text) {
        card->showFor(text, esperanto::WordExplainer::builtIn().explainText(text), QString(), control);
    };
}

// A word the dictionary has no row for: the card says why, beside the
// dictionary that shows it as found with no meaning.
void explainMissingHeadword(text_aids::WordCard *card, const course::CourseText &word)
{
    const esperanto::Explanation explanation = esperanto::WordExplainer::builtIn().explainWord(word);
    if (explanation.inDictionary)
        return;
    card->showFor(word, {explanation}, QString::fromStdString(esperanto::notInDictionaryText(explanation)),
        QApplication::focusWidget());
}

} // namespace

void offerWordExplanations(Pronunciation *voice)
{
    auto *card = new text_aids::WordCard(frmKurso);
    QObject::connect(card, &text_aids::WordCard::hearingAsked, voice, &Pronunciation::hear);

    for (QWidget *window : {static_cast<QWidget *>(frmLeciono), static_cast<QWidget *>(frmEkzerco)}) {
        for (QAction *lookUp : window->findChildren<QAction *>(QStringLiteral("ProcurarNoDicionario"))) {
            if (auto *control = qobject_cast<QWidget *>(lookUp->parent()))
                text_aids::offerWordExplanation(control, explainingIn(card, control));
        }
    }
    if (auto *words = frmVortaro->findChild<QWidget *>(QStringLiteral("CB2")))
        text_aids::offerWordExplanation(words, explainingIn(card, words));

    QObject::connect(frmLeciono, &TfrmLeciono::wordLookedUp, card,
        [card](const course::CourseText &word) { explainMissingHeadword(card, word); });
    QObject::connect(frmEkzerco, &TfrmEkzerco::wordLookedUp, card,
        [card](const course::CourseText &word) { explainMissingHeadword(card, word); });
}

} // namespace tarbo
