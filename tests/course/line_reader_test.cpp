// SPDX-License-Identifier: GPL-3.0-or-later
#include "course/file_error.h"
#include "course/line_reader.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/watchdog.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Gives the lines of a file holding these bytes. The ScratchDir comes first because the file is
// written and then opened by the same bare name. The loop has to ask atEnd before each read:
// readLine at the end returns an empty string, so its result alone can't tell an empty line from
// the end.
Lines readAll(const std::string &bytes)
{
    ScratchDir dir;
    dir.write("f.txt", bytes);
    course::LineReader reader("f.txt");
    Lines lines;
    while (!reader.atEnd())
        lines.push_back(reader.readLine());
    return lines;
}

struct LineCase {
    const char *name;
    std::string bytes;
    Lines lines;
};

class LineRules : public ::testing::TestWithParam<LineCase> { };

TEST_P(LineRules, SplitsTheFileAsTheLineRulesSay)
{
    // The whole lists are compared, so a surplus empty line after a final line end fails too.
    EXPECT_EQ(readAll(GetParam().bytes), GetParam().lines);
}

// A CR ends a line and takes one LF behind it along; an LF elsewhere is an ordinary character. So
// "a\r\r\nb" gives "a", then "" from the second CR with its LF, then "b". Byte 26 ends the file,
// and the bytes before it still form a line if there are any. Literals are split after \x1A
// because a following a to f would be read as part of the hex escape, and the explicit lengths
// keep a NUL inside the string.
INSTANTIATE_TEST_SUITE_P(Cases, LineRules,
    ::testing::Values(LineCase{"empty_file", "", {}}, LineCase{"last_line_without_end", "abc", {"abc"}},
        LineCase{"crlf", "abc\r\ndef\r\n", {"abc", "def"}},
        LineCase{"cr_alone", "abc\rdef\r", {"abc", "def"}},
        LineCase{"lf_alone_is_a_character", "abc\ndef\n", {"abc\ndef\n"}},
        LineCase{"lf_before_cr_stays", "a\n\rb", {"a\n", "b"}},
        LineCase{"empty_lines", "\r\n\r\nx\r\n", {"", "", "x"}},
        LineCase{"cr_cr_lf", "a\r\r\nb", {"a", "", "b"}},
        LineCase{"byte_26_ends_the_file",
            std::string("abc\r\n\x1A"
                        "def\r\n",
                10),
            {"abc"}},
        LineCase{"byte_26_inside_a_line",
            std::string("ab\x1A"
                        "cd",
                5),
            {"ab"}},
        LineCase{"byte_26_first",
            std::string("\x1A"
                        "abc",
                4),
            {}},
        LineCase{
            "nul_and_high_bytes", std::string("a\0\xE6\xFF", 4) + "\r\n", {std::string("a\0\xE6\xFF", 4)}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(LineReader, ReadsLinesLongerThanOneBlockAndAcrossBlockEdges)
{
    // A CR LF split over two blocks must still be one line end.
    const std::string longLine(64 * 1024 - 1, 'x');
    // The 65535 x's put the CR in the last byte of the first 64 KiB and the LF in the first byte
    // of the next. A reader that forgot the CR at the refill would begin the second line with that
    // LF and make it 200001 bytes long.
    const Lines lines = readAll(longLine + "\r\n" + std::string(200000, 'y') + "\r\nz");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], longLine);
    EXPECT_EQ(lines[1].size(), 200000u);
    EXPECT_EQ(lines[2], "z");
}

TEST(LineReader, ReadAtTheEndYieldsEmptyLinesWithoutError)
{
    ScratchDir dir;
    dir.write("f.txt", "only\r\n");
    course::LineReader reader("f.txt");
    EXPECT_EQ(reader.readLine(), "only");
    // The closing CR LF ends "only" and opens no further, empty line.
    EXPECT_TRUE(reader.atEnd());
    EXPECT_EQ(reader.readLine(), "");
    EXPECT_EQ(reader.readLine(), "");
    EXPECT_TRUE(reader.atEnd());
}

TEST(LineReader, OpeningErrorsCarryTheReportTexts)
{
    ScratchDir dir;
    // The message is checked as well as the type, which EXPECT_THROW can't do, hence the try
    // block.
    try {
        course::LineReader reader("missing.txt");
        FAIL() << "opened a missing file";
    } catch (const course::FileError &error) {
        EXPECT_STREQ(error.what(), "File not found");
    }
    if (geteuid() != 0) { // root reads any file
        dir.write("locked.txt", "x");
        // Mode 0 denies reading even to the owner, but not to root.
        chmod("locked.txt", 0);
        EXPECT_THROW(course::LineReader("locked.txt"), course::FileError);
    }
    // A folder is no file to read.
    std::filesystem::create_directory(dir.path() / "folder");
    // Linux lets a folder be opened for reading and fails only at the read. Nothing is read here,
    // so the constructor itself has to refuse it.
    try {
        course::LineReader reader("folder");
        FAIL() << "opened a folder";
    } catch (const course::FileError &error) {
        EXPECT_STREQ(error.what(), "File access denied");
    }
}

TEST(LineReader, RefusesAnythingButARegularFileWithoutWaitingOrReading)
{
    ScratchDir dir;
    ASSERT_EQ(mkfifo("fifo", 0600), 0); // no writer: a plain open would wait for one
    std::filesystem::create_symlink("/dev/zero", "zeros"); // would never end
    std::filesystem::create_symlink("/dev/null", "empty");
    // Binding is enough to create the socket's file; nobody has to listen on it.
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The bare name keeps the path well within the small fixed size of sun_path, however long the
    // scratch folder's own path is.
    std::strcpy(address.sun_path, "socket");
    ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);

    // A reader that waits for the FIFO's writer or reads the zeros to their
    // end fails here within seconds.
    const Watchdog watchdog("opening a FIFO, a device or a socket as a course file");
    for (const char *name : {"fifo", "zeros", "empty", "socket"}) {
        try {
            course::LineReader reader(name);
            // Unlike FAIL, this does not leave the test, so the remaining names are still tried.
            ADD_FAILURE() << "opened " << name;
        } catch (const course::FileError &error) {
            EXPECT_STREQ(error.what(), "File access denied") << name;
        }
    }
    close(listener);
    // The readers that a window calls take the same way.
    EXPECT_THROW(course::courseFileSum("fifo"), course::FileError);
}

TEST(LineReader, AReadErrorAfterOpeningCarriesItsText)
{
    // A regular file that fails on reading: the program's own memory from
    // address 0, which is never mapped.
    course::LineReader reader("/proc/self/mem");
    try {
        // The reader has to fetch bytes to answer this, and that first read fails with EIO, which
        // is 5 on Linux.
        reader.atEnd();
        FAIL() << "read unmapped memory";
    } catch (const course::FileError &error) {
        EXPECT_STREQ(error.what(), "I/O error 5");
    }
}

TEST(FileErrorText, MapsSystemErrorsToTheirReportTexts)
{
    struct Case {
        int errnoValue;
        const char *name;
        std::string text;
    };
    // Several system errors share one text. EIO and EBADF show the form with the bare number,
    // which for EBADF is built from the platform's own value.
    for (const Case &c :
        {Case{ENOENT, "ENOENT", "File not found"}, Case{ENOTDIR, "ENOTDIR", "File not found"},
            Case{EACCES, "EACCES", "File access denied"}, Case{EPERM, "EPERM", "File access denied"},
            Case{EISDIR, "EISDIR", "File access denied"}, Case{ENXIO, "ENXIO", "File access denied"},
            Case{EROFS, "EROFS", "File access denied"}, Case{ETXTBSY, "ETXTBSY", "File access denied"},
            Case{ENAMETOOLONG, "ENAMETOOLONG", "Invalid filename"},
            Case{EINVAL, "EINVAL", "Invalid filename"}, Case{EILSEQ, "EILSEQ", "Invalid filename"},
            Case{ELOOP, "ELOOP", "Invalid filename"}, Case{EMFILE, "EMFILE", "Too many open files"},
            Case{ENFILE, "ENFILE", "Too many open files"}, Case{ENOSPC, "ENOSPC", "Disk full"},
            Case{EDQUOT, "EDQUOT", "Disk full"}, Case{EIO, "EIO", "I/O error 5"},
            Case{EBADF, "EBADF", "I/O error " + std::to_string(EBADF)}})
        EXPECT_EQ(course::fileErrorText(c.errnoValue), c.text) << c.name;
}

struct SumCase {
    const char *name;
    std::string bytes;
    std::uint32_t sum;
};

class CourseFileSum : public ::testing::TestWithParam<SumCase> { };

// Only the CR and the LF belonging to a line end are left out: "abc" is 97 + 98 + 99 = 294 with or
// without CR LF, while a lone LF adds its 10 and gives 304.
TEST_P(CourseFileSum, AddsTheBytesOfTheLinesWithoutLineEnds)
{
    ScratchDir dir;
    dir.write("f.txt", GetParam().bytes);
    EXPECT_EQ(course::courseFileSum("f.txt"), GetParam().sum);
}

// Bytes count as unsigned, so \xE7 adds 231 and not -25. The last case is the shortest run of 255s
// that overflows: 16843010 * 255 is 4294967550, which leaves 254 in 32 bits. The u suffixes make
// the expected value wrap in the same way.
INSTANTIATE_TEST_SUITE_P(Cases, CourseFileSum,
    ::testing::Values(SumCase{"empty", "", 0}, SumCase{"abc", "abc", 294},
        SumCase{"abc_crlf", "abc\r\n", 294}, SumCase{"abc_lf_is_counted", "abc\n", 304},
        SumCase{"two_lines", "abc\r\nabc", 588}, SumCase{"empty_line_between", "abc\r\n\r\nabc\r\n", 588},
        SumCase{"stops_at_byte_26",
            std::string("abc\r\n\x1A"
                        "zzz",
                9),
            294},
        SumCase{"high_bytes_unsigned", "\xE7", 231},
        SumCase{"wraps_at_32_bits", std::string(16843010, '\xFF'), 16843010u * 255u}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
