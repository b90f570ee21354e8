// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/fsrs.h"

#include <algorithm>
#include <cmath>

namespace practice {

namespace {

// A floor above zero, because forgettingCurve divides by stability and other formulas raise it to
// a negative power.
constexpr double kMinStability = 0.001;
constexpr double kMinDifficulty = 1.0;
constexpr double kMaxDifficulty = 10.0;
constexpr qint64 kMsPerDay = 24LL * 60 * 60 * 1000;

// The formulas use the enum values 1 to 4 as numbers, so renumbering Rating would change the
// schedule.
int grade(Rating rating)
{
    return static_cast<int>(rating);
}

double clampDifficulty(double difficulty)
{
    return std::clamp(difficulty, kMinDifficulty, kMaxDifficulty);
}

double clampStability(double stability)
{
    return std::max(stability, kMinStability);
}

// Whole days between two times, as the model counts them.
qint64 elapsedDays(const QDateTime &from, const QDateTime &to)
{
    // Integer division drops the part day: 47 hours count as 1. A clock that was set back gives 0,
    // not a negative count.
    return std::max<qint64>(0, from.msecsTo(to) / kMsPerDay);
}

} // namespace

Parameters Parameters::defaults()
{
    return {{0.212, 1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194, 0.001, 1.8722, 0.1666, 0.796, 1.4835,
        0.0614, 0.2629, 1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542}};
}

// factor_ is computed from decay_, so decay_ must stay declared before it in the class. The factor
// is chosen so that forgettingCurve gives exactly 0.9 when elapsed equals stability; with the
// default weights it is about 0.98.
Scheduler::Scheduler(Parameters parameters, double desiredRetention, Steps learningSteps,
    Steps relearningSteps, int maximumIntervalDays)
    : parameters_(parameters)
    , desiredRetention_(desiredRetention)
    , learningSteps_(std::move(learningSteps))
    , relearningSteps_(std::move(relearningSteps))
    , maximumIntervalDays_(maximumIntervalDays)
    , decay_(-parameters.w[20])
    , factor_(std::pow(0.9, 1.0 / decay_) - 1.0)
{
}

double Scheduler::forgettingCurve(double elapsed, double stability) const
{
    return std::pow(1.0 + factor_ * elapsed / stability, decay_);
}

double Scheduler::retrievability(const CardState &card, const QDateTime &now) const
{
    if (card.state == LearningState::New || !card.lastReview.isValid())
        return 0;
    return forgettingCurve(static_cast<double>(elapsedDays(card.lastReview, now)), card.stability);
}

double Scheduler::initialStability(Rating rating) const
{
    // The first four weights are the starting stabilities for Again to Easy, hence the rating
    // minus 1 as index. By default a first Good starts at 2.3065 days.
    return clampStability(parameters_.w[static_cast<std::size_t>(grade(rating) - 1)]);
}

double Scheduler::initialDifficulty(Rating rating) const
{
    const auto &w = parameters_.w;
    // With the defaults, Again starts at 6.4133 and Good at about 2.12, while Easy comes out near
    // -4.8 and is clamped to 1.
    return clampDifficulty(w[4] - std::exp(w[5] * (grade(rating) - 1)) + 1);
}

double Scheduler::nextDifficulty(double difficulty, Rating rating) const
{
    const auto &w = parameters_.w;
    // Good leaves delta at 0, Again and Hard make it positive and Easy negative. With the default
    // weights, Again at difficulty 5 gives delta 6.04, damped to a step of 5 * 6.04 / 9, about
    // 3.36.
    const double delta = -w[6] * (grade(rating) - 3);
    // Linear damping: the nearer to 10, the smaller the step up.
    const double damped = difficulty + (10.0 - difficulty) * delta / 9.0;
    // Mean reversion towards the difficulty of a first Easy (unclamped).
    const double easyStart = w[4] - std::exp(w[5] * 3) + 1;
    return clampDifficulty(w[7] * easyStart + (1 - w[7]) * damped);
}

double Scheduler::shortTermStability(double stability, Rating rating) const
{
    const auto &w = parameters_.w;
    double increase = std::exp(w[17] * (grade(rating) - 3 + w[18])) * std::pow(stability, -w[19]);
    // The power term shrinks as stability grows, so a success could otherwise lower it: by
    // default, Good at stability 10 gives a factor of about 0.90, raised here to 1.
    if (rating == Rating::Good || rating == Rating::Easy)
        increase = std::max(increase, 1.0);
    return clampStability(stability * increase);
}

double Scheduler::recallStability(double difficulty, double stability, double recall, Rating rating) const
{
    const auto &w = parameters_.w;
    const double hardPenalty = rating == Rating::Hard ? w[15] : 1.0;
    const double easyBonus = rating == Rating::Easy ? w[16] : 1.0;
    // Growth is larger for easy items, low stability and low recall. At recall 1 the inner
    // exponential minus 1 is 0, so stability stays as it was.
    return clampStability(stability
        * (1
            + std::exp(w[8]) * (11 - difficulty) * std::pow(stability, -w[9])
                * (std::exp((1 - recall) * w[10]) - 1) * hardPenalty * easyBonus));
}

double Scheduler::forgetStability(double difficulty, double stability, double recall) const
{
    const auto &w = parameters_.w;
    const double longTerm = w[11] * std::pow(difficulty, -w[12]) * (std::pow(stability + 1, w[13]) - 1)
        * std::exp((1 - recall) * w[14]);
    // Forgetting never leaves an item more stable than a same-day lapse would.
    const double shortTerm = stability / std::exp(w[17] * w[18]);
    return clampStability(std::min(longTerm, shortTerm));
}

int Scheduler::intervalDays(double stability) const
{
    // This is forgettingCurve solved for the elapsed time at which recall falls to the desired
    // retention. At 0.9 the bracket equals factor_, so the interval is the stability itself:
    // 2.3065 rounds to 2 days.
    const double days = stability / factor_ * (std::pow(desiredRetention_, 1.0 / decay_) - 1);
    // A stability of 0.3 rounds to 0 days and is raised to 1.
    return std::clamp(static_cast<int>(std::lround(days)), 1, maximumIntervalDays_);
}

// The old values are read from `card` throughout while `next` is filled in, so updating one field
// doesn't disturb the formulas for another.
CardState Scheduler::review(const CardState &card, Rating rating, const QDateTime &now) const
{
    CardState next = card;
    const QDateTime at = now.toUTC();
    // Same day means less than 24 hours since the last review, not the same calendar date.
    const bool sameDay = card.lastReview.isValid() && elapsedDays(card.lastReview, at) < 1;

    // Memory first: stability and difficulty.
    if (card.state == LearningState::New) {
        next.stability = initialStability(rating);
        next.difficulty = initialDifficulty(rating);
    } else {
        // Tested before the rating, so an Again within 24 hours also takes the short-term formula
        // and not forgetStability.
        if (sameDay)
            next.stability = shortTermStability(card.stability, rating);
        else if (rating == Rating::Again)
            next.stability = forgetStability(card.difficulty, card.stability, retrievability(card, at));
        else
            next.stability
                = recallStability(card.difficulty, card.stability, retrievability(card, at), rating);
        next.difficulty = nextDifficulty(card.difficulty, rating);
    }

    // Then the next date: a step while learning, whole days once learnt.
    std::chrono::milliseconds wait{0};
    // Reads next.stability, so it may run only after the memory update above.
    const auto toReview = [&] {
        next.state = LearningState::Review;
        next.step = 0;
        wait = std::chrono::days(intervalDays(next.stability));
    };
    const auto inSteps = [&](LearningState state, const Steps &steps) {
        next.state = state;
        // Without steps even Again goes straight to Review. A stored step past the end of the
        // list, as after the list was shortened, also graduates, except on Again, which restarts
        // at step 0.
        if (steps.isEmpty() || (card.step >= steps.size() && rating != Rating::Again)) {
            toReview();
            return;
        }
        switch (rating) {
        case Rating::Again:
            next.step = 0;
            wait = steps[0];
            break;
        // With steps of 1 and 10 minutes the first Hard waits 5 min 30 s; a single step of 10
        // minutes is stretched to 15.
        case Rating::Hard:
            // The step stays; on the first step, halfway to the second.
            if (card.step == 0)
                wait = steps.size() == 1 ? steps[0] * 3 / 2 : (steps[0] + steps[1]) / 2;
            else
                wait = steps[card.step];
            break;
        case Rating::Good:
            // With two steps, Good on a new item moves to step 1 and waits for that step's time;
            // the next Good graduates it.
            if (card.step + 1 >= steps.size())
                toReview();
            else {
                next.step = card.step + 1;
                wait = steps[next.step];
            }
            break;
        case Rating::Easy:
            toReview();
            break;
        }
    };

    switch (card.state) {
    case LearningState::New:
        next.step = 0;
        inSteps(LearningState::Learning, learningSteps_);
        break;
    case LearningState::Learning:
        inSteps(LearningState::Learning, learningSteps_);
        break;
    case LearningState::Relearning:
        inSteps(LearningState::Relearning, relearningSteps_);
        break;
    case LearningState::Review:
        // Without relearning steps a forgotten item stays in Review, and its new, lower stability
        // sets the wait, at least one day.
        if (rating == Rating::Again && !relearningSteps_.isEmpty()) {
            next.state = LearningState::Relearning;
            next.step = 0;
            wait = relearningSteps_[0];
        } else
            toReview();
        break;
    }

    // Counted only when leaving learnt material, so repeated Again answers while relearning add no
    // further lapses.
    if (card.state == LearningState::Review && rating == Rating::Again)
        next.lapses = card.lapses + 1;
    next.reps = card.reps + 1;
    next.lastReview = at;
    // Counted from the answer, not from the old due date, so a late review doesn't shorten the
    // next wait.
    next.due = at.addMSecs(wait.count());
    return next;
}

} // namespace practice
