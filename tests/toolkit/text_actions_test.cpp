// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/text_actions.h"

#include "course/eo_codec.h"
#include "tests/support/qstring_printer.h"
#include "toolkit/eo_display.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTextBlock>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

const QKeySequence kLookUpKey(Qt::CTRL | Qt::Key_D);
const QKeySequence kHearKey(Qt::CTRL | Qt::Key_J);

struct Case {
    const char *text;
    int position;
    const char *word;
    bool eoBytes = false;
};

TEST(WordAt, TheWordTheCursorTouchesWithAnApostropheAtItsEnd)
{
    const Case cases[] = {
        {"la libroj estas", 5, "libroj"}, // inside
        {"la libroj estas", 3, "libroj"}, // at its start
        {"la libroj estas", 9, "libroj"}, // at its end, before the space
        {"la libroj estas", 2, "la"}, // between word and space: the word before
        {"la  libroj", 3, ""}, // between two spaces: no word
        {"libroj.", 6, "libroj"}, // between the word and its full stop
        {"libroj.", 7, ""}, // after the full stop
        {"Dank' al vi", 2, "Dank'"},
        {"Dank' al vi", 4, "Dank'"}, // on the apostrophe
        {"Dank' al vi", 5, "Dank'"}, // just after it
        {"de l' mondo", 3, "l'"},
        {"l'amiko", 0, "l'"},
        {"l'amiko", 3, "amiko"},
        {"'vorto'", 0, ""}, // an opening quote belongs to no word
        {"'vorto'", 1, "vorto'"},
        {"ĉiuj ŝi ĝis", 2, "ĉiuj"},
        {"ŭ", 0, "ŭ"},
        {"cxiuj", 5, "cxiuj"}, // the x-system is plain letters
        {"æiuj þi", 1, "æiuj"}, // "Eo" bytes shown as Windows-1252
        {"¼us venis", 1, "¼us", true},
        {"¼us venis", 1, "us", false}, // not an "Eo" font: ¼ is a fraction
        {"¦ejmo ¬aýdo ¶oro ¬us", 14, "¶oro", true},
        {"vi, kaj", 2, "vi"},
        {"vi, kaj", 3, ""}, // after the comma
        {"3 libroj", 0, ""}, // digits are no word
        {"", 0, ""},
        {"abc", 4, ""}, // a position behind the text
        {"abc", -1, ""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(toolkit::wordAt(QString::fromUtf8(c.text), c.position, c.eoBytes).toStdString(), c.word)
            << "in \"" << c.text << "\" at " << c.position;
    }
}

// In an "Eo" font every one of the twelve Esperanto letters' bytes belongs
// to a word, at its start, inside it and at its end, though four of them
// are signs in Windows-1252 (the byte of Ĵ is "¬").
TEST(WordAt, EveryEsperantoLetterOfTheEoBytesBelongsToTheWord)
{
    const unsigned char letters[] = {0xE6, 0xC6, 0xF8, 0xD8, 0xB6, 0xA6, 0xBC, 0xAC, 0xFE, 0xDE, 0xFD, 0xDD};
    for (const unsigned char byte : letters) {
        const QString letter = QString(QChar(byte)); // the byte as Windows-1252 shows it (Latin-1 here)
        SCOPED_TRACE(QStringLiteral("0x%1").arg(byte, 0, 16).toStdString());
        for (const QString &word : {letter + QStringLiteral("us"),
                 QStringLiteral("a") + letter + QStringLiteral("o"), QStringLiteral("ka") + letter}) {
            const QString text = QStringLiteral("la ") + word + QStringLiteral(" venis");
            for (qsizetype at = 3; at <= 3 + word.size(); ++at)
                EXPECT_EQ(toolkit::wordAt(text, at, true), word) << "at " << at;
        }
    }
}

// A window as the program's windows are: a text area and a field with text
// actions, and a plain field that has none.
struct Window {
    QWidget window;
    QPlainTextEdit *area = new QPlainTextEdit;
    QLineEdit *field = new QLineEdit;
    QLineEdit *other = new QLineEdit;
    std::vector<std::pair<QString, course::CourseText>> done; // action, text

    Window()
    {
        // Course text is shown in an "Eo" font, as in the program's windows.
        toolkit::installEoFontSubstitutes();
        area->setFont(QFont("Courier New Eo"));
        field->setFont(QFont("Courier New Eo"));
        auto *layout = new QVBoxLayout(&window);
        for (QWidget *w :
            {static_cast<QWidget *>(area), static_cast<QWidget *>(field), static_cast<QWidget *>(other)})
            layout->addWidget(w);
        area->setReadOnly(true);
        area->setPlainText("La knabo legas.\nDank' al vi, mi vidis ĉiujn librojn.");
        field->setReadOnly(true);
        field->setText("Kiun libron vi legis?");
        window.resize(400, 300);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    void addActions(QWidget *control)
    {
        toolkit::addTextAction(control, "ProcurarNoDicionario", "Procurar", kLookUpKey,
            [this](const course::CourseText &text) { done.emplace_back("look up", text); });
        toolkit::addTextAction(control, "Ouvir", "Ouvir", kHearKey,
            [this](const course::CourseText &text) { done.emplace_back("hear", text); });
    }

    // Where the character at `position` of the text area is drawn, in the
    // window's coordinates.
    QPoint pointInArea(int position) const
    {
        QTextCursor cursor(area->document());
        cursor.setPosition(position);
        const QRect rect = area->cursorRect(cursor);
        return area->viewport()->mapTo(&window, rect.center() + QPoint(2, 0));
    }

    QPoint pointInField(int position) const
    {
        const int x = field->fontMetrics().horizontalAdvance(field->text().left(position));
        return field->mapTo(&window, QPoint(field->contentsRect().left() + 3 + x, field->height() / 2));
    }

    // A right click as the window system gives it, so the toolkit's own
    // path turns it into the context menu.
    QMenu *rightClick(const QPoint &point)
    {
        QTest::mouseClick(window.windowHandle(), Qt::RightButton, {}, point);
        QMenu *menu = nullptr;
        EXPECT_TRUE(QTest::qWaitFor([&] {
            menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            return menu && menu->isVisible();
        }));
        return menu;
    }

    void choose(QMenu *menu, const QString &objectName)
    {
        QAction *chosen = nullptr;
        for (QAction *a : menu->actions()) {
            if (a->objectName() == objectName)
                chosen = a;
        }
        ASSERT_NE(chosen, nullptr);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
    }
};

// The course text bytes of real letters.
course::CourseText bytes(const char *utf8)
{
    return *course::encodeUtf8Line(utf8);
}

TEST(TextActions, TheContextMenuHoldsTheStandardEntriesThenTheActionsAfterASeparator)
{
    Window w;
    w.addActions(w.area);
    QPointer<QMenu> menu = w.rightClick(w.pointInArea(3));
    ASSERT_TRUE(menu);

    const QList<QAction *> entries = menu->actions();
    ASSERT_GE(entries.size(), 4);
    EXPECT_EQ(entries[entries.size() - 1]->objectName(), "Ouvir");
    EXPECT_EQ(entries[entries.size() - 2]->objectName(), "ProcurarNoDicionario");
    EXPECT_TRUE(entries[entries.size() - 3]->isSeparator());
    // The standard menu of a read-only text area: copying and selecting.
    bool copy = false;
    for (QAction *a : entries)
        copy = copy || a->objectName() == "edit-copy";
    EXPECT_TRUE(copy);
    // The actions belong to the control, not to the menu.
    EXPECT_EQ(entries.back()->parent(), w.area);

    menu->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu.isNull(); }));
    EXPECT_NE(w.area->findChild<QAction *>("ProcurarNoDicionario"), nullptr);
}

TEST(TextActions, ARightClickActsOnTheWordUnderThePointer)
{
    Window w;
    w.addActions(w.area);
    w.addActions(w.field);

    // "librojn" in the second line of the text area.
    const int lineStart = w.area->document()->findBlockByNumber(1).position();
    const int librojn = lineStart + QString("Dank' al vi, mi vidis ĉiujn ").size();
    w.choose(w.rightClick(w.pointInArea(librojn + 2)), "ProcurarNoDicionario");
    // "ĉiujn": a real letter on the screen, its byte in the text acted on.
    w.choose(w.rightClick(w.pointInArea(librojn - 4)), "Ouvir");
    // "Dank'" with its apostrophe.
    w.choose(w.rightClick(w.pointInArea(lineStart + 1)), "ProcurarNoDicionario");
    // "Kiun" in the field.
    w.choose(w.rightClick(w.pointInField(1)), "ProcurarNoDicionario");

    ASSERT_TRUE(QTest::qWaitFor([&] { return w.done.size() == 4; }));
    EXPECT_EQ(w.done[0], std::make_pair(QString("look up"), bytes("librojn")));
    EXPECT_EQ(w.done[1], std::make_pair(QString("hear"), bytes("ĉiujn")));
    EXPECT_EQ(w.done[2], std::make_pair(QString("look up"), bytes("Dank'")));
    EXPECT_EQ(w.done[3], std::make_pair(QString("look up"), bytes("Kiun")));
}

TEST(TextActions, TheSelectionWinsOverTheWordUnderThePointer)
{
    Window w;
    w.addActions(w.area);
    QTextCursor selection(w.area->document());
    selection.setPosition(3);
    selection.setPosition(8, QTextCursor::KeepAnchor); // "knabo"
    w.area->setTextCursor(selection);

    w.choose(w.rightClick(w.pointInArea(12)), "ProcurarNoDicionario"); // on "legas"
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.done.size() == 1; }));
    EXPECT_EQ(w.done[0].second, "knabo");
    EXPECT_EQ(w.area->textCursor().selectedText(), "knabo");
}

TEST(TextActions, TheKeyWorksOnlyWhileTheControlHasTheFocusAndTakesTheWordAtTheTextCursor)
{
    Window w;
    w.addActions(w.field);

    w.other->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.other->hasFocus(); }));
    QTest::keySequence(w.other, kLookUpKey); // a shortcut is answered at once, or never
    EXPECT_TRUE(w.done.empty());

    w.field->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.field->hasFocus(); }));
    w.field->setCursorPosition(QString("Kiun libron vi le").size());
    QTest::keySequence(w.field, kLookUpKey);
    QTest::keySequence(w.field, kHearKey);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.done.size() == 2; }));
    EXPECT_EQ(w.done[0], std::make_pair(QString("look up"), course::CourseText("legis")));
    EXPECT_EQ(w.done[1], std::make_pair(QString("hear"), course::CourseText("legis")));
}

TEST(TextActions, TheKeyInAReadOnlyTextAreaIsNotTakenByTheAreaItself)
{
    Window w;
    w.addActions(w.area);
    w.area->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.area->hasFocus(); }));
    QTextCursor cursor(w.area->document());
    cursor.setPosition(5);
    w.area->setTextCursor(cursor);
    QTest::keySequence(w.area, kLookUpKey);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.done.size() == 1; }));
    EXPECT_EQ(w.done[0].second, "knabo");
}

TEST(TextActions, NothingIsDoneWithoutAWord)
{
    Window w;
    w.addActions(w.field);
    w.field->setText("  ...  ");
    w.choose(w.rightClick(w.pointInField(3)), "ProcurarNoDicionario");
    w.field->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.field->hasFocus(); }));
    QTest::keySequence(w.field, kLookUpKey);
    EXPECT_TRUE(w.done.empty());
}

TEST(TextActions, AHiddenTextIsNeverActedOn)
{
    Window w;
    w.addActions(w.field);
    bool hidden = true;
    toolkit::setTextHiddenWhile(w.field, [&] { return hidden; });
    EXPECT_TRUE(toolkit::isTextHidden(w.field));
    EXPECT_FALSE(toolkit::isTextHidden(w.area));

    // In the menu the actions show disabled; the key does nothing; even a
    // selection of the hidden text is not read.
    QPointer<QMenu> menu = w.rightClick(w.pointInField(1));
    ASSERT_TRUE(menu);
    QAction *lookUp = w.field->findChild<QAction *>("ProcurarNoDicionario");
    EXPECT_TRUE(menu->actions().contains(lookUp));
    EXPECT_FALSE(lookUp->isEnabled());
    lookUp->trigger();
    menu->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu.isNull(); }));
    EXPECT_TRUE(lookUp->isEnabled()); // the key is answered again once the menu is gone

    w.field->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.field->hasFocus(); }));
    w.field->selectAll();
    QTest::keySequence(w.field, kLookUpKey);
    EXPECT_EQ(toolkit::textToActOn(w.field), QString());
    EXPECT_TRUE(w.done.empty());

    // Once the learner has asked for it, the text is there to act on.
    hidden = false;
    QTest::keySequence(w.field, kLookUpKey);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.done.size() == 1; }));
    EXPECT_EQ(w.done[0].second, "Kiun libron vi legis?");
}

TEST(TextActions, AMenuOpenedByTheKeyboardActsOnTheWordAtTheTextCursor)
{
    Window w;
    w.addActions(w.area);
    w.area->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.area->hasFocus(); }));
    QTextCursor cursor(w.area->document());
    cursor.setPosition(10); // in "legas"
    w.area->setTextCursor(cursor);

    // The keyboard's menu request reaches the area itself, with a point of
    // its own that names no word.
    QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(1, 1), w.area->mapToGlobal(QPoint(1, 1)));
    QApplication::sendEvent(w.area, &request);
    QMenu *menu = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        return menu && menu->isVisible();
    }));
    w.choose(menu, "ProcurarNoDicionario");
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.done.size() == 1; }));
    EXPECT_EQ(w.done[0].second, "legas");
}

TEST(TextActions, AnEoFontThatIsNotInstalledShowsRealLettersWhoseBytesAreActedOn)
{
    Window w;
    ASSERT_TRUE(toolkit::decodesEsperanto(w.field));
    w.field->setText(toolkit::courseTextFor(w.field, bytes("ĉu ŝi ĵus aŭdis?")));
    EXPECT_EQ(w.field->text(), QString::fromUtf8("ĉu ŝi ĵus aŭdis?"));
    w.addActions(w.field);
    w.field->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.field->hasFocus(); }));
    w.field->setCursorPosition(7);
    QTest::keySequence(w.field, kLookUpKey);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.done.size() == 1; }));
    EXPECT_EQ(w.done[0].second, bytes("ĵus"));
    EXPECT_EQ(course::eoBytesToUtf8(w.done[0].second), "ĵus");
}

// The dictionary's word field: an editable drop-down, whose edit box hands
// its menu requests and the focus to the drop-down. Its entries are whole
// headwords, markup and all.
struct DropDownWindow {
    QWidget window;
    QComboBox *box = new QComboBox;
    std::vector<course::CourseText> heard;

    DropDownWindow()
    {
        toolkit::installEoFontSubstitutes();
        box->setFont(QFont("Tahoma Eo"));
        box->setEditable(true);
        box->addItems({"~aĉ", "ha!", "mal~", "dank' al"});
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(box);
        layout->addWidget(new QLineEdit);
        toolkit::addTextAction(box, "Ouvir", "Ouvir", kHearKey,
            [this](const course::CourseText &text) { heard.push_back(text); });
        window.resize(300, 100);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // A right click on the character at `position` of the edit box.
    QMenu *rightClickOnEntry(int position)
    {
        QLineEdit *field = box->lineEdit();
        const int x = field->fontMetrics().horizontalAdvance(field->text().left(position));
        const QPoint point
            = field->mapTo(&window, QPoint(field->contentsRect().left() + 3 + x, field->height() / 2));
        QTest::mouseClick(window.windowHandle(), Qt::RightButton, {}, point);
        QMenu *menu = nullptr;
        EXPECT_TRUE(QTest::qWaitFor([&] {
            menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            return menu && menu->isVisible();
        }));
        return menu;
    }
};

TEST(TextActions, AnEditableDropDownOffersThemOnItsEditBox)
{
    DropDownWindow w;
    w.box->setCurrentIndex(3); // "dank' al"
    QMenu *menu = w.rightClickOnEntry(1);
    ASSERT_NE(menu, nullptr);
    QAction *hear = w.box->findChild<QAction *>("Ouvir");
    ASSERT_NE(hear, nullptr);
    EXPECT_EQ(menu->actions().back(), hear);
    // The edit box's own menu, in whichever language Qt's texts are.
    const QString pasteCaption = QCoreApplication::translate("QLineEdit", "&Paste");
    bool paste = false;
    for (QAction *a : menu->actions())
        paste = paste || a->text().startsWith(pasteCaption);
    EXPECT_TRUE(paste);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(hear).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.heard.size() == 1; }));
    EXPECT_EQ(w.heard[0], "dank'"); // the word under the pointer

    w.box->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.box->hasFocus(); }));
    w.box->lineEdit()->setCursorPosition(7);
    QTest::keySequence(QApplication::focusWidget(), kHearKey);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.heard.size() == 2; }));
    EXPECT_EQ(w.heard[1], "al");
}

TEST(TextActions, AFieldOfWholeEntriesActsOnTheEntryWhereverItsCursorIs)
{
    DropDownWindow w;
    toolkit::actOnWholeEntry(w.box);
    w.box->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.box->hasFocus(); }));
    // The cursor at the end, after a sign that is no letter, or at the start
    // before one: still the entry.
    for (int row : {0, 1, 2, 3}) {
        w.box->setCurrentIndex(row);
        for (int position : {0, 100}) {
            w.box->lineEdit()->setCursorPosition(position);
            QTest::keySequence(QApplication::focusWidget(), kHearKey);
        }
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.heard.size() == 8; }));
    EXPECT_EQ(w.heard,
        (std::vector<course::CourseText>{
            "~a\xE6", "~a\xE6", "ha!", "ha!", "mal~", "mal~", "dank' al", "dank' al"}));

    // A selection is still what the learner means.
    w.box->lineEdit()->setSelection(0, 4);
    QTest::keySequence(QApplication::focusWidget(), kHearKey);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.heard.size() == 9; }));
    EXPECT_EQ(w.heard[8], "dank");
}

} // namespace
