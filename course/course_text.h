// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Course text is single bytes of code page 1252 with the Esperanto letters at
// the positions the "Eo" fonts draw them. It is compared byte by byte.
#include <cstddef>
#include <string>
#include <string_view>

namespace course {

using CourseText = std::string;

// The most text of one page (its lines, a line end between two of them
// counted as one byte) or of one line that a reader hands to a window. No
// real page comes near it; it keeps any file from holding a window up for
// more than a moment.
inline constexpr std::size_t kMaxShownText = 1024 * 1024;

// What a reader may still hand to a window of one page.
class PageRoom {
public:
    // Whether another line fits: past the first, each needs a line end.
    bool fitsLine() const { return first_ || left_ > 0; }
    // The most bytes of the next line that fit; only when fitsLine().
    std::size_t lineLimit() const { return first_ ? left_ : left_ - 1; }
    // The next line, of `size` bytes, went to the page.
    void take(std::size_t size)
    {
        left_ -= size + (first_ ? 0 : 1);
        first_ = false;
    }

private:
    std::size_t left_ = kMaxShownText;
    bool first_ = true;
};

// True when `line` begins with `prefix` (exact bytes, case-sensitive).
inline bool beginsWith(std::string_view line, std::string_view prefix)
{
    return line.size() >= prefix.size() && line.compare(0, prefix.size(), prefix) == 0;
}

// A number as two decimal digits, "0" in front below 10 (0..99).
CourseText twoDigits(int number);

} // namespace course
