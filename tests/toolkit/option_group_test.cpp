// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/option_group.h"

#include <QApplication>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace {

struct Fixture {
    toolkit::OptionGroup group;
    int clicks = 0;

    Fixture()
    {
        group.setObjectName("Group");
        group.setColumns(2);
        group.setItems({"a", "b", "c"});
        group.resize(200, 80);
        group.setClickHandler([this] { ++clicks; });
        group.show();
    }

    void click(int item)
    {
        QRadioButton *b = group.button(item);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    }
};

TEST(OptionGroup, ALearnersChoiceOfAnUnselectedItemRunsTheHandlerOnce)
{
    Fixture f;
    EXPECT_EQ(f.group.itemIndex(), -1);
    f.click(1);
    EXPECT_EQ(f.group.itemIndex(), 1);
    EXPECT_EQ(f.clicks, 1);
    f.click(1); // the selected item again: nothing
    EXPECT_EQ(f.clicks, 1);
    EXPECT_TRUE(f.group.button(1)->isChecked());
    f.click(2);
    EXPECT_EQ(f.group.itemIndex(), 2);
    EXPECT_EQ(f.clicks, 2);
}

TEST(OptionGroup, SettingFromCodeRunsTheHandlerOnlyForAnUnselectedItem)
{
    Fixture f;
    f.group.setItemIndex(0);
    EXPECT_EQ(f.clicks, 1);
    f.group.setItemIndex(0);
    EXPECT_EQ(f.clicks, 1);
    f.group.setItemIndex(-1);
    EXPECT_EQ(f.clicks, 1);
    EXPECT_EQ(f.group.itemIndex(), -1);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(f.group.button(i)->isChecked());
    f.group.setItemIndex(7); // no such item: nothing
    EXPECT_EQ(f.group.itemIndex(), -1);
    EXPECT_EQ(f.clicks, 1);
}

TEST(OptionGroup, TheHandlerRunsNestedInsideTheSettingAndItsErrorsReachTheCaller)
{
    Fixture f;
    int selectedDuringHandler = -2;
    f.group.setClickHandler([&] {
        selectedDuringHandler = f.group.itemIndex();
        throw std::runtime_error("boom");
    });
    EXPECT_THROW(f.group.setItemIndex(2), std::runtime_error);
    EXPECT_EQ(selectedDuringHandler, 2);
}

TEST(OptionGroup, ItemsAreChildButtonsInOrderSpreadColumnByColumn)
{
    Fixture f;
    const auto buttons = f.group.findChildren<QRadioButton *>();
    ASSERT_EQ(buttons.size(), 3);
    EXPECT_EQ(buttons[0]->text(), "a");
    EXPECT_EQ(buttons[2]->text(), "c");
    // Two columns: a and b in the first, c at the top of the second.
    EXPECT_EQ(f.group.button(0)->x(), f.group.button(1)->x());
    EXPECT_LT(f.group.button(0)->y(), f.group.button(1)->y());
    EXPECT_GT(f.group.button(2)->x(), f.group.button(0)->x());
    EXPECT_EQ(f.group.button(2)->y(), f.group.button(0)->y());
}

TEST(OptionGroup, AKeyboardChoiceCountsAsTheLearners)
{
    Fixture f;
    f.group.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.group));
    f.click(0);
    f.group.button(0)->setFocus();
    QTest::keyClick(f.group.button(0), Qt::Key_Down);
    EXPECT_EQ(f.group.itemIndex(), 1);
    EXPECT_EQ(f.clicks, 2);
}

// A group whose font or style changes after it is shown lays its options
// out as a group made with that font or style from the start. The groups
// have no caption: nothing of their frames changes with the look, only the
// options' own sizes.
class ANewLook : public ::testing::Test {
protected:
    // Eleven options in one column, as the page group.
    static std::unique_ptr<toolkit::OptionGroup> pageGroup(const QFont &font = QFont())
    {
        auto group = std::make_unique<toolkit::OptionGroup>();
        group->setFont(font);
        group->setItems({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "Menu"});
        group->resize(57, 321);
        group->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(group.get()));
        return group;
    }

    static std::vector<QRect> places(const toolkit::OptionGroup &group)
    {
        std::vector<QRect> rects;
        for (int i = 0; i < group.count(); ++i)
            rects.push_back(group.button(i)->geometry());
        return rects;
    }
};

TEST_F(ANewLook, AnotherFontArrangesTheOptionsAgain)
{
    QFont large;
    large.setPixelSize(24);
    auto changed = pageGroup();
    const std::vector<QRect> before = places(*changed);

    changed->setFont(large);

    auto madeSo = pageGroup(large);
    ASSERT_NE(places(*madeSo), before) << "the font should move the options";
    EXPECT_EQ(places(*changed), places(*madeSo));
}

// The desktop's style changes while the program runs.
class ApplicationStyle {
public:
    explicit ApplicationStyle(const QString &name)
        : previous_(QApplication::style()->name())
    {
        QApplication::setStyle(name);
    }
    ~ApplicationStyle() { QApplication::setStyle(previous_); }
    ApplicationStyle(const ApplicationStyle &) = delete;
    ApplicationStyle &operator=(const ApplicationStyle &) = delete;

private:
    QString previous_;
};

TEST_F(ANewLook, AnotherStyleArrangesTheOptionsAgain)
{
    const QString other
        = QApplication::style()->name().compare("Windows", Qt::CaseInsensitive) == 0 ? "Fusion" : "Windows";
    ASSERT_TRUE(QStyleFactory::keys().contains(other, Qt::CaseInsensitive));
    auto changed = pageGroup();
    const std::vector<QRect> before = places(*changed);

    ApplicationStyle style(other);

    auto madeSo = pageGroup();
    ASSERT_NE(places(*madeSo), before) << "the style should move the options";
    EXPECT_TRUE(QTest::qWaitFor([&] { return places(*changed) == places(*madeSo); }));
}

} // namespace
