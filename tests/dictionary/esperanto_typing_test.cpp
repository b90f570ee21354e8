// SPDX-License-Identifier: GPL-3.0-or-later
// Spelling typed text with the Esperanto letters, and finding the headword
// that typed text names.
#include "dictionary/headword_match.h"
#include "esperanto/esperanto_typing.h"
#include "tests/support/qstring_printer.h"
#include "toolkit/esperanto_spelling.h"

#include <gtest/gtest.h>

namespace {

using esperanto::spellEsperanto;

// A control that shows the letters themselves.
QChar realLetter(QChar letter)
{
    return letter;
}

// A control in an installed "Eo" font: it shows each letter as the code
// page character at the letter's byte.
QChar eoFontCharacter(QChar letter)
{
    const QString letters = QStringLiteral("ĉĈĝĜĥĤĵĴŝŜŭŬ");
    const QString bytes = QStringLiteral("æÆøØ¶¦¼¬þÞýÝ");
    return bytes.at(letters.indexOf(letter));
}

struct SpellingCase {
    const char *typed;
    int cursor;
    const char *spelt;
    int cursorAfter;
};

void PrintTo(const SpellingCase &c, std::ostream *out)
{
    *out << '"' << c.typed << "\" cursor " << c.cursor;
}

class Spelling : public ::testing::TestWithParam<SpellingCase> { };

TEST_P(Spelling, TurnsXSystemPairsIntoLettersAndKeepsTheCursor)
{
    const SpellingCase &c = GetParam();
    const auto spelt = spellEsperanto(QString::fromUtf8(c.typed), c.cursor, realLetter);
    EXPECT_EQ(spelt.text, QString::fromUtf8(c.spelt));
    EXPECT_EQ(spelt.cursor, c.cursorAfter);
}

INSTANTIATE_TEST_SUITE_P(Typed, Spelling,
    ::testing::Values(SpellingCase{"cx", 2, "ĉ", 1}, SpellingCase{"cX", 2, "ĉ", 1},
        SpellingCase{"Cx", 2, "Ĉ", 1}, SpellingCase{"CX", 2, "Ĉ", 1},
        SpellingCase{"gxhxjxsxux", 10, "ĝĥĵŝŭ", 5}, SpellingCase{"GXHxJXSxUX", 10, "ĜĤĴŜŬ", 5},
        SpellingCase{"cxambro", 7, "ĉambro", 6}, SpellingCase{"aux", 3, "aŭ", 2},
        SpellingCase{"sxisxi", 3, "ŝiŝi", 2},
        // The learner went back and typed the x after the c ...
        SpellingCase{"cxambro", 2, "ĉambro", 1},
        // ... or the c before an x: the cursor goes after the letter.
        SpellingCase{"cxambro", 1, "ĉambro", 1}, SpellingCase{"cxambro", 0, "ĉambro", 0},
        // Only a pair of a base letter and an x is a letter.
        SpellingCase{"ccx", 3, "cĉ", 2}, SpellingCase{"cxx", 3, "ĉx", 2}, SpellingCase{"xc", 2, "xc", 2},
        SpellingCase{"ax kx", 5, "ax kx", 5}, SpellingCase{"ŝxi", 3, "ŝxi", 3},
        SpellingCase{"c x", 3, "c x", 3}, SpellingCase{"ĉambro", 6, "ĉambro", 6}, SpellingCase{"", 0, "", 0},
        // A cursor outside the text stays inside it.
        SpellingCase{"cx", 9, "ĉ", 1}, SpellingCase{"cx", -1, "ĉ", 0}));

TEST(SpellingForAnEoFont, ShowsEveryLetterAtItsByte)
{
    const struct {
        const char *typed;
        const char *shown;
    } cases[] = {
        {"cxambro", "æambro"},
        {"ĉambro", "æambro"},
        {"Eŭropo", "Eýropo"},
        {"EUxROPO", "EÝROPO"},
        {"gxojhxjxsxux", "øoj¶¼þý"},
        {"ĜĤĴŜ", "Ø¦¬Þ"},
        {"æambro", "æambro"},
    };
    for (const auto &c : cases) {
        const QString typed = QString::fromUtf8(c.typed);
        const auto spelt = spellEsperanto(typed, static_cast<int>(typed.size()), eoFontCharacter);
        EXPECT_EQ(spelt.text, QString::fromUtf8(c.shown)) << c.typed;
    }
}

TEST(SpellingValidator, AcceptsEveryTextSpeltAsTyped)
{
    toolkit::EsperantoSpelling spelling(realLetter, nullptr);
    QString text = QStringLiteral("sxangxi");
    int cursor = 4;
    EXPECT_EQ(spelling.validate(text, cursor), QValidator::Acceptable);
    EXPECT_EQ(text, QStringLiteral("ŝanĝi"));
    EXPECT_EQ(cursor, 3);
}

TEST(TypedHeadword, ExactFirstThenIgnoringCapitalsAndEndSpaces)
{
    const QStringList headwords{QStringLiteral("antaŭ"), QStringLiteral("inter "), QStringLiteral("Eŭropo"),
        QStringLiteral("antaŭ"), QStringLiteral("de "), QStringLiteral("Dio"), QStringLiteral("dio"),
        QStringLiteral("~a")};
    const struct {
        const char *typed;
        int row;
    } cases[] = {
        {"antaŭ", 0},
        {"inter ", 1},
        {"inter", 1},
        {"INTER", 1},
        {"eŭropo", 2},
        {"de", 4},
        {"de  ", 4},
        {"Dio", 5},
        {"dio", 6},
        {"DIO", 5},
        {"~a", 7},
        {"a", -1},
        {"ant", -1},
        {"", -1},
        {"   ", -1},
        {"antaŭa", -1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(dictionary::findTypedHeadword(headwords, QString::fromUtf8(c.typed)), c.row)
            << '"' << c.typed << '"';
}

TEST(TypedHeadword, TheCurrentRowStaysAmongEqualHeadwords)
{
    const QStringList headwords{
        QStringLiteral("antaŭ"), QStringLiteral("Dio"), QStringLiteral("antaŭ"), QStringLiteral("dio")};
    EXPECT_EQ(dictionary::findTypedHeadword(headwords, QStringLiteral("antaŭ"), 2), 2);
    EXPECT_EQ(dictionary::findTypedHeadword(headwords, QStringLiteral("antaŭ"), 1), 0);
    EXPECT_EQ(dictionary::findTypedHeadword(headwords, QStringLiteral("ANTAŬ "), 2), 2);
    // An exact match elsewhere comes before a loose one at the current row.
    EXPECT_EQ(dictionary::findTypedHeadword(headwords, QStringLiteral("dio"), 1), 3);
    EXPECT_EQ(dictionary::findTypedHeadword(headwords, QStringLiteral("DIO"), 3), 3);
    EXPECT_EQ(dictionary::findTypedHeadword(headwords, QStringLiteral("antaŭ"), 99), 0);
}

} // namespace
