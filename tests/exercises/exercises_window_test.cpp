// SPDX-License-Identifier: GPL-3.0-or-later
// The exercises window driven as a learner drives it: a lesson from the
// drop-down's list, a sequence button, the next-question and answer buttons.
#include "course/eo_codec.h"
#include "course/exercise_file.h"
#include "exercises/UEkzerco.h"
#include "tests/support/box_recorder.h"
#include "tests/support/learner_actions.h"
#include "tests/support/scratch_dir.h"
#include "toolkit/edit_drop_down.h"
#include "toolkit/eo_display.h"
#include "toolkit/message_box.h"
#include "toolkit/option_group.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The answer field holds its text all the time; only the text colour tells the two states apart.
// White means hidden, maroon means shown, and the tests tell them apart by comparing
// answerColour() with these two.
const QColor kWhite(255, 255, 255);
const QColor kMaroon(128, 0, 0);

// A record of the exercise file.
std::string record(const std::string &key, const char *kind, const std::string &heading,
    const std::vector<std::string> &lines)
{
    // Every part ends in a carriage return and line feed: the key, the kind ("*D" for a drill,
    // "*L" for a reading text), the heading behind "--", the lines, then "@@" to close the record.
    // Records can be joined with + to make a whole file.
    std::string text = key + "\r\n" + kind + "\r\n--" + heading + "\r\n";
    for (const std::string &line : lines)
        text += line + "\r\n";
    return text + "@@\r\n";
}

// A drill of `count` lines named after `tag`: "tag q1", "tag a1", "tag q2" ...
std::vector<std::string> drillLines(const std::string &tag, int count)
{
    // Lines alternate question and answer, and the integer division gives both of a pair the same
    // number: i = 3 gives "q2", i = 4 gives "a2". An odd count ends in a question without an
    // answer, so 7 lines end with "q4".
    std::vector<std::string> lines;
    for (int i = 1; i <= count; ++i)
        lines.push_back(tag + (i % 2 ? " q" : " a") + std::to_string((i + 1) / 2));
    return lines;
}

// The key is "*", two digits for the lesson and two for the sequence: "*0201" is what choose(2, 1)
// reads. Lesson "00" is what gets read while no lesson is chosen.
std::string drill(const std::string &key, const std::string &tag, int count)
{
    return record(key, "*D", "Drill " + tag, drillLines(tag, count));
}

// Types text key by key, letters beyond ASCII included.
void type(QWidget *widget, const QString &text)
{
    // A line edit inserts the text an event carries, whatever its key code, so letters such as "ç"
    // and "ã" go in although no key code is given for them.
    for (QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

// Fixture with a fresh window in an inner window area of its own, without the rest of the program.
// A test writes the exercise file, acts through mouse and keys, then reads the widgets back by
// object name; the boxes that come up meanwhile are kept in `boxes`.
class ExercisesWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // NoLessonChosenWithTheRealMessageBox expects this title on the box.
        toolkit::setApplicationTitle("Tarbo - Pelmira Kurso de Esperanto");
        toolkit::installEoFontSubstitutes();
        area = std::make_unique<toolkit::InnerWindowArea>();
        area->resize(800, 600);
        // The area takes the window over as its child, so `window` is only a borrowed pointer and
        // must not be deleted here.
        window = new TfrmEkzerco;
        area->addSubWindow(window);
        window->show();
        area->show();
        // Visibility checks, clicks and grabs need a window that is really on screen. A failed
        // ASSERT in SetUp keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(area.get()));
    }

    // May be called again in the middle of a test: the window reads the file anew whenever a
    // different sequence gets selected, not once at the start.
    void writeExercises(const std::string &bytes) { folder.write(course::ExerciseFileName(), bytes); }

    template <typename T> T *part(const char *name) const
    {
        // EXPECT rather than ASSERT, since a fatal assertion cannot stand in a function that
        // returns a value. A wrong name is reported, but the null pointer still goes back to the
        // caller.
        T *found = window->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    toolkit::EditDropDown *lessons() const { return part<toolkit::EditDropDown>("ComboBox1"); }
    toolkit::OptionGroup *sequences() const { return part<toolkit::OptionGroup>("RadioGroup1"); }
    QLineEdit *question() const { return part<QLineEdit>("Edit1"); }
    QLineEdit *answer() const { return part<QLineEdit>("Edit2"); }
    QLabel *heading() const { return part<QLabel>("Label1"); }
    QLabel *number() const { return part<QLabel>("Label2"); }
    QPlainTextEdit *text() const { return part<QPlainTextEdit>("Memo1"); }
    // The palette's text colour is how the tests see whether the answer is hidden; the field's
    // text() is the same either way.
    QColor answerColour() const { return answer()->palette().color(QPalette::Text); }

    void chooseLesson(int lesson)
    {
        toolkit::EditDropDown *box = lessons();
        // Lessons count from 1 and rows from 0: lesson 2 is row 1, "Lição 02". The checks below
        // make sure that both the index and the edit text followed the choice; a failure there
        // ends this helper, not the test that called it.
        chooseListRow(box, lesson - 1);
        ASSERT_EQ(box->currentIndex(), lesson - 1);
        ASSERT_EQ(box->currentText(), box->itemText(lesson - 1));
    }

    // A click on the sequence button's circle.
    void chooseSequence(int sequence)
    {
        QRadioButton *button = sequences()->button(sequence - 1);
        ASSERT_NE(button, nullptr);
        // Six pixels from the left edge falls on the circle. The middle of a button that is wider
        // than its label might not react to a click.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }

    // The order matters: the click on the sequence is what reads the file, and a change of lesson
    // clears the sequence. The other way round, the window would ask for a lesson, read lesson
    // zero and end with no sequence selected.
    void choose(int lesson, int sequence)
    {
        chooseLesson(lesson);
        chooseSequence(sequence);
    }

    void nextQuestion() { QTest::mouseClick(part<QPushButton>("btOutra"), Qt::LeftButton); }
    void showAnswer() { QTest::mouseClick(part<QPushButton>("btResp"), Qt::LeftButton); }

    // Compares the answer's text even while it is painted white, so a pass says nothing about
    // whether the learner can see it; answerColour() covers that.
    void expectQuestion(const QString &shownQuestion, const QString &shownAnswer, const QString &shownNumber)
    {
        EXPECT_EQ(question()->text(), shownQuestion);
        EXPECT_EQ(answer()->text(), shownAnswer);
        EXPECT_EQ(number()->text(), shownNumber);
    }

    void expectDrillView(bool drill)
    {
        // The drill's fields and the reading text lie in the same place (both Edit1 and Memo1
        // start at 8, 64), so exactly one of the two groups may be visible. The lesson list, the
        // sequence buttons and the heading stay in both views.
        for (const char *name : {"Edit1", "Edit2", "Label2", "btOutra", "btResp"})
            EXPECT_EQ(part<QWidget>(name)->isVisible(), drill) << name;
        EXPECT_EQ(text()->isVisible(), !drill);
        for (const char *name : {"ComboBox1", "RadioGroup1", "Label1"})
            EXPECT_TRUE(part<QWidget>(name)->isVisible()) << name;
    }

    // The question field shows this name after a choice that brought no drill: no record for the
    // key, a missing file or a failed read.
    QString fileName() const { return QString::fromStdString(course::ExerciseFileName()); }

    // Members go in reverse order of declaration: the area and its window first, then the
    // recorder, then the folder. The window therefore never outlives what it reads from or reports
    // to.
    ScratchDir folder;
    BoxRecorder boxes;
    std::unique_ptr<toolkit::InnerWindowArea> area;
    TfrmEkzerco *window = nullptr;
};

TEST_F(ExercisesWindow, StartsAsLaidOut)
{
    EXPECT_EQ(window->objectName(), "frmEkzerco");
    EXPECT_EQ(window->windowTitle(), "Ekzercoj");
    EXPECT_EQ(window->widget()->palette().color(QPalette::Window), QColor(0, 128, 128));
    EXPECT_EQ(window->widget()->font().family(), "MS Sans Serif");
    EXPECT_EQ(window->widget()->font().pointSize(), 8);

    EXPECT_EQ(lessons()->currentText(), "Escolha a lição");
    EXPECT_EQ(lessons()->currentIndex(), -1);
    ASSERT_EQ(lessons()->count(), 12);
    // The number is padded to two digits: i = 0 gives "Lição 01", i = 11 gives "Lição 12".
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(lessons()->itemText(i), QString("Lição %1").arg(i + 1, 2, 10, QChar('0')));

    EXPECT_EQ(sequences()->title(), "Seqüencia de Exercícios");
    EXPECT_EQ(sequences()->columns(), 10);
    EXPECT_EQ(sequences()->itemIndex(), -1);
    EXPECT_EQ(sequences()->items(), QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));

    // Both fields start with a single space, not empty. That tells an untouched window from one
    // that has shown an empty entry, which leaves "".
    expectQuestion(" ", " ", "");
    EXPECT_EQ(heading()->text(), "");
    EXPECT_TRUE(question()->isReadOnly());
    EXPECT_TRUE(answer()->isReadOnly());
    EXPECT_TRUE(text()->isReadOnly());
    EXPECT_EQ(text()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(text()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    expectDrillView(true);

    EXPECT_EQ(answerColour(), kWhite);
    EXPECT_EQ(heading()->palette().color(QPalette::WindowText), QColor(255, 255, 0));
    EXPECT_EQ(number()->palette().color(QPalette::WindowText), kMaroon);
    EXPECT_EQ(part<QPushButton>("btResp")->text(), "Resp");

    // The expected look of one widget. A width of -1 stands for a label whose size is not laid
    // down, and a null family for a font that depends on the machine and is checked in
    // NextButtonShowsAnArrow.
    struct Placed {
        const char *name;
        QRect geometry;
        const char *family;
        int points;
        bool bold;
        const char *hint;
    };
    for (const Placed &p : {Placed{"ComboBox1", {8, 8, 105, 21}, "MS Sans Serif", 8, false,
                                "Clique o botão para escolher a lição desejada"},
             Placed{"Edit1", {8, 64, 489, 22}, "Courier New Eo", 9, false, ""},
             Placed{"Edit2", {8, 88, 489, 22}, "Courier New Eo", 9, false,
                 "Clique no botão \"RESP\" ao lado para ver a resposta"},
             Placed{"Memo1", {8, 64, 449, 313}, "Tahoma Eo", 10, false, ""},
             Placed{"btOutra", {504, 64, 25, 25}, nullptr, 10, true, "Próxima Questão"},
             Placed{"btResp", {504, 88, 41, 25}, "MS Sans Serif", 8, true, "Clique para ver a resposta"},
             Placed{"RadioGroup1", {128, 0, 321, 33}, "MS Sans Serif", 8, false,
                 "Selecione aqui a seqüência do exercicio"},
             Placed{"Label1", {16, 40, -1, -1}, "Times New Roman Eo", 12, true, ""},
             Placed{"Label2", {536, 64, -1, -1}, "MS Sans Serif", 10, true, ""}}) {
        auto *w = part<QWidget>(p.name);
        // For a width of -1 the widget's own size is filled in, so that only its top left corner
        // is compared.
        const QRect expected = p.geometry.width() < 0 ? QRect(p.geometry.topLeft(), w->size()) : p.geometry;
        EXPECT_EQ(w->geometry(), expected) << p.name;
        if (p.family) {
            EXPECT_EQ(w->font().family(), p.family) << p.name;
        }
        EXPECT_EQ(w->font().pointSize(), p.points) << p.name;
        EXPECT_EQ(w->font().bold(), p.bold) << p.name;
        EXPECT_EQ(w->toolTip(), p.hint) << p.name;
    }
}

TEST_F(ExercisesWindow, NextButtonShowsAnArrow)
{
    auto *button = part<QPushButton>("btOutra");
    // In the Symbol font the arrow sits at character 175, which is another sign in ordinary fonts.
    // Where Symbol is missing, the button has to carry the real arrow character and a font that
    // contains it, or the learner would see an empty box.
    if (toolkit::isFontInstalled("Symbol")) {
        EXPECT_EQ(button->font().family(), "Symbol");
        EXPECT_EQ(button->text(), QString(QChar(175)));
    } else {
        EXPECT_NE(button->font().family(), "Symbol");
        EXPECT_EQ(button->text(), QString::fromUtf8("↓"));
        EXPECT_TRUE(QFontMetrics(button->font()).inFont(QChar(0x2193)));
    }
}

TEST_F(ExercisesWindow, TabOrderFollowsTheLayout)
{
    const QStringList stops{"ComboBox1", "Edit1", "Edit2", "Memo1", "btOutra", "btResp", "RadioGroup1"};
    QStringList order;
    QWidget *w = lessons();
    // The focus chain is a ring that also runs through widgets which are not stops here, so only
    // the listed names are kept, each at its first appearance. The walk ends when it is back at
    // the lesson list.
    do {
        if (stops.contains(w->objectName()) && !order.contains(w->objectName()))
            order << w->objectName();
        w = w->nextInFocusChain();
    } while (w != lessons());
    EXPECT_EQ(order, stops);
}

// One drill length and the number of complete pairs it yields: 7 lines make 3 questions, 30 lines
// are cut to 24 and make 12.
struct CycleCase {
    const char *name;
    int lines;
    int questions; // the questions a drill of that many lines steps through
};

// The fixture is already a gtest Test, so the parameter comes in through WithParamInterface
// instead of TestWithParam.
class DrillCycle : public ExercisesWindow, public ::testing::WithParamInterface<CycleCase> { };

TEST_P(DrillCycle, StepsThroughItsQuestionsAndStartsAgain)
{
    const CycleCase &c = GetParam();
    writeExercises(drill("*0101", "d", c.lines));
    choose(1, 1);
    EXPECT_EQ(heading()->text(), "Drill d");
    expectDrillView(true);
    expectQuestion("d q1", "d a1", "1");

    // Question 1 is on show after the choice, so the clicks start at step 2. With 7 lines the loop
    // reaches question 3, and the click after it must come back to 1.
    for (int step = 2; step <= c.questions; ++step) {
        nextQuestion();
        const QString n = QString::number(step);
        expectQuestion("d q" + n, "d a" + n, n);
    }
    nextQuestion(); // an odd last line is a question without answer: never shown
    expectQuestion("d q1", "d a1", "1");
    // One more click proves that the count runs on after the restart and does not stay at 1.
    nextQuestion();
    expectQuestion("d q2", "d a2", "2");
    EXPECT_TRUE(boxes.boxes().empty());
}

// The names become part of the test names, so they must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, DrillCycle,
    ::testing::Values(CycleCase{"six_lines", 6, 3}, CycleCase{"seven_lines", 7, 3},
        CycleCase{"twenty_four_lines", 24, 12},
        // the store holds 24 lines: the rest are dropped
        CycleCase{"thirty_lines_keep_twenty_four", 30, 12}),
    [](const ::testing::TestParamInfo<CycleCase> &info) { return std::string(info.param.name); });

TEST_F(ExercisesWindow, ShortDrillsShowWhatTheDrillLinesHold)
{
    // A new drill overwrites only as many entries as it has lines; later entries keep what an
    // earlier drill left. All six records belong to lesson 1 and are chosen in order, because each
    // expectation rests on what the choices before it left in the entries.
    writeExercises(record("*0101", "*D", "One", {"lone question"}) + record("*0102", "*D", "None", {})
        + drill("*0103", "six", 6) + record("*0104", "*D", "One", {"lone question"})
        + record("*0105", "*D", "None", {}) + drill("*0106", "two", 2));

    chooseLesson(1);
    chooseSequence(1); // nothing loaded before: entry 2 is empty
    expectQuestion("lone question", "", "1");
    nextQuestion();
    expectQuestion("lone question", "", "1");

    chooseSequence(2); // no lines: entries 1 and 2 as they are
    EXPECT_EQ(heading()->text(), "None");
    expectQuestion("lone question", "", "1");

    chooseSequence(3);
    nextQuestion();
    expectQuestion("six q2", "six a2", "2");

    chooseSequence(4); // entry 2 still holds the longer drill's first answer
    expectQuestion("lone question", "six a1", "1");
    nextQuestion();
    expectQuestion("lone question", "six a1", "1");

    chooseSequence(5);
    expectQuestion("lone question", "six a1", "1");

    chooseSequence(6); // the longer drill's later lines stay hidden
    expectQuestion("two q1", "two a1", "1");
    nextQuestion();
    expectQuestion("two q1", "two a1", "1");
}

TEST_F(ExercisesWindow, LongQuestionsAndAnswersShowFromTheirFirstCharacter)
{
    const std::string wide(150, 'm');
    writeExercises(record("*0101", "*D", "Wide", {"q1 " + wide, "a1 " + wide, "q2 " + wide, "a2 " + wide}));
    choose(1, 1);
    // Guards the test itself: if the text fitted into the field, the start would be in sight
    // wherever the cursor stood.
    ASSERT_GT(question()->fontMetrics().horizontalAdvance(question()->text()), question()->width());

    // A field scrolls its text to keep the cursor in sight: at the start, the
    // learner reads the question's beginning.
    for (const char *shown : {"1", "2"}) {
        // The first pass checks the question shown by the sequence choice, the second the one
        // shown by the next button. Both ways of filling the fields must put the cursor back to
        // the start.
        SCOPED_TRACE(shown);
        EXPECT_EQ(number()->text(), shown);
        EXPECT_EQ(question()->cursorPosition(), 0);
        EXPECT_EQ(answer()->cursorPosition(), 0);
        nextQuestion();
    }
}

TEST_F(ExercisesWindow, NextQuestionBeforeAnyDrillEmptiesTheFields)
{
    // With nothing loaded the button still shows entry 1, which is empty: the fields go from " "
    // to "" and the number from "" to "1".
    nextQuestion();
    expectQuestion("", "", "1");
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(ExercisesWindow, TheAnswerIsHiddenUntilAskedFor)
{
    writeExercises(drill("*0101", "d", 6) + drill("*0102", "e", 4));
    choose(1, 1);
    EXPECT_EQ(answerColour(), kWhite);
    // The background is the ordinary one of the window's palette; hiding works through the text
    // colour alone.
    EXPECT_EQ(answer()->palette().color(QPalette::Base), window->palette().color(QPalette::Base));

    showAnswer();
    EXPECT_EQ(answerColour(), kMaroon);
    expectQuestion("d q1", "d a1", "1"); // nothing else changes

    nextQuestion();
    EXPECT_EQ(answerColour(), kWhite);
    showAnswer();
    EXPECT_EQ(answerColour(), kMaroon);

    chooseSequence(3); // no record: the answer stays revealed
    EXPECT_EQ(answerColour(), kMaroon);
    EXPECT_EQ(answer()->text(), "d a2");

    chooseSequence(2); // a drill hides it again
    EXPECT_EQ(answerColour(), kWhite);
    expectQuestion("e q1", "e a1", "1");
}

// How the learner selects the answer field's text.
enum class Selecting { MouseDrag, CtrlA, Tab, ShiftTab };

std::string nameOf(Selecting way)
{
    switch (way) {
    case Selecting::MouseDrag:
        return "MouseDrag";
    case Selecting::CtrlA:
        return "CtrlA";
    case Selecting::Tab:
        return "Tab";
    case Selecting::ShiftTab:
        return "ShiftTab";
    }
    // Needed because an enum class can hold a value outside its enumerators; without it such a
    // value would run off the end of the function.
    return "?";
}

// Selected text is normally painted in the selection's own colours, which would give away an
// answer hidden by its text colour. select() marks the whole answer in one of four ways, and
// markedPixels() then counts what can be seen of it.
class SelectingTheAnswer : public ExercisesWindow, public ::testing::WithParamInterface<Selecting> {
protected:
    void select()
    {
        QLineEdit *field = answer();
        switch (GetParam()) {
        case Selecting::MouseDrag: {
            // The drag runs at mid-height from 4 pixels inside the left edge to 4 inside the right
            // one. The answer has to fit into the field, or the drag would not take in all of it.
            const int middle = field->height() / 2;
            QTest::mousePress(field, Qt::LeftButton, {}, QPoint(4, middle));
            QTest::mouseMove(field, QPoint(field->width() / 2, middle));
            QTest::mouseMove(field, QPoint(field->width() - 4, middle));
            QTest::mouseRelease(field, Qt::LeftButton, {}, QPoint(field->width() - 4, middle));
            break;
        }
        case Selecting::CtrlA:
            field->setFocus();
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            break;
        case Selecting::Tab:
            // The answer field follows the question in the tab order, and a line edit reached by
            // Tab selects all its text.
            question()->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            break;
        case Selecting::ShiftTab:
            // Memo1 stands between the answer and this button in the tab order, but it is hidden
            // in the drill view, so going back lands on the answer field.
            part<QPushButton>("btOutra")->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            break;
        }
        // Without a proven selection, a count of zero marked pixels would mean nothing.
        ASSERT_TRUE(field->hasFocus());
        ASSERT_EQ(field->selectedText(), field->text());
    }

    // Pixels inside the field's frame (and its rounded corners) that are
    // not its background colour.
    int markedPixels()
    {
        QLineEdit *field = answer();
        const QImage image = field->grab().toImage();
        const QColor background = field->palette().color(QPalette::Base);
        const QRect inside = field->contentsRect().adjusted(3, 3, -3, -3);
        // The grabbed image is in device pixels, the rectangle in logical ones. bottom() and
        // right() are inclusive, hence the + 1: rows 3 to 18 at a ratio of 2 become image rows 6
        // to 37.
        const qreal ratio = image.devicePixelRatio();
        int marked = 0;
        for (int y = qRound(inside.top() * ratio); y < qRound((inside.bottom() + 1) * ratio); ++y) {
            for (int x = qRound(inside.left() * ratio); x < qRound((inside.right() + 1) * ratio); ++x)
                marked += image.pixelColor(x, y) != background;
        }
        return marked;
    }
};

TEST_P(SelectingTheAnswer, ShowsNothingWhileItIsHiddenAndTheSelectionOnceShown)
{
    writeExercises(record("*0101", "*D", "Long", {"q1", "a long answer that the learner must not see yet"}));
    choose(1, 1);
    area->activateWindow();
    // A widget has keyboard focus only in the active window; without this wait the hasFocus()
    // check in select() could fail.
    ASSERT_TRUE(QTest::qWaitForWindowActive(area.get()));
    EXPECT_FALSE(window->answerShown());

    select();
    // Zero covers both the letters and the highlight: not even the length of the answer may show.
    EXPECT_EQ(markedPixels(), 0);
    EXPECT_EQ(answerColour(), kWhite);

    showAnswer();
    EXPECT_TRUE(window->answerShown());
    select();
    const QColor selection = answer()->palette().color(QPalette::Highlight);
    // If the highlight had the background's colour, a selection could not be seen in either state.
    EXPECT_NE(selection, answer()->palette().color(QPalette::Base));
    EXPECT_GT(markedPixels(), 0);

    nextQuestion(); // the same question again, hidden once more
    EXPECT_FALSE(window->answerShown());
    select();
    EXPECT_EQ(markedPixels(), 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, SelectingTheAnswer,
    ::testing::Values(Selecting::MouseDrag, Selecting::CtrlA, Selecting::Tab, Selecting::ShiftTab),
    [](const auto &info) { return nameOf(info.param); });

TEST_F(ExercisesWindow, ReadingTextsOfOneKeyFollowOneAnother)
{
    // Records with the same key are all read, in file order: the lines of "*L" records add up,
    // while the heading is that of the last one. The line "between" belongs to no record and must
    // not turn up in the text.
    writeExercises(record("*0201", "*L", "First", {"line one", "", "line three"}) + "between\r\n"
        + record("*0201", "*L", "Second", {"more"}) + drill("*0202", "d", 4)
        + record("*0203", "*L", "Text", {"a"}) + record("*0203", "*D", "Last is a drill", {"q", "a"}));

    choose(2, 1);
    expectDrillView(false);
    EXPECT_EQ(heading()->text(), "Second");
    EXPECT_EQ(text()->toPlainText(), "line one\n\nline three\nmore");

    chooseSequence(2); // a drill replaces the text and its view
    expectDrillView(true);
    EXPECT_EQ(text()->toPlainText(), "");
    expectQuestion("d q1", "d a1", "1");

    chooseSequence(3); // the view is that of the last block
    expectDrillView(true);
    EXPECT_EQ(heading()->text(), "Last is a drill");
    expectQuestion("q", "a", "1");
    EXPECT_EQ(text()->toPlainText(), "a");
}

TEST_F(ExercisesWindow, AReadingTextWithOnlyAnEmptyLineKeepsIt)
{
    // A text of one empty line must count as a line already there. If it were taken for no text at
    // all, the result would be "b" instead of "\nb".
    writeExercises(record("*0101", "*L", "A", {""}) + record("*0101", "*L", "B", {"b"}));
    choose(1, 1);
    EXPECT_EQ(text()->toPlainText(), "\nb");
}

TEST_F(ExercisesWindow, ASequenceWithoutRecordKeepsTheDrill)
{
    writeExercises(drill("*0101", "d", 6));
    choose(1, 1);
    nextQuestion();
    showAnswer();

    chooseSequence(2);
    EXPECT_TRUE(boxes.boxes().empty());
    expectDrillView(true);
    // Only the question field changes, to the file's name; the answer, its colour, the number and
    // the heading stay as they were.
    expectQuestion(fileName(), "d a2", "2");
    EXPECT_EQ(answerColour(), kMaroon);
    EXPECT_EQ(heading()->text(), "Drill d");

    nextQuestion(); // the position was reset: question 1 again
    expectQuestion("d q1", "d a1", "1");
}

TEST_F(ExercisesWindow, ASequenceWithoutRecordEmptiesAShownText)
{
    writeExercises(record("*0101", "*L", "Text", {"a", "b"}) + drill("*0102", "d", 2));
    choose(1, 1);
    // No record has the key "*0103". The text is emptied all the same, while the reading view and
    // the heading remain.
    chooseSequence(3);
    expectDrillView(false);
    EXPECT_EQ(text()->toPlainText(), "");
    EXPECT_EQ(heading()->text(), "Text");

    chooseSequence(1);
    chooseSequence(2); // from a text to a drill
    expectDrillView(true);
    EXPECT_EQ(text()->toPlainText(), "");
}

TEST_F(ExercisesWindow, NoLessonChosenAsksForOneThenReadsLessonZero)
{
    // With no lesson chosen the index is -1, and counting from 1 makes that lesson 0, so sequence
    // 2 reads "*0002". The message does not stop the reading.
    writeExercises(drill("*0002", "zero", 2));
    chooseSequence(2);
    EXPECT_EQ(
        boxes.messages(), std::vector<QString>{"Escolha primeiro a lição antes da seqüência de exercícios"});
    EXPECT_TRUE(boxes.errorReports().empty());
    EXPECT_EQ(sequences()->itemIndex(), 1);
    expectQuestion("zero q1", "zero a1", "1");
}

TEST_F(ExercisesWindow, NoLessonChosenWithTheRealMessageBox)
{
    // An empty interceptor lets real boxes open in place of being recorded.
    toolkit::setBoxInterceptor({});
    writeExercises(drill("*0003", "zero", 2));
    QString title, shown;
    // Starts as true so that the test fails if the box never appears and the function below is
    // never called.
    bool readBeforeClosed = true;
    // Has to be in place before the click: chooseSequence() does not return until the box is
    // closed, so the box must be answered from within.
    ModalBoxAnswerer learner([&](QMessageBox *box) {
        title = box->windowTitle();
        shown = box->text();
        readBeforeClosed = question()->text() != " "; // the reading waits for the box
        QTest::keyClick(box, Qt::Key_Return);
    });
    chooseSequence(3);
    EXPECT_EQ(title, "Tarbo - Pelmira Kurso de Esperanto");
    EXPECT_EQ(shown, "Escolha primeiro a lição antes da seqüência de exercícios");
    EXPECT_FALSE(readBeforeClosed);
    expectQuestion("zero q1", "zero a1", "1");
}

TEST_F(ExercisesWindow, ChangingTheLessonClearsTheSequenceOnly)
{
    writeExercises(drill("*0101", "one", 4) + drill("*0201", "two", 4));
    choose(1, 1);
    nextQuestion();

    chooseLesson(2);
    // Clearing the sequence is what makes the next click count. If button 1 stayed selected,
    // clicking it would read nothing, and the old lesson's drill would remain.
    EXPECT_EQ(sequences()->itemIndex(), -1);
    expectQuestion("one q2", "one a2", "2");
    EXPECT_EQ(heading()->text(), "Drill one");

    chooseSequence(1); // the same button reads the new lesson
    expectQuestion("two q1", "two a1", "1");
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(ExercisesWindow, ChoosingTheSelectedSequenceReadsNothing)
{
    writeExercises(drill("*0101", "old", 4));
    choose(1, 1);
    nextQuestion();
    // Changing the file under the window shows whether a click reads it: "old" still on show means
    // no reading took place.
    writeExercises(drill("*0101", "new", 4));

    chooseSequence(1);
    expectQuestion("old q2", "old a2", "2");

    // Sequence 2 has no record; it serves only to move the selection away, so that choosing 1 is a
    // change again.
    chooseSequence(2);
    chooseSequence(1);
    expectQuestion("new q1", "new a1", "1");
}

TEST_F(ExercisesWindow, TypingClearsTheSequenceAndNeverChoosesALesson)
{
    writeExercises(drill("*0101", "one", 4) + drill("*0001", "zero", 2));
    choose(1, 1);
    QLineEdit *box = lessons()->lineEdit();
    // Moves the cursor to the end without selecting, so that Backspace takes off one character:
    // "Lição 01" becomes "Lição 0".
    box->end(false);

    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(sequences()->itemIndex(), -1);
    EXPECT_EQ(lessons()->currentIndex(), -1); // the list entry is no longer chosen
    EXPECT_EQ(box->text(), "Lição 0");
    expectDrillView(true);
    expectQuestion("one q1", "one a1", "1"); // typing changes nothing else
    EXPECT_EQ(heading()->text(), "Drill one");

    for (const char *key : {"2", "x"}) { // at every keystroke
        // Chosen again before each key, since the key before has cleared it. The first key makes
        // "Lição 02", the name of an entry, the second "Lição 02x", which names none; both have to
        // clear the sequence.
        chooseSequence(2);
        ASSERT_EQ(sequences()->itemIndex(), 1);
        QTest::keyClicks(box, key);
        EXPECT_EQ(sequences()->itemIndex(), -1) << key;
    }
    EXPECT_EQ(box->text(), "Lição 02x");
    EXPECT_EQ(lessons()->count(), 12);
    EXPECT_EQ(lessons()->currentIndex(), -1);
    // Each choice in the loop above was made without a lesson and brought its own message; those
    // must not count in the check below.
    boxes.clear();

    chooseSequence(1); // the learner is asked for a lesson, whatever was typed
    EXPECT_EQ(boxes.messages().size(), 1u);
    expectQuestion("zero q1", "zero a1", "1");
    EXPECT_EQ(lessons()->count(), 12);
}

TEST_F(ExercisesWindow, EnterOnAnEntrysNameChoosesIt)
{
    writeExercises(drill("*0301", "three", 2));
    choose(1, 1);
    QLineEdit *box = lessons()->lineEdit();
    box->selectAll();
    type(box, "Lição 03");
    // Typing an entry's full name is not yet a choice; only Enter makes it one. type() is used
    // because the name has letters beyond ASCII.
    EXPECT_EQ(lessons()->currentIndex(), -1);
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(lessons()->currentIndex(), 2);
    EXPECT_EQ(lessons()->count(), 12);

    chooseSequence(1);
    EXPECT_TRUE(boxes.boxes().empty());
    expectQuestion("three q1", "three a1", "1");

    box->selectAll();
    type(box, "Lição 13");
    QTest::keyClick(box, Qt::Key_Return); // names no entry: nothing is inserted
    EXPECT_EQ(lessons()->currentIndex(), -1);
    EXPECT_EQ(lessons()->count(), 12);
}

TEST_F(ExercisesWindow, AMissingFileBringsOneReportAndKeepsTheDrill)
{
    writeExercises(drill("*0101", "d", 6) + record("*0102", "*L", "Text", {"t"}));
    choose(1, 1);
    nextQuestion();
    showAnswer();
    folder.remove(course::ExerciseFileName());

    chooseSequence(2);
    EXPECT_EQ(boxes.errorReports(), std::vector<QString>{"File not found."});
    // The error report is the only box: a lesson is chosen, so no message asking for one may come
    // with it.
    EXPECT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(sequences()->itemIndex(), 1);
    expectDrillView(true);
    expectQuestion(fileName(), "d a2", "2");
    EXPECT_EQ(answerColour(), kMaroon);

    // The file could not be opened, so the position was not reset: 2 goes on to 3. After a
    // sequence that merely has no record, the same click shows question 1.
    nextQuestion(); // the drill goes on where it was
    expectQuestion("d q3", "d a3", "3");
}

TEST_F(ExercisesWindow, AMissingFileWithTheRealErrorReport)
{
    toolkit::setBoxInterceptor({});
    QString shown;
    bool hadErrorIcon = false;
    ModalBoxAnswerer learner([&](QMessageBox *box) {
        shown = box->text();
        hadErrorIcon = box->icon() == QMessageBox::Critical;
        QTest::keyClick(box, Qt::Key_Escape);
    });
    // This test writes no exercise file, so the reading fails on opening.
    chooseLesson(1);
    chooseSequence(1);
    EXPECT_EQ(shown, "File not found.");
    EXPECT_TRUE(hadErrorIcon);
    EXPECT_EQ(question()->text(), fileName());
}

TEST_F(ExercisesWindow, AReadErrorAfterOpeningKeepsWhatTheReadingChanged)
{
    writeExercises(drill("*0101", "d", 6) + record("*0102", "*L", "Text", {"t"}));
    choose(1, 2);
    chooseSequence(1);
    nextQuestion();
    // A regular file that opens but fails on reading: the program's own
    // memory from address 0, which is never mapped.
    folder.remove(course::ExerciseFileName());
    // Reading unmapped memory through this Linux file fails with EIO, whose number is 5, hence
    // "I/O error 5." below. The real file had to be removed first, because a link cannot be
    // created over an existing name.
    std::filesystem::create_symlink("/proc/self/mem", folder.path() / course::ExerciseFileName());

    chooseSequence(2);
    EXPECT_EQ(boxes.errorReports(), std::vector<QString>{"I/O error 5."});
    expectQuestion(fileName(), "d a2", "2");
    nextQuestion(); // the reading had reset the position
    expectQuestion("d q1", "d a1", "1");
}

TEST_F(ExercisesWindow, CourseTextShowsEsperantoLettersInTheEoFonts)
{
    if (!toolkit::decodesEsperanto(question()))
        GTEST_SKIP() << "an Eo font is installed: course text shows in it as it is";
    // The file holds the course's own encoding, not UTF-8, so the test text is converted first.
    // The result is dereferenced unchecked, so use only text that this encoding can hold.
    const auto bytes = [](const char *utf8) { return *course::encodeUtf8Line(utf8); };
    writeExercises(record("*0101", "*D", bytes("Ĝuste"), {bytes("ĉu ŝi?"), bytes("jes, ŝi ĵus venis")})
        + record("*0102", "*L", bytes("Legaĵo"), {bytes("Ŭa, ĥoro!")}));
    choose(1, 1);
    EXPECT_EQ(heading()->text(), QString::fromUtf8("Ĝuste"));
    expectQuestion(QString::fromUtf8("ĉu ŝi?"), QString::fromUtf8("jes, ŝi ĵus venis"), "1");
    chooseSequence(2);
    EXPECT_EQ(heading()->text(), QString::fromUtf8("Legaĵo"));
    EXPECT_EQ(text()->toPlainText(), QString::fromUtf8("Ŭa, ĥoro!"));
}

TEST_F(ExercisesWindow, TextThatLooksLikeMarkupShowsAsItIs)
{
    writeExercises(record("*0101", "*D", "<b>bold</b>", {"<i>q</i>", "a"}));
    choose(1, 1);
    EXPECT_EQ(heading()->text(), "<b>bold</b>");
    // This is the check that matters: text() returns the same string even when a label renders it
    // as markup. With Qt's default format the tags would be taken as rich text and vanish from the
    // display.
    EXPECT_EQ(heading()->textFormat(), Qt::PlainText);
}

} // namespace
