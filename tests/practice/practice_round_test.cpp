// SPDX-License-Identifier: GPL-3.0-or-later
// A round of practice as the window drives it, on a clock of the test's own.
#include "practice/practice_round.h"
#include "tests/practice/course_items.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/scratch_dir.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace practice;

namespace {

// Drives rounds through check and next, and compares what they leave in an in-memory store with
// what the scheduler gives for the same rating and time. The rounds of one test share the
// fixture's store, so what one round records decides what a later one offers. Expected card states
// are computed here, from an empty CardState or from one read before the answer. Time stands still
// unless a test moves now_, which makes due times exact.
const QDateTime kMorning(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC);

class PracticeRoundTest : public testing::Test {
protected:
    Clock clock()
    {
        // The lambda reads now_ at each call, so moving now_ also moves the time for rounds
        // already built. It holds a pointer to the fixture, which must outlive them.
        return [this] { return now_; };
    }

    // Filters without reordering, so the result can be compared item by item with a round in
    // course order.
    static QList<PracticeItem> itemsOf(int lesson, int sequence)
    {
        QList<PracticeItem> items;
        for (const PracticeItem &item : courseDrillItems()) {
            if (item.lesson == lesson && item.sequence == sequence)
                items.append(item);
        }
        return items;
    }

    // The first alternative of the current item, typed right.
    static QString rightAnswerOf(const PracticeRound &round)
    {
        return answerAlternatives(round.current())[0];
    }

    ScratchDir folder_; // the current folder while the test runs
    QDateTime now_ = kMorning;
    ProgressStore store_ = ProgressStore::inMemory();
    Scheduler scheduler_;
};

} // namespace

TEST_F(PracticeRoundTest, ASequenceInCourseOrder)
{
    const QList<PracticeItem> expected = itemsOf(1, 1);
    // With no items the loop below would pass without checking anything.
    ASSERT_GT(expected.size(), 5);
    PracticeRound round = PracticeRound::sequence(courseDrillItems(), 1, 1, store_, scheduler_, clock());
    EXPECT_EQ(round.title(), QStringLiteral("Lição 1 · sequência 1"));
    EXPECT_EQ(round.count(), expected.size());
    for (const PracticeItem &item : expected) {
        // Stops the test before current() is asked for an item past the end.
        ASSERT_FALSE(round.atEnd());
        EXPECT_EQ(round.current(), item);
        round.check(rightAnswerOf(round));
        round.next();
    }
    EXPECT_TRUE(round.atEnd());
    // At the end the position stays at the count instead of going one past it.
    EXPECT_EQ(round.position(), round.count());

    PracticeRound lesson = PracticeRound::lesson(courseDrillItems(), 1, store_, scheduler_, clock());
    EXPECT_EQ(lesson.title(), QStringLiteral("Lição 1"));
    EXPECT_GT(lesson.count(), round.count());
}

TEST_F(PracticeRoundTest, EachAnswerIsStoredBeforeTheCheckReturns)
{
    PracticeRound round = PracticeRound::sequence(courseDrillItems(), 1, 1, store_, scheduler_, clock());
    const QString id = round.current().id;
    const CheckResult result = round.check(rightAnswerOf(round));
    EXPECT_EQ(result.verdict, Verdict::Right);
    EXPECT_TRUE(round.checked());
    // The card was never seen, so the expected state starts from an empty CardState; the clock has
    // not moved from kMorning yet.
    EXPECT_EQ(store_.state(id), scheduler_.review(CardState{}, Rating::Good, kMorning));

    // Enter again shows the same verdict and records nothing more.
    now_ = now_.addSecs(5);
    // The text is wrong on purpose: if it were judged again, the verdict would not be Right.
    EXPECT_EQ(round.check(QStringLiteral("outra coisa")).verdict, Verdict::Right);
    EXPECT_EQ(store_.state(id).reps, 1);

    // Quase is rated Hard.
    PracticeRound hats(QStringLiteral("Chapéus"), {courseItemWithCue(QStringLiteral("A mesa é grande?"))},
        store_, scheduler_, clock());
    const QString almostId = hats.current().id;
    // The typed Cu lacks the circumflex of Ĉu, which is enough for Almost but not for Wrong.
    EXPECT_EQ(hats.check(QStringLiteral("Cu la tablo estas granda?")).verdict, Verdict::Almost);
    EXPECT_EQ(store_.state(almostId), scheduler_.review(CardState{}, Rating::Hard, now_));
}

TEST_F(PracticeRoundTest, AForgottenItemComesBackAfterThreeOthers)
{
    PracticeRound round = PracticeRound::sequence(courseDrillItems(), 1, 1, store_, scheduler_, clock());
    const int count = round.count();
    // Kept as a copy, since current() gives another item once the round moves on.
    const PracticeItem forgotten = round.current();
    EXPECT_EQ(round.check(QStringLiteral("não sei")).verdict, Verdict::Wrong);
    // The repeat is queued by check itself, before next is called.
    EXPECT_EQ(round.count(), count + 1);
    for (int n = 0; n < 3; ++n) {
        round.next();
        EXPECT_NE(round.current(), forgotten);
        round.check(rightAnswerOf(round));
    }
    round.next();
    // Positions count from 1: the failed item was at 1, three others took 2 to 4, and the fourth
    // next reaches the repeat at 5.
    EXPECT_EQ(round.position(), 5);
    EXPECT_EQ(round.current(), forgotten);
    // Its relearning continues from the failed state, the same day.
    now_ = now_.addSecs(120);
    // Read before the next check, which replaces the stored state with the relearned one.
    const CardState failed = store_.state(forgotten.id);
    EXPECT_EQ(round.check(rightAnswerOf(round)).verdict, Verdict::Right);
    EXPECT_EQ(store_.state(forgotten.id), scheduler_.review(failed, Rating::Good, now_));
    EXPECT_EQ(round.summary().wrong, 1);
    // Three other items and the repeat. The summary counts answers, not items, so the forgotten
    // item appears under both wrong and right.
    EXPECT_EQ(round.summary().right, 4);
}

TEST_F(PracticeRoundTest, AnItemComesBackAtMostThreeTimes)
{
    // With a single item there are no three others to wait for, so each repeat follows at once.
    QList<PracticeItem> one = itemsOf(1, 1).mid(0, 1);
    PracticeRound round(QStringLiteral("Um"), one, store_, scheduler_, clock());
    int asked = 0;
    while (!round.atEnd()) {
        round.check(QStringLiteral("não sei"));
        round.next();
        ++asked;
    }
    // The first asking and three repeats. The fourth failure queues nothing, which is what ends
    // the loop.
    EXPECT_EQ(asked, 4);
    EXPECT_EQ(round.summary().wrong, 4);
}

TEST_F(PracticeRoundTest, TheLearnersOverrideCountsAsRightAndIsKept)
{
    PracticeRound round = PracticeRound::sequence(courseDrillItems(), 1, 1, store_, scheduler_, clock());
    const int count = round.count();
    const PracticeItem item = round.current();
    round.check(QStringLiteral("Saluton al vi"));
    ASSERT_EQ(round.count(), count + 1);
    now_ = now_.addSecs(3);
    round.countAsRight();
    round.countAsRight(); // a second press changes nothing
    EXPECT_EQ(round.count(), count); // it does not come back
    // The expected state starts from an empty CardState, not from the failed one: the override
    // replaces the Again review instead of adding a Good one on top of it. Its time is that of the
    // override, three seconds after the answer.
    EXPECT_EQ(store_.state(item.id), scheduler_.review(CardState{}, Rating::Good, now_));
    EXPECT_EQ(round.summary().right, 1);
    EXPECT_EQ(round.summary().wrong, 0);

    QString error;
    ASSERT_TRUE(store_.exportOverrides(QStringLiteral("correcoes.csv"), &error)) << error.toStdString();
    QFile csv(QStringLiteral("correcoes.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    // Matches from the question to the comma after the typed text, which leaves the item and time
    // columns of the row open.
    EXPECT_TRUE(QString::fromUtf8(csv.readAll())
                    .contains(item.cue + u',' + item.answerLine + QStringLiteral(",Saluton al vi,")));

    // A right answer has nothing to override.
    round.next();
    round.check(rightAnswerOf(round));
    round.countAsRight();
    // The overridden answer and this one; the extra countAsRight adds nothing.
    EXPECT_EQ(round.summary().right, 2);
}

TEST_F(PracticeRoundTest, TodaysReviewsBringDueItemsAndAtMostTwentyNew)
{
    const QList<PracticeItem> items = itemsOf(1, 1) + itemsOf(1, 2) + itemsOf(1, 3);
    // More than 20, so that the daily limit cuts the first round short and leaves new items for
    // the next day.
    ASSERT_GT(items.size(), 25);
    PracticeRound first = PracticeRound::todaysReviews(items, store_, scheduler_, clock());
    EXPECT_EQ(first.title(), QStringLiteral("Revisões de hoje"));
    ASSERT_EQ(first.count(), 20);
    EXPECT_EQ(first.current(), items[0]);
    // The clock stands still during the loop, so all twenty items get the same due time.
    while (!first.atEnd()) {
        first.check(rightAnswerOf(first));
        first.next();
    }
    // Each new item answered right waits its 10-minute learning step.
    EXPECT_EQ(first.summary().nextDue, kMorning.addSecs(600));

    // Later the same day: those 20 are due again, no new ones.
    now_ = kMorning.addSecs(3600);
    PracticeRound again = PracticeRound::todaysReviews(items, store_, scheduler_, clock());
    // The first round used up the day's 20 new items, so only its own items, due since 9:10, fill
    // this one at 10:00.
    EXPECT_EQ(again.count(), 20);
    while (!again.atEnd()) {
        again.check(rightAnswerOf(again));
        again.next();
    }
    // Learnt: due in two days (stability 2.3065 rounds to 2).
    EXPECT_EQ(again.summary().nextDue, now_.addDays(2));

    // Tomorrow: nothing due, the rest of the new items.
    now_ = kMorning.addDays(1);
    PracticeRound tomorrow = PracticeRound::todaysReviews(items, store_, scheduler_, clock());
    // With 30 items, for example, 10 are left and the round has 10; with 45 it stops at 20.
    // Nothing is answered in this round, so its items stay new.
    EXPECT_EQ(tomorrow.count(), std::min<qsizetype>(20, items.size() - 20));
    EXPECT_EQ(tomorrow.current(), items[20]);

    // In two days the first twenty are due, before any new item.
    now_ = kMorning.addDays(2).addSecs(3600);
    // The second answers were given at 10:00 two days before, so the items fall due at exactly
    // this moment, which counts as due. The last argument allows no new items.
    PracticeRound due = PracticeRound::todaysReviews(items, store_, scheduler_, clock(), 0);
    EXPECT_EQ(due.count(), 20);
}

TEST_F(PracticeRoundTest, ItemsNoLongerInTheCourseAreLeftOut)
{
    // A stored item whose text changed has a new id; its old one is skipped.
    const CardState old = scheduler_.review(CardState{}, Rating::Good, kMorning.addDays(-5));
    // A first Good falls due after ten minutes, so this card is long overdue and only its unknown
    // id can keep it out.
    store_.recordAnswer(QStringLiteral("d-01-01-01-000000000000"), Rating::Good, QStringLiteral("x"), old,
        kMorning.addDays(-5));
    // No new items are allowed either, so nothing else can fill the round.
    PracticeRound round = PracticeRound::todaysReviews(itemsOf(1, 1), store_, scheduler_, clock(), 0);
    EXPECT_EQ(round.count(), 0);
    EXPECT_TRUE(round.atEnd());
    // A check on an empty round gives Wrong instead of reaching for a current item.
    EXPECT_EQ(round.check(QStringLiteral("x")).verdict, Verdict::Wrong);
}
