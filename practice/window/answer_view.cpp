// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/window/answer_view.h"

#include <QVector>
#include <algorithm>

namespace practice {

namespace {

// Which characters of `text` the spans cover.
QVector<bool> coverage(const QString &text, const QList<TextSpan> &spans)
{
    // There is one flag per QChar, so overlapping spans set the same flag twice and touching spans
    // later come out as a single run.
    QVector<bool> covered(text.size(), false);
    for (const TextSpan &span : spans) {
        // Both ends are clamped to the text. In a text of 10, a span starting at 8 with length 5
        // covers 8 and 9, and one starting at -2 with length 4 covers 0 and 1. A negative length
        // counts as zero, so end equals begin and nothing is covered.
        const qsizetype begin = std::clamp<qsizetype>(span.start, 0, text.size());
        const qsizetype end
            = std::clamp<qsizetype>(span.start + std::max<qsizetype>(span.length, 0), 0, text.size());
        for (qsizetype i = begin; i < end; ++i)
            covered[i] = true;
    }
    return covered;
}

// The text cut into runs that are all marked or all plain.
template <typename Emit> void forEachRun(const QString &text, const QList<TextSpan> &spans, Emit emitRun)
{
    const QVector<bool> covered = coverage(text, spans);
    qsizetype begin = 0;
    while (begin < text.size()) {
        // A run holds at least one character, so begin moves forward on every pass. An empty text
        // emits no run.
        qsizetype end = begin + 1;
        while (end < text.size() && covered[end] == covered[begin])
            ++end;
        emitRun(text.mid(begin, end - begin), covered[begin]);
        begin = end;
    }
}

QString markedWords(const QString &text, const QList<TextSpan> &spans)
{
    QString words;
    forEachRun(
        text, spans, [&](const QString &run, bool marked) { words += marked ? u'[' + run + u']' : run; });
    return words;
}

const QString kRightColour = QStringLiteral("#1b6e20");
const QString kWrongColour = QStringLiteral("#a31515");

// Only the label is escaped here. The body goes in as rich text, so callers must have escaped it
// already, as markedHtml does.
QString line(const QString &label, const QString &body)
{
    // Both places are filled in one pass, so a "%2" typed by the learner stays as text instead of
    // being taken for a place marker.
    return QStringLiteral("<div>%1 %2</div>").arg(label.toHtmlEscaped(), body);
}

} // namespace

QString markedHtml(
    const QString &text, const QList<TextSpan> &spans, const QString &open, const QString &close)
{
    QString html;
    forEachRun(text, spans, [&](const QString &run, bool marked) {
        // Each run is escaped after the cutting, because the spans count in the raw text. Escaping
        // first would turn "&" into "&amp;" and shift every later mark by four.
        html += marked ? open + run.toHtmlEscaped() + close : run.toHtmlEscaped();
    });
    return html;
}

QString answerHtml(const AnswerToShow &answer)
{
    const QString right = QStringLiteral("<b>%1</b>")
                              .arg(markedHtml(answer.rightAnswer, answer.answerDifferences,
                                  QStringLiteral("<u>"), QStringLiteral("</u>")));
    const QString typed = markedHtml(answer.typed, answer.typedMistakes,
        QStringLiteral("<s style=\"color:%1\">").arg(kWrongColour), QStringLiteral("</s>"));
    // The override is tested before the verdict, which still says Almost or Wrong. What was typed
    // is left out here.
    if (answer.countedAsRight)
        return QStringLiteral("<div style=\"color:%1\"><b>✔ Contada como certa.</b></div>").arg(kRightColour)
            + line(QStringLiteral("Resposta:"), right);
    switch (answer.verdict) {
    case ShownVerdict::Right:
        return QStringLiteral("<div style=\"color:%1\"><b>✔ Certo!</b></div>").arg(kRightColour)
            + line(QString(), right);
    case ShownVerdict::Almost:
        return QStringLiteral("<div><b>≈ Quase</b></div>") + line(QStringLiteral("Resposta:"), right)
            + line(QStringLiteral("Você escreveu:"), typed);
    case ShownVerdict::Wrong:
        break;
    }
    // Wrong leaves the switch to get here. Only this verdict puts a word in place of an empty
    // answer.
    return QStringLiteral("<div style=\"color:%1\"><b>✘ Resposta:</b></div>").arg(kWrongColour)
        + line(QString(), right)
        + line(QStringLiteral("Você escreveu:"), typed.isEmpty() ? QStringLiteral("(nada)") : typed);
}

QString answerWords(const AnswerToShow &answer)
{
    // The marks become brackets: "hundo" with a span at 4 of length 1 reads "hund[o]".
    const QString right = markedWords(answer.rightAnswer, answer.answerDifferences);
    if (answer.countedAsRight)
        return QStringLiteral("Contada como certa. Resposta: %1").arg(right);
    const QString typed = markedWords(answer.typed, answer.typedMistakes);
    switch (answer.verdict) {
    case ShownVerdict::Right:
        return QStringLiteral("Certo! %1").arg(right);
    case ShownVerdict::Almost:
        return QStringLiteral("Quase. Resposta: %1. Você escreveu: %2").arg(right, typed);
    case ShownVerdict::Wrong:
        break;
    }
    return QStringLiteral("Resposta: %1. Você escreveu: %2")
        .arg(right, typed.isEmpty() ? QStringLiteral("nada") : typed);
}

} // namespace practice
