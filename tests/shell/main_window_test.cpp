// SPDX-License-Identifier: GPL-3.0-or-later
// The program as it comes up, its menu, and how it ends.
#include "app/UKurso.h"
#include "app/URegistro.h"
#include "dictionary/Uvortaro.h"
#include "exercises/UEkzerco.h"
#include "lessons/ULeciono.h"
#include "tests/support/learner_actions.h"
#include "tests/support/program_fixture.h"
#include "toolkit/end_request.h"
#include "toolkit/message_box.h"

#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace {

// Brings the program up afresh for each test, fires menu commands by their object names and
// compares the windows' states and the recorded messages. A test starts with the information
// window normal and the other three inner windows minimised. A window's command toggles it:
// minimised, it comes up and becomes active; normal, it is minimised. Ending works in two steps: a
// command or a close only asks for it, and endsByItself then waits for the program to finish.
class MainWindow : public ProgramTest { };

TEST_F(MainWindow, ComesUpWithTheInformationWindowInFront)
{
    EXPECT_EQ(frmKurso->windowTitle(),
        QString::fromUtf8("Tarbo- Pelmira Kurso de Esperanto - Quelmar (versão 1.0 - Jul98)"));
    EXPECT_EQ(toolkit::applicationTitle(), "Tarbo - Pelmira Kurso de Esperanto");
    EXPECT_EQ(frmKurso->x(), 0);
    // Under a window manager the frame, and so the outer size, comes a moment later.
    EXPECT_TRUE(QTest::qWaitFor([] { return frmKurso->frameGeometry().size() == QSize(638, 486); }))
        << frmKurso->frameGeometry().width() << "x" << frmKurso->frameGeometry().height();

    EXPECT_FALSE(frmRegistro->isMinimized());
    // Half of the main window's width less 280: 319 - 280 = 39, so the window stands at (39, 40).
    EXPECT_EQ(frmRegistro->pos(), QPoint(638 / 2 - 280, 40));
    EXPECT_EQ(frmRegistro->mdiArea()->activeSubWindow(), frmRegistro);
    // The casts give the list one common type, which the loop needs to deduce it. Minimised must
    // not mean hidden: each window keeps its title bar in the area.
    for (QMdiSubWindow *w : {static_cast<QMdiSubWindow *>(frmLeciono),
             static_cast<QMdiSubWindow *>(frmVortaro), static_cast<QMdiSubWindow *>(frmEkzerco)})
        EXPECT_TRUE(w->isMinimized() && w->isVisible()) << w->objectName().toStdString();

    // The normal geometry is kept while the window is minimised and can be read only once it is
    // restored.
    frmVortaro->showNormal();
    EXPECT_EQ(frmVortaro->geometry(), QRect(300, 300, 205, 89));
    EXPECT_TRUE(recorder->boxes().empty());
}

TEST_F(MainWindow, WindowsCarryTheirLayoutNamesAndCaptions)
{
    struct Case {
        const char *name;
        const char *caption;
    };
    // Windows are looked up by name rather than through their global pointers, since the name is
    // what is tested.
    for (const Case &c : {Case{"frmLeciono", "Lecionoj"}, Case{"frmEkzerco", "Ekzercoj"},
             Case{"frmRegistro", "Informoj pri Tarbo versão 1.0"},
             Case{"frmVortaro", "Vortaro Esperanto-Portugala"}}) {
        auto *window = find<QMdiSubWindow>(c.name);
        ASSERT_NE(window, nullptr) << c.name;
        EXPECT_EQ(window->windowTitle(), QString::fromUtf8(c.caption));
    }
    // The main window is not an inner window, so the lookup above cannot cover it.
    EXPECT_EQ(frmKurso->objectName(), "frmKurso");
}

TEST_F(MainWindow, TheMenuHasItsNineItemsInOrder)
{
    auto *bar = find<QMenuBar>("MainMenu1");
    ASSERT_NE(bar, nullptr);
    QStringList top;
    for (QAction *a : bar->actions())
        top << a->text();
    EXPECT_EQ(top,
        QStringList({QString::fromUtf8("&Lições"), QString::fromUtf8("&Exercícios"),
            QString::fromUtf8("&Dicionários"), "&Sair"}));
    EXPECT_EQ(bar->actions().at(0)->objectName(), "licoes");
    EXPECT_EQ(bar->actions().at(1)->objectName(), "Exerccios1");

    // Object names and captions differ here: Sair1 is fetched as the dictionaries menu and Sair2
    // as the one for leaving.
    auto *dictionaries = find<QMenu>("Sair1");
    auto *leave = find<QMenu>("Sair2");
    ASSERT_TRUE(dictionaries && leave);
    QStringList names;
    // The two menus are joined in order into five entries, which with the four on the bar make
    // nine. The separator counts, with an empty text after its name.
    for (QAction *a : dictionaries->actions() + leave->actions())
        names << a->objectName() + "=" + a->text();
    EXPECT_EQ(names,
        QStringList({QString::fromUtf8("EsperantoPortugus1=&Esperanto-Português"),
            QString::fromUtf8("PortugusEsperanto1=Português-Esperanto"), "Registro1=&Registro",
            "N1=", "Sair3=&Sair"}));
    EXPECT_TRUE(find<QAction>("N1")->isSeparator()); // the layout's "-" caption
}

TEST_F(MainWindow, EachMenuCommandTogglesItsWindow)
{
    struct Case {
        const char *action;
        QMdiSubWindow *window;
    };
    for (const Case &c : {Case{"licoes", frmLeciono}, Case{"Exerccios1", frmEkzerco},
             Case{"EsperantoPortugus1", frmVortaro}, Case{"Registro1", frmRegistro}}) {
        // The state is read first because the cases start differently: three windows are minimised
        // and the information window is normal.
        const bool wasMinimised = c.window->isMinimized();
        trigger(c.action);
        EXPECT_NE(c.window->isMinimized(), wasMinimised) << c.action;
        // Only a window just brought up has to be the active one.
        if (wasMinimised) {
            EXPECT_EQ(c.window->mdiArea()->activeSubWindow(), c.window) << c.action;
        }
        // The second trigger puts the window back, so each case leaves the area as it found it.
        trigger(c.action);
        EXPECT_EQ(c.window->isMinimized(), wasMinimised) << c.action;
    }
}

TEST_F(MainWindow, ACoveredNormalWindowIsMinimisedNotRaised)
{
    trigger("licoes"); // covers the information window
    ASSERT_EQ(frmRegistro->mdiArea()->activeSubWindow(), frmLeciono);
    // The information window is normal but not active. The command looks only at whether it is
    // minimised, so it puts the window away instead of raising it.
    trigger("Registro1");
    EXPECT_TRUE(frmRegistro->isMinimized());
    EXPECT_EQ(frmRegistro->mdiArea()->activeSubWindow(), frmLeciono);
}

TEST_F(MainWindow, MinimisingTheActiveWindowActivatesAnotherNormalOne)
{
    trigger("licoes"); // a second normal window, beside two minimised ones
    QMdiArea *area = frmRegistro->mdiArea();
    area->setActiveSubWindow(frmRegistro); // as a click on it does
    ASSERT_EQ(area->activeSubWindow(), frmRegistro);
    // Two minimised windows must be there for the activation to pass over; otherwise the last
    // check would prove little.
    ASSERT_TRUE(frmVortaro->isMinimized() && frmEkzerco->isMinimized());

    trigger("Registro1");
    EXPECT_TRUE(frmRegistro->isMinimized());
    EXPECT_EQ(area->activeSubWindow(), frmLeciono);
}

TEST_F(MainWindow, PortuguesEsperantoOnlyShowsItsMessage)
{
    trigger("PortugusEsperanto1");
    EXPECT_EQ(recorder->messages(),
        std::vector<QString>{QString::fromUtf8("As próximas versões do Tarbo incluirá esta opção.")});
    // The windows stay as they were at the start.
    EXPECT_FALSE(frmRegistro->isMinimized());
    EXPECT_TRUE(frmLeciono->isMinimized());
}

TEST_F(MainWindow, ItsCaptionStandsOnceAndItsBoxesOpenOnItsScreenWithTheApplicationTitle)
{
    // Qt on X11 appends the application display name, once one is set, to
    // every window's caption: the application title is the program's own.
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
    EXPECT_NE(QGuiApplication::applicationDisplayName(), toolkit::applicationTitle());

    // Takes away the interceptor, so that a real message box opens for this test.
    toolkit::setBoxInterceptor({});
    QString caption;
    QPoint centre;
    // Must be in place before the command, which does not return while the modal box is open.
    // Caption and centre are copied while the box exists, and Return then closes it.
    ModalBoxAnswerer learner([&](QMessageBox *box) {
        caption = box->windowTitle();
        centre = box->frameGeometry().center();
        QTest::keyClick(box, Qt::Key_Return);
    });
    trigger("PortugusEsperanto1");
    EXPECT_EQ(caption, "Tarbo - Pelmira Kurso de Esperanto");
    // Halving odd sizes can shift the centre by one pixel on each axis, which adds up to 2.
    EXPECT_LE((centre - frmKurso->screen()->availableGeometry().center()).manhattanLength(), 2);
}

TEST_F(MainWindow, SairEndsTheProgram)
{
    trigger("Sair3");
    EXPECT_FALSE(toolkit::EndRequest::isTaken()); // the request does not interrupt its handler
    EXPECT_TRUE(endsByItself());
}

TEST_F(MainWindow, ClosingTheMainWindowEndsTheProgram)
{
    // Closing asks for the end just as the menu command does, and the window stays visible until
    // then.
    frmKurso->close();
    EXPECT_TRUE(frmKurso->isVisible()); // not hidden: it goes when the program ends
    EXPECT_TRUE(endsByItself());
}

TEST_F(MainWindow, ABoxOpenedAfterTheEndWasTakenUpClosesAtOnce)
{
    trigger("Sair3");
    ASSERT_TRUE(endsByItself());
    // The end has already been taken up, so the box closes without a message being recorded.
    trigger("PortugusEsperanto1");
    EXPECT_TRUE(recorder->messages().empty());
}

} // namespace
