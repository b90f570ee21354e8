// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the practice window shows a checked answer: the verdict, the right
// answer and the learner's mistakes, marked by more than colour (struck
// through in what was typed, underlined in the right answer), and the same
// in plain words for screen readers.
#include "practice/answer_check.h"

#include <QList>
#include <QString>

namespace practice {

enum class ShownVerdict { Right, Almost, Wrong };

struct AnswerToShow {
    ShownVerdict verdict = ShownVerdict::Right;
    QString typed;
    QList<TextSpan> typedMistakes; // what should not be there, or differs
    QString rightAnswer;
    QList<TextSpan> answerDifferences; // what the learner missed or changed
    bool countedAsRight = false; // the learner's override after the check
};

// Rich text for the result label.
QString answerHtml(const AnswerToShow &answer);

// The same in plain words, the marked parts in brackets.
QString answerWords(const AnswerToShow &answer);

// `text` as rich text with the spans wrapped in `open`/`close` (escaped,
// overlapping or out-of-range spans reduced to what lies inside the text).
QString markedHtml(
    const QString &text, const QList<TextSpan> &spans, const QString &open, const QString &close);

} // namespace practice
