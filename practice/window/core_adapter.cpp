// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/window/core_adapter.h"

#include "practice/progress_store.h"

namespace practice {

namespace {

// Wrong shares the final return with values outside the enumeration. Without a default label, the
// compiler can warn when a new verdict is not handled.
ShownVerdict shownVerdict(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Right:
        return ShownVerdict::Right;
    case Verdict::Almost:
        return ShownVerdict::Almost;
    case Verdict::Wrong:
        break;
    }
    return ShownVerdict::Wrong;
}

} // namespace

AnswerToShow answerToShow(const QString &typed, const CheckResult &result)
{
    // countedAsRight keeps its default of false, since a fresh check has no override yet.
    // PracticeWindow sets it later.
    AnswerToShow shown;
    shown.verdict = shownVerdict(result.verdict);
    // The marks count in the text as the check read it.
    shown.typed = result.typed.isEmpty() ? typed : result.typed;
    shown.typedMistakes = result.typedMarks;
    shown.rightAnswer = result.rightAnswer;
    shown.answerDifferences = result.answerMarks;
    return shown;
}

QList<LessonFigures> lessonFigures(const ProgressStore &store, const QDateTime &now)
{
    QList<LessonFigures> figures;
    // The fields are passed by position and all of them are int, so swapping two would still
    // compile and show wrong figures.
    for (const LessonProgress &lesson : store.lessonProgress(now))
        figures.append({lesson.lesson, lesson.seen, lesson.known, lesson.dueToday});
    return figures;
}

ReviewFigures reviewFigures(const ProgressStore &store, const QDateTime &now)
{
    ReviewFigures figures;
    figures.today = now.toLocalTime().date();
    // Both ends of the range count, hence the 1: a kDaysBack of 30 would start 29 days ago and
    // give 30 days with today. The due range holds today plus kDaysAhead more days.
    figures.reviewed = store.reviewsPerDay(figures.today.addDays(1 - kDaysBack), figures.today);
    figures.due = store.duePerDay(figures.today, figures.today.addDays(kDaysAhead));
    return figures;
}

} // namespace practice
