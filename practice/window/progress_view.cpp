// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/window/progress_view.h"

#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QHeaderView>
#include <QStackedBarSeries>
#include <QTableWidget>
#include <QValueAxis>
#include <algorithm>

namespace practice {

namespace {

// Fills the progress table and draws the review chart from figures passed in by the caller,
// keeping no state between calls. showLessonFigures() rewrites the rows, while showReviewChart()
// builds a whole new chart, puts it in the view and ends by setting the text of
// reviewChartDescription() as the view's accessible description. Chart and description read the
// same maps over the same span, so a change to the days covered must reach both.
QString lessonName(int lesson)
{
    return lesson > 0 ? QStringLiteral("Lição %1").arg(lesson) : QStringLiteral("Palavras");
}

QTableWidgetItem *numberItem(int value)
{
    auto *item = new QTableWidgetItem(QString::number(value));
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

// Both ends count. Days without an entry are skipped, and a `from` later than `to` gives 0, as the
// first key found already lies past the end.
int sumOver(const QMap<QDate, int> &perDay, QDate from, QDate to)
{
    int sum = 0;
    for (auto it = perDay.lowerBound(from); it != perDay.end() && it.key() <= to; ++it)
        sum += it.value();
    return sum;
}

} // namespace

void showLessonFigures(QTableWidget *table, const QList<LessonFigures> &lessons)
{
    table->clearContents();
    // The row count is set first because setItem() needs the row to exist; the table then owns the
    // items.
    table->setRowCount(static_cast<int>(lessons.size()));
    int row = 0;
    for (const LessonFigures &figures : lessons) {
        table->setItem(row, 0, new QTableWidgetItem(lessonName(figures.lesson)));
        table->setItem(row, 1, numberItem(figures.seen));
        table->setItem(row, 2, numberItem(figures.known));
        table->setItem(row, 3, numberItem(figures.dueToday));
        ++row;
    }
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
}

void showReviewChart(QChartView *view, const ReviewFigures &figures)
{
    auto *reviewed = new QBarSet(QStringLiteral("Revisões feitas"));
    auto *due = new QBarSet(QStringLiteral("Revisões previstas"));
    // Besides colour, the sets differ in pattern: plain bars for what was
    // done, hatched ones for what is to come.
    reviewed->setColor(QColor(0x2e, 0x6b, 0xb5));
    due->setBrush(QBrush(QColor(0xd9, 0x7b, 0x1e), Qt::BDiagPattern));
    due->setBorderColor(QColor(0xd9, 0x7b, 0x1e));
    int highest = 0;
    // Runs over 30 + 14 = 44 days, offsets -29 to 14, adding one value to each set per day, so bar
    // n stands for offset n - 29.
    for (int offset = 1 - kDaysBack; offset <= kDaysAhead; ++offset) {
        const QDate day = figures.today.addDays(offset);
        // Only today (offset 0) can have both parts: 5 done and 3 due stack to 8, which is why
        // `highest` takes the sum. A day missing from a map counts as 0.
        const int done = offset <= 0 ? figures.reviewed.value(day) : 0;
        const int coming = offset >= 0 ? figures.due.value(day) : 0;
        reviewed->append(done);
        due->append(coming);
        highest = std::max(highest, done + coming);
    }
    auto *series = new QStackedBarSeries;
    series->append(reviewed);
    series->append(due);
    series->setBarWidth(0.8);

    auto *chart = new QChart;
    chart->addSeries(series);
    chart->setTitle(
        QStringLiteral("Revisões por dia: últimos %1 dias e próximos %2").arg(kDaysBack).arg(kDaysAhead));
    // Bar n stands at x = n; a label every week, today's among them, is
    // enough to read the days by.
    auto *dayAxis = new QCategoryAxis;
    dayAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // Half a unit beyond the first and last bars, -0.5 to 43.5, so that the outer bars are not
    // cut.
    dayAxis->setRange(-0.5, kDaysBack + kDaysAhead - 0.5);
    for (int offset = -28; offset <= kDaysAhead; offset += 7) {
        const QString label = offset == 0 ? QStringLiteral("hoje")
                                          : figures.today.addDays(offset).toString(QStringLiteral("dd/MM"));
        // Offset -28 lands at x = 1, today at 29 and offset 14 at 43.
        dayAxis->append(label, kDaysBack - 1 + offset);
    }
    dayAxis->setGridLineVisible(false);
    chart->addAxis(dayAxis, Qt::AlignBottom);
    series->attachAxis(dayAxis);
    auto *countAxis = new QValueAxis;
    countAxis->setLabelFormat(QStringLiteral("%d"));
    // At least 4, so that a span without reviews does not leave an axis from 0 to 0.
    countAxis->setRange(0, std::max(4, highest));
    countAxis->applyNiceNumbers();
    chart->addAxis(countAxis, Qt::AlignLeft);
    series->attachAxis(countAxis);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setAnimationOptions(QChart::NoAnimation);

    QChart *previous = view->chart();
    view->setChart(chart);
    view->setRenderHint(QPainter::Antialiasing);
    // The view owns the chart it shows; one it showed before is ours to drop.
    delete previous;
    view->setAccessibleDescription(reviewChartDescription(figures));
}

QString reviewChartDescription(const ReviewFigures &figures)
{
    const QDate today = figures.today;
    return QStringLiteral(
        "Revisões feitas nos últimos %1 dias: %2, hoje: %3. Revisões previstas para hoje: %4; "
        "para os próximos %5 dias: %6.")
        .arg(kDaysBack)
        .arg(sumOver(figures.reviewed, today.addDays(1 - kDaysBack), today))
        .arg(figures.reviewed.value(today))
        .arg(figures.due.value(today))
        .arg(kDaysAhead)
        .arg(sumOver(figures.due, today.addDays(1), today.addDays(kDaysAhead)));
}

} // namespace practice
