// SPDX-License-Identifier: GPL-3.0-or-later
// The information window as the learner meets it after start-up: its
// texts, picture and settings, typing into it, closing it and bringing it
// back, and scrolling when it is smaller than its page.
#include "app/UKurso.h"
#include "app/URegistro.h"
#include "app/author_contact.h"
#include "layouts/embedded_files.h"
#include "tests/support/program_fixture.h"
#include "tests/support/qstring_printer.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

namespace {

// Examines the information window through the program's own global frmRegistro, with the setup
// that ProgramTest gives. The fixture's helpers look up its text areas and scroll area by name or
// type, resize it and read colours from a picture of it. Tests send mouse and key events to these
// widgets and then compare text, geometry, focus or pixels with fixed values from the layout. Most
// expected numbers are pixels in the coordinates of the scrolled page, so controls that move there
// need new values in several tests.
const QStringList kNoticeLines = {
    QStringLiteral("Atenção: "),
    QStringLiteral(
        "O Esperanto requer fontes especiais para apresentar corretamente todas as letras. Portanto, "),
    QStringLiteral("instale as fontes do tipo *.ttf que acompanham os arquivos deste curso."),
};

class InformationWindow : public ProgramTest {
protected:
    // The window's own text areas (other windows have a "Memo1" too).
    static QPlainTextEdit *memo(const char *name)
    {
        // Searching below frmRegistro keeps the other windows out. The result is null when no text
        // area has that name.
        return frmRegistro->findChild<QPlainTextEdit *>(QString::fromLatin1(name));
    }
    // Splitting keeps empty lines and trailing spaces, so the expected texts must have them too.
    static QStringList lines(const char *name) { return memo(name)->toPlainText().split(u'\n'); }
    // The text areas scroll as well but are not QScrollArea objects, so this search does not find
    // them.
    static QScrollArea *scrollArea() { return frmRegistro->findChild<QScrollArea *>(); }

    // The window's outer size set as a learner drags its border.
    static void resizeWindow(QSize size)
    {
        frmRegistro->resize(size);
        // Lets the layout and the scroll bars follow the new size before a test reads them.
        QCoreApplication::processEvents();
    }

    // The colour the window shows at `point` of `widget`.
    static QColor shownAt(QWidget *widget, QPoint point)
    {
        // grab() draws the whole inner window, frame included, so the point is first converted
        // from the widget's coordinates to the window's. Other windows lying on top do not show in
        // it.
        return frmRegistro->grab().toImage().pixelColor(widget->mapTo(frmRegistro, point));
    }
};

TEST_F(InformationWindow, IsTheNormalInnerWindowAtItsStartPosition)
{
    ASSERT_NE(frmRegistro, nullptr);
    // The object name and the global pointer have to lead to the same window.
    EXPECT_EQ(find<QMdiSubWindow>("frmRegistro"), frmRegistro);
    EXPECT_EQ(frmRegistro->windowTitle(), QStringLiteral("Informoj pri Tarbo versão 1.0"));
    EXPECT_TRUE(frmRegistro->isVisible());
    EXPECT_FALSE(frmRegistro->isMinimized());
    EXPECT_FALSE(frmRegistro->isMaximized());
    // The position is relative to the inner window's parent, not to the screen, and the size
    // includes the title bar and border.
    EXPECT_EQ(frmRegistro->pos(), QPoint(39, 40));
    EXPECT_EQ(frmRegistro->size(), QSize(497, 303));
}

TEST_F(InformationWindow, ShowsTheInformationTextLineByLine)
{
    const QStringList shown = lines("Memo1");
    // Stops here on a wrong count, because the lines are read by index up to 15 below.
    ASSERT_EQ(shown.size(), 16);
    const QStringList fixed = {
        QStringLiteral("Tarbo - Pelmira Kurso de Esperanto - versão 1"),
        QString(),
        QStringLiteral("Este curso é gratuito e pode ser distribuido livremente a todos "),
        QStringLiteral("os interessados. É apenas uma primeira versão de nosso "),
        QStringLiteral("método  de ensino de Esperanto para Windows. Muitas coisas "),
        QStringLiteral("estão para ser incrementadas, tais como colocar sons e "),
        QStringLiteral("imagens  junto ao texto, além da melhoria do lay-out entre  "),
        QStringLiteral("outras coisas mais. Mas o que importa é que aqui você tem "),
        QStringLiteral("todo o curso de esperanto básico e muitas informações sobre "),
        QStringLiteral("a língua internacional. As próximas versões serão lançadas na "),
        QStringLiteral("Internet e você poderá se atualizar visitando na página do "),
    };
    for (int i = 0; i < fixed.size(); ++i)
        EXPECT_EQ(shown[i], fixed[i]) << "line " << i + 1;

    // The club: short name, long name in parentheses, one space; then the
    // address of its page (under a reserved domain) in parentheses.
    static const QRegularExpression club(QStringLiteral("^\\S+ \\([^()]*\\S\\) $"));
    static const QRegularExpression page(
        QStringLiteral("^\\(http://[^\\s()]+\\.example\\.org[^\\s()]*\\)\\.$"));
    // These two are checked by form, so the club's name and page can change without a change here.
    // The trailing space and the final full stop still count.
    EXPECT_TRUE(club.match(shown[11]).hasMatch()) << shown[11].toStdString();
    EXPECT_TRUE(page.match(shown[12]).hasMatch()) << shown[12].toStdString();

    EXPECT_EQ(shown[13], QStringLiteral("Bom proveito e espero que este curso contribua com seu "));
    EXPECT_EQ(shown[14], QStringLiteral("conhecimento da Língua Internacional."));
    // The address comes from the same function the program offers, so it is not spelt out a second
    // time.
    EXPECT_EQ(
        shown[15], QStringLiteral("Quelmar (15Jul98) - (e-mail:") + authorContact() + QStringLiteral(")"));
}

TEST_F(InformationWindow, ShowsTheFontNotice)
{
    EXPECT_EQ(lines("Memo2"), kNoticeLines);
}

TEST_F(InformationWindow, TextAreasHaveTheirLayoutSettings)
{
    struct Case {
        const char *name;
        QRect geometry;
        bool readOnly;
        QColor text;
    };
    // The first area follows the application's text colour, whatever the desktop theme makes of
    // it, while the notice has a dark red of its own.
    const QColor windowText = QApplication::palette().color(QPalette::Text);
    for (const Case &c : {Case{"Memo1", QRect(120, 8, 345, 217), true, windowText},
             Case{"Memo2", QRect(8, 232, 465, 41), false, QColor(128, 0, 0)}}) {
        // Adds the area's name to each failure in this round of the loop.
        SCOPED_TRACE(c.name);
        QPlainTextEdit *edit = memo(c.name);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->geometry(), c.geometry);
        EXPECT_EQ(edit->isReadOnly(), c.readOnly);
        EXPECT_EQ(edit->palette().color(QPalette::Text), c.text);
        EXPECT_EQ(edit->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));
        EXPECT_EQ(edit->frameShape(), QFrame::NoFrame);
        // With both bars off, text that does not fit would be out of sight without a sign; the
        // fitting and wrapping tests below depend on this.
        EXPECT_EQ(edit->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        EXPECT_EQ(edit->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        EXPECT_EQ(edit->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        // family() gives the name that was asked for, not the font found for it, so this also
        // holds where the font is not installed.
        EXPECT_EQ(edit->font().family(), QStringLiteral("MS Sans Serif"));
        EXPECT_EQ(edit->font().pointSize(), 8);
        EXPECT_FALSE(edit->font().bold());
        EXPECT_FALSE(edit->font().italic());
        EXPECT_TRUE(edit->toolTip().isEmpty());
    }
    EXPECT_EQ(frmRegistro->widget()->font().family(), QStringLiteral("MS Sans Serif"));
}

// How far a line's text stands from the left and from the right edge.
struct Margins {
    qreal left;
    qreal right;
};

Margins lineMargins(const QTextBlock &block)
{
    const QTextLine line = block.layout()->lineAt(0);
    const QRectF text = line.naturalTextRect();
    return {text.left() - line.x(), line.x() + line.width() - text.right()};
}

TEST_F(InformationWindow, InformationLinesAreCentredAndNoticeLinesStartAtTheLeft)
{
    for (QTextBlock block = memo("Memo1")->document()->begin(); block.isValid(); block = block.next()) {
        // An empty line has no text to measure, and a wrapped one would be judged by its first
        // piece alone.
        if (block.text().trimmed().isEmpty() || block.layout()->lineCount() != 1)
            continue;
        const Margins margins = lineMargins(block);
        // Trailing spaces may count on one side only.
        EXPECT_NEAR(margins.left, margins.right, 8.0) << block.text().toStdString();
        // Text filling the whole width would have equal margins near 0 however it was aligned; a
        // clear gap on the left shows real centring.
        EXPECT_GT(margins.left, 8.0) << block.text().toStdString();
    }
    const QTextBlock notice = memo("Memo2")->document()->begin();
    // Measured from the start of the line, so the document's own margin does not count.
    EXPECT_EQ(lineMargins(notice).left, 0.0);
}

TEST_F(InformationWindow, EveryLineOfBothTextsFitsItsArea)
{
    for (const char *name : {"Memo1", "Memo2"}) {
        QPlainTextEdit *edit = memo(name);
        QTextCursor end(edit->document());
        end.movePosition(QTextCursor::End);
        // The cursor at the end of the text stands on the last line, so its lower edge tells
        // whether that line is cut off. It is tight for the notice: three lines in an area 41
        // pixels high.
        EXPECT_LE(edit->cursorRect(end).bottom(), edit->viewport()->height()) << name;
    }
}

TEST_F(InformationWindow, ALongLineTypedIntoTheNoticeWrapsAtTheAreasWidth)
{
    QPlainTextEdit *notice = memo("Memo2");
    // Mouse events go to the viewport, which receives them in a text area, and key events to the
    // text area itself.
    QTest::mouseClick(notice->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    // The click put the cursor near the top left; Ctrl+End moves it behind the existing text.
    QTest::keyClick(notice, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(notice, Qt::Key_Return);
    // Twenty times "palavra ", 160 characters in one paragraph.
    QTest::keyClicks(notice, QString(20, u' ').replace(QStringLiteral(" "), QStringLiteral("palavra ")));

    // Return began a new block, so the last block holds just the typed words.
    const QTextBlock typed = notice->document()->lastBlock();
    EXPECT_GT(typed.layout()->lineCount(), 1);
    // A maximum of 0 means that nothing reaches beyond the right edge: the line was wrapped, not
    // pushed out of sight.
    EXPECT_EQ(notice->horizontalScrollBar()->maximum(), 0);
}

TEST_F(InformationWindow, ShowsThePictureAtItsNaturalSizeInTheTopLeftCorner)
{
    auto *image = frmRegistro->findChild<QLabel *>(QStringLiteral("Image1"));
    ASSERT_NE(image, nullptr);
    // The box is larger than the picture, which leaves a strip at the right and at the bottom.
    EXPECT_EQ(image->geometry(), QRect(16, 40, 97, 121));
    const QImage picture(layouts::embeddedPath(QStringLiteral("esperanto.bmp")));
    ASSERT_FALSE(picture.isNull());
    // Both go to one pixel format first, since images stored in different formats need not compare
    // equal even if they look the same.
    EXPECT_EQ(image->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
        picture.convertToFormat(QImage::Format_RGB32));
    EXPECT_FALSE(image->hasScaledContents());

    // The picture's own corners where the box's are; beyond it the white
    // of the window.
    const QImage shown = frmRegistro->grab().toImage();
    // Where the box begins inside the grabbed window; the points below are counted from here.
    const QPoint origin = image->mapTo(frmRegistro, QPoint(0, 0));
    // Columns 0 to 88 and rows 0 to 112 belong to the picture. Two inner points are added, because
    // matching corners alone could miss a wrong middle.
    for (QPoint corner :
        {QPoint(0, 0), QPoint(88, 0), QPoint(0, 112), QPoint(88, 112), QPoint(40, 40), QPoint(44, 75)}) {
        EXPECT_EQ(shown.pixelColor(origin + corner).rgb(), picture.pixelColor(corner).rgb())
            << corner.x() << "," << corner.y();
    }
    // Inside the box of 97 by 121 but past column 88 or row 112; a stretched or centred picture
    // would reach into this strip.
    for (QPoint outside : {QPoint(92, 60), QPoint(40, 118), QPoint(95, 119)})
        EXPECT_EQ(shown.pixelColor(origin + outside), QColor(Qt::white)) << outside.x() << "," << outside.y();
}

TEST_F(InformationWindow, TabGoesFromTheInformationTextToTheNotice)
{
    // Keyboard focus needs an active window, and the inner window can have it only when the main
    // window is active.
    frmKurso->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frmKurso));
    memo("Memo1")->setFocus(Qt::TabFocusReason);
    // Focus may arrive a little later, and Tab sent before that would start from another place.
    ASSERT_TRUE(QTest::qWaitFor([] { return memo("Memo1")->hasFocus(); }));

    QTest::keyClick(memo("Memo1"), Qt::Key_Tab);
    EXPECT_TRUE(memo("Memo2")->hasFocus());
}

TEST_F(InformationWindow, TypingChangesOnlyTheNoticeAndItStaysWhenTheWindowComesBack)
{
    const QString information = memo("Memo1")->toPlainText();
    // Both areas get the same keys; the first is read-only and must ignore them.
    for (const char *name : {"Memo1", "Memo2"}) {
        QPlainTextEdit *edit = memo(name);
        QTest::mouseClick(edit->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::keyClick(edit, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(edit, QStringLiteral(" meu texto"));
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    EXPECT_EQ(memo("Memo1")->toPlainText(), information);
    // Backspace takes the last letter of " meu texto" and Return adds a line break, which leaves "
    // meu text" and a newline behind the notice.
    const QString typedNotice = kNoticeLines.join(u'\n') + QStringLiteral(" meu text\n");
    EXPECT_EQ(memo("Memo2")->toPlainText(), typedNotice);

    frmRegistro->close();
    // Closing minimises the window instead of destroying it, which is how the typed text survives.
    // The change of state may need some turns of the event loop.
    ASSERT_TRUE(QTest::qWaitFor([] { return frmRegistro->isMinimized(); }));
    EXPECT_TRUE(frmRegistro->isVisible());
    // The menu action restores the same window, so the comparison below would show a notice that
    // had been filled again.
    trigger("Registro1");
    ASSERT_TRUE(QTest::qWaitFor([] { return !frmRegistro->isMinimized(); }));

    EXPECT_EQ(memo("Memo1")->toPlainText(), information);
    EXPECT_EQ(memo("Memo2")->toPlainText(), typedNotice);
}

TEST_F(InformationWindow, ScrollsOnlyWhenSmallerThanItsPage)
{
    QScrollArea *area = scrollArea();
    ASSERT_NE(area, nullptr);
    // Gives the horizontal bar first, then the vertical one.
    const auto scrollBarsShown = [area] {
        return std::pair(area->horizontalScrollBar()->isVisible(), area->verticalScrollBar()->isVisible());
    };

    EXPECT_EQ(scrollBarsShown(), std::pair(false, false)) << "at its start size";

    // The controls reach 8 + 465 = 473 across and 232 + 41 = 273 down, so this size is too small
    // in both directions.
    resizeWindow(QSize(300, 200));
    EXPECT_EQ(scrollBarsShown(), std::pair(true, true));
    // The controls keep their places; the learner scrolls to the notice.
    EXPECT_EQ(memo("Memo2")->geometry(), QRect(8, 232, 465, 41));
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    QCoreApplication::processEvents();
    // The page's position turns negative as it scrolls up, so adding it converts the notice's
    // place to the viewport's coordinates. The left corner is used because the page was not
    // scrolled sideways and the right end may still be hidden.
    EXPECT_TRUE(area->viewport()->rect().contains(
        memo("Memo2")->geometry().translated(area->widget()->pos()).bottomLeft()));

    resizeWindow(QSize(700, 500));
    EXPECT_EQ(scrollBarsShown(), std::pair(false, false));
    // White to the right of and below the page's controls.
    QWidget *page = area->widget();
    // Counted from the page's own size, so the points lie near its edges, whatever the frame of
    // the window takes away.
    EXPECT_EQ(shownAt(page, QPoint(page->width() - 5, 100)), QColor(Qt::white));
    EXPECT_EQ(shownAt(page, QPoint(200, page->height() - 5)), QColor(Qt::white));
}

TEST_F(InformationWindow, TheWindowIsWhite)
{
    QWidget *page = scrollArea()->widget();
    EXPECT_EQ(shownAt(page, QPoint(4, 4)), QColor(Qt::white));
    // A gap between the controls: below the picture, which ends at 161, above the notice at 232
    // and left of the text at 120.
    EXPECT_EQ(shownAt(page, QPoint(60, 200)), QColor(Qt::white));
}

TEST_F(InformationWindow, EveryWindowCarriesTheProgramsIcon)
{
    const QIcon icon = QApplication::windowIcon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_TRUE(icon.availableSizes().contains(QSize(32, 32)));
    for (const char *name : {"frmKurso", "frmLeciono", "frmEkzerco", "frmRegistro", "frmVortaro"}) {
        auto *window = find<QWidget>(name);
        ASSERT_NE(window, nullptr) << name;
        // Equal cache keys mean the very same icon, not another one that looks like it, so a
        // window given a copy loaded separately would fail.
        EXPECT_EQ(window->windowIcon().cacheKey(), icon.cacheKey()) << name;
    }
}

} // namespace
