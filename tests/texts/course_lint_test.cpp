// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/course_lint.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Lines = std::vector<std::string>;

// Feeds the checker small courses built in memory and compares the findings it returns. Two
// builders make a complete lesson course and a complete exercise course out of minimal records,
// and a Changes value puts in a single deviation: a replaced last record of lesson 1, a shorter
// menu or a record left out. The tests first establish that the unchanged courses give no
// findings, on which the others rest, since a finding can then be put down to the deviation. Keys
// join a star, two digits of the lesson and two of the page or sequence, so numbers below ten need
// their leading zero.
std::string twoDigits(int n)
{
    return (n < 10 ? "0" : "") + std::to_string(n);
}

// The smallest lesson record the checker accepts: key, title line, one line of text, end mark. The
// letters outside ASCII also show that accented course text passes.
Lines page(const std::string &key)
{
    return {key, "-x-Página", "Ĉu?", "@"};
}

// The smallest drill: the lines after the heading count in pairs, here the question "casa" and its
// answer "domo", and the block ends with two at signs.
Lines drill(const std::string &key)
{
    return {key, "*D", "--Traduza", "casa", "domo", "@@"};
}

// What a fixture course leaves out or adds.
struct Changes {
    Lines lastOfLessonOne; // stands in place of lesson 1's page or sequence 10
    int menuNames = 10; // pages lesson 1's menu names
    std::string left = ""; // the key of a record left out
};

// A complete minimal course: the information pages, and lessons with a menu
// naming ten pages; lesson 1's page 10 is `lastOfLessonOne` when given.
std::vector<lint::SourceFile> lessonCourse(const Changes &changes = {})
{
    std::vector<lint::SourceFile> files;
    lint::SourceFile info{"00.txt", {}};
    // Eleven pages, numbered from zero: *I000 to *I010.
    for (int p = 0; p <= 10; ++p) {
        const std::string key = "*I0" + twoDigits(p);
        if (key != changes.left)
            info.lines.insert(info.lines.end(), {key, "-x-Info", "texto", "@", ""});
    }
    files.push_back(info);
    for (int l = 1; l <= 12; ++l) {
        const std::string ll = twoDigits(l);
        lint::SourceFile lesson{ll + ".txt", {"*" + ll + "00", "-x-Lição"}};
        // The menu is written independently of the records below, so a left-out page is still
        // named by it, and a shortened menu still has all ten records after it.
        for (int p = 1; p <= (l == 1 ? changes.menuNames : 10); ++p)
            lesson.lines.push_back("Pág. " + std::to_string(p) + "  tema");
        lesson.lines.push_back("@");
        for (int p = 1; p <= 10; ++p) {
            const std::string key = "*" + ll + twoDigits(p);
            // The replacement goes at the end of the first lesson's file, where a record without
            // an end mark has no later record of that file to swallow.
            const Lines record
                = l == 1 && p == 10 && !changes.lastOfLessonOne.empty() ? changes.lastOfLessonOne : page(key);
            if (key != changes.left)
                lesson.lines.insert(lesson.lines.end(), record.begin(), record.end());
        }
        files.push_back(lesson);
    }
    return files;
}

// The exercises of such a course: ten sequences before the lessons and ten
// in each lesson, the first a reading text; lesson 1's sequence 10 (or
// `lastOfLessonOne`) ends the file.
std::vector<lint::SourceFile> exerciseCourse(const Changes &changes = {})
{
    lint::SourceFile file{"ex.txt", {}};
    const auto add = [&](const std::string &key, const Lines &record) {
        // The key is compared apart from the record, so leaving one out drops its whole block.
        if (key != changes.left)
            file.lines.insert(file.lines.end(), record.begin(), record.end());
    };
    // These are inserted directly and not through add(), so `left` has no effect on the sequences
    // *0001 to *0010.
    for (int s = 1; s <= 10; ++s)
        file.lines.insert(file.lines.end(), {"*00" + twoDigits(s), "*L", "--Escolha", "x", "@@"});
    for (int l = 1; l <= 12; ++l) {
        const std::string ll = twoDigits(l);
        add("*" + ll + "01", {"*" + ll + "01", "*L", "--Leitura", "Teksto.", "@@"});
        // Lesson 1 stops at nine because its tenth sequence is added after the loop, as the last
        // block of the file.
        for (int s = 2; s <= (l == 1 ? 9 : 10); ++s)
            add("*" + ll + twoDigits(s), drill("*" + ll + twoDigits(s)));
    }
    add("*0110", changes.lastOfLessonOne.empty() ? drill("*0110") : changes.lastOfLessonOne);
    return {file};
}

// Reduces findings to their rule names in the order reported, duplicates included, so a test can
// search for a rule without depending on the message.
std::vector<std::string> rules(const std::vector<lint::Finding> &findings)
{
    std::vector<std::string> out;
    for (const auto &f : findings)
        out.push_back(f.rule);
    return out;
}

TEST(CourseLint, AcceptsAWellFormedCourse)
{
    EXPECT_TRUE(lint::lintLessonSources(lessonCourse()).empty());
    EXPECT_TRUE(lint::lintExerciseSources(exerciseCourse()).empty());
}

TEST(CourseLint, NamesTheRuleEachLessonFaultBreaks)
{
    struct Case {
        const char *name;
        // Takes the place of page *0110, so each case but the one with the bad key starts with
        // that key again. The duplicate case adds a second *0101 to the one the course already
        // has, and *0111 would be an eleventh page.
        Lines extra;
        std::string rule;
    };
    for (const Case &c : {
             Case{"unclosed record", {"*0110", "-x-T", "texto"}, "end"},
             Case{"duplicate key", {"*0110", "-x-T", "@", "*0101", "-x-T", "@"}, "key"},
             Case{"bad key", {"*0111", "-x-T", "@"}, "outside"},
             Case{"text outside records", {"*0110", "-x-T", "@", "solto"}, "outside"},
             Case{"comment-like text line", {"*0110", "-x-T", "*escondido", "@"}, "text"},
             Case{"end line with more text", {"*0110", "-x-T", "@ fim", ""}, "end"},
             Case{"missing title", {"*0110", "texto", "@"}, "title"},
             Case{"line too wide", {"*0110", "-x-T", std::string(65, 'a'), "@"}, "width"},
             Case{"unmappable character", {"*0110", "-x-T", "a → b", "@"}, "character"},
         }) {
        const auto found = rules(lint::lintLessonSources(lessonCourse({c.extra})));
        // Asks that the expected rule be among the findings, not that it be alone: one fault may
        // break several rules, as a bad key also leaves page 10 without its record.
        EXPECT_NE(std::find(found.begin(), found.end(), c.rule), found.end()) << c.name;
    }
}

TEST(CourseLint, NamesTheRuleEachExerciseFaultBreaks)
{
    struct Case {
        const char *name;
        Lines extra;
        std::string rule;
    };
    for (const Case &c : {
             Case{"odd drill", {"*0110", "*D", "--T", "q", "@@"}, "drill"},
             Case{"too long drill",
                 [] {
                     Lines l{"*0110", "*D", "--T"};
                     // Twenty-six lines are thirteen whole pairs, so it is the length that breaks
                     // the rule and not a question without an answer.
                     l.insert(l.end(), 26, "q");
                     l.push_back("@@");
                     return l;
                 }(),
                 "drill"},
             Case{"bad kind", {"*0110", "*X", "--T", "@@"}, "kind"},
             Case{"unclosed block", {"*0110", "*L", "--T", "texto"}, "end"},
             Case{"key out of range", {"*0110", "*L", "--T", "@@", "*1301", "*L", "--T", "@@"}, "outside"},
             Case{"question too wide", {"*0110", "*D", "--T", std::string(61, 'q'), "a", "@@"}, "width"},
             Case{"heading too wide", {"*0110", "*L", "--" + std::string(41, 'h'), "@@"}, "width"},
         }) {
        const auto found = rules(lint::lintExerciseSources(exerciseCourse({c.extra})));
        EXPECT_NE(std::find(found.begin(), found.end(), c.rule), found.end()) << c.name;
    }
}

TEST(CourseLint, ReportsWhatTheCourseLacks)
{
    auto lessons = lessonCourse();
    lessons.erase(lessons.begin()); // no information pages
    const auto findings = lint::lintLessonSources(lessons);
    // One finding for each of the pages 0 to 10. The count must hold before the first and last are
    // read by index, so a failure stops the test here.
    ASSERT_EQ(findings.size(), 11u);
    EXPECT_EQ(lint::describe(findings[0]), "course: missing: information page *I000");
    EXPECT_EQ(lint::describe(findings[10]), "course: missing: information page *I010");
}

// Each slot a menu offers has a record: a lesson of nine pages, a lesson of
// nine sequences or a missing information page is named.
TEST(CourseLint, ReportsEachEmptySlotOfTheMenus)
{
    struct Case {
        std::string left;
        bool exercises;
        std::string finding;
    };
    for (const Case &c : {
             Case{"*0110", false, "course: missing: lesson page *0110"},
             Case{"*0709", false, "course: missing: lesson page *0709"},
             Case{"*I007", false, "course: missing: information page *I007"},
             Case{"*0410", true, "course: missing: sequence *0410"},
             Case{"*1205", true, "course: missing: sequence *1205"},
         }) {
        Changes changes;
        changes.left = c.left;
        // The same left-out key serves both builders; the flag tells which course it belongs to
        // and which check reads it.
        const auto findings = c.exercises ? lint::lintExerciseSources(exerciseCourse(changes))
                                          : lint::lintLessonSources(lessonCourse(changes));
        std::vector<std::string> described;
        for (const auto &f : findings)
            described.push_back(lint::describe(f));
        EXPECT_NE(std::find(described.begin(), described.end(), c.finding), described.end()) << c.left;
        // Nothing else is wrong but the menu naming the page that is gone.
        for (const auto &f : findings)
            EXPECT_TRUE(f.rule == "missing" || f.rule == "menu") << lint::describe(f);
    }
}

TEST(CourseLint, TheMenuNamesEveryPageOfItsLesson)
{
    Changes changes;
    // The record of page 10 stays in the course, so the menu's gap is the single finding.
    changes.menuNames = 9;
    const auto findings = lint::lintLessonSources(lessonCourse(changes));
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].rule, "menu");
    EXPECT_EQ(findings[0].message, "the menu does not name page 10");
}

// Every lesson needs its reading text, the last as much as the first: the
// reading text of one lesson turned into a drill fails the course, naming
// that lesson.
TEST(CourseLint, FailsACourseWhereAnyLessonLacksItsReadingText)
{
    for (int lesson = 1; lesson <= 12; ++lesson) {
        SCOPED_TRACE(lesson);
        auto files = exerciseCourse();
        const std::string key = std::string("*") + (lesson < 10 ? "0" : "") + std::to_string(lesson) + "01";
        Lines &lines = files[0].lines;
        const auto opening = std::find(lines.begin(), lines.end(), key);
        ASSERT_NE(opening, lines.end());
        // Confirms the record's layout before the fixed offsets below change it: key, kind,
        // heading, text, end mark.
        ASSERT_EQ(*(opening + 1), "*L");
        *(opening + 1) = "*D";
        *(opening + 4) = "tekston";
        // The old end mark at offset 4 has become the answer "tekston" to the question "Teksto.",
        // so a new one must close the block. What results is a well-formed drill, leaving the lack
        // of a reading text as the one finding. The insertion may move the lines, so `opening`
        // must not be used after it.
        lines.insert(opening + 5, "@@");
        const auto findings = lint::lintExerciseSources(files);
        ASSERT_EQ(findings.size(), 1u);
        EXPECT_EQ(lint::describe(findings[0]),
            "course: missing: a reading text for lesson " + std::to_string(lesson));
    }
}

} // namespace
