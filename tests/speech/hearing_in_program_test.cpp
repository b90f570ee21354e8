// SPDX-License-Identifier: GPL-3.0-or-later
// "Ouvir" and "Ouvir devagar" in the running program, as a learner uses
// them: the lessons text, the exercises' question, answer and reading text,
// the dictionary's word field. The sound goes to a stand-in output.
#include "app/UKurso.h"
#include "app/program.h"
#include "app/pronunciation.h"
#include "course/eo_codec.h"
#include "course/exercise_file.h"
#include "dictionary/Uvortaro.h"
#include "exercises/UEkzerco.h"
#include "lessons/ULeciono.h"
#include "speech/speakable_text.h"
#include "tests/speech/stand_in_output.h"
#include "tests/support/learner_actions.h"
#include "tests/support/program_fixture.h"
#include "tests/support/qstring_printer.h"
#include "text_aids/hearing.h"
#include "toolkit/edit_drop_down.h"
#include "toolkit/eo_display.h"
#include "toolkit/inner_window.h"
#include "toolkit/option_group.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>

namespace {

using speech::Pace;

// The UTF-8 that the voice is given for what `control` shows as `shown`.
std::string spokenFrom(const QWidget *control, const QString &shown)
{
    // Goes the way the program's own text should go: back from the shown letters to course text,
    // then through speakableCourseText, which expects course bytes and not the letters on screen.
    // Markup such as "~" is dropped here too, so the result can differ from what is shown.
    return speech::speakableCourseText(toolkit::courseTextOf(control, shown)).toStdString();
}

// Runs the whole program with its sound output replaced, asks for sounds by mouse and key, and
// reads the outcome from one OutputLog. Sounds start some time after the request, so a test waits
// for them with waitForSounds() before it looks into log->started.
class HearingInProgram : public ProgramTest {
protected:
    void SetUp() override
    {
        // The maker has to be in place before the base SetUp brings up the program. The lambda
        // holds its own share of the log, so each output made from it writes to the log that the
        // test reads.
        tarbo::setSoundOutputMaker([log = log] { return std::make_unique<StandInOutput>(log); });
        ProgramTest::SetUp();
        frmKurso->activateWindow();
        // Keys and focus reach a widget only in the active window, so no test may begin before
        // this has come true.
        ASSERT_TRUE(QTest::qWaitForWindowActive(frmKurso));
    }
    void TearDown() override
    {
        // The program goes first, while its maker is still set; then the empty maker drops its
        // share of the log, so that a later test does not write into this one.
        ProgramTest::TearDown();
        tarbo::setSoundOutputMaker({});
    }

    static const speech::Speaker &speaker() { return find<tarbo::Pronunciation>("Pronunciation")->speaker(); }

    bool waitForSounds(std::size_t count)
    {
        // The count is the total since the test began, not the number of new sounds: a test's
        // second request waits for 2. The wait runs the event loop and gives false when its time
        // is up.
        return QTest::qWaitFor([&] { return log->started.size() >= count; });
    }

    // A right click at `point` of `control` (a text area's viewport takes
    // it), then a click on the action `name` of the menu that opens.
    static void chooseFromMenu(QWidget *control, QPoint point, const char *name)
    {
        // The click goes to the native window and not to the control, because Qt makes the context
        // menu event from a window's mouse events; a click sent straight to a widget would open no
        // menu. The point is therefore given in the coordinates of frmKurso.
        QTest::mouseClick(frmKurso->windowHandle(), Qt::RightButton, {}, control->mapTo(frmKurso, point));
        QMenu *menu = nullptr;
        // The menu opens from the event loop, so it is waited for; it must also be visible before
        // the geometry of its actions is used below.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            return menu && menu->isVisible();
        }));
        QAction *chosen = nullptr;
        // The menu's list of actions is searched, not its children: the actions are children of
        // the text control.
        for (QAction *action : menu->actions()) {
            if (action->objectName() == QLatin1String(name))
                chosen = action;
        }
        // An ASSERT in a helper leaves only the helper. The calling test goes on and fails at its
        // next wait, so the name is printed here to show where it began.
        ASSERT_NE(chosen, nullptr) << name;
        ASSERT_TRUE(chosen->isEnabled()) << name;
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
        // A popup still open would be taken for the new menu by the next call, or would swallow
        // the next key.
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
    }

    static void press(QWidget *control, const QKeySequence &key)
    {
        // A drop-down's list that was open may have kept the activation.
        if (!frmKurso->isActiveWindow()) {
            frmKurso->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(frmKurso));
        }
        // With this focus reason a line edit keeps its selection and cursor; a Tab or shortcut
        // reason would select the whole text and change what is spoken.
        control->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([control] { return control->hasFocus(); }));
        // The key goes where a real one would, to the widget that holds the focus. That may be
        // another one than the control when it has a focus proxy, which hasFocus() above follows.
        QTest::keySequence(QApplication::focusWidget(), key);
    }

    // Shared with the outputs, so it can still be read after the program has destroyed them.
    std::shared_ptr<OutputLog> log = std::make_shared<OutputLog>();
};

TEST_F(HearingInProgram, TheLessonsTextSpeaksTheSelectedLineOrTheWordAtTheCursor)
{
    trigger("licoes");
    auto *text = frmLeciono->findChild<QPlainTextEdit *>("Memo1");
    // The page's text may arrive after the window has opened, and the search for a line below
    // needs it.
    ASSERT_TRUE(QTest::qWaitFor([text] { return !text->toPlainText().isEmpty(); }));

    // The first line with a few words in it.
    QTextBlock line = text->document()->firstBlock();
    // Three words at least, so that the whole line and its first word, spoken at the end of the
    // test, are clearly different sounds.
    while (line.isValid() && line.text().split(u' ', Qt::SkipEmptyParts).size() < 3)
        line = line.next();
    ASSERT_TRUE(line.isValid());
    QTextCursor selection(line);
    // The end of the block leaves out the paragraph separator, so the selected text is exactly
    // line.text().
    selection.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    text->setTextCursor(selection);
    // In viewport coordinates, as the menu helper needs for the viewport; a few pixels past the
    // start of the line put the click on the selected text.
    const QPoint onTheLine = text->cursorRect(QTextCursor(line)).center() + QPoint(4, 0);
    const std::string spoken = spokenFrom(text, line.text());

    chooseFromMenu(text->viewport(), onTheLine, "Ouvir");
    ASSERT_TRUE(waitForSounds(1));
    EXPECT_TRUE(isTheSoundOf(log->started[0], spoken.c_str())) << spoken;

    chooseFromMenu(text->viewport(), onTheLine, "OuvirDevagar");
    ASSERT_TRUE(waitForSounds(2));
    EXPECT_EQ(log->stoppedWhilePlaying, 1); // the new request stopped the first
    EXPECT_TRUE(isTheSoundOf(log->started[1], spoken.c_str(), Pace::Slow)) << spoken;

    // Nothing selected: the key says the word at the text cursor.
    QTextCursor inFirstWord(line);
    // One step in from the start of the line, with no anchor left behind: setting this cursor also
    // takes away the selection, which would otherwise be spoken.
    inFirstWord.movePosition(QTextCursor::NextCharacter);
    text->setTextCursor(inFirstWord);
    const QString word = line.text().section(u' ', 0, 0, QString::SectionSkipEmpty);
    press(text, text_aids::hearKey());
    ASSERT_TRUE(waitForSounds(3));
    EXPECT_TRUE(isTheSoundOf(log->started[2], spokenFrom(text, word).c_str())) << word.toStdString();
    // Compared with the first sound and not the second, since both of these are at normal pace and
    // only the amount of text differs.
    EXPECT_LT(log->started[2].size(), log->started[0].size());
}

// Replaces the exercise file with two known sequences, one of questions with answers and one
// reading text, so that the tests can name the exact words they expect.
class HearingExercises : public HearingInProgram {
protected:
    void SetUp() override
    {
        HearingInProgram::SetUp();
        // The program has checked the delivered files; the window reads this
        // one from now on.
        std::string file;
        // Each line is encoded on its own and ended with CR and LF. The encoding gives an optional
        // that is used unchecked, so a line added here may hold only characters the course
        // encoding has.
        for (const char *line : {"*0401", "*D", "--Demandoj", "Ĉu vi parolas Esperanton?", "Jes, mi parolas.",
                 "Kie estas la hundo?", "La hundo estas en la ĝardeno.", "@@", "*0402", "*L", "--Legaĵo",
                 "Paŭlo lernas Esperanton ĉiutage.", "@@"})
            file += *course::encodeUtf8Line(line) + "\r\n";
        // The file must be written before the window is opened, as it is read from then on.
        folder->write(course::ExerciseFileName(), file);
        trigger("Exerccios1");
        // Rows count from 0, so this is the fourth entry of the list.
        chooseListRow(frmEkzerco->findChild<toolkit::EditDropDown *>("ComboBox1"), 3);
    }

    static void chooseSequence(int sequence)
    {
        // Sequences count from 1 as in the tests' calls, the buttons of the group from 0.
        QRadioButton *button
            = frmEkzerco->findChild<toolkit::OptionGroup *>("RadioGroup1")->button(sequence - 1);
        // A radio button answers only on its mark and label. The middle of a button stretched wide
        // could lie outside both, so the click is near the left edge.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }

    template <typename T> static T *part(const char *name)
    {
        return frmEkzerco->findChild<T *>(QString::fromLatin1(name));
    }
};

TEST_F(HearingExercises, TheQuestionIsHeardAndTheAnswerOnlyOnceTheLearnerAskedForIt)
{
    chooseSequence(1);
    auto *question = part<QLineEdit>("Edit1");
    auto *answer = part<QLineEdit>("Edit2");
    ASSERT_EQ(question->text(), "Ĉu vi parolas Esperanton?");

    question->selectAll();
    press(question, text_aids::hearKey());
    ASSERT_TRUE(waitForSounds(1));
    EXPECT_TRUE(isTheSoundOf(log->started[0], "Ĉu vi parolas Esperanton?"));

    // The hidden answer: neither its key, nor its menu, nor a selection of it.
    QSignalSpy asked(frmEkzerco, &TfrmEkzerco::hearingAsked);
    // A sound that must not come cannot be waited for, so the window's signal is counted instead.
    // The text is selected first, to leave the hidden state as the only reason for silence.
    answer->selectAll();
    press(answer, text_aids::hearKey());
    press(answer, text_aids::hearSlowlyKey());
    // The actions are children of the field, so they can be triggered directly, without a menu or
    // a key.
    for (const char *name : {"Ouvir", "OuvirDevagar"})
        answer->findChild<QAction *>(name)->trigger();
    EXPECT_EQ(asked.count(), 0);
    // The menu is opened by hand here, because chooseFromMenu() insists on an enabled action.
    QTest::mouseClick(frmKurso->windowHandle(), Qt::RightButton, {}, answer->mapTo(frmKurso, QPoint(10, 5)));
    // A guarded pointer, so that the wait after close() can see when the menu has been deleted.
    QPointer<QMenu> menu;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        return menu && menu->isVisible();
    }));
    // Looked at while the menu is open, which is when the learner would see the state of the
    // actions.
    EXPECT_FALSE(answer->findChild<QAction *>("Ouvir")->isEnabled());
    EXPECT_FALSE(answer->findChild<QAction *>("OuvirDevagar")->isEnabled());
    menu->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu.isNull(); }));
    EXPECT_EQ(log->started.size(), 1u);

    // Asked for, it is heard.
    QTest::mouseClick(part<QPushButton>("btResp"), Qt::LeftButton);
    answer->selectAll();
    press(answer, text_aids::hearKey());
    ASSERT_TRUE(waitForSounds(2));
    EXPECT_TRUE(isTheSoundOf(log->started[1], "Jes, mi parolas."));

    // The next question hides its answer again.
    QTest::mouseClick(part<QPushButton>("btOutra"), Qt::LeftButton);
    // The field holds the answer's text even while it is hidden. There would thus be something to
    // speak if the hiding did not hold it back.
    ASSERT_EQ(answer->text(), "La hundo estas en la ĝardeno.");
    answer->selectAll();
    press(answer, text_aids::hearKey());
    // Still the one request made after btResp; the key on the new answer added none.
    EXPECT_EQ(asked.count(), 1);
    EXPECT_EQ(log->started.size(), 2u);
}

TEST_F(HearingExercises, TheReadingTextIsHeardSlowly)
{
    chooseSequence(2);
    auto *reading = part<QPlainTextEdit>("Memo1");
    ASSERT_TRUE(QTest::qWaitFor([reading] { return reading->toPlainText().contains("Paŭlo"); }));
    QTextCursor cursor = reading->document()->find(QStringLiteral("lernas"));
    ASSERT_FALSE(cursor.isNull());
    // find() returns the match as a selection. Clearing it leaves the cursor at the end of
    // "lernas", so this also covers a cursor at a word's edge.
    cursor.clearSelection();
    reading->setTextCursor(cursor);
    press(reading, text_aids::hearSlowlyKey());
    ASSERT_TRUE(waitForSounds(1));
    EXPECT_TRUE(isTheSoundOf(log->started[0], "lernas", Pace::Slow));
}

TEST_F(HearingInProgram, TheDictionarySpeaksTheHeadwordOfItsWordField)
{
    trigger("EsperantoPortugus1");
    auto *words = frmVortaro->findChild<toolkit::EditDropDown *>("CB2");
    // The entry is encoded to course bytes and then turned into the text this control shows, since
    // findText compares shown text. It gives -1 when there is no such row.
    const int row = words->findText(toolkit::courseTextFor(words, *course::encodeUtf8Line("~aĉ")));
    ASSERT_GE(row, 0);
    chooseListRow(words, row);
    ASSERT_EQ(words->currentIndex(), row);

    press(words, text_aids::hearKey());
    ASSERT_TRUE(waitForSounds(1));
    // The row reads "~aĉ"; the tilde is dropped before the voice gets it.
    EXPECT_TRUE(isTheSoundOf(log->started[0], "aĉ"));

    // The middle of the text part, clear of the drop-down's arrow.
    chooseFromMenu(words, words->lineEdit()->geometry().center(), "OuvirDevagar");
    ASSERT_TRUE(waitForSounds(2));
    EXPECT_TRUE(isTheSoundOf(log->started[1], "aĉ", Pace::Slow));
}

// What Tarbo adds changes none of the described windows: the actions belong
// to the text controls alone, never to a window's menu.
TEST_F(HearingInProgram, TheActionsBelongToTheTextControlsOnly)
{
    for (const char *name : {"Ouvir", "OuvirDevagar"}) {
        QStringList owners;
        // The search goes down through all inner windows, so an action added anywhere below
        // frmKurso turns up in the list.
        for (QAction *action : frmKurso->findChildren<QAction *>(QString::fromLatin1(name))) {
            QWidget *control = qobject_cast<QWidget *>(action->parent());
            ASSERT_NE(control, nullptr);
            QWidget *window = control;
            // Climbs from the control to the inner window around it, because names such as "Memo1"
            // occur in more than one window and need the window's name in front.
            while (window && !qobject_cast<toolkit::InnerWindow *>(window))
                window = window->parentWidget();
            ASSERT_NE(window, nullptr);
            owners << window->objectName() + u'.' + control->objectName();
            // The controls share the same keys. A wider context would make two of them in one
            // window answer the same key, which Qt treats as ambiguous and triggers for neither.
            EXPECT_EQ(action->shortcutContext(), Qt::WidgetShortcut);
        }
        owners.sort();
        // Compared as a whole and in sorted order: a control that gains or loses these actions has
        // to be entered here at its alphabetical place.
        const QStringList expected{QStringLiteral("frmEkzerco.Edit1"), QStringLiteral("frmEkzerco.Edit2"),
            QStringLiteral("frmEkzerco.Memo1"), QStringLiteral("frmLeciono.Memo1"),
            QStringLiteral("frmVortaro.CB2")};
        EXPECT_EQ(owners, expected);
        for (QAction *menuItem : frmKurso->menuBar()->actions())
            EXPECT_NE(menuItem->objectName(), QLatin1String(name));
    }
}

TEST_F(HearingInProgram, NoSoundDeviceIsToldOnceAndTheProgramGoesOn)
{
    // Set before the first request, so that each of the three finds no device.
    log->opens = false;
    trigger("licoes");
    auto *text = frmLeciono->findChild<QPlainTextEdit *>("Memo1");
    ASSERT_TRUE(QTest::qWaitFor([text] { return !text->toPlainText().isEmpty(); }));
    text->selectAll();
    for (int i = 0; i < 3; ++i) {
        // Normal, slow, normal: the problem is told once over both paces, not once for each.
        press(text, i == 1 ? text_aids::hearSlowlyKey() : text_aids::hearKey());
        // Each request must come to its end before the next, which would otherwise replace it and
        // leave fewer failures than the test means to cause.
        ASSERT_TRUE(QTest::qWaitFor([] { return !speaker().busy(); }));
    }
    // The speaker may be quiet before the message has been shown, so the message has its own wait.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !recorder->messages().empty(); }));
    EXPECT_EQ(recorder->messages(),
        std::vector<QString>{tarbo::missingForSpeech(speech::Speaker::Problem::NoSoundDevice)});
    EXPECT_TRUE(recorder->errorReports().empty());

    // The program goes on: another page comes up, and a device that comes
    // later is heard.
    const QString before = text->toPlainText();
    QRadioButton *lesson = frmLeciono->findChild<toolkit::OptionGroup *>("RadioGroup2")->button(0);
    QTest::mouseClick(lesson, Qt::LeftButton, {}, QPoint(6, lesson->height() / 2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return text->toPlainText() != before; }));
    log->opens = true;
    // The new page brought new text, so it has to be selected again.
    text->selectAll();
    press(text, text_aids::hearKey());
    ASSERT_TRUE(waitForSounds(1));
    // The count is unchanged from before: a working device adds no message of its own.
    EXPECT_EQ(recorder->messages().size(), 1u);
}

TEST_F(HearingInProgram, EndingTheProgramStopsTheSound)
{
    trigger("licoes");
    auto *text = frmLeciono->findChild<QPlainTextEdit *>("Memo1");
    ASSERT_TRUE(QTest::qWaitFor([text] { return !text->toPlainText().isEmpty(); }));
    text->selectAll();
    press(text, text_aids::hearKey());
    ASSERT_TRUE(waitForSounds(1));
    // Without a sound under way the last check would hold for nothing.
    ASSERT_TRUE(log->playing);
    // Ends the windows inside the test, ahead of TearDown, so that the log can be read right after
    // it.
    tarbo::destroyWindows();
    EXPECT_FALSE(log->playing);
}

} // namespace
