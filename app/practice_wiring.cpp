// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/practice_wiring.h"

#include "app/UKurso.h"
#include "app/practice_loading.h"
#include "app/pronunciation.h"
#include "exercises/UEkzerco.h"
#include "lessons/ULeciono.h"
#include "practice/window/practice_plugin.h"
#include "practice/window/practice_store_path.h"
#include "toolkit/end_request.h"
#include "toolkit/eo_display.h"
#include "toolkit/guard.h"
#include "toolkit/message_box.h"

#include <QPointer>

namespace tarbo {

namespace {

// The window lives while its widget does: the main window destroys it.
practice::PracticeWindowInterface *window = nullptr;
QPointer<QWidget> windowWidget;
QPointer<Pronunciation> practiceVoice;

void hearInPractice(const QString &esperanto)
{
    if (practiceVoice)
        practiceVoice->hear(toolkit::encodeCourseText(esperanto, true), speech::Pace::Normal);
}

} // namespace

practice::PracticeWindowInterface *practiceWindow()
{
    if (windowWidget)
        return window;
    window = nullptr;
    if (!frmKurso)
        return nullptr;
    QString why;
    const practice::PracticePlugin *practice = loadPractice(&why);
    if (!practice) {
        toolkit::showMessage(practiceUnavailable(why));
        return nullptr;
    }
    window = practice->makeWindow(frmKurso, practice::progressStorePath(), hearInPractice);
    windowWidget = window->widget();
    return window;
}

QString practiceUnavailable(const QString &why)
{
    return QStringLiteral("A prática não está disponível: %1. O curso continua sem ela.").arg(why);
}

void wirePractice(Pronunciation *voice)
{
    practiceVoice = voice;
    QObject::connect(frmEkzerco, &TfrmEkzerco::sequencePracticeAsked, frmKurso, [](int lesson, int sequence) {
        if (practice::PracticeWindowInterface *practice = practiceWindow())
            practice->practiseSequence(lesson, sequence);
    });
    QObject::connect(frmLeciono, &TfrmLeciono::lessonPracticeAsked, frmKurso, [](int lesson) {
        practice::PracticeWindowInterface *practice = practiceWindow();
        if (!practice)
            return;
        if (lesson > 0)
            practice->practiseLesson(lesson);
        else
            practice->practiseTodaysReviews();
    });
}

void openPracticeWhenStarted()
{
    // Queued behind an end request the start-up check may have posted.
    QMetaObject::invokeMethod(frmKurso, toolkit::guarded([] {
        toolkit::EndRequest::takeUpPending();
        if (toolkit::EndRequest::isTaken())
            return;
        if (practice::PracticeWindowInterface *practice = practiceWindow())
            practice->practiseTodaysReviews();
    }),
        Qt::QueuedConnection);
}

} // namespace tarbo
