// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Checks the UTF-8 course sources before they are encoded: record structure,
// keys, the pages and sequences the course must have, widths, characters.
#include <string>
#include <vector>

namespace lint {

struct SourceFile {
    std::string name;
    std::vector<std::string> lines; // UTF-8, without line ends
};

struct Finding {
    std::string file;
    std::size_t line = 0; // 0: the finding is about the whole course
    std::string rule;
    std::string message;
};

// Widths in characters that the windows show without wrapping or cutting.
inline constexpr std::size_t kLessonLineWidth = 64;
inline constexpr std::size_t kLessonTitleWidth = 60;
inline constexpr std::size_t kDrillLineWidth = 60;
inline constexpr std::size_t kHeadingWidth = 40;
inline constexpr std::size_t kReadingLineWidth = 300;
inline constexpr int kLessons = 12;
// Every lesson offers ten pages and ten sequences, and the information window
// ten pages behind its start page: the menus offer each number, and a number
// without a record would show the learner an empty page or a stray question.
inline constexpr int kLessonPages = 10;
inline constexpr int kLessonSequences = 10;
inline constexpr int kInformationPages = 10;

std::vector<Finding> lintLessonSources(const std::vector<SourceFile> &files);
std::vector<Finding> lintExerciseSources(const std::vector<SourceFile> &files);

// Throws tools::UnreadableFile naming a path that cannot be read.
SourceFile readSource(const std::string &path);
std::string describe(const Finding &finding);

} // namespace lint
