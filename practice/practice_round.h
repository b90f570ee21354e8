// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One round of practice: the items to ask, in order, each answer checked,
// scheduled and stored before the next cue shows. Forgotten items come back
// later in the same round.
#include "practice/answer_check.h"
#include "practice/fsrs.h"
#include "practice/practice_item.h"
#include "practice/progress_store.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace practice {

using Clock = std::function<QDateTime()>; // UTC

// Right = Good, Quase = Hard, wrong = Again.
Rating ratingFor(Verdict verdict);

// At most this many items a day are new in today's reviews.
inline constexpr int kDefaultNewItemsPerDay = 20;

class PracticeRound {
public:
    struct Summary {
        int right = 0; // overrides included
        int almost = 0;
        int wrong = 0;
        QDateTime nextDue; // UTC: the earliest due of the items answered; null if none
    };

    // The items as given, in order, under `title`. The store must outlive
    // the round; the scheduler is copied.
    PracticeRound(QString title, QList<PracticeItem> items, ProgressStore &store, const Scheduler &scheduler,
        Clock clock);

    // Every item of drill (lesson, sequence): "Lição 3 · sequência 2".
    static PracticeRound sequence(const QList<PracticeItem> &allItems, int lesson, int sequence,
        ProgressStore &store, const Scheduler &scheduler, Clock clock);
    // Every drill item of the lesson: "Lição 3".
    static PracticeRound lesson(const QList<PracticeItem> &allItems, int lesson, ProgressStore &store,
        const Scheduler &scheduler, Clock clock);
    // "Revisões de hoje": the items due by the end of today (local time),
    // earliest first, then new items in course order while today's new
    // items stay within `newItemsPerDay`.
    static PracticeRound todaysReviews(const QList<PracticeItem> &allItems, ProgressStore &store,
        const Scheduler &scheduler, Clock clock, int newItemsPerDay = kDefaultNewItemsPerDay);

    QString title() const { return title_; }
    // 1-based place of the current item; count() grows when a forgotten item
    // is queued again.
    int position() const;
    int count() const;
    bool atEnd() const;
    const PracticeItem &current() const; // only while !atEnd()

    // Checks and records the answer (committed before returning). Checking
    // the same item again gives the same result and records nothing.
    CheckResult check(const QString &typed);
    // Whether the current item has been checked.
    bool checked() const;
    // The learner knows better: the last wrong or almost answer counts as
    // right (Good), and the override is kept. Does nothing otherwise.
    void countAsRight();
    // To the next item; a forgotten one comes back a few items later (at
    // most three times a round, so that every round ends).
    void next();

    Summary summary() const;

private:
    // The items with the states the store holds of them (none: New).
    PracticeRound(QString title, QList<PracticeItem> items, QHash<QString, CardState> states,
        ProgressStore &store, const Scheduler &scheduler, Clock clock);

    struct Pending {
        CardState before; // the state the answer was scheduled from
        QString typed;
        CheckResult result;
    };

    void record(Rating rating, const QString &typed);

    QString title_;
    QList<PracticeItem> queue_;
    int position_ = 0; // 0-based index into queue_
    ProgressStore *store_;
    Scheduler scheduler_;
    Clock clock_;
    std::optional<Pending> pending_;
    bool overridden_ = false;
    int requeuedAt_ = -1; // where the current item was queued again, -1 if not
    QHash<QString, int> retries_; // times each item was queued again
    QHash<QString, CardState> latest_; // the items this round answered, as they stand now
    Summary summary_;
};

} // namespace practice
