// SPDX-License-Identifier: GPL-3.0-or-later
#include "course/file_error.h"
#include "tests/support/box_recorder.h"
#include "tests/support/learner_actions.h"
#include "toolkit/edit_drop_down.h"
#include "toolkit/end_request.h"
#include "toolkit/guard.h"
#include "toolkit/message_box.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(ErrorReport, AddsAFullStopWhenTheLastCharacterIsAboveIt)
{
    struct Case {
        const char *text, *shown;
    };
    for (const Case &c : {Case{"File not found", "File not found."}, Case{"I/O error 5", "I/O error 5."},
             Case{"Done.", "Done."}, Case{"Why?", "Why?."}, Case{"Stop!", "Stop!"}, Case{"a-", "a-"},
             Case{"", ""}})
        EXPECT_EQ(toolkit::errorReportText(c.text), c.shown) << c.text;
}

TEST(GuardedHandler, TurnsAnErrorIntoOneErrorReportAndGoesOn)
{
    BoxRecorder recorder;
    bool after = false;
    toolkit::runGuarded([] { throw course::FileError("File not found"); });
    toolkit::runGuarded([&] { after = true; });
    EXPECT_TRUE(after);
    ASSERT_EQ(recorder.boxes().size(), 1u);
    EXPECT_EQ(recorder.boxes()[0].kind, toolkit::BoxKind::ErrorReport);
    EXPECT_EQ(recorder.boxes()[0].text, "File not found.");
}

TEST(MessageBox, TheRealBoxCarriesTheTitleAndClosesWithEnter)
{
    toolkit::setApplicationTitle("Tarbo - Pelmira Kurso de Esperanto");
    QString title, text;
    bool hadIcon = true;
    ModalBoxAnswerer learner([&](QMessageBox *box) {
        title = box->windowTitle();
        text = box->text();
        hadIcon = box->icon() != QMessageBox::NoIcon;
        QTest::keyClick(box, Qt::Key_Return);
    });
    toolkit::showMessage("Saluton");
    EXPECT_EQ(title, "Tarbo - Pelmira Kurso de Esperanto");
    EXPECT_EQ(text, "Saluton");
    EXPECT_FALSE(hadIcon);
}

// What a learner sees of a real box: where it stands and how its text is
// laid out. The label is the one that shows the box's text.
struct SeenBox {
    QRect frame;
    int textWidth = 0;
    int textLines = 0;
};

SeenBox showAndLook(const QString &text)
{
    SeenBox seen;
    ModalBoxAnswerer learner([&](QMessageBox *box) {
        seen.frame = box->frameGeometry();
        for (QLabel *label : box->findChildren<QLabel *>()) {
            if (label->text() == text) {
                seen.textWidth = label->contentsRect().width();
                seen.textLines = label->height() / label->fontMetrics().lineSpacing();
            }
        }
        QTest::keyClick(box, Qt::Key_Escape);
    });
    toolkit::showMessage(text);
    return seen;
}

QString longMessage()
{
    QString text;
    for (int i = 0; i < 40; ++i)
        text += QStringLiteral("palavra%1 ").arg(i);
    return text.trimmed();
}

TEST(MessageBox, WrapsItsTextAtHalfTheScreenWidth)
{
    const int half = QGuiApplication::primaryScreen()->geometry().width() / 2;
    const QString text = longMessage();
    const SeenBox seen = showAndLook(text);
    EXPECT_EQ(seen.textWidth, half);
    EXPECT_GT(seen.textLines, 1);

    // A short text stands on one line, no wider than it needs.
    const QString shortText = QStringLiteral("As próximas versões do Tarbo incluirá esta opção.");
    const SeenBox short_ = showAndLook(shortText);
    EXPECT_EQ(short_.textLines, 1);
    EXPECT_LT(short_.textWidth, half);
}

TEST(MessageBox, OpensCentredOnTheScreenAndStaysOnIt)
{
    const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget main;
    main.setGeometry(free.left() + 20, free.top() + 10, 300, 200);
    toolkit::setMainWindow(&main);

    // Hidden or shown off the middle, the main window does not move the box.
    SeenBox seen = showAndLook(QStringLiteral("Saluton"));
    EXPECT_LE((seen.frame.center() - free.center()).manhattanLength(), 2);

    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    seen = showAndLook(QStringLiteral("Saluton"));
    EXPECT_LE((seen.frame.center() - free.center()).manhattanLength(), 2);

    // A box as wide as half the screen still stands whole on it.
    seen = showAndLook(longMessage());
    EXPECT_TRUE(free.contains(seen.frame)) << seen.frame.x() << "," << seen.frame.y();

    toolkit::setMainWindow(nullptr);
}

// Each case starts with no end requested and leaves none behind, whatever
// ran before it and however it ends.
class EndRequest : public ::testing::Test {
protected:
    void SetUp() override { toolkit::EndRequest::reset(); }
    void TearDown() override { toolkit::EndRequest::reset(); }
};

TEST_F(EndRequest, IsTakenUpByTheNextLoopAndClosesTheOpenBox)
{
    bool boxWasOpen = false;
    QTimer::singleShot(0, [&] {
        boxWasOpen = QApplication::activeModalWidget() != nullptr;
        toolkit::EndRequest::request(); // taken up by the box's own loop
    });
    QTimer failSafe;
    failSafe.setSingleShot(true);
    QObject::connect(&failSafe, &QTimer::timeout, [] {
        if (auto *box = QApplication::activeModalWidget())
            box->close();
    });
    failSafe.start(10000);
    toolkit::showErrorReport("Erro");
    EXPECT_TRUE(boxWasOpen);
    EXPECT_TRUE(toolkit::EndRequest::isTaken());
    EXPECT_TRUE(failSafe.isActive()); // closed by the request, not by the fail-safe

    // Every box from now on closes at once; the main loop lets one turn pass.
    toolkit::showMessage("never seen");
    EXPECT_EQ(toolkit::EndRequest::runMainLoop(), 0);
}

TEST_F(EndRequest, DoesNotInterruptTheCodeThatMakesIt)
{
    toolkit::EndRequest::request();
    EXPECT_FALSE(toolkit::EndRequest::isTaken());
    QCoreApplication::processEvents();
    EXPECT_TRUE(toolkit::EndRequest::isTaken());
}

TEST(EditDropDown, ChangesOnAChoiceAndOnEveryTypedChangeButNeverInserts)
{
    toolkit::EditDropDown box;
    box.addItems({"Lição 01", "Lição 02"});
    box.setCurrentIndex(-1);
    QStringList seen;
    box.setChangeHandler([&] { seen << QString::number(box.currentIndex()) + ":" + box.currentText(); });
    box.show();

    QTest::keyClicks(box.lineEdit(), "ab");
    QTest::keyClick(box.lineEdit(), Qt::Key_Return);
    EXPECT_EQ(box.count(), 2);
    ASSERT_GE(seen.size(), 2);
    EXPECT_EQ(seen[0], "-1:a");
    EXPECT_EQ(seen[1], "-1:ab");

    seen.clear();
    box.setFocus();
    QTest::keyClick(&box, Qt::Key_Down); // a choice from the list by keyboard
    ASSERT_FALSE(seen.isEmpty());
    EXPECT_EQ(seen.last(), QString::fromUtf8("0:Lição 01"));
    EXPECT_EQ(box.itemText(-1), "");
}

TEST(EditDropDown, TypedTextSelectsTheItemItNamesBeforeTheHandlerRuns)
{
    toolkit::EditDropDown box;
    box.addItems({"unu", "du", "tri"});
    box.setCurrentIndex(0);
    box.setTypedTextRule([&box](const QString &typed) { return box.findText(typed); });
    QStringList seen;
    box.setChangeHandler([&] { seen << QString::number(box.currentIndex()) + ":" + box.currentText(); });
    box.show();
    box.lineEdit()->selectAll();

    QTest::keyClicks(box.lineEdit(), "dux");
    EXPECT_EQ(seen, QStringList({"-1:d", "1:du", "-1:dux"}));

    // Selecting keeps what was typed and where the cursor is.
    box.lineEdit()->selectAll();
    QTest::keyClicks(box.lineEdit(), "ri");
    QTest::keyClick(box.lineEdit(), Qt::Key_Home);
    QTest::keyClicks(box.lineEdit(), "t");
    EXPECT_EQ(box.currentIndex(), 2);
    EXPECT_EQ(box.currentText(), "tri");
    EXPECT_EQ(box.lineEdit()->cursorPosition(), 1);

    seen.clear();
    box.setTypedText("du");
    EXPECT_EQ(seen, QStringList({"1:du"}));
    EXPECT_EQ(box.count(), 3);
}

} // namespace
