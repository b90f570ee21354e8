// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/Uvortaro.h"

#include "ui_vortaro.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QLineEdit>
#include <QStringListModel>

#include "course/eo_codec.h"
#include "dictionary/dictionary_forms.h"
#include "dictionary/embedded_word_list.h"
#include "dictionary/headword_match.h"
#include "esperanto/dictionary_form.h"
#include "text_aids/hearing.h"
#include "toolkit/eo_display.h"
#include "toolkit/esperanto_spelling.h"
#include "toolkit/guard.h"
#include "toolkit/text_actions.h"

TfrmVortaro *frmVortaro = nullptr;

namespace {

// The most the learner may type into the word field.
constexpr int kMaxTypedLength = 255;

// Text the layout gives in real letters, as `control` shows course text.
QString shownAsCourseText(const QWidget *control, const QString &authored)
{
    const auto bytes = course::encodeUtf8Line(authored.toStdString());
    return bytes ? toolkit::courseTextFor(control, *bytes) : authored;
}

// What `control` shows for an Esperanto letter.
QChar letterShownBy(const QWidget *control, QChar letter)
{
    const auto byte = course::unicodeToEoByte(letter.unicode());
    if (!byte)
        return letter;
    const QString shown = toolkit::courseTextFor(control, std::string(1, static_cast<char>(*byte)));
    return shown.isEmpty() ? letter : shown.front();
}

// The drop-down's first item would become its selection: the layout's text
// stands with no row selected instead.
void showLayoutText(QComboBox *dropDown, const QString &authored)
{
    dropDown->setCurrentIndex(-1);
    dropDown->setEditText(shownAsCourseText(dropDown, authored));
}

} // namespace

TfrmVortaro::TfrmVortaro(QWidget *parent)
    : toolkit::InnerWindow(parent)
    , ui(new Ui::frmVortaro)
{
    auto *content = new QWidget;
    ui->setupUi(content);
    adoptLayout(content);

    // The texts the layout gives the drop-downs, kept while their lists fill.
    const QString wordText = ui->CB2->currentText();
    const QString meaningListText = ui->CB1->currentText();
    fillWordLists(dictionary::loadEmbeddedWordList());
    showLayoutText(ui->CB2, wordText);
    showLayoutText(ui->CB1, meaningListText);
    ui->edit1->setText(shownAsCourseText(ui->edit1, ui->edit1->text()));

    setUpWordSearch();
    ui->CB2->setChangeHandler([this] { CB2Change(); });
    text_aids::offerHearing(ui->CB2,
        [this](const course::CourseText &text, speech::Pace pace) { emit hearingAsked(text, pace); });
    toolkit::actOnWholeEntry(ui->CB2);
}

TfrmVortaro::~TfrmVortaro()
{
    delete ui;
}

void TfrmVortaro::fillWordLists(const dictionary::WordList &list)
{
    // A faulty data line is left out by the reader (the tests catch it);
    // the rows it could read keep headword and meaning together.
    QStringList meanings;
    headwords_.reserve(static_cast<qsizetype>(list.rows.size()));
    meanings.reserve(static_cast<qsizetype>(list.rows.size()));
    for (const dictionary::WordRow &row : list.rows) {
        headwords_ << toolkit::courseTextFor(ui->CB2, row.headword);
        meanings << toolkit::courseTextFor(ui->CB1, row.meaning);
    }
    // Plain lists of texts: the rows hold nothing else, and a list model
    // takes them in one piece, where item models make an object a row.
    ui->CB2->setModel(new QStringListModel(headwords_, ui->CB2));
    ui->CB1->setModel(new QStringListModel(meanings, ui->CB1));
    forms_ = std::make_unique<dictionary::DictionaryForms>(list.rows);
}

void TfrmVortaro::setUpWordSearch()
{
    toolkit::EditDropDown *words = ui->CB2;
    words->lineEdit()->setMaxLength(kMaxTypedLength);
    words->setValidator(new toolkit::EsperantoSpelling(
        [words](QChar letter) { return letterShownBy(words, letter); }, words));
    // Typed text selects the row of the headword it names, or none, so the
    // meaning beside it is always that of the word in the field.
    words->setTypedTextRule([this](const QString &typed) { return rowNamedBy(typed); });

    // Typing offers the headwords that begin with the typed text; choosing
    // one selects its row, which the drop-down reports as a choice.
    auto *completer = new QCompleter(words->model(), words);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setFilterMode(Qt::MatchStartsWith);
    completer->setMaxVisibleItems(words->maxVisibleItems());
    words->setCompleter(completer);
    completer->popup()->setFont(words->font());

    connect(words->lineEdit(), &QLineEdit::returnPressed, this,
        toolkit::guarded([this] { selectTypedHeadword(); }));
}

int TfrmVortaro::rowNamedBy(const QString &text) const
{
    return dictionary::findTypedHeadword(headwords_, text, ui->CB2->currentIndex());
}

void TfrmVortaro::selectTypedHeadword()
{
    const int row = rowNamedBy(ui->CB2->currentText());
    if (row < 0)
        return;
    if (row != ui->CB2->currentIndex()) {
        ui->CB2->setCurrentIndex(row);
        CB2Change();
    } else if (ui->CB2->currentText() != headwords_[row]) {
        ui->CB2->setEditText(headwords_[row]);
    }
}

void TfrmVortaro::lookUp(const course::CourseText &word)
{
    const auto row = forms_->find(word);
    if (row) {
        // As the learner's choice: the field shows the headword (over any
        // typed text), then the change event follows.
        ui->CB2->setCurrentIndex(static_cast<int>(*row));
    } else {
        // As a word the learner types that the list does not have.
        ui->CB2->setCurrentIndex(-1);
        ui->CB2->setEditText(toolkit::courseTextFor(ui->CB2, esperanto::wordIn(word)));
    }
    CB2Change();
    showWithoutActivating();
}

void TfrmVortaro::CB2Change()
{
    // Follows the selection only; no row (-1) reads as the empty meaning.
    const QString meaning = ui->CB1->itemText(ui->CB2->currentIndex());
    ui->edit1->setText(toolkit::courseTextFor(ui->edit1, toolkit::courseTextOf(ui->CB1, meaning)));
    ui->edit1->setCursorPosition(0); // a meaning wider than the field shows its beginning
}
