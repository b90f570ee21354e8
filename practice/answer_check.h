// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Checks a typed answer against an item's answer line.
#include "practice/practice_item.h"

#include <QList>
#include <QString>

namespace practice {

enum class Verdict { Right, Almost, Wrong };

// Why an answer is "Quase".
enum class Slip {
    None,
    MissingAccents, // Portuguese accents or Esperanto hats left out
    Substitution, // one letter typed for another
    Insertion, // one letter too many
    Deletion, // one letter missing
    Transposition, // two neighbouring letters swapped
};

// A stretch of text to mark: [start, start + length) in UTF-16 positions.
struct TextSpan {
    int start = 0;
    int length = 0;

    friend bool operator==(const TextSpan &, const TextSpan &) = default;
};

struct CheckResult {
    Verdict verdict = Verdict::Wrong;
    Slip slip = Slip::None;
    // The alternative the learner meant (closest to what was typed), spelt
    // right, as the answer line has it.
    QString rightAnswer;
    // What was typed as the marks see it: NFC, and in Esperanto answers
    // x-system pairs spelt as their letters.
    QString typed;
    // The learner's mistakes: characters of the typed text that are wrong or
    // too many, and characters of rightAnswer that were left out or typed
    // wrong. Empty for Right. The window shows them by underline or brackets.
    QList<TextSpan> typedMarks;
    QList<TextSpan> answerMarks;
};

// The right answers an item accepts, as written: the answer line split at
// " / " (word items also at commas outside brackets), blanks trimmed.
QStringList answerAlternatives(const PracticeItem &item);

// Text as answers are compared: NFC, blanks trimmed and collapsed, lower
// case, curly quotes as straight ones, a final . ! or ? dropped.
QString comparableAnswer(const QString &text);

// `typed` against the item's answer line. In Esperanto answers x-system
// pairs (cx … ux, capitals too) read as the letters they stand for.
CheckResult checkAnswer(const QString &typed, const PracticeItem &item);

} // namespace practice
