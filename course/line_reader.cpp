// SPDX-License-Identifier: GPL-3.0-or-later
#include "course/line_reader.h"

#include "course/byte_scan.h"
#include "course/file_error.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace course {

namespace {
constexpr std::size_t kBlockSize = 64 * 1024;
// Bytes kept in front of the unread ones when the buffer is refilled: the
// test whether a line starts at a byte looks at the two before it.
constexpr std::size_t kLookBack = 2;
// Room in front of every block for the bytes kept; blocks are read to a
// cache-line boundary, as a plain read of the file would be.
constexpr std::size_t kFront = 64;
static_assert(kFront >= kLookBack + LineReader::kMaxPeek);
constexpr std::size_t kCapacity = kFront + kBlockSize;
constexpr char kCR = '\r';
constexpr char kLF = '\n';
constexpr char kEndOfFile = '\x1A';

// Opens the file without waiting (a FIFO with no writer would block a plain
// open) and refuses anything but a regular file, whose reads the no-wait
// flag leaves as they are.
int openRegularFile(const std::string &fileName, std::uint64_t &size)
{
    int fd;
    do {
        fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        throw FileError::fromErrno(errno);

    struct stat status { };
    int refusal = 0;
    if (::fstat(fd, &status) != 0)
        refusal = errno;
    else if (S_ISDIR(status.st_mode))
        refusal = EISDIR;
    else if (!S_ISREG(status.st_mode))
        refusal = EACCES;
    if (refusal != 0) {
        ::close(fd);
        throw FileError::fromErrno(refusal);
    }
    size = static_cast<std::uint64_t>(status.st_size);
    return fd;
}

bool holdsLineBreak(std::string_view text)
{
    return text.find_first_of(std::string_view("\r\x1A", 2)) != std::string_view::npos;
}
} // namespace

LineReader::LineReader(const std::string &fileName)
    : storage_(std::make_unique_for_overwrite<char[]>(kCapacity + kFront))
    , buffer_(storage_.get() + (kFront - reinterpret_cast<std::uintptr_t>(storage_.get()) % kFront))
    , fd_(openRegularFile(fileName, size_))
    , pos_(kFront)
    , len_(kFront)
{
    // Before the file's first byte: bytes that are no line end.
    std::memset(buffer_, 0, kFront);
}

LineReader::~LineReader()
{
    ::close(fd_);
}

// Reads the next block behind the bytes not yet read, which move to the
// front room together with the two before them. Only called with few bytes
// unread.
bool LineReader::readMore()
{
    if (physicalEnd_)
        return false;
    const std::size_t keepFrom = pos_ - std::min(pos_, kLookBack);
    const std::size_t kept = len_ - keepFrom;
    std::memmove(buffer_ + kFront - kept, buffer_ + keepFrom, kept);
    pos_ = kFront - (len_ - pos_);
    len_ = kFront;
    ssize_t n;
    do {
        n = ::read(fd_, buffer_ + kFront, kBlockSize);
    } while (n < 0 && errno == EINTR);
    if (n < 0)
        throw FileError::fromErrno(errno);
    if (n == 0) {
        physicalEnd_ = true;
        return false;
    }
    len_ += static_cast<std::size_t>(n);
    return true;
}

bool LineReader::atEnd()
{
    if (pos_ == len_ && !readMore())
        return true;
    return buffer_[pos_] == kEndOfFile;
}

void LineReader::passLine(CourseText *kept, std::size_t limit)
{
    for (;;) {
        if (pos_ == len_ && !readMore())
            return;
        const char *begin = buffer_ + pos_;
        const char *end = buffer_ + len_;
        const char *hit = findEither(begin, end, kCR, kEndOfFile);
        if (kept && kept->size() < limit)
            kept->append(begin, std::min(static_cast<std::size_t>(hit - begin), limit - kept->size()));
        pos_ = static_cast<std::size_t>(hit - buffer_);
        if (hit == end)
            continue;
        if (*hit == kEndOfFile)
            return; // stays in place: the file ends here for good
        ++pos_; // the CR
        if (pos_ == len_ && !readMore())
            return;
        if (buffer_[pos_] == kLF)
            ++pos_;
        return;
    }
}

const CourseText &LineReader::readLine()
{
    return readLine(std::numeric_limits<std::size_t>::max());
}

const CourseText &LineReader::readLine(std::size_t limit)
{
    line_.clear();
    passLine(&line_, limit);
    return line_;
}

void LineReader::skipLine()
{
    passLine(nullptr, 0);
}

std::string_view LineReader::peekLine(std::size_t count)
{
    count = std::min(count, kMaxPeek);
    while (len_ - pos_ < count && readMore()) { }
    const char *begin = buffer_ + pos_;
    const char *end = begin + std::min(count, len_ - pos_);
    return {begin, findEither(begin, end, kCR, kEndOfFile)};
}

// Whether a line starts at `at`, a byte in the buffer behind the reader's
// position: right after a CR unless it is the LF of that CR, or right after
// a CR LF. The two bytes before `at` are always in the buffer.
bool LineReader::lineStartsAt(std::size_t at) const
{
    const char before = buffer_[at - 1];
    if (before == kCR)
        return buffer_[at] != kLF;
    return before == kLF && buffer_[at - 2] == kCR;
}

bool LineReader::skipToLineBeginningWith(std::string_view key)
{
    if (key.size() > kMaxPeek || holdsLineBreak(key)) {
        // No line holds a CR or a byte 26: such a key is never found.
        while (!atEnd()) {
            if (beginsWith(readLine(key.size()), key))
                return true;
        }
        return false;
    }

    // Instead of going from line end to line end, look for the key's first
    // byte and test only the lines that begin with it; one found inside a
    // line sends the search to that line's end. The reader stands at the
    // start of a line on entry.
    bool atLineStart = true;
    for (;;) {
        if (atLineStart) {
            if (atEnd())
                return false;
            if (peekLine(key.size()) == key) {
                skipLine();
                return true;
            }
        }
        const std::size_t from = pos_ + (atLineStart ? 1 : 0);
        const char *end = buffer_ + len_;
        const char *hit = findEither(buffer_ + from, end, key.front(), kEndOfFile);
        if (hit == end) {
            pos_ = len_;
            if (!readMore())
                return false;
            atLineStart = false;
            continue;
        }
        const auto at = static_cast<std::size_t>(hit - buffer_);
        if (*hit == kEndOfFile) {
            pos_ = at;
            return false;
        }
        if (lineStartsAt(at)) {
            pos_ = at;
            atLineStart = true;
            continue;
        }
        // The LF of a line end: the next line starts behind it. Any other
        // byte stands inside a line, and no line starts before its end.
        pos_ = at + 1;
        if (!(*hit == kLF && buffer_[at - 1] == kCR))
            skipLine();
        atLineStart = true;
    }
}

std::uint32_t LineReader::sumRemainingLines()
{
    std::uint32_t sum = 0;
    bool afterCr = false; // the reader stands at the start of a line
    while (pos_ < len_ || readMore()) {
        const char *end = buffer_ + len_;
        const char *stop = addLineBytes(buffer_ + pos_, end, afterCr, sum);
        pos_ = static_cast<std::size_t>(stop - buffer_);
        if (stop != end)
            break; // the byte 26 that ends the file
    }
    return sum;
}

std::uint32_t courseFileSum(const std::string &fileName)
{
    LineReader reader(fileName);
    return reader.sumRemainingLines();
}

} // namespace course
