// SPDX-License-Identifier: GPL-3.0-or-later
// A text area that keeps the Tab key: plain Tab and Shift+Tab stay in it,
// Tab with Ctrl or Alt goes on to the windows around it.
#include "toolkit/tab_keeper.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// Counts the Tab keys that come out of the text area to the window.
class TabKeysReaching : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
                ++count;
        }
        return QObject::eventFilter(watched, event);
    }
};

struct TabCase {
    const char *name;
    Qt::KeyboardModifiers modifiers;
    bool kept;
};

void PrintTo(const TabCase &c, std::ostream *out)
{
    *out << c.name;
}

class TabKey : public ::testing::TestWithParam<TabCase> { };

TEST_P(TabKey, IsKeptOnlyWithoutCtrlAndAlt)
{
    QWidget window;
    auto *text = new QPlainTextEdit(QStringLiteral("line"));
    text->setReadOnly(true);
    auto *next = new QLineEdit;
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(text);
    layout->addWidget(next);
    toolkit::keepTabKey(text);
    TabKeysReaching reaching;
    window.installEventFilter(&reaching);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    text->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([text] { return text->hasFocus(); }));

    QTest::keyClick(window.windowHandle(), Qt::Key_Tab, GetParam().modifiers);

    EXPECT_TRUE(text->hasFocus());
    EXPECT_EQ(text->toPlainText(), QStringLiteral("line"));
    EXPECT_EQ(reaching.count, GetParam().kept ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Modifiers, TabKey,
    ::testing::Values(TabCase{"Tab", Qt::NoModifier, true}, TabCase{"ShiftTab", Qt::ShiftModifier, true},
        TabCase{"CtrlTab", Qt::ControlModifier, false}, TabCase{"AltTab", Qt::AltModifier, false},
        TabCase{"CtrlShiftTab", Qt::ControlModifier | Qt::ShiftModifier, false}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
