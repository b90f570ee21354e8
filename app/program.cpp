// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program.h"

#include "app/UKurso.h"
#include "app/URegistro.h"
#include "app/practice_wiring.h"
#include "app/pronunciation.h"
#include "app/word_explanations.h"
#include "dictionary/Uvortaro.h"
#include "exercises/UEkzerco.h"
#include "lessons/ULeciono.h"
#include "toolkit/end_request.h"
#include "toolkit/eo_display.h"
#include "toolkit/inner_window.h"
#include "toolkit/message_box.h"
#include "toolkit/qt_texts.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>

namespace tarbo {

namespace {

const QString kApplicationTitle = QStringLiteral("Tarbo - Pelmira Kurso de Esperanto");

template <typename Window> Window *createInnerWindow(Window *&instance)
{
    instance = new Window;
    frmKurso->innerWindowArea()->addSubWindow(instance);
    instance->show();
    return instance;
}

// Gives a top-level window its outer size once the window manager has
// framed it: on X11 the frame is known only some time after the showing.
class OuterSizeKeeper : public QObject {
public:
    OuterSizeKeeper(QWidget *window, QSize outerSize)
        : QObject(window)
        , window_(window)
        , outerSize_(outerSize)
    {
        window->installEventFilter(this);
    }

    // Resizes the window when its frame is known; true when it was.
    bool apply()
    {
        const QSize frame = window_->frameGeometry().size() - window_->size();
        if (frame.isNull())
            return false;
        window_->resize(outerSize_ - frame);
        return true;
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && apply()) {
            window_->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    QWidget *window_;
    QSize outerSize_;
};

} // namespace

void createWindows()
{
    toolkit::setApplicationTitle(kApplicationTitle);
    QApplication::setWindowIcon(programIcon());
    // Message boxes shown before the main window must not end the program.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    toolkit::installEoFontSubstitutes();
    toolkit::usePortugueseQtTexts();

    frmKurso = new TfrmKurso;
    toolkit::setMainWindow(frmKurso);
    {
        // The windows Qt activates while they are made and put away are
        // not the learner's doing: the lessons window would read its file
        // (and report it missing) before the learner has seen anything.
        toolkit::InnerWindowArea::ActivationPause pause(frmKurso->innerWindowArea());
        createInnerWindow(frmLeciono);
        createInnerWindow(frmEkzerco);
        createInnerWindow(frmRegistro);
        createInnerWindow(frmVortaro);

        frmVortaro->move(300, 300);
        frmRegistro->move(frmKurso->frameGeometry().width() / 2 - 280, 40);

        frmLeciono->showMinimized();
        frmVortaro->showMinimized();
        frmEkzerco->showMinimized();
    }
    // The one window left normal is the one the learner meets first.
    frmKurso->innerWindowArea()->setActiveSubWindow(frmRegistro);

    // A word looked up in a text comes up in the dictionary.
    QObject::connect(frmLeciono, &TfrmLeciono::wordLookedUp, frmVortaro, &TfrmVortaro::lookUp);
    QObject::connect(frmEkzerco, &TfrmEkzerco::wordLookedUp, frmVortaro, &TfrmVortaro::lookUp);

    // What the learner asks to hear is said by one voice, which ends with
    // the main window.
    auto *voice = new Pronunciation(frmKurso);
    voice->setObjectName(QStringLiteral("Pronunciation"));
    QObject::connect(frmLeciono, &TfrmLeciono::hearingAsked, voice, &Pronunciation::hear);
    QObject::connect(frmEkzerco, &TfrmEkzerco::hearingAsked, voice, &Pronunciation::hear);
    QObject::connect(frmVortaro, &TfrmVortaro::hearingAsked, voice, &Pronunciation::hear);

    offerWordExplanations(voice);

    // Practice, asked for from the lessons and the exercises.
    wirePractice(voice);
}

void showMainWindow()
{
    const QSize outerSize = frmKurso->size();
    {
        // Showing the area activates, one after the other, the windows made
        // while it was hidden: Qt's doing, not the learner's.
        toolkit::InnerWindowArea::ActivationPause pause(frmKurso->innerWindowArea());
        frmKurso->show();
    }
    // The layout gives the outer size. Where the frame is not known yet,
    // the size is set again as soon as it is.
    auto *keeper = new OuterSizeKeeper(frmKurso, outerSize);
    if (keeper->apply())
        delete keeper;
}

int showAndRun()
{
    showMainWindow();
    toolkit::EndRequest::runMainLoop();
    return 0;
}

void destroyWindows()
{
    delete frmKurso; // the inner windows are its children
    frmKurso = nullptr;
    frmLeciono = nullptr;
    frmEkzerco = nullptr;
    frmRegistro = nullptr;
    frmVortaro = nullptr;
}

} // namespace tarbo
