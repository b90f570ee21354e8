// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The delivered course files are made from UTF-8 sources written with the
// real Esperanto letters.
#include "course/course_text.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace course {

// A source line that cannot be delivered, and the character to blame.
struct SourceFault {
    std::size_t line = 0; // 1-based
    std::size_t column = 0; // 1-based character position
    char32_t character = 0; // no byte for it (0xFFFD: broken UTF-8)
};

// Appends one UTF-8 source to `out` as delivered course text: "Eo" bytes,
// every line ended by CR LF. Source lines end in LF (a CR before it is
// dropped). A line with a character that has no byte is left out and named
// in the result; then the source must not be delivered.
std::vector<SourceFault> encodeCourseSource(std::string_view utf8, std::string &out);

// One column of a UTF-8 data row (a word list's or the glossary's) as course
// text; nothing when it is empty or holds a character with no byte, and then
// `reason` says which, naming the column.
std::optional<CourseText> encodeColumn(std::string_view utf8, const std::string &column, std::string &reason);

} // namespace course
