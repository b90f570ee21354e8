// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "course/course_text.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace course {

// Reads a course text file line by line:
// - a line ends at CR; an LF right after the CR belongs to the line end, any
//   other LF is an ordinary character;
// - the file ends at its physical end or at its first byte 26;
// - lines have no length limit; a read at the end yields an empty line.
// Only a regular file is read: anything else in its place (a FIFO, a device,
// a folder) is refused before a byte is read, so opening never waits. The
// file is read in blocks; a line is held only as far as a caller keeps it, so
// scans, skips and sums take the same small memory whatever the file holds.
// Opening and reading raise FileError; the file is closed on destruction.
class LineReader {
public:
    // The most bytes peekLine() shows, and the longest key that
    // skipToLineBeginningWith() finds by scanning (longer ones are looked for
    // line by line).
    static constexpr std::size_t kMaxPeek = 16;

    explicit LineReader(const std::string &fileName);
    ~LineReader();
    LineReader(const LineReader &) = delete;
    LineReader &operator=(const LineReader &) = delete;

    // True at the physical end of the file or when the next byte is 26.
    bool atEnd();

    // The next line without its line end; valid until the next call.
    const CourseText &readLine();
    // The same, keeping no more than its first `limit` bytes; the rest of the
    // line is passed over.
    const CourseText &readLine(std::size_t limit);
    // Passes over the next line.
    void skipLine();
    // The first bytes of the next line, no more than `count` (up to
    // kMaxPeek); the line stays unread. Valid until the next call.
    std::string_view peekLine(std::size_t count);

    // Passes over lines until one begins with `key` and passes over that one
    // too; false when the file ends first.
    bool skipToLineBeginningWith(std::string_view key);

    // The file's size when it was opened, read from the open file itself.
    std::uint64_t fileSize() const { return size_; }

    // The wrapping 32-bit sum of the bytes of the lines still to be read,
    // line ends not counted; reads to the end of the file.
    std::uint32_t sumRemainingLines();

private:
    bool readMore();
    void passLine(CourseText *kept, std::size_t limit);
    bool lineStartsAt(std::size_t at) const;

    std::unique_ptr<char[]> storage_;
    char *buffer_; // in storage_, aligned to a cache line
    std::uint64_t size_ = 0;
    int fd_;
    std::size_t pos_; // next byte to read
    std::size_t len_; // end of the bytes in the buffer
    bool physicalEnd_ = false;
    CourseText line_;
};

// The wrapping 32-bit sum of the bytes of every line of the file, line ends
// not counted, up to the end of the file as the line reader sees it.
std::uint32_t courseFileSum(const std::string &fileName);

} // namespace course
