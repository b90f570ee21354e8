// SPDX-License-Identifier: GPL-3.0-or-later
// The lessons window driven as a learner drives it: menu, clicks on the
// options, other inner windows in between.
#include "app/UKurso.h"
#include "course/eo_codec.h"
#include "course/lesson_file.h"
#include "lessons/ULeciono.h"
#include "tests/support/learner_actions.h"
#include "tests/support/program_fixture.h"
#include "toolkit/option_group.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

namespace {

// A lesson file whose every record shows its own key: title "page KEY",
// one text line "text of KEY".
std::string recordsFor(const std::vector<std::string> &keys, const std::string &marker = "")
{
    std::string file;
    for (const std::string &key : keys)
        file += key + "\r\n-x-page " + key + marker + "\r\ntext of " + key + marker + "\r\n@\r\n";
    return file;
}

class LessonsWindow : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        writeLessonFile();
        trigger("licoes");
        ASSERT_TRUE(QTest::qWaitFor([] { return frmLeciono->isVisible() && !frmLeciono->isMinimized(); }));
        recorder->clear();
    }

    void writeLessonFile(const std::string &marker = "")
    {
        folder->write(course::LessonFileName(),
            recordsFor(
                {"*I000", "*I001", "*I002", "*I010", "*0100", "*0300", "*0302", "*0310", "*1200", "*1201"},
                marker));
    }

    // Other windows have controls of the same names: look in this one.
    template <typename T> static T *control(const char *name)
    {
        return frmLeciono->findChild<T *>(QString::fromLatin1(name));
    }

    static toolkit::OptionGroup *group(const char *name) { return control<toolkit::OptionGroup>(name); }

    // A click on the option's circle, where a learner aims.
    static void click(const char *groupName, int item)
    {
        QRadioButton *button = group(groupName)->button(item);
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }

    static QString title() { return control<QLineEdit>("Titulo")->text(); }
    static QString text() { return control<QPlainTextEdit>("Memo1")->toPlainText(); }

    static void expectSelection(int information, int lesson, int page)
    {
        EXPECT_EQ(group("RadioGroup3")->itemIndex(), information);
        EXPECT_EQ(group("RadioGroup2")->itemIndex(), lesson);
        EXPECT_EQ(group("RadioGroup1")->itemIndex(), page);
    }

    static void expectPage(const QString &key)
    {
        EXPECT_EQ(title(), ("page " + key).toUpper());
        EXPECT_EQ(text(), "text of " + key);
    }

    // The exercises window becomes the active one: from the menu when it is
    // minimised, else as a click on it would make it.
    static void bringUpExercises()
    {
        auto *exercises = find<QMdiSubWindow>("frmEkzerco");
        if (exercises->isMinimized())
            trigger("Exerccios1");
        else
            exercises->mdiArea()->setActiveSubWindow(exercises);
        ASSERT_TRUE(
            QTest::qWaitFor([exercises] { return exercises->mdiArea()->activeSubWindow() == exercises; }));
    }
};

TEST_F(LessonsWindow, ComesUpFromTheMenuOnTheInformationStartPage)
{
    EXPECT_EQ(frmLeciono->mdiArea()->activeSubWindow(), frmLeciono);
    expectSelection(0, -1, -1);
    expectPage("*I000");
    EXPECT_TRUE(recorder->boxes().empty());
}

TEST_F(LessonsWindow, LessonAndPageChoicesShowTheirRecords)
{
    click("RadioGroup2", 2); // lesson 3
    expectSelection(-1, 2, -1);
    expectPage("*0300");

    click("RadioGroup1", 1); // page 2
    expectSelection(-1, 2, 1);
    expectPage("*0302");

    click("RadioGroup1", 9); // page 10
    expectPage("*0310");

    click("RadioGroup1", 10); // "Menu": the same record as choosing the lesson
    expectSelection(-1, 2, 10);
    expectPage("*0300");

    click("RadioGroup2", 11); // another lesson drops the page
    expectSelection(-1, 11, -1);
    expectPage("*1200");

    click("RadioGroup3", 0); // back to the information start page
    expectSelection(0, -1, -1);
    expectPage("*I000");
}

TEST_F(LessonsWindow, PagesInInformationModeAreInformationPages)
{
    click("RadioGroup1", 1);
    expectSelection(0, -1, 1);
    expectPage("*I002");
    click("RadioGroup1", 9);
    expectPage("*I010");
    click("RadioGroup1", 10);
    expectPage("*I000");
}

TEST_F(LessonsWindow, ChoosingTheSelectedItemReadsNothing)
{
    click("RadioGroup2", 2);
    click("RadioGroup1", 1);
    writeLessonFile(" (changed)");

    click("RadioGroup1", 1);
    click("RadioGroup2", 2);
    expectSelection(-1, 2, 1);
    expectPage("*0302");

    click("RadioGroup3", 0); // in lesson mode it reads, and sees the change
    expectPage("*I000 (changed)");
    writeLessonFile();
    click("RadioGroup3", 0); // in information mode it does not
    expectPage("*I000 (changed)");
}

TEST_F(LessonsWindow, AKeyWithoutARecordShowsAnEmptyPageWithoutMessage)
{
    click("RadioGroup2", 4); // lesson 5 has no menu page in this file
    EXPECT_EQ(title(), "");
    EXPECT_EQ(text(), "");
    EXPECT_TRUE(recorder->boxes().empty());
}

TEST_F(LessonsWindow, ReturningFromAnotherInnerWindowGoesBackToTheStartPage)
{
    click("RadioGroup2", 2);
    click("RadioGroup1", 1);
    bringUpExercises();

    frmLeciono->mdiArea()->setActiveSubWindow(frmLeciono);
    expectSelection(0, -1, -1);
    expectPage("*I000");
}

TEST_F(LessonsWindow, AClickFromAnotherWindowActivatesFirstThenChooses)
{
    click("RadioGroup2", 2);
    bringUpExercises();
    click("RadioGroup1", 1); // lands on a page: an information page
    EXPECT_EQ(frmLeciono->mdiArea()->activeSubWindow(), frmLeciono);
    expectSelection(0, -1, 1);
    expectPage("*I002");

    bringUpExercises();
    click("RadioGroup2", 11); // lands on a lesson: its menu page
    expectSelection(-1, 11, -1);
    expectPage("*1200");
}

TEST_F(LessonsWindow, OwnBoxesClosingAreNoActivation)
{
    // The main window has the focus, as on a desktop, and gives it to the
    // box and takes it back.
    frmKurso->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frmKurso));
    click("RadioGroup2", 2);
    recorder.reset(); // the box really opens
    QStringList seen;
    ModalBoxAnswerer learner([&seen](QMessageBox *box) {
        seen << box->text();
        QTest::keyClick(box, Qt::Key_Return);
    });

    trigger("PortugusEsperanto1");
    ASSERT_EQ(seen.size(), 1);
    QTest::mouseClick(control<QPlainTextEdit>("Memo1")->viewport(), Qt::LeftButton); // back in the window

    EXPECT_EQ(frmLeciono->mdiArea()->activeSubWindow(), frmLeciono);
    expectSelection(-1, 2, -1);
    expectPage("*0300");
}

TEST_F(LessonsWindow, TheMenuTogglesAndRestoresAMaximisedWindow)
{
    trigger("licoes");
    EXPECT_TRUE(frmLeciono->isMinimized());
    trigger("licoes");
    EXPECT_FALSE(frmLeciono->isMinimized());
    frmLeciono->showMaximized();
    trigger("licoes");
    EXPECT_FALSE(frmLeciono->isMaximized());
    EXPECT_FALSE(frmLeciono->isMinimized());
    frmLeciono->close(); // its close box only minimises it
    EXPECT_TRUE(frmLeciono->isMinimized());
    EXPECT_TRUE(frmLeciono->isVisible());
}

TEST_F(LessonsWindow, TitlesShowInCapitalsWithRealEsperantoLetters)
{
    const auto bytes = course::encodeUtf8Line("ĵaŭdo kaj ĉiu ŝipo");
    ASSERT_TRUE(bytes);
    folder->write(course::LessonFileName(), "*0100\r\n-x-" + *bytes + "\r\n" + *bytes + "\r\n@\r\n");
    click("RadioGroup2", 0);
    EXPECT_EQ(title(), QString::fromUtf8("ĴAŬDO KAJ ĈIU ŜIPO"));
    EXPECT_EQ(text(), QString::fromUtf8("ĵaŭdo kaj ĉiu ŝipo"));
}

TEST_F(LessonsWindow, AMissingLessonFileBringsOneErrorReportPerChoice)
{
    click("RadioGroup2", 2);
    folder->remove(course::LessonFileName());

    click("RadioGroup1", 1);
    ASSERT_EQ(recorder->errorReports(), std::vector<QString>{"File not found."});
    EXPECT_EQ(title(), "");
    EXPECT_EQ(text(), "");
    expectSelection(-1, 2, 1); // the chosen page stays selected

    recorder->clear();
    click("RadioGroup2", 5); // the page selection is not cleared by a failed lookup
    EXPECT_EQ(recorder->errorReports().size(), 1u);
    expectSelection(-1, 5, 1);

    recorder->clear();
    bringUpExercises();
    frmLeciono->mdiArea()->setActiveSubWindow(frmLeciono); // nested failure: still one report
    EXPECT_EQ(recorder->errorReports().size(), 1u);
    expectSelection(0, -1, -1);

    recorder->clear();
    trigger("licoes");
    trigger("licoes"); // restored by the menu: one activation, one report
    EXPECT_EQ(recorder->errorReports().size(), 1u);
}

TEST_F(LessonsWindow, TheTextAreaIsReadOnlyAndKeepsTheTabKey)
{
    auto *memo = control<QPlainTextEdit>("Memo1");
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_TRUE(control<QLineEdit>("Titulo")->isReadOnly());
    memo->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([memo] { return memo->hasFocus(); }));
    const QString before = text();
    QTest::keyClick(memo, Qt::Key_Tab);
    QTest::keyClicks(memo, "typed");
    EXPECT_TRUE(memo->hasFocus());
    EXPECT_EQ(text(), before);
}

TEST_F(LessonsWindow, CtrlTabLeavesTheTextForAnotherWindow)
{
    auto *memo = control<QPlainTextEdit>("Memo1");
    memo->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([memo] { return memo->hasFocus(); }));
    QTest::keyClick(memo, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_FALSE(memo->hasFocus());
    EXPECT_NE(frmLeciono->mdiArea()->activeSubWindow(), frmLeciono);
}

} // namespace
