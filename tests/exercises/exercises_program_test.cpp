// SPDX-License-Identifier: GPL-3.0-or-later
// The exercises window inside the running program: brought up from the menu,
// minimised and shown again without losing what it shows.
#include "course/exercise_file.h"
#include "exercises/UEkzerco.h"
#include "tests/support/learner_actions.h"
#include "tests/support/program_fixture.h"
#include "toolkit/edit_drop_down.h"
#include "toolkit/option_group.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

class ExercisesInProgram : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // The program has checked the delivered files; the window reads
        // this one from now on.
        folder->write(
            course::ExerciseFileName(), "*0401\r\n*D\r\n--Demandoj\r\nq1\r\na1\r\nq2\r\na2\r\n@@\r\n");
        recorder->clear();
    }

    // A part of this window (other windows use the same part names).
    template <typename T> static T *part(const char *name)
    {
        return frmEkzerco->findChild<T *>(QString::fromLatin1(name));
    }

    static void chooseLesson(int lesson)
    {
        chooseListRow(part<toolkit::EditDropDown>("ComboBox1"), lesson - 1);
    }

    static void chooseSequence(int sequence)
    {
        QRadioButton *button = part<toolkit::OptionGroup>("RadioGroup1")->button(sequence - 1);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }

    static QString question() { return part<QLineEdit>("Edit1")->text(); }
    static QString number() { return part<QLabel>("Label2")->text(); }
};

TEST_F(ExercisesInProgram, StartsMinimisedAndComesUpFromTheMenu)
{
    auto *window = find<TfrmEkzerco>("frmEkzerco");
    ASSERT_EQ(window, frmEkzerco);
    EXPECT_TRUE(window->isMinimized());

    trigger("Exerccios1");
    ASSERT_TRUE(QTest::qWaitFor([window] { return !window->isMinimized(); }));
    EXPECT_EQ(window->mdiArea()->activeSubWindow(), window);
    EXPECT_EQ(part<QComboBox>("ComboBox1")->currentText(), "Escolha a lição");
    EXPECT_TRUE(part<QLineEdit>("Edit1")->isVisible());
}

TEST_F(ExercisesInProgram, KeepsItsDrillWhenMinimisedAndShownAgain)
{
    trigger("Exerccios1");
    chooseLesson(4);
    chooseSequence(1);
    QTest::mouseClick(part<QPushButton>("btOutra"), Qt::LeftButton);
    EXPECT_EQ(question(), "q2");
    EXPECT_EQ(number(), "2");

    frmEkzerco->close(); // its close box minimises it
    EXPECT_TRUE(frmEkzerco->isMinimized());
    trigger("Exerccios1");
    EXPECT_FALSE(frmEkzerco->isMinimized());
    EXPECT_EQ(question(), "q2");
    QTest::mouseClick(part<QPushButton>("btOutra"), Qt::LeftButton);
    EXPECT_EQ(question(), "q1");
    EXPECT_EQ(number(), "1");
    EXPECT_TRUE(recorder->boxes().empty());
}

TEST_F(ExercisesInProgram, AskForALessonWhenNoneIsChosen)
{
    trigger("Exerccios1");
    chooseSequence(1);
    EXPECT_EQ(recorder->messages(),
        std::vector<QString>{"Escolha primeiro a lição antes da seqüência de exercícios"});
    EXPECT_EQ(question(), QString::fromStdString(course::ExerciseFileName()));
}

} // namespace
