// SPDX-License-Identifier: GPL-3.0-or-later
// Inner windows in their area: which window becomes active when one is put
// away, and when a window takes an activation event.
#include "tests/support/qstring_printer.h"
#include "toolkit/inner_window.h"

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

class InnerWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        area = std::make_unique<toolkit::InnerWindowArea>();
        area->resize(800, 600);
        for (const char *name : {"first", "second", "third", "fourth"}) {
            auto *window = new toolkit::InnerWindow;
            auto *content = new QWidget;
            content->setObjectName(QString::fromLatin1(name));
            content->setWindowTitle(QString::fromLatin1(name));
            content->resize(240, 120);
            (new QVBoxLayout(content))->addWidget(new QLineEdit);
            window->adoptLayout(content);
            area->addSubWindow(window);
            window->show();
            QObject::connect(window, &toolkit::InnerWindow::activated,
                [this, window] { activations.push_back(window->objectName()); });
        }
        area->show();
        area->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(area.get()));
    }

    toolkit::InnerWindow *window(const char *name) const
    {
        return area->findChild<toolkit::InnerWindow *>(QString::fromLatin1(name));
    }

    // A click into the window's field: the focus passes into the window.
    void clickInto(const char *name)
    {
        toolkit::InnerWindow *w = window(name);
        QTest::mouseClick(w->widget()->findChild<QLineEdit *>(), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return area->activeSubWindow() == w; }));
    }

    QString active() const
    {
        return area->activeSubWindow() ? area->activeSubWindow()->objectName() : QString();
    }

    std::unique_ptr<toolkit::InnerWindowArea> area;
    std::vector<QString> activations;
};

TEST_F(InnerWindows, TheFocusComingInFromAnotherWindowIsAnActivationEachTime)
{
    clickInto("first");
    clickInto("second");
    activations.clear();

    clickInto("first");
    clickInto("second");
    clickInto("first");
    clickInto("first"); // moving about inside the active window is none
    EXPECT_EQ(activations, (std::vector<QString>{"first", "second", "first"}));
}

// The window went away while it stayed the last one activated; the menu
// brings it back, and that is an activation of its own.
struct AwayCase {
    const char *name;
    std::function<void(toolkit::InnerWindow *)> putAway;
};

void PrintTo(const AwayCase &c, std::ostream *out)
{
    *out << c.name;
}

class ComingBackFromTheMenu : public InnerWindows, public ::testing::WithParamInterface<AwayCase> { };

TEST_P(ComingBackFromTheMenu, IsASecondActivationOfTheSameWindow)
{
    clickInto("second");
    clickInto("first");
    activations.clear();

    GetParam().putAway(window("first"));
    window("first")->toggle();

    EXPECT_FALSE(window("first")->isMinimized() || window("first")->isMaximized());
    EXPECT_EQ(active(), "first");
    EXPECT_EQ(activations, std::vector<QString>{"first"});
}

INSTANTIATE_TEST_SUITE_P(Ways, ComingBackFromTheMenu,
    ::testing::Values(
        AwayCase{"MinimisedByItsOwnButton", [](toolkit::InnerWindow *w) { w->showMinimized(); }},
        AwayCase{"Maximised", [](toolkit::InnerWindow *w) { w->showMaximized(); }}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(InnerWindows, MinimisingTheActiveWindowHandsTheActivationToANormalOne)
{
    // Two windows minimised, one normal one besides the active one.
    for (const char *name : {"fourth", "third"}) {
        clickInto(name);
        window(name)->toggle();
    }
    clickInto("second");
    clickInto("first");
    ASSERT_TRUE(window("third")->isMinimized() && window("fourth")->isMinimized());
    activations.clear();

    window("first")->toggle();

    EXPECT_TRUE(window("first")->isMinimized());
    EXPECT_EQ(active(), "second");
    EXPECT_EQ(activations, std::vector<QString>{"second"});

    // With no normal window left, a minimised one takes the activation.
    activations.clear();
    window("second")->toggle();
    EXPECT_NE(active(), "second");
    EXPECT_FALSE(active().isEmpty());
    EXPECT_EQ(activations, std::vector<QString>{active()});
}

} // namespace
