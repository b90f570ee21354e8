// SPDX-License-Identifier: GPL-3.0-or-later
// Practice inside the running program: offered by a drill's fields and by
// the lessons text, through their context menus and Ctrl+P, and opened at
// start by --practice; the key belongs to practice alone.
#include "app/UKurso.h"
#include "app/command_line.h"
#include "app/practice_command.h"
#include "app/practice_wiring.h"
#include "app/pronunciation.h"
#include "course/exercise_file.h"
#include "exercises/UEkzerco.h"
#include "lessons/ULeciono.h"
#include "practice/window/practice_window.h"
#include "tests/practice_window/private_data_folder.h"
#include "tests/speech/stand_in_output.h"
#include "tests/support/learner_actions.h"
#include "tests/support/program_fixture.h"
#include "tests/support/qstring_printer.h"
#include "text_aids/practice_actions.h"
#include "toolkit/edit_drop_down.h"
#include "toolkit/end_request.h"
#include "toolkit/option_group.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QShortcut>
#include <QTest>
#include <sstream>

namespace {

// Drives the program's windows with mouse and key events and checks where practice is offered,
// what it opens and when nothing may open. The shared fixture finds widgets by object name and
// waits on conditions, since windows, menus and focus arrive through the event loop. A typical
// test opens a drill or lesson, asks for practice by menu or key, then reads the practice window's
// title. One derived fixture holds back the start so that a course file can be altered first;
// another replaces the sound output to record what is spoken.
class PracticeInProgram : public ProgramTest {
protected:
    void TearDown() override
    {
        // A QPointer turns null when its widget is destroyed, so the window is looked up before
        // the base tears the program down and checked afterwards. In a test that opened no
        // practice window it is null from the start and the check passes.
        const QPointer<QWidget> window = practiceWindow();
        ProgramTest::TearDown();
        EXPECT_TRUE(window.isNull()) << "the practice window outlived the main window";
    }

    template <typename T> static T *in(QWidget *window, const char *name)
    {
        return window ? window->findChild<T *>(QString::fromLatin1(name)) : nullptr;
    }

    static QWidget *practiceWindow() { return find<QWidget>("frmPratica"); }

    static QWidget *waitForPractice()
    {
        // A timeout is recorded without stopping the test, and the result may then be null, so
        // callers assert on it before they use the window.
        EXPECT_TRUE(QTest::qWaitFor([] { return practiceWindow() && practiceWindow()->isVisible(); }));
        return practiceWindow();
    }

    // Needs an open practice window, because the label found is used without a null check; the
    // tests call waitForPractice first.
    static QString practiceTitle() { return in<QLabel>(practiceWindow(), "lbTitulo")->text(); }
    static QString cue() { return in<QLineEdit>(practiceWindow(), "edPergunta")->text(); }

    static void click(QWidget *window, const char *groupName, int item)
    {
        QRadioButton *button = in<toolkit::OptionGroup>(window, groupName)->button(item);
        ASSERT_NE(button, nullptr);
        // Aims 6 pixels from the left edge, at the round indicator: a radio button takes clicks
        // only on its indicator and label, and the centre of a wide button may lie outside both.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }

    static void openDrill(int lesson, int sequence)
    {
        if (frmEkzerco->isMinimized())
            trigger("Exerccios1");
        ASSERT_TRUE(QTest::qWaitFor([] { return !frmEkzerco->isMinimized(); }));
        // Lessons and sequences count from 1, rows and buttons from 0: openDrill(1, 7) chooses row
        // 0 and button 6.
        chooseListRow(in<toolkit::EditDropDown>(frmEkzerco, "ComboBox1"), lesson - 1);
        click(frmEkzerco, "RadioGroup1", sequence - 1);
    }

    // A right click on the field as the window system hands it over, then
    // the menu that opens.
    static QMenu *rightClick(QWidget *control)
    {
        // The click goes to the main window's native window, so the point must be in frmKurso's
        // coordinates; Qt then finds the control under it by itself.
        const QPoint point = control->mapTo(frmKurso, QPoint(8, control->height() / 2));
        QTest::mouseClick(frmKurso->windowHandle(), Qt::RightButton, {}, point);
        QMenu *menu = nullptr;
        // The menu is captured by reference, so it keeps what the last poll found. A popup that is
        // no QMenu casts to null, and the wait goes on.
        EXPECT_TRUE(QTest::qWaitFor([&] {
            menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            return menu && menu->isVisible();
        }));
        return menu;
    }

    static QAction *shownEntry(QMenu *menu, const char *name)
    {
        for (QAction *action : menu->actions()) {
            // A hidden action stays in the menu's list, so an entry that exists but is not offered
            // has to count as absent.
            if (action->objectName() == QLatin1String(name) && action->isVisible())
                return action;
        }
        return nullptr;
    }

    static void closeMenu(QMenu *menu)
    {
        menu->close();
        EXPECT_TRUE(QTest::qWaitFor([menu] { return !menu->isVisible(); }));
    }

    static void pressPracticeKeyIn(QWidget *control)
    {
        // The key is sent to the window, not to the control, so the window must be active and the
        // control focused before it arrives; otherwise it could act for another field.
        frmKurso->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frmKurso));
        control->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([control] { return control->hasFocus(); }));
        QTest::keySequence(frmKurso->windowHandle(), text_aids::practiceKey());
    }

    PrivateDataFolder data;
};

TEST_F(PracticeInProgram, ADrillsQuestionAndAnswerOfferToPractiseItsSequence)
{
    trigger("Exerccios1");
    ASSERT_TRUE(QTest::qWaitFor([] { return !frmEkzerco->isMinimized(); }));
    auto *question = in<QLineEdit>(frmEkzerco, "Edit1");
    auto *answer = in<QLineEdit>(frmEkzerco, "Edit2");
    {
        SCOPED_TRACE("no drill loaded yet");
        QMenu *menu = rightClick(question);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(shownEntry(menu, "PraticarSequencia"), nullptr);
        closeMenu(menu);
        pressPracticeKeyIn(question);
        // Handles what the key may have queued, so that a window opened with a delay would still
        // be noticed.
        QCoreApplication::processEvents();
        EXPECT_EQ(practiceWindow(), nullptr);
    }

    openDrill(1, 1);
    QMenu *menu = rightClick(question);
    ASSERT_NE(menu, nullptr);
    QAction *practise = shownEntry(menu, "PraticarSequencia");
    ASSERT_NE(practise, nullptr);
    EXPECT_EQ(practise->text(), QStringLiteral("Praticar esta sequência"));
    EXPECT_EQ(practise->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    // Chooses the entry by a click at the centre of its place in the open menu, which also closes
    // the menu.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(practise).center());

    QWidget *window = waitForPractice();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Prática - Tarbo"));
    EXPECT_TRUE(window->isWindow());
    EXPECT_EQ(window->parentWidget(), frmKurso);
    EXPECT_EQ(practiceTitle(), QStringLiteral("Lição 1 · sequência 1 · 1 de 12"));
    EXPECT_EQ(cue(), QStringLiteral("Olá!"));
    EXPECT_TRUE(QTest::qWaitFor([window] { return in<QLineEdit>(window, "edResposta")->hasFocus(); }));

    // The hidden answer's field offers it too, by its key.
    window->close();
    // The window has just been closed, so the wait below succeeds only if the key in this field
    // opens it again.
    pressPracticeKeyIn(answer);
    ASSERT_NE(waitForPractice(), nullptr);
    EXPECT_EQ(practiceTitle(), QStringLiteral("Lição 1 · sequência 1 · 1 de 12"));
    // The exercises window still shows its drill with the answer hidden.
    EXPECT_EQ(question->text(), QStringLiteral("Olá!"));
    EXPECT_FALSE(frmEkzerco->answerShown());
    EXPECT_TRUE(recorder->boxes().empty());
}

TEST_F(PracticeInProgram, AReadingTextOffersNoPractice)
{
    // A practisable drill is loaded first, so that the offer is there and the change to a reading
    // text has to withdraw it.
    openDrill(1, 1);
    openDrill(1, 7); // a reading text
    auto *question = in<QLineEdit>(frmEkzerco, "Edit1");
    ASSERT_FALSE(question->isVisible());
    pressPracticeKeyIn(in<QPlainTextEdit>(frmEkzerco, "Memo1"));
    QCoreApplication::processEvents();
    EXPECT_EQ(practiceWindow(), nullptr);
    // A hidden field cannot be right-clicked, so its actions are searched directly. An action that
    // is missing altogether passes too.
    for (QAction *action : question->actions()) {
        if (action->objectName() == QLatin1String("PraticarSequencia")) {
            EXPECT_FALSE(action->isVisible());
        }
    }
}

TEST_F(PracticeInProgram, TheLessonsTextOffersItsLessonOrOnAnInformationPageTodaysReviews)
{
    trigger("licoes");
    ASSERT_TRUE(QTest::qWaitFor([] { return !frmLeciono->isMinimized(); }));
    // Items count from 0, so item 2 is lesson 3, which the practice title below confirms.
    click(frmLeciono, "RadioGroup2", 2);
    click(frmLeciono, "RadioGroup1", 0);
    auto *text = in<QPlainTextEdit>(frmLeciono, "Memo1");
    // A plain text edit receives its mouse events through its viewport, so the click is aimed
    // there.
    QMenu *menu = rightClick(text->viewport());
    ASSERT_NE(menu, nullptr);
    QAction *practise = shownEntry(menu, "PraticarLicao");
    ASSERT_NE(practise, nullptr);
    EXPECT_EQ(practise->text(), QStringLiteral("Praticar esta lição"));
    closeMenu(menu);

    pressPracticeKeyIn(text);
    ASSERT_NE(waitForPractice(), nullptr);
    EXPECT_TRUE(practiceTitle().startsWith(QStringLiteral("Lição 3 · 1 de ")))
        << practiceTitle().toStdString();
    practiceWindow()->close();

    // Switches the same text to an information page, which has no lesson of its own, so the same
    // key now leads to today's reviews.
    click(frmLeciono, "RadioGroup3", 0);
    pressPracticeKeyIn(text);
    ASSERT_NE(waitForPractice(), nullptr);
    EXPECT_EQ(practiceTitle(), QStringLiteral("Revisões de hoje · 1 de 20"));
    EXPECT_TRUE(recorder->boxes().empty());
}

TEST_F(PracticeInProgram, CtrlPBelongsToPracticeAlone)
{
    openDrill(1, 1);
    // Opens the practice window as well, so that its own actions and shortcuts are among those
    // searched.
    tarbo::practiceWindow()->practiseTodaysReviews();
    ASSERT_NE(waitForPractice(), nullptr);
    const QKeySequence key = text_aids::practiceKey();
    QStringList takers;
    for (QWidget *widget : QApplication::allWidgets()) {
        for (QAction *action : widget->actions()) {
            if (action->shortcuts().contains(key))
                takers.append(action->objectName());
        }
        // Direct children are enough, because allWidgets already lists the nested widgets and each
        // shortcut is met at its own parent.
        for (QShortcut *shortcut : widget->findChildren<QShortcut *>(Qt::FindDirectChildrenOnly)) {
            if (shortcut->keys().contains(key))
                takers.append(shortcut->objectName());
        }
    }
    // One action can sit on several widgets and allWidgets has no fixed order, so the names are
    // made unique and sorted before the comparison.
    takers.removeDuplicates();
    takers.sort();
    EXPECT_EQ(takers, (QStringList{"PraticarLicao", "PraticarSequencia"}));
}

TEST_F(PracticeInProgram, StartingWithPracticeOpensTodaysReviewsAfterTheUsualStart)
{
    std::ostringstream out;
    std::ostringstream err;
    // No status means that the program is to start; the wish for practice is remembered and
    // carried out by openPracticeWhenStarted.
    ASSERT_EQ(tarbo::runCommandLine({"tarbo", "--practice"}, tarbo::programTasks(), out, err), std::nullopt);
    ASSERT_TRUE(tarbo::practiceAskedAtStart());

    tarbo::openPracticeWhenStarted();
    ASSERT_NE(waitForPractice(), nullptr);
    EXPECT_EQ(practiceTitle(), QStringLiteral("Revisões de hoje · 1 de 20"));
    EXPECT_FALSE(cue().isEmpty());
    // The course started as always: the information window is the one shown.
    EXPECT_EQ(frmKurso->innerWindowArea()->currentSubWindow(), find<QWidget>("frmRegistro"));
    EXPECT_TRUE(recorder->boxes().empty());
}

class PracticeAfterAFailedCheck : public PracticeInProgram {
protected:
    // Set in the constructor, before SetUp runs, so that the test can alter the exercise file and
    // then call startProgram itself.
    PracticeAfterAFailedCheck() { startAutomatically = false; }
};

TEST_F(PracticeAfterAFailedCheck, OpensNothingWhenTheStartUpCheckEndsTheProgram)
{
    // Written before the start, so that the start-up check meets contents other than the delivered
    // ones.
    folder->write(course::ExerciseFileName(), "*0101\r\n*D\r\n--altered\r\nq\r\na\r\n@@\r\n");
    startProgram();
    tarbo::openPracticeWhenStarted();
    // Waits for the request to end the program; only after it does the absence of a practice
    // window show that the failed check held practice back.
    EXPECT_TRUE(QTest::qWaitFor([] { return toolkit::EndRequest::isTaken(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(practiceWindow(), nullptr);
    EXPECT_EQ(recorder->messages().size(), 1u);
}

// Ctrl+O in the practice window: the program's voice says the right answer
// once it is shown, never before.
class PracticeHeard : public PracticeInProgram {
protected:
    void SetUp() override
    {
        tarbo::setSoundOutputMaker([log = log] { return std::make_unique<StandInOutput>(log); });
        PracticeInProgram::SetUp();
    }
    void TearDown() override
    {
        // The program goes first, so that it does not lose its output maker while it still runs.
        PracticeInProgram::TearDown();
        tarbo::setSoundOutputMaker({});
    }

    std::shared_ptr<OutputLog> log = std::make_shared<OutputLog>();
};

TEST_F(PracticeHeard, CtrlOSaysTheRightAnswerByTheProgramsVoice)
{
    tarbo::practiceWindow()->practiseSequence(1, 1);
    QWidget *window = waitForPractice();
    ASSERT_NE(window, nullptr);
    auto *answer = in<QLineEdit>(window, "edResposta");
    ASSERT_TRUE(QTest::qWaitFor([answer] { return answer->hasFocus(); }));
    // Pressed while the answer is still hidden, so it must stay silent; the typed answer and
    // Return then show the right one.
    QTest::keyClick(answer, Qt::Key_O, Qt::ControlModifier);
    QTest::keyClicks(answer, QStringLiteral("saluton"));
    QTest::keyClick(answer, Qt::Key_Return);
    // Gives a sound asked for too early the chance to start, so that the empty log means
    // something.
    QCoreApplication::processEvents();
    EXPECT_TRUE(log->started.empty()) << "the answer was said before it was shown";

    QTest::keyClick(answer, Qt::Key_O, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !log->started.empty(); }));
    EXPECT_TRUE(isTheSoundOf(log->started.front(), "Saluton!"));
}

} // namespace
