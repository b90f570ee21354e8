// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/answer_check.h"

#include "esperanto/esperanto_typing.h"

#include <QRegularExpression>

#include <algorithm>
#include <limits>
#include <vector>

namespace practice {

namespace {

// The shortest answer (in letters) where one letter off is only "Quase".
constexpr int kSlipMinLetters = 8;
// Beyond this many cells an alignment is not worth its memory: the whole
// texts are marked instead.
constexpr qsizetype kMaxAlignmentCells = 1'000'000;

// Text prepared for comparing, each character knowing where it came from.
struct Comparable {
    QString text;
    QList<int> source; // index into the text it was made from
};

QChar straightQuote(QChar ch)
{
    switch (ch.unicode()) {
    case u'\u2018':
    case u'\u2019':
    case u'\u201A':
    case u'\u201B':
    case u'\u00B4':
    case u'`':
        return u'\'';
    case u'\u201C':
    case u'\u201D':
    case u'\u201E':
    case u'\u201F':
        return u'"';
    default:
        return ch;
    }
}

bool isFinalPunctuation(QChar ch)
{
    return ch == u'.' || ch == u'!' || ch == u'?';
}

// `text` (already NFC) trimmed, blanks collapsed, lower case, quotes
// straight, final . ! ? dropped.
Comparable comparable(const QString &text)
{
    Comparable out;
    for (int i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (ch.isSpace()) {
            if (!out.text.isEmpty() && out.text.back() != u' ') {
                out.text += u' ';
                out.source.append(i);
            }
            continue;
        }
        out.text += straightQuote(ch).toLower();
        out.source.append(i);
    }
    while (!out.text.isEmpty() && (out.text.back() == u' ' || isFinalPunctuation(out.text.back()))) {
        out.text.chop(1);
        out.source.removeLast();
    }
    return out;
}

// The letter without accents or hats (ç → c, ĉ → c, ŭ → u).
QChar baseLetter(QChar ch)
{
    if (ch.unicode() < 0x80)
        return ch;
    const QString decomposed = QString(ch).normalized(QString::NormalizationForm_D);
    return decomposed.isEmpty() ? ch : decomposed[0];
}

QString withoutAccents(const QString &text)
{
    QString out = text;
    for (QChar &ch : out)
        ch = baseLetter(ch);
    return out;
}

int letterCount(const QString &text)
{
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](QChar ch) { return ch.isLetter(); }));
}

enum class Step { Same, Substitute, Extra, Missing, Swap };

// One step of the cheapest alignment of typed text and answer.
struct Aligned {
    Step step;
    int typed; // index in the typed text (Extra, Substitute, Swap, Same)
    int answer; // index in the answer (Missing, Substitute, Swap, Same)
};

// Edit distance with swaps of neighbours (optimal string alignment) and the
// steps of one cheapest alignment; characters equal but for accents cost a
// little less than other substitutions so that they pair up.
std::vector<Aligned> align(const QString &typed, const QString &answer, int *distance)
{
    const int n = static_cast<int>(typed.size());
    const int m = static_cast<int>(answer.size());
    // Costs in tenths: accents 9, otherwise 10.
    std::vector<int> cost(static_cast<std::size_t>((n + 1) * (m + 1)));
    const auto at = [m](int i, int j) { return static_cast<std::size_t>(i * (m + 1) + j); };
    const auto substitution = [&](int i, int j) {
        if (typed[i] == answer[j])
            return 0;
        return baseLetter(typed[i]) == baseLetter(answer[j]) ? 9 : 10;
    };
    for (int i = 0; i <= n; ++i) {
        for (int j = 0; j <= m; ++j) {
            if (i == 0 || j == 0) {
                cost[at(i, j)] = 10 * (i + j);
                continue;
            }
            int best = std::min({cost[at(i - 1, j)] + 10, cost[at(i, j - 1)] + 10,
                cost[at(i - 1, j - 1)] + substitution(i - 1, j - 1)});
            if (i > 1 && j > 1 && typed[i - 1] == answer[j - 2] && typed[i - 2] == answer[j - 1]
                && typed[i - 1] != typed[i - 2])
                best = std::min(best, cost[at(i - 2, j - 2)] + 10);
            cost[at(i, j)] = best;
        }
    }
    std::vector<Aligned> steps;
    int edits = 0;
    int i = n;
    int j = m;
    while (i > 0 || j > 0) {
        const int here = cost[at(i, j)];
        if (i > 0 && j > 0 && here == cost[at(i - 1, j - 1)] + substitution(i - 1, j - 1)) {
            const bool same = typed[i - 1] == answer[j - 1];
            steps.push_back({same ? Step::Same : Step::Substitute, i - 1, j - 1});
            edits += same ? 0 : 1;
            --i;
            --j;
        } else if (i > 1 && j > 1 && typed[i - 1] == answer[j - 2] && typed[i - 2] == answer[j - 1]
            && typed[i - 1] != typed[i - 2] && here == cost[at(i - 2, j - 2)] + 10) {
            steps.push_back({Step::Swap, i - 2, j - 2});
            ++edits;
            i -= 2;
            j -= 2;
        } else if (i > 0 && here == cost[at(i - 1, j)] + 10) {
            steps.push_back({Step::Extra, i - 1, j});
            ++edits;
            --i;
        } else {
            steps.push_back({Step::Missing, i, j - 1});
            ++edits;
            --j;
        }
    }
    std::reverse(steps.begin(), steps.end());
    *distance = edits;
    return steps;
}

// Marks of single characters, joined where they touch.
QList<TextSpan> joined(std::vector<int> positions)
{
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    QList<TextSpan> spans;
    for (int position : positions) {
        if (!spans.isEmpty() && spans.back().start + spans.back().length == position)
            ++spans.back().length;
        else
            spans.append({position, 1});
    }
    return spans;
}

// One way an alternative may be written, and the alternative it stands for.
struct Variant {
    QString text;
    int alternative;
};

// "estas (bonaj) amikoj" is right with or without the words in brackets.
QStringList bracketReadings(const QString &alternative)
{
    static const QRegularExpression bracketed(QStringLiteral("\\s*\\([^()]*\\)"));
    static const QRegularExpression brackets(QStringLiteral("[()]"));
    QStringList readings{alternative};
    if (!alternative.contains(u'('))
        return readings;
    for (QString reading : {QString(alternative).remove(bracketed), QString(alternative).remove(brackets)}) {
        reading = reading.simplified();
        if (!reading.isEmpty() && !readings.contains(reading))
            readings.append(reading);
    }
    return readings;
}

QStringList splitOutsideBrackets(const QString &text, QChar separator)
{
    QStringList parts;
    QString part;
    int depth = 0;
    for (const QChar ch : text) {
        if (ch == u'(')
            ++depth;
        else if (ch == u')' && depth > 0)
            --depth;
        if (ch == separator && depth == 0) {
            parts.append(part);
            part.clear();
        } else
            part += ch;
    }
    parts.append(part);
    return parts;
}

struct Candidate {
    int alternative = -1;
    Verdict verdict = Verdict::Wrong;
    Slip slip = Slip::None;
    int distance = std::numeric_limits<int>::max();
    std::vector<Aligned> steps;
    Comparable typed;
    Comparable answer;
};

Slip slipOf(const std::vector<Aligned> &steps)
{
    for (const Aligned &aligned : steps) {
        switch (aligned.step) {
        case Step::Substitute:
            return Slip::Substitution;
        case Step::Extra:
            return Slip::Insertion;
        case Step::Missing:
            return Slip::Deletion;
        case Step::Swap:
            return Slip::Transposition;
        case Step::Same:
            break;
        }
    }
    return Slip::None;
}

Candidate judge(const Comparable &typed, const QString &variant, int alternative)
{
    Candidate candidate;
    candidate.alternative = alternative;
    candidate.typed = typed;
    candidate.answer = comparable(variant.normalized(QString::NormalizationForm_C));
    if (typed.text == candidate.answer.text) {
        candidate.verdict = Verdict::Right;
        candidate.distance = 0;
        return candidate;
    }
    if (typed.text.size() * candidate.answer.text.size() > kMaxAlignmentCells)
        return candidate;
    candidate.steps = align(typed.text, candidate.answer.text, &candidate.distance);
    if (withoutAccents(typed.text) == withoutAccents(candidate.answer.text)) {
        candidate.verdict = Verdict::Almost;
        candidate.slip = Slip::MissingAccents;
    } else if (candidate.distance == 1 && letterCount(candidate.answer.text) >= kSlipMinLetters) {
        candidate.verdict = Verdict::Almost;
        candidate.slip = slipOf(candidate.steps);
    }
    return candidate;
}

int rank(Verdict verdict)
{
    return verdict == Verdict::Right ? 0 : verdict == Verdict::Almost ? 1 : 2;
}

} // namespace

QStringList answerAlternatives(const PracticeItem &item)
{
    QStringList alternatives;
    for (const QString &line : item.answerLine.split(QStringLiteral(" / "))) {
        const QStringList parts
            = item.kind == ItemKind::Word ? splitOutsideBrackets(line, u',') : QStringList{line};
        for (const QString &part : parts) {
            const QString alternative = part.simplified();
            if (!alternative.isEmpty() && !alternatives.contains(alternative))
                alternatives.append(alternative);
        }
    }
    return alternatives;
}

QString comparableAnswer(const QString &text)
{
    return comparable(text.normalized(QString::NormalizationForm_C)).text;
}

CheckResult checkAnswer(const QString &typed, const PracticeItem &item)
{
    CheckResult result;
    result.typed = typed.normalized(QString::NormalizationForm_C);
    if (item.answerIsEsperanto)
        result.typed = esperanto::spellEsperanto(result.typed, 0, [](QChar letter) { return letter; }).text;
    const Comparable typedComparable = comparable(result.typed);

    const QStringList alternatives = answerAlternatives(item);
    Candidate best;
    for (int a = 0; a < alternatives.size(); ++a) {
        for (const QString &variant : bracketReadings(alternatives[a])) {
            Candidate candidate = judge(typedComparable, variant, a);
            if (best.alternative < 0 || rank(candidate.verdict) < rank(best.verdict)
                || (candidate.verdict == best.verdict && candidate.distance < best.distance))
                best = std::move(candidate);
        }
    }
    if (best.alternative < 0) {
        // An item without any answer: nothing typed can be right.
        result.verdict = Verdict::Wrong;
        return result;
    }
    result.verdict = best.verdict;
    result.slip = best.slip;
    result.rightAnswer = alternatives[best.alternative];
    if (result.verdict == Verdict::Right)
        return result;

    // The marks: on the typed text as shown, and on the answer as written
    // when the reading compared is that text itself.
    const bool answerAsWritten
        = comparable(result.rightAnswer.normalized(QString::NormalizationForm_C)).text == best.answer.text;
    std::vector<int> typedMarks;
    std::vector<int> answerMarks;
    const auto markTyped = [&](int i) { typedMarks.push_back(best.typed.source[i]); };
    const auto markAnswer = [&](int j) {
        if (answerAsWritten)
            answerMarks.push_back(best.answer.source[j]);
    };
    if (best.steps.empty()) {
        for (int i = 0; i < best.typed.text.size(); ++i)
            markTyped(i);
        for (int j = 0; j < best.answer.text.size(); ++j)
            markAnswer(j);
    }
    for (const Aligned &aligned : best.steps) {
        switch (aligned.step) {
        case Step::Same:
            break;
        case Step::Substitute:
            markTyped(aligned.typed);
            markAnswer(aligned.answer);
            break;
        case Step::Extra:
            markTyped(aligned.typed);
            break;
        case Step::Missing:
            markAnswer(aligned.answer);
            break;
        case Step::Swap:
            markTyped(aligned.typed);
            markTyped(aligned.typed + 1);
            markAnswer(aligned.answer);
            markAnswer(aligned.answer + 1);
            break;
        }
    }
    result.typedMarks = joined(std::move(typedMarks));
    result.answerMarks = joined(std::move(answerMarks));
    return result;
}

} // namespace practice
