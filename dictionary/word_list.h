// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The built-in Esperanto-Portuguese word list. Its data is UTF-8 text with
// real Esperanto letters, one row a line, "headword<TAB>meaning"; every
// space belongs to the entry. Rows come out as course text, in the order
// stored. Free of window code.
#include "course/course_text.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace dictionary {

struct WordRow {
    course::CourseText headword;
    course::CourseText meaning;
};

// A line that could not be read as a row, and why.
struct WordListFault {
    std::size_t line = 0; // 1-based
    std::string reason;
};

struct WordList {
    std::vector<WordRow> rows;
    std::vector<WordListFault> faults; // lines left out of `rows`
};

// Lines end in a line feed (the last one may lack it). A line without
// exactly one tab, with an empty column, or with a character that course
// text cannot hold is left out and named in `faults`; the data is faulty
// then, but the other rows stay usable.
WordList parseWordList(std::string_view utf8);

} // namespace dictionary
