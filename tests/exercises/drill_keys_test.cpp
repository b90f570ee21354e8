// SPDX-License-Identifier: GPL-3.0-or-later
// A drill done from the keyboard alone: the lesson from its list (Alt+Down,
// arrows, Enter), the sequence with the arrow keys, then Ctrl+R for the
// answer and Ctrl+Down or Page Down for the next question. The buttons stay
// as they are; the keys press them.
#include "course/exercise_file.h"
#include "exercises/UEkzerco.h"
#include "tests/support/box_recorder.h"
#include "tests/support/scratch_dir.h"
#include "toolkit/edit_drop_down.h"
#include "toolkit/eo_display.h"
#include "toolkit/inner_window.h"
#include "toolkit/message_box.h"
#include "toolkit/option_group.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QColor kMaroon(128, 0, 0);

// Lesson 1: sequence 10 (the last stop of the window, where Shift+Tab from
// the lesson list lands) a drill of two questions, sequence 9 a reading text.
const std::string kExercises = "*0109\r\n*L\r\n--Reading\r\nLa teksto.\r\n@@\r\n"
                               "*0110\r\n*D\r\n--Drill\r\nq1\r\na1\r\nq2\r\na2\r\n@@\r\n";

class DrillKeys : public ::testing::Test {
protected:
    void SetUp() override
    {
        toolkit::setApplicationTitle("Tarbo - Pelmira Kurso de Esperanto");
        toolkit::installEoFontSubstitutes();
        folder.write(course::ExerciseFileName(), kExercises);
        area = std::make_unique<toolkit::InnerWindowArea>();
        area->resize(800, 600);
        window = new TfrmEkzerco;
        area->addSubWindow(window);
        window->show();
        area->show();
        area->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(area.get()));
    }

    template <typename T> T *part(const char *name) const
    {
        T *found = window->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    QLineEdit *question() const { return part<QLineEdit>("Edit1"); }
    QColor answerColour() const { return part<QLineEdit>("Edit2")->palette().color(QPalette::Text); }
    QString number() const { return part<QLabel>("Label2")->text(); }

    // The key goes where the focus is, as a learner's key press does.
    static void press(int key, Qt::KeyboardModifiers modifiers = {})
    {
        QWidget *focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, static_cast<Qt::Key>(key), modifiers);
    }

    // Lesson 1 from the list and its last sequence, keys only.
    void chooseByKeys()
    {
        auto *lessons = part<toolkit::EditDropDown>("ComboBox1");
        lessons->setFocus();
        press(Qt::Key_Down, Qt::AltModifier);
        QAbstractItemView *list = lessons->view();
        ASSERT_TRUE(QTest::qWaitFor([list] { return list->isVisible(); }));
        QTest::keyClick(list, Qt::Key_Home);
        QTest::keyClick(list, Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([list] { return !list->isVisible(); }));
        ASSERT_EQ(lessons->currentIndex(), 0);

        // Back-tab reaches the sequences (the last stop of the window).
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        auto *sequences = part<toolkit::OptionGroup>("RadioGroup1");
        ASSERT_TRUE(sequences->isAncestorOf(QApplication::focusWidget()));
        press(Qt::Key_Space);
        ASSERT_EQ(sequences->itemIndex(), 9);
    }

    ScratchDir folder;
    BoxRecorder recorder;
    std::unique_ptr<toolkit::InnerWindowArea> area;
    TfrmEkzerco *window = nullptr;
};

TEST_F(DrillKeys, AWholeDrillByKeysAlone)
{
    chooseByKeys();
    EXPECT_EQ(question()->text(), "q1");
    EXPECT_FALSE(window->answerShown());

    press(Qt::Key_R, Qt::ControlModifier);
    EXPECT_TRUE(window->answerShown());
    EXPECT_EQ(answerColour(), kMaroon);

    press(Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(question()->text(), "q2");
    EXPECT_EQ(number(), "2");
    EXPECT_FALSE(window->answerShown()) << "the next question hides its answer";

    // Page Down in the question field: behind the last question the drill
    // starts again, as with the button.
    question()->setFocus();
    press(Qt::Key_PageDown);
    EXPECT_EQ(question()->text(), "q1");
    EXPECT_EQ(number(), "1");
    EXPECT_TRUE(recorder.boxes().empty());
}

TEST_F(DrillKeys, PageDownInTheLessonListKeepsItsOwnUse)
{
    chooseByKeys();
    auto *lessons = part<toolkit::EditDropDown>("ComboBox1");
    lessons->setFocus();
    press(Qt::Key_PageDown);
    EXPECT_EQ(question()->text(), "q1") << "no next question from the lesson list";
    EXPECT_NE(lessons->currentIndex(), 0) << "the list went on as it does without the program's keys";
}

TEST_F(DrillKeys, DoNothingWhileAReadingTextIsShown)
{
    chooseByKeys();
    press(Qt::Key_Left); // the sequence before: the reading text
    ASSERT_EQ(part<toolkit::OptionGroup>("RadioGroup1")->itemIndex(), 8);
    ASSERT_FALSE(part<QPushButton>("btResp")->isVisible());
    const QString before = number();
    press(Qt::Key_R, Qt::ControlModifier);
    press(Qt::Key_Down, Qt::ControlModifier);
    EXPECT_FALSE(window->answerShown());
    EXPECT_EQ(number(), before);
}

TEST_F(DrillKeys, QuestionMenuOffersBothWithTheirKeys)
{
    chooseByKeys();
    QContextMenuEvent request(
        QContextMenuEvent::Keyboard, QPoint(4, 4), question()->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(question(), &request);
    QMenu *menu = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&menu] {
        menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        return menu != nullptr;
    }));
    QStringList offered;
    for (QAction *action : menu->actions())
        offered.append(action->objectName());
    menu->close();
    EXPECT_TRUE(offered.contains("MostrarResposta")) << offered.join(u',').toStdString();
    EXPECT_TRUE(offered.contains("ProximaPergunta"));

    auto *show = window->findChild<QAction *>("MostrarResposta");
    auto *next = window->findChild<QAction *>("ProximaPergunta");
    ASSERT_TRUE(show && next);
    EXPECT_EQ(show->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
    EXPECT_EQ(next->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Down));
    EXPECT_FALSE(show->text().isEmpty());

    next->trigger(); // as from the menu
    EXPECT_EQ(question()->text(), "q2");
}

} // namespace
