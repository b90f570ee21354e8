#pragma once
// Course text is single bytes of code page 1252 with the Esperanto letters at
// the positions the "Eo" fonts draw them. It is compared byte by byte.
#include <string>
#include <string_view>

namespace course {

using CourseText = std::string;

// True when `line` begins with `prefix` (exact bytes, case-sensitive).
inline bool beginsWith(std::string_view line, std::string_view prefix)
{
    return line.size() >= prefix.size() && line.compare(0, prefix.size(), prefix) == 0;
}

// A number as two decimal digits, "0" in front below 10 (0..99).
CourseText twoDigits(int number);

} // namespace course
