// SPDX-License-Identifier: GPL-3.0-or-later
#include "course/file_error.h"
#include "course/lesson_file.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Record what a lookup does to its two displays.
struct RecordingLines : course::TextLines {
    std::vector<std::string> lines{"stale"};
    int clears = 0;
    void clear() override { lines.clear(), ++clears; }
    void appendLine(const course::CourseText &line) override { lines.push_back(line); }
};

struct RecordingTitle : course::TextField {
    std::string title = "stale";
    int clears = 0;
    void clear() override { title.clear(), ++clears; }
    void setText(const course::CourseText &text) override { title = text; }
};

struct Shown {
    std::vector<std::string> lines;
    std::string title;
};

Shown lookUp(const std::string &file, const std::string &key)
{
    ScratchDir dir;
    dir.write(course::LessonFileName(), file);
    RecordingLines text;
    RecordingTitle title;
    course::LoadLessonRecord(text, title, key);
    EXPECT_EQ(text.clears, 1);
    EXPECT_EQ(title.clears, 1);
    return {text.lines, title.title};
}

struct LookupCase {
    const char *name;
    std::string file;
    std::string key;
    std::vector<std::string> lines;
    std::string title;
};

class LessonLookup : public ::testing::TestWithParam<LookupCase> { };

TEST_P(LessonLookup, ShowsTheFirstRecordOfTheKey)
{
    const Shown shown = lookUp(GetParam().file, GetParam().key);
    EXPECT_EQ(shown.lines, GetParam().lines);
    EXPECT_EQ(shown.title, GetParam().title);
}

INSTANTIATE_TEST_SUITE_P(Cases, LessonLookup,
    ::testing::Values(LookupCase{"plain_record", "*0101\r\n-x-Saluton\r\nuno\r\n\r\ndu\r\n@\r\n", "*0101",
                          {"uno", "", "du"}, "Saluton"},
        LookupCase{"absent_key", "*0101\r\n-x-T\r\nx\r\n@\r\n", "*0102", {}, ""},
        LookupCase{"first_of_two_records", "*0101\r\nfirst\r\n@\r\n*0101\r\nsecond\r\n@\r\n", "*0101",
            {"first"}, ""},
        LookupCase{"end_right_after_key", "*0101\r\n@\r\n", "*0101", {}, ""},
        LookupCase{"second_title_stands", "*0101\r\n-x-A\r\nx\r\n-x-B\r\n@\r\n", "*0101", {"x"}, "B"},
        LookupCase{"bare_title_marker", "*0101\r\n-x-\r\n@\r\n", "*0101", {}, ""},
        LookupCase{"dash_x_without_dash_is_text", "*0101\r\n-xy\r\n@\r\n", "*0101", {"-xy"}, ""},
        LookupCase{"blank_before_asterisk_is_text", "*0101\r\n *a\r\n@\r\n", "*0101", {" *a"}, ""},
        LookupCase{"comment_skipped_even_if_a_key", "*0101\r\n*0102\r\nx\r\n@ rest\r\n", "*0101", {"x"}, ""},
        LookupCase{"key_line_with_more_text", "*0101 Lição 1\r\nx\r\n@\r\n", "*0101", {"x"}, ""},
        LookupCase{"four_characters_never_open", "*010\r\nx\r\n@\r\n", "*0101", {}, ""},
        LookupCase{"search_stops_at_comment_in_earlier_record",
            "*0101\r\n*0102 comment\r\na\r\n@\r\n*0102\r\nb\r\n@\r\n", "*0102", {"a"}, ""},
        LookupCase{"cr_alone_reads_like_crlf", "*0101\rx\r@\r", "*0101", {"x"}, ""},
        LookupCase{"lf_alone_is_one_line", "*0101\nx\n@\n", "*0101", {}, ""},
        LookupCase{
            "byte_26_hides_later_records", std::string("x\r\n\x1A*0101\r\ny\r\n@\r\n"), "*0101", {}, ""},
        LookupCase{"case_differs", "*i000\r\nx\r\n@\r\n", "*I000", {}, ""},
        // The file ends inside the record: the lookup stops there with what it showed.
        LookupCase{"unclosed_record", "*0101\r\n-x-T\r\na\r\nb", "*0101", {"a", "b"}, "T"},
        LookupCase{"key_is_last_line", "*0101", "*0101", {}, ""}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(LessonLookup, MissingFileRaisesFileNotFoundAfterClearingTheDisplays)
{
    ScratchDir dir;
    RecordingLines text;
    RecordingTitle title;
    try {
        course::LoadLessonRecord(text, title, "*I000");
        FAIL() << "no error for a missing file";
    } catch (const course::FileError &error) {
        EXPECT_STREQ(error.what(), "File not found");
    }
    EXPECT_TRUE(text.lines.empty());
    EXPECT_TRUE(title.title.empty());
}

// What a page shows: its lines and one line end between two of them.
std::size_t shownSize(const std::vector<std::string> &lines)
{
    std::size_t size = lines.empty() ? 0 : lines.size() - 1;
    for (const std::string &line : lines)
        size += line.size();
    return size;
}

TEST(LessonLookup, APageIsCutAtTheMostAWindowIsGiven)
{
    const std::size_t most = course::kMaxShownText;
    const std::string longLine(3 * most, 'a');
    const std::string longTitle(2 * most, 'T');

    // One line longer than the most: its first part, nothing behind it on
    // the page; a title line and the end line still count.
    Shown shown
        = lookUp("*0101\r\n" + longLine + "\r\nnext\r\n-x-" + longTitle + "\r\n@\r\nafter\r\n", "*0101");
    ASSERT_EQ(shown.lines.size(), 1u);
    EXPECT_EQ(shown.lines[0], longLine.substr(0, most));
    EXPECT_EQ(shown.title, longTitle.substr(0, most));

    // Many short lines: the page fills up to the most, the last line cut.
    std::string record = "*0101\r\n";
    for (int i = 0; i < 300000; ++i)
        record += "abcd\r\n";
    shown = lookUp(record + "-x-T\r\n@\r\n", "*0101");
    EXPECT_EQ(shownSize(shown.lines), most);
    EXPECT_EQ(shown.lines.front(), "abcd");
    EXPECT_TRUE(std::string("abcd").starts_with(shown.lines.back()));
    EXPECT_EQ(shown.title, "T");
}

TEST(LessonFileName, IsPutTogetherAtRunTime)
{
    EXPECT_EQ(course::LessonFileName(), "leciono.txt");
}

} // namespace
