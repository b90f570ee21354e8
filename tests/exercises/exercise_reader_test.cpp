// SPDX-License-Identifier: GPL-3.0-or-later
// The exercise file reader over small files that show one rule each.
#include "course/exercise_file.h"
#include "course/file_error.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// What the receiver was told, in order: "begins", then one entry per block,
// "drill|heading|line|line..." or "text|heading|line...".
class ReportLog : public course::ExerciseReceiver {
public:
    std::vector<std::string> reports;

    // Recorded so that a file without the wanted record, which gives "begins" alone, differs from
    // a reading that failed before it began, which gives nothing.
    void readingBegins() override { reports.push_back("begins"); }
    void blockRead(const course::ExerciseBlock &block) override
    {
        // Each line brings its own bar, so empty ones stay visible: the lines "unu", "" and "du"
        // under "Teksto" give "text|Teksto|unu||du", and an empty heading before "q" gives
        // "drill||q".
        std::string report = block.kind == course::BlockKind::Drill ? "drill|" : "text|";
        report += block.heading;
        for (const course::CourseText &line : block.lines)
            report += "|" + line;
        reports.push_back(report);
    }
};

std::vector<std::string> read(const std::string &file, const std::string &key)
{
    // ReadExerciseBlocks is given a key and no path, so the file has to be written first and the
    // folder has to outlive the call.
    ScratchDir folder;
    folder.write(course::ExerciseFileName(), file);
    ReportLog log;
    course::ReadExerciseBlocks(key, log);
    return log.reports;
}

std::string lines(int count, const std::string &stem)
{
    std::string text;
    for (int i = 1; i <= count; ++i)
        text += stem + std::to_string(i) + "\r\n";
    return text;
}

// The counterpart of lines() as ReportLog writes it: for 2 and "l", lines() gives l1 and l2 with
// line ends, and this gives "|l1|l2". Count and stem must be the same in both calls.
std::string joined(int count, const std::string &stem)
{
    std::string text;
    for (int i = 1; i <= count; ++i)
        text += "|" + stem + std::to_string(i);
    return text;
}

struct ReaderCase {
    // Becomes part of the test's name, so it has to be unique and made of letters, digits and
    // underscores.
    const char *name;
    std::string file;
    std::vector<std::string> reports;
};

class ExerciseReader : public ::testing::TestWithParam<ReaderCase> { };

TEST_P(ExerciseReader, ReportsEveryBlockOfTheKey)
{
    // One key serves for all cases, so a record under "*0301" is one to be passed over.
    EXPECT_EQ(read(GetParam().file, "*0302"), GetParam().reports);
}

// A record is a key line, a kind line, a title line and body lines up to "@@", and a line is
// judged by its place. In "*0302, *0302, *D" the second key line is therefore read as the kind
// line; its second character is no known kind, the record is dropped, and the "*D" behind it is no
// key. The title loses its first two characters whatever they are, so "xyZ" gives "Z". A line feed
// alone ends no line, which leaves the whole file as one line without a record.
INSTANTIATE_TEST_SUITE_P(Cases, ExerciseReader,
    ::testing::Values(ReaderCase{"drill", "*0302\r\n*D\r\n--Heading\r\nq1\r\na1\r\n@@\r\n",
                          {"begins", "drill|Heading|q1|a1"}},
        ReaderCase{"reading_text_with_empty_lines", "*0302\r\n*L\r\n--Teksto\r\nunu\r\n\r\ndu\r\n@@\r\n",
            {"begins", "text|Teksto|unu||du"}},
        ReaderCase{"other_keys_and_short_lines_pass",
            "*0301\r\n*D\r\n--x\r\nq\r\n@@\r\n*030\r\n*D\r\n--y\r\n@@\r\n*0302\r\n*D\r\n--z\r\nr\r\n@@\r\n",
            {"begins", "drill|z|r"}},
        ReaderCase{"no_record", "*0301\r\n*D\r\n--x\r\nq\r\n@@\r\n", {"begins"}},
        ReaderCase{"empty_file", "", {"begins"}},
        ReaderCase{"key_line_is_the_last_line", "x\r\n*0302", {"begins"}},
        ReaderCase{"key_line_is_the_last_line_with_line_end", "x\r\n*0302\r\n", {"begins"}},
        ReaderCase{"second_key_line_is_the_first_ones_kind_line",
            "*0302\r\n*0302\r\n*D\r\n--T\r\nq\r\n@@\r\n", {"begins"}},
        ReaderCase{"unknown_kind_ends_the_record_after_its_kind_line",
            "*0302\r\n*X\r\n*0302\r\n*L\r\n--T\r\nr\r\n@@\r\n", {"begins", "text|T|r"}},
        ReaderCase{"one_character_kind_line", "*0302\r\n*\r\n--T\r\n@@\r\n", {"begins"}},
        ReaderCase{"kind_is_case_sensitive", "*0302\r\n*d\r\n--T\r\n@@\r\n", {"begins"}},
        ReaderCase{"more_text_after_key_kind_and_end",
            "*0302 Lição 3\r\n*Drill\r\n--T\r\nq\r\n@@ fino\r\nafter\r\n", {"begins", "drill|T|q"}},
        ReaderCase{"single_at_sign_lines_are_body_lines", "*0302\r\n*L\r\n--T\r\n@\r\n@ x\r\n@@\r\n",
            {"begins", "text|T|@|@ x"}},
        ReaderCase{"body_lines_are_never_key_lines", "*0302\r\n*L\r\n--T\r\n*0302\r\n*D\r\n@@\r\n",
            {"begins", "text|T|*0302|*D"}},
        ReaderCase{"title_of_no_character", "*0302\r\n*D\r\n\r\nq\r\n@@\r\n", {"begins", "drill||q"}},
        ReaderCase{"title_of_one_character", "*0302\r\n*D\r\n-\r\nq\r\n@@\r\n", {"begins", "drill||q"}},
        ReaderCase{"title_of_two_characters", "*0302\r\n*D\r\n--\r\nq\r\n@@\r\n", {"begins", "drill||q"}},
        ReaderCase{"title_of_three_characters", "*0302\r\n*D\r\nxyZ\r\nq\r\n@@\r\n", {"begins", "drill|Z|q"}},
        ReaderCase{"title_line_is_never_the_end_line", "*0302\r\n*L\r\n@@Titolo\r\nr\r\n@@\r\n",
            {"begins", "text|Titolo|r"}},
        ReaderCase{"title_directly_followed_by_end",
            "*0302\r\n*D\r\n--T\r\n@@\r\n*0302\r\n*L\r\n--U\r\n@@\r\n", {"begins", "drill|T", "text|U"}},
        ReaderCase{"line_feeds_alone_make_one_line", "*0302\n*D\n--T\nq\n@@\n", {"begins"}},
        ReaderCase{"carriage_returns_alone_end_lines", "*0302\r*D\r--T\rq\r@@\r", {"begins", "drill|T|q"}},
        ReaderCase{"byte_26_before_the_record_hides_it",
            std::string("x\r\n\x1A*0302\r\n*D\r\n--T\r\nq\r\n@@\r\n"), {"begins"}},
        ReaderCase{"byte_26_inside_a_block_ends_it",
            std::string("*0302\r\n*L\r\n--T\r\nr1\r\nr2\x1Ar3\r\n@@\r\n"), {"begins", "text|T|r1|r2"}},
        ReaderCase{"two_records_in_file_order",
            "*0302\r\n*L\r\n--First\r\nr\r\n@@\r\nmiddle\r\n*0302\r\n*D\r\n--Second\r\nq\r\na\r\n@@\r\n",
            {"begins", "text|First|r", "drill|Second|q|a"}},
        ReaderCase{"unclosed_block_ends_with_the_file", "*0302\r\n*L\r\n--T\r\nr1\r\nr2",
            {"begins", "text|T|r1|r2"}},
        ReaderCase{
            "unclosed_block_with_a_last_line_end", "*0302\r\n*D\r\n--T\r\nq\r\n", {"begins", "drill|T|q"}},
        ReaderCase{"key_line_then_title_at_the_end", "*0302\r\n*D", {"begins", "drill|"}},
        ReaderCase{"thirty_line_drill_is_delivered_whole",
            "*0302\r\n*D\r\n--Long\r\n" + lines(30, "l") + "@@\r\n",
            {"begins", "drill|Long" + joined(30, "l")}}),
    [](const ::testing::TestParamInfo<ReaderCase> &info) { return std::string(info.param.name); });

// A block's lines, a line end counted between two of them.
std::size_t shownSize(const course::ExerciseBlock &block)
{
    // Without the test for empty, 0 - 1 would wrap round to a huge unsigned number. The lines "q"
    // and "a" measure 1 + 1 + 1 = 3.
    std::size_t size = block.lines.empty() ? 0 : block.lines.size() - 1;
    for (const course::CourseText &line : block.lines)
        size += line.size();
    return size;
}

TEST(ExerciseReaderFile, ABlockIsCutAtTheMostAWindowIsGiven)
{
    // Keeps copies of the blocks, as they are examined after the reading is over.
    struct Blocks : course::ExerciseReceiver {
        std::vector<course::ExerciseBlock> blocks;
        void readingBegins() override { }
        void blockRead(const course::ExerciseBlock &block) override { blocks.push_back(block); }
    };
    const std::size_t most = course::kMaxShownText;
    // Twice the limit, and used as heading and as body line, since each of them is cut.
    const std::string longLine(2 * most, 'r');
    std::string manyLines;
    // Gives 600000 lines of one character, which measure 600000 + 599999 = 1199999. The limit must
    // stay below that for this block to be cut at all.
    for (int i = 0; i < 300000; ++i)
        manyLines += "q\r\na\r\n";

    ScratchDir folder;
    folder.write(course::ExerciseFileName(),
        "*0302\r\n*L\r\n--" + longLine + "\r\n" + longLine + "\r\nmore\r\n@@\r\n" // one long line
            + "*0302\r\n*D\r\n--T\r\n" + manyLines + "@@\r\n" // many short lines
            + "*0302\r\n*L\r\n--U\r\nlast\r\n@@\r\n"); // the scan goes on behind them
    Blocks log;
    course::ReadExerciseBlocks("*0302", log);

    ASSERT_EQ(log.blocks.size(), 3u);
    EXPECT_EQ(log.blocks[0].heading, longLine.substr(0, most));
    // The first line uses up the limit, so "more" is dropped and leaves no empty line behind.
    EXPECT_EQ(log.blocks[0].lines, std::vector<std::string>{longLine.substr(0, most)});
    EXPECT_EQ(log.blocks[1].heading, "T");
    // Full lines of one character measure 2n - 1, an odd number. An even limit is therefore met
    // only with a last line cut to nothing: "q", "a" and "" measure 4.
    EXPECT_EQ(shownSize(log.blocks[1]), most);
    // The rest of a cut block still has to be read up to its "@@", or this record would be missed.
    EXPECT_EQ(log.blocks[2].lines, std::vector<std::string>{"last"});
}

TEST(ExerciseReaderFile, MissingFileRaisesFileNotFoundBeforeAnyReport)
{
    // Nothing is written into the folder, so the file is missing.
    ScratchDir folder;
    ReportLog log;
    try {
        course::ReadExerciseBlocks("*0101", log);
        FAIL() << "no error raised";
    } catch (const course::FileError &error) {
        EXPECT_STREQ(error.what(), "File not found");
    }
    // Not even "begins" may be told: the file has to be opened before the receiver hears anything.
    EXPECT_TRUE(log.reports.empty());
}

TEST(ExerciseReaderFile, ReadsTheFileAfreshEachTime)
{
    ScratchDir folder;
    folder.write(course::ExerciseFileName(), "*0101\r\n*D\r\n--A\r\nq\r\n@@\r\n");
    ReportLog first;
    course::ReadExerciseBlocks("*0101", first);
    // Same folder, same name and same key, with only the title changed from A to B. Text kept from
    // the first reading would show up as "drill|A|q" in the second log.
    folder.write(course::ExerciseFileName(), "*0101\r\n*D\r\n--B\r\nq\r\n@@\r\n");
    ReportLog second;
    course::ReadExerciseBlocks("*0101", second);
    EXPECT_EQ(first.reports, (std::vector<std::string>{"begins", "drill|A|q"}));
    EXPECT_EQ(second.reports, (std::vector<std::string>{"begins", "drill|B|q"}));
}

TEST(ExerciseKey, IsAnAsteriskAndTwoTwoDigitNumbers)
{
    struct Case {
        int lesson, sequence;
        const char *key;
    };
    // The pairs 9/10 and 10/9 would show swapped numbers, and 1/1 and 0/3 the leading zeros.
    // Lesson 0 is written as "00" and not refused.
    for (const Case &c : {Case{1, 1, "*0101"}, Case{12, 10, "*1210"}, Case{0, 3, "*0003"},
             Case{9, 10, "*0910"}, Case{10, 9, "*1009"}})
        EXPECT_EQ(course::MakeExerciseKey(c.lesson, c.sequence), c.key) << c.lesson << "/" << c.sequence;
}

TEST(ExerciseFile, IsNamedEkzercojTxt)
{
    EXPECT_EQ(course::ExerciseFileName(), "ekzercoj.txt");
}

} // namespace
