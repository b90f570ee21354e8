// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// FSRS-6, the spaced-repetition scheduler: a pure function of an item's
// memory state, the rating and the time (the clock is passed in). No fuzz:
// the same answers always give the same dates.
#include <QDateTime>
#include <QList>

#include <array>
#include <chrono>

namespace practice {

enum class Rating { Again = 1, Hard = 2, Good = 3, Easy = 4 };

enum class LearningState { New = 0, Learning = 1, Review = 2, Relearning = 3 };

struct CardState {
    LearningState state = LearningState::New;
    int step = 0; // the learning or relearning step reached
    double stability = 0; // days until recall falls to 90 %; 0 while New
    double difficulty = 0; // 1..10; 0 while New
    QDateTime due; // UTC; null while New
    QDateTime lastReview; // UTC; null while New
    int reps = 0;
    int lapses = 0; // times forgotten after being learnt

    friend bool operator==(const CardState &, const CardState &) = default;
};

// The 21 weights w0..w20.
struct Parameters {
    std::array<double, 21> w{};
    // The published FSRS-6 defaults.
    static Parameters defaults();
};

class Scheduler {
public:
    using Steps = QList<std::chrono::seconds>;

    // Learning steps 1 min and 10 min for new items, one relearning step of
    // 10 min for forgotten ones; intervals at most 36,500 days.
    explicit Scheduler(Parameters parameters = Parameters::defaults(), double desiredRetention = 0.9,
        Steps learningSteps = {std::chrono::minutes(1), std::chrono::minutes(10)},
        Steps relearningSteps = {std::chrono::minutes(10)}, int maximumIntervalDays = 36500);

    // The state after answering at `now` (UTC) with `rating`.
    CardState review(const CardState &card, Rating rating, const QDateTime &now) const;

    // The chance of recall at `now` (0 for a new item).
    double retrievability(const CardState &card, const QDateTime &now) const;

    // The model's parts, each one published formula.
    double initialStability(Rating rating) const;
    double initialDifficulty(Rating rating) const; // clamped to 1..10
    double nextDifficulty(double difficulty, Rating rating) const;
    double shortTermStability(double stability, Rating rating) const;
    double recallStability(double difficulty, double stability, double retrievability, Rating rating) const;
    double forgetStability(double difficulty, double stability, double retrievability) const;
    double forgettingCurve(double elapsedDays, double stability) const;
    int intervalDays(double stability) const;

    const Parameters &parameters() const { return parameters_; }
    double desiredRetention() const { return desiredRetention_; }

private:
    Parameters parameters_;
    double desiredRetention_;
    Steps learningSteps_;
    Steps relearningSteps_;
    int maximumIntervalDays_;
    double decay_;
    double factor_;
};

} // namespace practice
