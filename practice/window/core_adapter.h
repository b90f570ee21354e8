// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the practice window shows, taken from the practice core's results.
#include "practice/answer_check.h"
#include "practice/window/answer_view.h"
#include "practice/window/progress_view.h"

#include <QDateTime>

namespace practice {

class ProgressStore;

// `typed` as the answer field shows it (x-system pairs already letters).
AnswerToShow answerToShow(const QString &typed, const CheckResult &result);

// The lessons with answered items, as the progress table shows them.
QList<LessonFigures> lessonFigures(const ProgressStore &store, const QDateTime &now);

// The reviews of the chart's span around the local day of `now`; items
// overdue count on today.
ReviewFigures reviewFigures(const ProgressStore &store, const QDateTime &now);

} // namespace practice
