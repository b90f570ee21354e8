// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The course glossary: a Portuguese meaning for every word the course uses
// that the dictionary lacks, and the lesson that first teaches it; and the
// names of people and places, with what they are. Its sources are UTF-8
// text, one row a line, "word<TAB>meaning<TAB>lesson"; a line that begins
// with "#" is a comment and an empty line is nothing. Rows come out as
// course text. Free of window code.
#include "course/course_text.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace esperanto {

struct GlossaryRow {
    course::CourseText word; // a name keeps its capital
    course::CourseText meaning;
    int lesson = 0; // 0 to 12
};

struct GlossaryFault {
    std::size_t line = 0; // 1-based
    std::string reason;
};

struct Glossary {
    std::vector<GlossaryRow> rows;
    std::vector<GlossaryFault> faults; // lines left out of `rows`
};

// The last lesson of the course.
inline constexpr int kLastLesson = 12;

// Reads a glossary source. A line that is no row (not three columns, an
// empty column, a word that is not one word of letters, a lesson that is
// not 0 to 12, a character course text cannot hold, or a word given twice)
// is left out and named in `faults`.
Glossary parseGlossary(std::string_view utf8);

} // namespace esperanto
