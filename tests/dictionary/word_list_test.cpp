// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in word list: the data file read as the window reads it, checked
// against the course's own account of the list, and the reader's handling
// of malformed lines.
#include "course/eo_codec.h"
#include "dictionary/embedded_word_list.h"
#include "dictionary/word_list.h"
#include "tests/dictionary/expected_word_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

using dictionary::WordList;

const WordList &embedded()
{
    static const WordList list = dictionary::loadEmbeddedWordList();
    return list;
}

// Suffixes and endings begin with "~", prefixes end with it.
bool isAffix(const std::string &headword)
{
    std::string_view word = headword;
    word = word.substr(0, word.find_last_not_of(' ') + 1);
    return word.starts_with('~') || word.ends_with('~');
}

constexpr std::size_t kRowOfEndingN = 520;

TEST(EmbeddedWordList, EveryLineIsARow)
{
    for (const auto &fault : embedded().faults)
        ADD_FAILURE() << "vortaro.tsv line " << fault.line << ": " << fault.reason;
    EXPECT_EQ(embedded().rows.size(), 833u);
}

TEST(EmbeddedWordList, HeadwordsAreTheCoursesInRowOrder)
{
    const auto &expected = expectedHeadwords();
    ASSERT_EQ(expected.size(), 833u);
    ASSERT_EQ(embedded().rows.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(embedded().rows[i].headword, courseBytes(expected[i]))
            << "row " << i + 1 << " is \"" << course::eoBytesToUtf8(embedded().rows[i].headword) << "\"";
    }
}

TEST(EmbeddedWordList, GivenMeaningsStandExactlyAtTheirRows)
{
    ASSERT_EQ(embedded().rows.size(), 833u);
    for (const ExpectedMeaning &given : expectedMeanings()) {
        const auto &row = embedded().rows.at(static_cast<std::size_t>(given.row - 1));
        EXPECT_EQ(row.headword, courseBytes(given.headword)) << "row " << given.row;
        EXPECT_EQ(row.meaning, courseBytes(given.meaning)) << "row " << given.row;
    }
}

TEST(EmbeddedWordList, GrammaticalTagsStandOnTheAffixRowsAndTheEndingN)
{
    // Longest first, so "[suf.verbal]" is not taken for "[suf.".
    const std::vector<std::string> tags{
        "[term.verbal]", "[suf.verbal]", "[pref.]", "[term.]", "[suf.]", "[suf]"};
    std::map<std::string, int> counted;
    const auto &rows = embedded().rows;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string &meaning = rows[i].meaning;
        // One row has a space before its tag.
        const std::string_view text = std::string_view(meaning).substr(meaning.starts_with(' ') ? 1 : 0);
        const auto tag = std::find_if(
            tags.begin(), tags.end(), [&](const std::string &t) { return text.starts_with(t); });
        const bool tagged = tag != tags.end();
        if (tagged)
            ++counted[*tag];
        const bool affix = isAffix(rows[i].headword) || i + 1 == kRowOfEndingN;
        EXPECT_EQ(tagged, affix) << "row " << i + 1 << ": \"" << meaning << "\"";
    }
    const std::map<std::string, int> expected{{"[suf.]", 32}, {"[pref.]", 10}, {"[term.verbal]", 6},
        {"[term.]", 5}, {"[suf.verbal]", 2}, {"[suf]", 1}};
    EXPECT_EQ(counted, expected);
}

TEST(EmbeddedWordList, AffixesAndSpacesAsWritten)
{
    int leadingTilde = 0, trailingTilde = 0, trailingTildeSpace = 0, trailingSpace = 0, capital = 0;
    for (const auto &row : embedded().rows) {
        const std::string &h = row.headword;
        ASSERT_FALSE(h.empty());
        EXPECT_NE(h.front(), ' ') << h;
        EXPECT_FALSE(h.ends_with("  ")) << h;
        leadingTilde += h.front() == '~';
        trailingTilde += h.ends_with('~') || h.ends_with("~ ");
        trailingTildeSpace += h.ends_with("~ ");
        trailingSpace += h.ends_with(' ');
        capital += h.front() >= 'A' && h.front() <= 'Z';
    }
    EXPECT_EQ(leadingTilde, 45);
    EXPECT_EQ(trailingTilde, 10);
    EXPECT_EQ(trailingTildeSpace, 3);
    EXPECT_EQ(trailingSpace, 47);
    EXPECT_EQ(capital, 11);

    int meaningLeadingSpace = 0, meaningTrailingSpace = 0;
    for (const auto &row : embedded().rows) {
        meaningLeadingSpace += row.meaning.starts_with(' ');
        meaningTrailingSpace += row.meaning.ends_with(' ');
    }
    EXPECT_EQ(meaningLeadingSpace, 4);
    EXPECT_EQ(meaningTrailingSpace, 2);
}

TEST(EmbeddedWordList, LengthsStayWithinTheFields)
{
    std::size_t longestHeadword = 0, longestMeaning = 0;
    for (const auto &row : embedded().rows) {
        EXPECT_LE(row.meaning.size(), 30u) << row.meaning;
        EXPECT_LE(row.headword.size(), 13u) << row.headword;
        longestHeadword = std::max(longestHeadword, row.headword.size());
        longestMeaning = std::max(longestMeaning, row.meaning.size());
    }
    EXPECT_EQ(longestHeadword, 13u);
    EXPECT_EQ(longestMeaning, 30u);
}

TEST(EmbeddedWordList, CharactersOfEachColumn)
{
    // Course text bytes: the five Esperanto letters the headwords use, and
    // the Portuguese letters of the meanings.
    const std::string headwordLetters = courseBytes("æø¼þý");
    const std::string portugueseLetters = courseBytes("àáãçéêíóôõúü");
    const std::string esperantoLetters = courseBytes("æÆøØ¶¦¼¬þÞýÝ");
    for (const auto &row : embedded().rows) {
        for (char c : row.headword) {
            const bool ascii
                = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '~' || c == '!' || c == ' ';
            EXPECT_TRUE(ascii || headwordLetters.find(c) != std::string::npos)
                << "headword \"" << course::eoBytesToUtf8(row.headword) << "\"";
        }
        for (char c : row.meaning) {
            const bool ascii = c >= 0x20 && c < 0x7F;
            EXPECT_TRUE(ascii || portugueseLetters.find(c) != std::string::npos)
                << "meaning \"" << course::eoBytesToUtf8(row.meaning) << "\"";
            EXPECT_EQ(esperantoLetters.find(c), std::string::npos)
                << "Esperanto letter in meaning \"" << course::eoBytesToUtf8(row.meaning) << "\"";
        }
    }
}

// The reader, on small data that shows each kind of fault.
struct FaultCase {
    const char *name;
    std::string data;
    std::size_t faultLine; // 0: none
    std::vector<std::pair<std::string, std::string>> rows; // UTF-8
};

class WordListReader : public ::testing::TestWithParam<FaultCase> { };

TEST_P(WordListReader, LeavesOutMalformedLinesAndKeepsTheRest)
{
    const FaultCase &c = GetParam();
    const WordList list = dictionary::parseWordList(c.data);
    if (c.faultLine == 0) {
        EXPECT_TRUE(list.faults.empty()) << list.faults.front().reason;
    } else {
        ASSERT_EQ(list.faults.size(), 1u);
        EXPECT_EQ(list.faults.front().line, c.faultLine);
        EXPECT_FALSE(list.faults.front().reason.empty());
    }
    ASSERT_EQ(list.rows.size(), c.rows.size());
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
        EXPECT_EQ(course::eoBytesToUtf8(list.rows[i].headword), c.rows[i].first);
        EXPECT_EQ(course::eoBytesToUtf8(list.rows[i].meaning), c.rows[i].second);
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, WordListReader,
    ::testing::Values(FaultCase{"WellFormed", "ĉambro\tquarto\n~a \t [suf.] x \n", 0,
                          {{"ĉambro", "quarto"}, {"~a ", " [suf.] x "}}},
        FaultCase{"LastLineWithoutLineFeed", "a\tb\nŝi\tela", 0, {{"a", "b"}, {"ŝi", "ela"}}},
        FaultCase{"NoTab", "a\tb\nab\nc\td\n", 2, {{"a", "b"}, {"c", "d"}}},
        FaultCase{"TwoTabs", "a\tb\tc\nd\te\n", 1, {{"d", "e"}}},
        FaultCase{"EmptyHeadword", "\tb\nc\td\n", 1, {{"c", "d"}}},
        FaultCase{"EmptyMeaning", "a\t\nc\td\n", 1, {{"c", "d"}}},
        FaultCase{"EmptyLineBetweenRows", "a\tb\n\nc\td\n", 2, {{"a", "b"}, {"c", "d"}}},
        FaultCase{"CarriageReturn", "a\tb\r\nc\td\n", 1, {{"c", "d"}}},
        FaultCase{"BrokenUtf8", "a\xC3\tb\nc\td\n", 1, {{"c", "d"}}},
        FaultCase{"LetterWithoutByte", "a\tb\nło\tx\n", 2, {{"a", "b"}}},
        FaultCase{"ByteOrderMark",
            "\xEF\xBB\xBF"
            "a\tb\n",
            1, {}}),
    [](const ::testing::TestParamInfo<FaultCase> &info) { return std::string(info.param.name); });

} // namespace
