// SPDX-License-Identifier: GPL-3.0-or-later
// The scheduler against values worked out by hand from the published FSRS-6
// formulas with the default weights, independently of this code. The
// reference calculation (Python 3, the default weights w0..w20):
//
//   decay = -w20; factor = 0.9 ** (1 / decay) - 1
//   R(t, S)  = (1 + factor * t / S) ** decay
//   D0(g)    = w4 - exp(w5 * (g - 1)) + 1                  (clamped to 1..10)
//   D'(D, g) = clamp(w7 * D0(4) + (1 - w7) * (D + (10 - D) * (-w6 * (g - 3)) / 9))
//   S_same(S, g) = S * exp(w17 * (g - 3 + w18)) * S ** -w19  (increase >= 1 for g >= 3)
//   S_recall(D, S, r, g) = S * (1 + exp(w8) * (11 - D) * S ** -w9 * (exp((1 - r) * w10) - 1)
//                              * (w15 if g == 2) * (w16 if g == 4))
//   S_forget(D, S, r) = min(w11 * D ** -w12 * ((S + 1) ** w13 - 1) * exp((1 - r) * w14),
//                           S / exp(w17 * w18))
//   interval(S) = clamp(round(S / factor * (0.9 ** (1 / decay) - 1)), 1, 36500)
//
// Sequence A (new; Good; Good 10 min later; Good when due; Again when due;
// Good 10 min later) printed:
//   A1 S 2.3065 D 2.118103970459015
//   A2 S 2.3065 D 2.1112142357853942 ivl 2
//   A3 r 0.9094932559773545 S 10.971048263078137 D 2.1043313908464474 ivl 11
//   A4 r 0.8998188390602377 S 1.5390125302814703 D 7.389975788014609
//   A5 S 1.5718415897918618 D 7.377814181523433 ivl 2
// Sequence B (new; Again; Hard 1 min later; Good 5.5 min later; Good 10 min
// later; Hard three days after it fell due) printed:
//   B1 S 0.212 D 6.4133
//   B2 S 0.14339874769184835 D 7.604209769076838
//   B3 S 0.17121106463069335 D 7.5918339286046
//   B4 S 0.20204708417386963 D 7.579470463972833 ivl 1
//   B5 r 0.6280986487083147 S 1.4174364356903084 D 8.378368066605624 ivl 1
// factor 0.9803464944134797; with desired retention 0.8, S = 10 gives
// 33.159597862309816 days.
#include "practice/fsrs.h"

#include <gtest/gtest.h>

#include <vector>

using namespace practice;
using namespace std::chrono_literals;

namespace {

constexpr double kTolerance = 1e-9;

const QDateTime kStart(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC);

struct Expected {
    Rating rating;
    std::chrono::seconds after; // since the previous answer
    LearningState state;
    int step;
    double stability;
    double difficulty;
    std::chrono::seconds wait; // from this answer to the next due
    int lapses;
};

void runSequence(const std::vector<Expected> &answers)
{
    const Scheduler scheduler;
    CardState card;
    QDateTime now = kStart;
    int reps = 0;
    for (const Expected &expected : answers) {
        now = now.addSecs(expected.after.count());
        card = scheduler.review(card, expected.rating, now);
        ++reps;
        SCOPED_TRACE(testing::Message() << "answer " << reps);
        EXPECT_EQ(card.state, expected.state);
        EXPECT_EQ(card.step, expected.step);
        EXPECT_NEAR(card.stability, expected.stability, kTolerance);
        EXPECT_NEAR(card.difficulty, expected.difficulty, kTolerance);
        EXPECT_EQ(card.due, now.addSecs(expected.wait.count()));
        EXPECT_EQ(card.lastReview, now);
        EXPECT_EQ(card.reps, reps);
        EXPECT_EQ(card.lapses, expected.lapses);
    }
}

} // namespace

TEST(Fsrs, LearntThenForgottenThenRelearnt)
{
    runSequence({
        {Rating::Good, 0s, LearningState::Learning, 1, 2.3065, 2.118103970459015, 10min, 0},
        {Rating::Good, 10min, LearningState::Review, 0, 2.3065, 2.1112142357853942, 2 * 24h, 0},
        {Rating::Good, 2 * 24h, LearningState::Review, 0, 10.971048263078137, 2.1043313908464474, 11 * 24h,
            0},
        {Rating::Again, 11 * 24h, LearningState::Relearning, 0, 1.5390125302814703, 7.389975788014609, 10min,
            1},
        {Rating::Good, 10min, LearningState::Review, 0, 1.5718415897918618, 7.377814181523433, 2 * 24h, 1},
    });
}

TEST(Fsrs, FailedAtFirstThenHardAndLateReview)
{
    runSequence({
        {Rating::Again, 0s, LearningState::Learning, 0, 0.212, 6.4133, 1min, 0},
        // Hard on the first step waits halfway between the two steps.
        {Rating::Hard, 1min, LearningState::Learning, 0, 0.14339874769184835, 7.604209769076838, 330s, 0},
        {Rating::Good, 330s, LearningState::Learning, 1, 0.17121106463069335, 7.5918339286046, 10min, 0},
        {Rating::Good, 10min, LearningState::Review, 0, 0.20204708417386963, 7.579470463972833, 24h, 0},
        {Rating::Hard, 4 * 24h, LearningState::Review, 0, 1.4174364356903084, 8.378368066605624, 24h, 0},
    });
}

TEST(Fsrs, RetrievabilityFollowsTheForgettingCurve)
{
    const Scheduler scheduler;
    CardState card = scheduler.review(CardState{}, Rating::Good, kStart);
    card = scheduler.review(card, Rating::Good, kStart.addSecs(600));
    card = scheduler.review(card, Rating::Good, kStart.addSecs(600).addDays(2));
    // Sequence A, third answer: S = 10.971…; eleven days on, R falls to
    // 0.8998188390602377 (the r of A4).
    EXPECT_NEAR(scheduler.retrievability(card, card.lastReview.addDays(11)), 0.8998188390602377, kTolerance);
    EXPECT_DOUBLE_EQ(scheduler.retrievability(card, card.lastReview), 1.0);
    EXPECT_EQ(scheduler.retrievability(CardState{}, kStart), 0.0);
}

TEST(Fsrs, InitialDifficultyPerRating)
{
    const Scheduler scheduler;
    // D0(g) for Again, Hard, Good, Easy; Easy clamps to 1.
    EXPECT_NEAR(scheduler.initialDifficulty(Rating::Again), 6.4133, kTolerance);
    EXPECT_NEAR(scheduler.initialDifficulty(Rating::Hard), 5.112170705601055, kTolerance);
    EXPECT_NEAR(scheduler.initialDifficulty(Rating::Good), 2.118103970459015, kTolerance);
    EXPECT_NEAR(scheduler.initialDifficulty(Rating::Easy), 1.0, kTolerance);
    EXPECT_NEAR(scheduler.initialStability(Rating::Easy), 8.2956, kTolerance);
}

TEST(Fsrs, IntervalsFollowDesiredRetention)
{
    const Scheduler usual;
    // At 90 % retention the interval is the stability itself, rounded.
    EXPECT_EQ(usual.intervalDays(10.4), 10);
    EXPECT_EQ(usual.intervalDays(0.2), 1);
    EXPECT_EQ(usual.intervalDays(1e9), 36500);
    const Scheduler relaxed(Parameters::defaults(), 0.8);
    EXPECT_EQ(relaxed.intervalDays(10), 33); // 33.159597862309816
}

TEST(Fsrs, EasyGraduatesAtOnce)
{
    const Scheduler scheduler;
    const CardState card = scheduler.review(CardState{}, Rating::Easy, kStart);
    EXPECT_EQ(card.state, LearningState::Review);
    EXPECT_NEAR(card.stability, 8.2956, kTolerance);
    EXPECT_EQ(card.due, kStart.addDays(8));
}

TEST(Fsrs, TheClockIsTheCallersOwn)
{
    // The same answers at the same times give the same state, whatever the
    // time zone the times were given in.
    const Scheduler scheduler;
    const QDateTime local = kStart.toOffsetFromUtc(-3 * 3600);
    EXPECT_EQ(scheduler.review(CardState{}, Rating::Good, kStart),
        scheduler.review(CardState{}, Rating::Good, local));
    EXPECT_EQ(scheduler.review(CardState{}, Rating::Good, local).due.timeSpec(), Qt::UTC);
}
