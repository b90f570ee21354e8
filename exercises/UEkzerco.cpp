// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/UEkzerco.h"

#include "ui_ekzerco.h"

#include <QAction>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPalette>
#include <QShortcut>
#include <algorithm>
#include <array>
#include <cstdint>

#include "text_aids/practice_actions.h"
#include "text_aids/word_look_up.h"
#include "toolkit/guard.h"
#include "toolkit/message_box.h"
#include "toolkit/text_actions.h"

TfrmEkzerco *frmEkzerco = nullptr;

namespace {

// The drill: one set for the whole run, shared by the handlers.
constexpr std::int32_t kDrillEntries = 24;
std::array<course::CourseText, kDrillEntries> drillLines; // entry n is drillLines[n - 1]
std::int32_t lineCount = 0; // lines of the current drill, 0..24
std::int32_t currentPosition = 0; // entry of the question shown; its answer is the next entry
std::int32_t questionNumber = 0; // the number the question-number label shows

// Entry n of the drill lines (1..24); there is nothing outside them.
const course::CourseText &drillEntry(std::int32_t n)
{
    static const course::CourseText none;
    return n >= 1 && n <= kDrillEntries ? drillLines[static_cast<std::size_t>(n - 1)] : none;
}

// The answer is written in the colour of the field's background until the
// learner asks for it.
const QColor kHiddenAnswer(255, 255, 255);
const QColor kShownAnswer(128, 0, 0);

const QString kChooseLessonFirst
    = QStringLiteral("Escolha primeiro a lição antes da seqüência de exercícios");

// The arrow the layout's caption draws in the "Symbol" font.
const QString kStandardDownArrow = QStringLiteral("\u2193");

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}

// A selection is drawn in the field's background colour too, so that
// selecting the hidden answer (by mouse, Ctrl+A or Tab) shows nothing;
// `standard` gives the selection colours back.
void hideSelection(QWidget *field, bool hidden, const QPalette &standard)
{
    QPalette palette = field->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QColor background = palette.color(group, QPalette::Base);
        palette.setColor(
            group, QPalette::Highlight, hidden ? background : standard.color(group, QPalette::Highlight));
        palette.setColor(group, QPalette::HighlightedText,
            hidden ? background : standard.color(group, QPalette::HighlightedText));
    }
    field->setPalette(palette);
}

// Shows course text from its beginning, also when it is wider than the field.
void showInField(QLineEdit *field, const course::CourseText &text)
{
    field->setText(toolkit::courseTextFor(field, text));
    field->setCursorPosition(0);
}

// Without the "Symbol" font its code 175 is no arrow: the button then shows
// the arrow of a standard font.
void showNextArrow(QPushButton *button)
{
    if (toolkit::isFontInstalled(button->font().family()))
        return;
    QFont font = button->font();
    font.setFamilies({QFontDatabase::systemFont(QFontDatabase::GeneralFont).family()});
    button->setFont(font);
    button->setText(kStandardDownArrow);
}

} // namespace

TfrmEkzerco::TfrmEkzerco(QWidget *parent)
    : toolkit::InnerWindow(parent)
    , ui(new Ui::frmEkzerco)
{
    auto *content = new QWidget;
    ui->setupUi(content);
    adoptLayout(content);
    // One writer for the text area, so the texts of several records follow
    // one another line by line.
    readingText_.emplace(ui->Memo1);
    // Setting no list entry clears the edit box; the layout's text comes after.
    ui->ComboBox1->setEditText(ui->ComboBox1->property("layoutText").toString());
    showNextArrow(ui->btOutra);
    // The layout leaves the answer hidden.
    standardSelection_ = ui->Edit2->palette();
    hideAnswer();

    ui->ComboBox1->setChangeHandler([this] { ComboBox1Change(); });
    dropListChoiceWhenTyped();
    ui->RadioGroup1->setClickHandler([this] { RadioGroup1Click(); });
    connect(ui->btOutra, &QPushButton::clicked, this, toolkit::guarded([this] { btOutraClick(); }));
    connect(ui->btResp, &QPushButton::clicked, this, toolkit::guarded([this] { btRespClick(); }));
    offerWordLookUps();
    offerHearing();
    offerDrillKeys();
    offerPractice();

    toolkit::runGuarded([this] { FormCreate(); });
}

TfrmEkzerco::~TfrmEkzerco()
{
    delete ui;
}

void TfrmEkzerco::FormCreate()
{
    showDrillView(true);
    // A window made anew starts with an empty drill.
    drillLines.fill({});
    lineCount = 0;
    currentPosition = 0;
    questionNumber = 0;
    showPracticeOffer(false);
}

void TfrmEkzerco::ComboBox1Change()
{
    ui->RadioGroup1->setItemIndex(-1);
}

void TfrmEkzerco::RadioGroup1Click()
{
    const int lesson = chosenLesson();
    if (lesson == 0)
        toolkit::showMessage(kChooseLessonFirst);
    showInField(ui->Edit1, course::ExerciseFileName());
    const int sequence = ui->RadioGroup1->itemIndex() + 1;
    requestedLesson_ = lesson;
    requestedSequence_ = sequence;
    course::ReadExerciseBlocks(course::MakeExerciseKey(lesson, sequence), *this);
}

void TfrmEkzerco::btOutraClick()
{
    currentPosition += 2;
    questionNumber += 1;
    // Behind the drill's last answer the drill starts again.
    if (currentPosition + 1 > lineCount) {
        currentPosition = 1;
        questionNumber = 1;
    }
    showQuestion();
}

void TfrmEkzerco::btRespClick()
{
    setTextColour(ui->Edit2, kShownAnswer);
    hideSelection(ui->Edit2, false, standardSelection_);
}

bool TfrmEkzerco::answerShown() const
{
    return ui->Edit2->palette().color(QPalette::Text) == kShownAnswer;
}

void TfrmEkzerco::readingBegins()
{
    readingText_->clear();
    lineCount = 0;
    currentPosition = 0;
    showPracticeOffer(false);
}

void TfrmEkzerco::blockRead(const course::ExerciseBlock &block)
{
    if (block.kind == course::BlockKind::Drill)
        showDrill(block);
    else
        showReadingText(block);
}

void TfrmEkzerco::showDrill(const course::ExerciseBlock &block)
{
    showHeading(block.heading);
    showDrillView(true);
    lineCount = 0;
    currentPosition = 0;
    questionNumber = 1;

    // The store has 24 entries: a longer drill keeps its first 24 lines.
    const auto kept = std::min(block.lines.size(), drillLines.size());
    std::copy_n(block.lines.begin(), kept, drillLines.begin());
    lineCount = static_cast<std::int32_t>(kept);

    currentPosition = 1;
    showQuestion();
    drillLesson_ = requestedLesson_;
    drillSequence_ = requestedSequence_;
    showPracticeOffer(lineCount > 0);
}

void TfrmEkzerco::showReadingText(const course::ExerciseBlock &block)
{
    showDrillView(false);
    showHeading(block.heading);
    for (const course::CourseText &line : block.lines)
        readingText_->appendLine(line);
    readingText_->flush();
}

void TfrmEkzerco::showQuestion()
{
    ui->Label2->setText(QString::number(questionNumber));
    ui->Label2->adjustSize();
    showInField(ui->Edit1, drillEntry(currentPosition));
    hideAnswer();
    showInField(ui->Edit2, drillEntry(currentPosition + 1));
}

void TfrmEkzerco::showHeading(const course::CourseText &heading)
{
    ui->Label1->setText(toolkit::courseTextFor(ui->Label1, heading));
    ui->Label1->adjustSize();
}

void TfrmEkzerco::showDrillView(bool drill)
{
    for (QWidget *part : {static_cast<QWidget *>(ui->Edit1), static_cast<QWidget *>(ui->Edit2),
             static_cast<QWidget *>(ui->Label2), static_cast<QWidget *>(ui->btOutra),
             static_cast<QWidget *>(ui->btResp)})
        part->setVisible(drill);
    ui->Memo1->setVisible(!drill);
}

void TfrmEkzerco::hideAnswer()
{
    setTextColour(ui->Edit2, kHiddenAnswer);
    hideSelection(ui->Edit2, true, standardSelection_);
}

// A word of the question, of the answer once the learner has asked for it,
// or of the reading text can be looked up.
void TfrmEkzerco::offerWordLookUps()
{
    for (QWidget *text : {static_cast<QWidget *>(ui->Edit1), static_cast<QWidget *>(ui->Edit2),
             static_cast<QWidget *>(ui->Memo1)})
        text_aids::offerWordLookUp(text, [this](const course::CourseText &word) { emit wordLookedUp(word); });
    toolkit::setTextHiddenWhile(ui->Edit2, [this] { return !answerShown(); });
}

// The question, the answer once the learner has asked for it, and the
// reading text can be heard.
void TfrmEkzerco::offerHearing()
{
    for (QWidget *text : {static_cast<QWidget *>(ui->Edit1), static_cast<QWidget *>(ui->Edit2),
             static_cast<QWidget *>(ui->Memo1)})
        text_aids::offerHearing(text,
            [this](const course::CourseText &said, speech::Pace pace) { emit hearingAsked(said, pace); });
}

// A drill done from the keyboard: Ctrl+R shows the answer as "Resp" does,
// Ctrl+Down goes on as the arrow button does, wherever the focus is in the
// window; Page Down too, in the drill's own fields and buttons (the lesson
// list and the reading text keep their own use of it). The question's
// context menu offers both.
void TfrmEkzerco::offerDrillKeys()
{
    QAction *showAnswer = pressByKey(ui->btResp, QStringLiteral("MostrarResposta"),
        QStringLiteral("Mostrar a resposta"), {QKeySequence(Qt::CTRL | Qt::Key_R)});
    QAction *nextQuestion = pressByKey(ui->btOutra, QStringLiteral("ProximaPergunta"),
        QStringLiteral("Próxima pergunta"), {QKeySequence(Qt::CTRL | Qt::Key_Down)});
    toolkit::addMenuAction(ui->Edit1, showAnswer);
    toolkit::addMenuAction(ui->Edit1, nextQuestion);

    QList<QWidget *> drillControls{ui->Edit1, ui->Edit2, ui->btOutra, ui->btResp};
    for (QWidget *option : ui->RadioGroup1->findChildren<QWidget *>())
        drillControls.append(option);
    for (QWidget *control : drillControls) {
        auto *pageDown = new QShortcut(QKeySequence(Qt::Key_PageDown), control);
        pageDown->setContext(Qt::WidgetShortcut);
        connect(pageDown, &QShortcut::activated, nextQuestion, &QAction::trigger);
    }
}

// An action that presses `button` while the drill shows it; with a reading
// text shown there is no button to press and the keys do nothing.
QAction *TfrmEkzerco::pressByKey(
    QPushButton *button, const QString &objectName, const QString &caption, const QList<QKeySequence> &keys)
{
    auto *action = new QAction(caption, this);
    action->setObjectName(objectName);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(action);
    connect(action, &QAction::triggered, button, [this, button] {
        if (button->isVisibleTo(this) && button->isEnabled())
            button->click();
    });
    return action;
}

// Once a drill is shown, its question and answer fields offer to practise it.
void TfrmEkzerco::offerPractice()
{
    for (QWidget *field : {static_cast<QWidget *>(ui->Edit1), static_cast<QWidget *>(ui->Edit2)})
        text_aids::offerSequencePractice(
            field, [this] { emit sequencePracticeAsked(drillLesson_, drillSequence_); });
}

// A hidden action is left out of the menu, and its key does nothing.
void TfrmEkzerco::showPracticeOffer(bool drillLoaded)
{
    for (QWidget *field : {static_cast<QWidget *>(ui->Edit1), static_cast<QWidget *>(ui->Edit2)}) {
        if (auto *action = field->findChild<QAction *>(QStringLiteral("PraticarSequencia")))
            action->setVisible(drillLoaded);
    }
}

// The lesson is the chosen list entry (1..12), 0 when none is chosen.
int TfrmEkzerco::chosenLesson() const
{
    return ui->ComboBox1->currentIndex() + 1;
}

// As in a list with an edit box, a typed change drops the list's choice: the
// lesson comes only from an entry the learner chose, never from typed text
// that may name another lesson or none. What was typed stays in the box.
void TfrmEkzerco::dropListChoiceWhenTyped()
{
    QLineEdit *box = ui->ComboBox1->lineEdit();
    connect(box, &QLineEdit::textEdited, this, toolkit::guarded([this, box] {
        if (ui->ComboBox1->currentIndex() < 0)
            return;
        const QString typed = box->text();
        const int cursor = box->cursorPosition();
        ui->ComboBox1->setCurrentIndex(-1);
        box->setText(typed);
        box->setCursorPosition(cursor);
    }));
}
