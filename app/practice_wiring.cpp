// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/practice_wiring.h"

#include "app/UKurso.h"
#include "app/pronunciation.h"
#include "exercises/UEkzerco.h"
#include "lessons/ULeciono.h"
#include "practice/window/practice_store_path.h"
#include "practice/window/practice_window.h"
#include "toolkit/end_request.h"
#include "toolkit/eo_display.h"
#include "toolkit/guard.h"

#include <QPointer>

namespace tarbo {

namespace {

QPointer<practice::PracticeWindow> window;
QPointer<Pronunciation> practiceVoice;

} // namespace

practice::PracticeWindow *practiceWindow()
{
    if (window || !frmKurso)
        return window;
    window = new practice::PracticeWindow(practice::progressStorePath(), frmKurso);
    QObject::connect(window, &practice::PracticeWindow::hearingAsked, window, [](const QString &esperanto) {
        if (practiceVoice)
            practiceVoice->hear(toolkit::encodeCourseText(esperanto, true), speech::Pace::Normal);
    });
    return window;
}

void wirePractice(Pronunciation *voice)
{
    practiceVoice = voice;
    QObject::connect(frmEkzerco, &TfrmEkzerco::sequencePracticeAsked, frmKurso, [](int lesson, int sequence) {
        if (practice::PracticeWindow *practice = practiceWindow())
            practice->practiseSequence(lesson, sequence);
    });
    QObject::connect(frmLeciono, &TfrmLeciono::lessonPracticeAsked, frmKurso, [](int lesson) {
        practice::PracticeWindow *practice = practiceWindow();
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
        if (practice::PracticeWindow *practice = practiceWindow())
            practice->practiseTodaysReviews();
    }),
        Qt::QueuedConnection);
}

} // namespace tarbo
