// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/course_lint.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

// A complete minimal course: the information pages, and lessons with a
// menu naming six pages; `extra` is appended to lesson 1's file.
std::vector<lint::SourceFile> lessonCourse(const Lines &extra = {})
{
    std::vector<lint::SourceFile> files;
    lint::SourceFile info{"00.txt", {}};
    for (int p = 0; p <= 6; ++p)
        info.lines.insert(info.lines.end(), {"*I00" + std::to_string(p), "-x-Info", "texto", "@", ""});
    files.push_back(info);
    for (int l = 1; l <= 12; ++l) {
        const std::string ll = (l < 10 ? "0" : "") + std::to_string(l);
        lint::SourceFile lesson{ll + ".txt", {"*" + ll + "00", "-x-Lição"}};
        for (int p = 1; p <= 6; ++p)
            lesson.lines.push_back("Pág. " + std::to_string(p) + "  tema");
        lesson.lines.push_back("@");
        for (int p = 1; p <= 6; ++p)
            lesson.lines.insert(
                lesson.lines.end(), {"*" + ll + "0" + std::to_string(p), "-x-Página", "Ĉu?", "@"});
        if (l == 1)
            lesson.lines.insert(lesson.lines.end(), extra.begin(), extra.end());
        files.push_back(lesson);
    }
    return files;
}

std::vector<lint::SourceFile> exerciseCourse(const Lines &extra = {})
{
    lint::SourceFile file{"ex.txt", {}};
    for (int s = 1; s <= 10; ++s)
        file.lines.insert(file.lines.end(),
            {"*00" + std::string(s < 10 ? "0" : "") + std::to_string(s), "*L", "--Escolha", "x", "@@"});
    for (int l = 1; l <= 12; ++l) {
        const std::string ll = (l < 10 ? "0" : "") + std::to_string(l);
        file.lines.insert(file.lines.end(), {"*" + ll + "01", "*L", "--Leitura", "Teksto.", "@@"});
        for (int s = 2; s <= 6; ++s)
            file.lines.insert(file.lines.end(),
                {"*" + ll + "0" + std::to_string(s), "*D", "--Traduza", "casa", "domo", "@@"});
    }
    file.lines.insert(file.lines.end(), extra.begin(), extra.end());
    return {file};
}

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
        Lines extra;
        std::string rule;
    };
    for (const Case &c : {
             Case{"unclosed record", {"*0110", "-x-T", "texto"}, "end"},
             Case{"duplicate key", {"*0101", "-x-T", "@"}, "key"},
             Case{"bad key", {"*0111", "-x-T", "@"}, "outside"},
             Case{"text outside records", {"solto"}, "outside"},
             Case{"comment-like text line", {"*I010", "-x-T", "*escondido", "@"}, "text"},
             Case{"end line with more text", {"*I010", "-x-T", "@ fim", ""}, "end"},
             Case{"missing title", {"*I010", "texto", "@"}, "title"},
             Case{"line too wide", {"*I010", "-x-T", std::string(65, 'a'), "@"}, "width"},
             Case{"unmappable character", {"*I010", "-x-T", "a → b", "@"}, "character"},
             Case{"page the menu does not name", {"*0107", "-x-T", "@"}, "menu"},
         }) {
        const auto found = rules(lint::lintLessonSources(lessonCourse(c.extra)));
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
             Case{"odd drill", {"*0107", "*D", "--T", "q", "@@"}, "drill"},
             Case{"too long drill",
                 [] {
                     Lines l{"*0107", "*D", "--T"};
                     l.insert(l.end(), 26, "q");
                     l.push_back("@@");
                     return l;
                 }(),
                 "drill"},
             Case{"bad kind", {"*0107", "*X", "--T", "@@"}, "kind"},
             Case{"unclosed block", {"*0107", "*L", "--T", "texto"}, "end"},
             Case{"key out of range", {"*1301", "*L", "--T", "@@"}, "outside"},
             Case{"question too wide", {"*0107", "*D", "--T", std::string(61, 'q'), "a", "@@"}, "width"},
             Case{"heading too wide", {"*0107", "*L", "--" + std::string(41, 'h'), "@@"}, "width"},
         }) {
        const auto found = rules(lint::lintExerciseSources(exerciseCourse(c.extra)));
        EXPECT_NE(std::find(found.begin(), found.end(), c.rule), found.end()) << c.name;
    }
}

TEST(CourseLint, ReportsWhatTheCourseLacks)
{
    auto lessons = lessonCourse();
    lessons.erase(lessons.begin()); // no information pages
    const auto findings = lint::lintLessonSources(lessons);
    ASSERT_EQ(findings.size(), 7u);
    EXPECT_EQ(lint::describe(findings[0]), "course: missing: information page *I000");
}

} // namespace
