// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The course file rules written as plainly as they can be, over a whole file
// in memory: what the optimised readers are checked against, by the tests
// and by the fuzz targets. No window code, no file.
#include "course/course_text.h"
#include "course/exercise_file.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace course_model {

using Lines = std::vector<std::string>;

// The lines of a file: a CR ends a line, an LF right after it belongs to the
// line end, the first byte 26 ends the file.
inline Lines lines(std::string_view bytes)
{
    const std::string_view file = bytes.substr(0, bytes.find('\x1A'));
    Lines lines;
    std::size_t start = 0;
    while (start < file.size()) {
        const std::size_t cr = file.find('\r', start);
        if (cr == std::string_view::npos) {
            lines.emplace_back(file.substr(start));
            break;
        }
        lines.emplace_back(file.substr(start, cr - start));
        start = cr + 1;
        if (start < file.size() && file[start] == '\n')
            ++start;
    }
    return lines;
}

// The wrapping sum of the bytes of the lines.
inline std::uint32_t sum(std::string_view bytes)
{
    std::uint32_t total = 0;
    for (const std::string &line : lines(bytes)) {
        for (unsigned char byte : line)
            total += byte;
    }
    return total;
}

// What a window is given of one page: whole lines while they fit, the last
// one cut, a line end between two lines counted as one byte.
class Page {
public:
    // False when the line no longer fits at all.
    bool add(const std::string &line, std::vector<std::string> &to)
    {
        const std::size_t end = started_ ? 1 : 0;
        if (used_ + end > course::kMaxShownText)
            return false;
        started_ = true;
        const std::size_t kept = std::min(line.size(), course::kMaxShownText - used_ - end);
        used_ += end + kept;
        to.push_back(line.substr(0, kept));
        return true;
    }

private:
    std::size_t used_ = 0;
    bool started_ = false;
};

struct LessonPage {
    std::vector<std::string> lines;
    std::string title;
};

inline LessonPage lessonRecord(std::string_view bytes, const std::string &key)
{
    const Lines all = lines(bytes);
    std::size_t i = 0;
    while (i < all.size() && !all[i].starts_with(key))
        ++i;
    LessonPage page;
    Page room;
    for (++i; i < all.size(); ++i) {
        const std::string &line = all[i];
        if (line.starts_with('@'))
            break;
        if (line.starts_with("-x-"))
            page.title = line.substr(3, course::kMaxShownText);
        else if (!line.starts_with('*'))
            room.add(line, page.lines);
    }
    return page;
}

inline std::vector<course::ExerciseBlock> exerciseBlocks(std::string_view bytes, const std::string &key)
{
    const Lines all = lines(bytes);
    const auto lineAt = [&all](std::size_t i) { return i < all.size() ? all[i] : std::string(); };
    std::vector<course::ExerciseBlock> blocks;
    std::size_t i = 0;
    while (i < all.size()) {
        if (!all[i].starts_with(key)) {
            ++i;
            continue;
        }
        const std::string kind = lineAt(i + 1);
        if (!kind.starts_with("*D") && !kind.starts_with("*L")) {
            i += 2;
            continue;
        }
        course::ExerciseBlock block;
        block.kind = kind.starts_with("*D") ? course::BlockKind::Drill : course::BlockKind::ReadingText;
        const std::string title = lineAt(i + 2);
        if (title.size() > 2)
            block.heading = title.substr(2, course::kMaxShownText);
        Page room;
        for (i += 3; i < all.size(); ++i) {
            if (all[i].starts_with("@@")) {
                ++i;
                break;
            }
            room.add(all[i], block.lines);
        }
        blocks.push_back(block);
    }
    return blocks;
}

} // namespace course_model
