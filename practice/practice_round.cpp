// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/practice_round.h"

#include <QSet>

#include <algorithm>

namespace practice {

namespace {

// A forgotten item comes back after this many others (or at the end).
constexpr int kItemsBeforeRetry = 3;
// Counted per item and round: an item answered wrong every time is asked four times, once in its
// own place and three times again. Without the cap a round need not end.
constexpr int kMaxRetries = 3;

// The start of the next local day, given in UTC. At UTC-3, 22:00 local on the 5th gives 03:00 UTC
// on the 6th.
QDateTime endOfLocalDay(const QDateTime &now)
{
    return now.toLocalTime().date().addDays(1).startOfDay().toUTC();
}

} // namespace

Rating ratingFor(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Right:
        return Rating::Good;
    case Verdict::Almost:
        return Rating::Hard;
    case Verdict::Wrong:
        break;
    }
    return Rating::Again;
}

PracticeRound::PracticeRound(
    QString title, QList<PracticeItem> items, ProgressStore &store, const Scheduler &scheduler, Clock clock)
    : title_(std::move(title))
    , queue_(std::move(items))
    , store_(&store)
    , scheduler_(scheduler)
    , clock_(std::move(clock))
{
}

PracticeRound PracticeRound::sequence(const QList<PracticeItem> &allItems, int lesson, int sequence,
    ProgressStore &store, const Scheduler &scheduler, Clock clock)
{
    QList<PracticeItem> items;
    for (const PracticeItem &item : allItems) {
        if (item.kind == ItemKind::Drill && item.lesson == lesson && item.sequence == sequence)
            items.append(item);
    }
    return PracticeRound(QStringLiteral("Lição %1 · sequência %2").arg(lesson).arg(sequence),
        std::move(items), store, scheduler, std::move(clock));
}

PracticeRound PracticeRound::lesson(const QList<PracticeItem> &allItems, int lesson, ProgressStore &store,
    const Scheduler &scheduler, Clock clock)
{
    QList<PracticeItem> items;
    for (const PracticeItem &item : allItems) {
        if (item.kind == ItemKind::Drill && item.lesson == lesson)
            items.append(item);
    }
    return PracticeRound(
        QStringLiteral("Lição %1").arg(lesson), std::move(items), store, scheduler, std::move(clock));
}

PracticeRound PracticeRound::todaysReviews(const QList<PracticeItem> &allItems, ProgressStore &store,
    const Scheduler &scheduler, Clock clock, int newItemsPerDay)
{
    // Read once, before `clock` is moved into the round, so the due limit and the day's allowance
    // speak of the same day.
    const QDateTime now = clock();
    // Points into `allItems`, which this function does not change, so the pointers hold while the
    // map is used.
    QHash<QString, const PracticeItem *> byId;
    byId.reserve(allItems.size());
    for (const PracticeItem &item : allItems)
        byId.insert(item.id, &item);

    QList<PracticeItem> items;
    // Ids of items no longer in the course (changed or gone) are passed over.
    for (const QString &id : store.dueItemIds(endOfLocalDay(now))) {
        if (const PracticeItem *item = byId.value(id))
            items.append(*item);
    }
    // With 20 a day and 7 introduced today, 13 are left; with 25 introduced, max() makes it 0
    // instead of -5.
    const int allowance = std::max(0, newItemsPerDay - store.newItemsIntroducedOn(now.toLocalTime().date()));
    if (allowance > 0) {
        // Due items have a stored state, so this set holds them too and they are not added a
        // second time as new.
        const QSet<QString> answered = store.answeredItemIds();
        int added = 0;
        for (const PracticeItem &item : allItems) {
            if (added == allowance)
                break;
            if (!answered.contains(item.id)) {
                items.append(item);
                ++added;
            }
        }
    }
    return PracticeRound(
        QStringLiteral("Revisões de hoje"), std::move(items), store, scheduler, std::move(clock));
}

int PracticeRound::position() const
{
    // Past the end position_ equals the queue's size, so the minimum shows 10 of 10 rather than 11
    // of 10; an empty round gives 0.
    return std::min(position_ + 1, count());
}

int PracticeRound::count() const
{
    return static_cast<int>(queue_.size());
}

bool PracticeRound::atEnd() const
{
    return position_ >= queue_.size();
}

const PracticeItem &PracticeRound::current() const
{
    return queue_[position_];
}

bool PracticeRound::checked() const
{
    return pending_.has_value();
}

CheckResult PracticeRound::check(const QString &typed)
{
    if (atEnd())
        return {};
    if (pending_)
        return pending_->result;
    // A copy: queueing the item again may move the queue's elements.
    const PracticeItem item = current();
    const QDateTime now = clock_();
    // The state as stored now (another Tarbo may have moved it on), unless
    // this round has answered the item already.
    const auto known = latest_.constFind(item.id);
    // `before` is kept so that countAsRight() can schedule again from the state ahead of this
    // answer.
    Pending pending{
        known != latest_.constEnd() ? *known : store_->state(item.id), typed, checkAnswer(typed, item)};
    const Rating rating = ratingFor(pending.result.verdict);
    const CardState after = scheduler_.review(pending.before, rating, now);
    store_->recordAnswer(item.id, rating, typed, after, now);
    latest_.insert(item.id, after);

    switch (pending.result.verdict) {
    case Verdict::Right:
        ++summary_.right;
        break;
    case Verdict::Almost:
        ++summary_.almost;
        break;
    case Verdict::Wrong:
        ++summary_.wrong;
        if (retries_.value(item.id) >= kMaxRetries)
            break;
        // position_ 0 in a queue of 10 gives place 4, with three items between; position_ 8 gives
        // 12, cut to 10, which appends. The place is always after position_, so the current item
        // stays where it is.
        ++retries_[item.id];
        // The same-day relearning step: asked again a few items on.
        requeuedAt_ = static_cast<int>(std::min<qsizetype>(position_ + 1 + kItemsBeforeRetry, queue_.size()));
        queue_.insert(requeuedAt_, item);
        break;
    }
    // Set last: from here checked() is true and a second check() returns this result until next()
    // clears it.
    pending_ = std::move(pending);
    return pending_->result;
}

void PracticeRound::countAsRight()
{
    if (!pending_ || overridden_ || pending_->result.verdict == Verdict::Right)
        return;
    overridden_ = true;
    const PracticeItem &item = current();
    const QDateTime now = clock_();
    // Starts from the state before the mistake, not from latest_, so nothing of the Again or Hard
    // rating stays in the new state.
    const CardState after = scheduler_.review(pending_->before, Rating::Good, now);
    store_->recordOverride(item, pending_->typed, Rating::Good, after, now);
    latest_.insert(item.id, after);
    if (pending_->result.verdict == Verdict::Almost)
        --summary_.almost;
    else
        --summary_.wrong;
    ++summary_.right;
    // Takes the extra copy out again and gives its retry back. `item` refers into queue_, so its
    // last use has to come before removeAt().
    if (requeuedAt_ >= 0) {
        --retries_[item.id];
        queue_.removeAt(requeuedAt_);
        requeuedAt_ = -1;
    }
}

void PracticeRound::next()
{
    if (atEnd())
        return;
    ++position_;
    pending_.reset();
    overridden_ = false;
    requeuedAt_ = -1;
}

PracticeRound::Summary PracticeRound::summary() const
{
    Summary summary = summary_;
    // A requeued item is met more than once, which does no harm to a minimum; items this round has
    // not answered are not in latest_ and are skipped.
    for (const PracticeItem &item : queue_) {
        const auto found = latest_.constFind(item.id);
        if (found == latest_.constEnd() || !found->due.isValid())
            continue;
        if (!summary.nextDue.isValid() || found->due < summary.nextDue)
            summary.nextDue = found->due;
    }
    return summary;
}

} // namespace practice
