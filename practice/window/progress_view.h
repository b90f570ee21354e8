// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The progress view of the practice window: a table of the lessons and a
// chart of the reviews, both fed with plain figures.
#include <QDate>
#include <QList>
#include <QMap>
#include <QString>

class QChartView;
class QTableWidget;

namespace practice {

struct LessonFigures {
    int lesson = 0; // 1..12; 0 for the dictionary's words
    int seen = 0;
    int known = 0;
    int dueToday = 0;
};

struct ReviewFigures {
    QDate today;
    QMap<QDate, int> reviewed; // reviews made, per day
    QMap<QDate, int> due; // reviews falling due, per day
};

// The chart's span: the last 30 days, today included, and the next 14.
inline constexpr int kDaysBack = 30;
inline constexpr int kDaysAhead = 14;

// One row per lesson: "Lição N" (or "Palavras"), seen, known, due today.
void showLessonFigures(QTableWidget *table, const QList<LessonFigures> &lessons);

// Stacked bars per day, one set for the reviews made and one for those
// falling due; the view's accessible description says the same in words.
void showReviewChart(QChartView *view, const ReviewFigures &figures);

// The chart in words, for screen readers.
QString reviewChartDescription(const ReviewFigures &figures);

} // namespace practice
