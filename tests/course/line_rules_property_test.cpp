// SPDX-License-Identifier: GPL-3.0-or-later
// The line reader, the course sum and the two record readers over generated
// files that cross the reader's block edges, checked against a plain model of
// the rules, and sums that must never change: the start-up check compares
// them with values stored in the program.
#include "course/byte_scan.h"
#include "course/exercise_file.h"
#include "course/lesson_file.h"
#include "course/line_reader.h"
#include "tests/support/course_model.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

constexpr char kCR = '\r';
constexpr char kLF = '\n';
constexpr char kEnd = '\x1A';

Lines modelLines(const std::string &bytes)
{
    return course_model::lines(bytes);
}

std::uint32_t modelSum(const std::string &bytes)
{
    return course_model::sum(bytes);
}

// Bytes that matter to the line rules, often, at any place. The generator's
// raw output is used, so the files are the same with every library.
std::string generatedFile(
    std::uint32_t seed, std::size_t size, std::size_t endAt = std::string::npos, std::uint32_t letters = 26)
{
    std::mt19937 random(seed);
    std::string bytes(size, ' ');
    for (char &byte : bytes) {
        const std::uint32_t r = random();
        switch (r % 16) {
        case 0:
        case 1:
        case 2:
            byte = kCR;
            break;
        case 3:
        case 4:
            byte = kLF;
            break;
        case 5:
            byte = '\xFF';
            break;
        case 6:
            byte = '\xE6';
            break;
        case 7:
            byte = static_cast<char>((r >> 8) & 0xFF);
            if (byte == kEnd)
                byte = 'z';
            break;
        default:
            byte = static_cast<char>('a' + (r >> 8) % letters);
        }
    }
    if (endAt < size)
        bytes[endAt] = kEnd;
    return bytes;
}

// Sizes and places around the reader's 64 KiB blocks.
constexpr std::size_t kBlock = 64 * 1024;

struct GeneratedCase {
    const char *name;
    std::uint32_t seed;
    std::size_t size;
    std::size_t endAt; // a byte 26 there, npos: none
    std::uint32_t sum; // as the start-up check has always computed it
};

// Sums recorded from the reader as it stood before it learnt to scan
// without holding lines; every later reader must give the same.
const std::vector<GeneratedCase> &generatedCases()
{
    static const std::vector<GeneratedCase> cases{
        {"empty", 1, 0, std::string::npos, 0u},
        {"one_block_less_one", 2, kBlock - 1, std::string::npos, 6165707u},
        {"one_block", 3, kBlock, std::string::npos, 6179039u},
        {"one_block_and_one", 4, kBlock + 1, std::string::npos, 6149951u},
        {"two_blocks_and_three", 5, 2 * kBlock + 3, std::string::npos, 12319347u},
        {"end_byte_on_a_block_edge", 6, 2 * kBlock + 100, kBlock, 6179861u},
        {"end_byte_after_a_block_edge", 7, 2 * kBlock + 100, kBlock + 1, 6176082u},
        {"end_byte_first", 8, 1000, 0, 0u},
        {"end_byte_last", 9, 1000, 999, 91337u},
        {"large", 10, 3 * kBlock + 12345, std::string::npos, 19694126u},
    };
    return cases;
}

// Files whose line ends fall on the block edges in every way.
std::vector<std::string> blockEdgeFiles()
{
    std::vector<std::string> files;
    for (std::size_t crAt : {kBlock - 2, kBlock - 1, kBlock, kBlock + 1}) {
        for (const char *after : {"\n", "\r\n", "\r", "x", "\x1A", "\n\n"}) {
            std::string file(crAt, 'a');
            file += kCR;
            file += after;
            files.push_back(file);
            files.push_back(file + "tail\r\n");
        }
    }
    return files;
}

Lines readAll(const std::string &name)
{
    course::LineReader reader(name);
    Lines lines;
    while (!reader.atEnd())
        lines.push_back(reader.readLine());
    return lines;
}

TEST(LineRulesModel, AgreesWithTheSumsTheStartUpCheckHasAlwaysComputed)
{
    for (const GeneratedCase &c : generatedCases())
        EXPECT_EQ(modelSum(generatedFile(c.seed, c.size, c.endAt)), c.sum) << c.name;
}

TEST(CourseFileSum, KeepsItsValueForEveryGeneratedFile)
{
    ScratchDir dir;
    for (const GeneratedCase &c : generatedCases()) {
        dir.write("f.txt", generatedFile(c.seed, c.size, c.endAt));
        EXPECT_EQ(course::courseFileSum("f.txt"), c.sum) << c.name;
    }
}

TEST(CourseFileSum, EqualsTheSumOfTheLinesOnFilesAroundBlockEdges)
{
    ScratchDir dir;
    std::vector<std::string> files = blockEdgeFiles();
    for (std::uint32_t seed = 100; seed < 140; ++seed)
        files.push_back(
            generatedFile(seed, seed * 4099 % (3 * kBlock), seed % 3 ? std::string::npos : seed * 997));
    for (std::size_t i = 0; i < files.size(); ++i) {
        dir.write("f.txt", files[i]);
        EXPECT_EQ(course::courseFileSum("f.txt"), modelSum(files[i])) << "file " << i;
    }
}

// The sum stops at the first byte 26 wherever it falls in the vector the
// scan looks at (16 or 32 bytes, from a cache-line boundary), after a CR or
// not, and wherever the vector starts: the scan and the file both.
TEST(CourseFileSum, StopsAtAByte26AtEveryOffsetOfAVectorBlock)
{
    ScratchDir dir;
    const std::string text = generatedFile(7, 4 * 64);
    for (std::size_t at = 0; at < 3 * 64; ++at) {
        for (const char before : {'a', kCR}) {
            std::string file = text;
            if (at > 0)
                file[at - 1] = before;
            file[at] = kEnd;
            file[at + 1] = kLF; // not the line end's, after the end
            dir.write("f.txt", file);
            EXPECT_EQ(course::courseFileSum("f.txt"), modelSum(file)) << "byte 26 at " << at;
        }
    }
    // Around the edge of the reader's block, and so its second refill.
    for (std::size_t at = kBlock - 70; at < kBlock + 70; ++at) {
        std::string file = generatedFile(8, 2 * kBlock + 100);
        file[at] = kEnd;
        dir.write("f.txt", file);
        EXPECT_EQ(course::courseFileSum("f.txt"), modelSum(file)) << "byte 26 at " << at;
    }

    // The scan itself, started at every alignment.
    alignas(64) char buffer[4 * 64 + 64];
    for (std::size_t start = 0; start < 64; ++start) {
        for (std::size_t at = start; at < start + 2 * 64; ++at) {
            std::memcpy(buffer, text.data(), sizeof buffer > text.size() ? text.size() : sizeof buffer);
            buffer[at] = kEnd;
            bool afterCr = false;
            std::uint32_t sum = 0;
            const char *stop = course::addLineBytes(buffer + start, buffer + sizeof buffer, afterCr, sum);
            ASSERT_EQ(stop, buffer + at) << "from " << start << " with byte 26 at " << at;
            EXPECT_EQ(sum, modelSum(std::string(buffer + start, buffer + at))) << start << " " << at;
        }
    }
}

TEST(LineReader, SplitsLinesAsTheModelOnFilesAroundBlockEdges)
{
    ScratchDir dir;
    std::vector<std::string> files = blockEdgeFiles();
    for (std::uint32_t seed = 200; seed < 230; ++seed)
        files.push_back(generatedFile(seed, seed * 7919 % (3 * kBlock)));
    for (std::size_t i = 0; i < files.size(); ++i) {
        dir.write("f.txt", files[i]);
        EXPECT_EQ(readAll("f.txt"), modelLines(files[i])) << "file " << i;
    }
}

// Keys cut from the file itself, over few letters: most are found, many
// inside lines where they open none. Each search goes on behind the line that
// follows the last one found.
TEST(LineReader, FindsEveryLineThatBeginsWithAKeyAsTheModel)
{
    ScratchDir dir;
    std::mt19937 random(7);
    for (std::uint32_t seed = 300; seed < 330; ++seed) {
        const std::string file
            = generatedFile(seed, seed * 6007 % (3 * kBlock), seed % 4 ? std::string::npos : seed * 331, 3);
        dir.write("f.txt", file);
        const Lines lines = modelLines(file);
        for (int k = 0; k < 12; ++k) {
            const std::size_t length = k == 0 ? 0
                : k == 1                      ? course::LineReader::kMaxPeek + 1
                                              : 1 + random() % 6;
            const std::string key
                = file.empty() ? std::string("a") : file.substr(random() % file.size(), length);
            SCOPED_TRACE("file " + std::to_string(seed) + ", key of " + std::to_string(key.size()));

            course::LineReader reader("f.txt");
            std::size_t next = 0;
            for (;;) {
                std::size_t found = next;
                while (found < lines.size() && !lines[found].starts_with(key))
                    ++found;
                if (found >= lines.size()) {
                    EXPECT_FALSE(reader.skipToLineBeginningWith(key));
                    EXPECT_TRUE(reader.atEnd());
                    break;
                }
                ASSERT_TRUE(reader.skipToLineBeginningWith(key)) << "line " << found;
                EXPECT_EQ(reader.readLine(), found + 1 < lines.size() ? lines[found + 1] : "");
                next = found + 2;
            }
        }
    }
}

TEST(LineReader, KeepsTheLineHeadsAndLimitsThatItIsAsked)
{
    ScratchDir dir;
    for (std::uint32_t seed = 400; seed < 410; ++seed) {
        const std::string file = generatedFile(seed, seed * 5003 % (2 * kBlock));
        dir.write("f.txt", file);
        const Lines lines = modelLines(file);
        course::LineReader reader("f.txt");
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::size_t size = i % 7;
            EXPECT_EQ(reader.peekLine(size), lines[i].substr(0, size)) << i;
            EXPECT_EQ(reader.peekLine(course::LineReader::kMaxPeek),
                lines[i].substr(0, course::LineReader::kMaxPeek))
                << i;
            if (i % 3 == 0)
                reader.skipLine();
            else
                EXPECT_EQ(reader.readLine(i % 5), lines[i].substr(0, i % 5)) << i;
        }
        EXPECT_TRUE(reader.atEnd());
        EXPECT_EQ(reader.peekLine(4), "");
    }
}

// Records of both files over generated text that is mostly their markers,
// with keys that are there and keys that are not; now and then a long line,
// and in some files a byte 26.
std::string generatedRecords(std::mt19937 &random, std::size_t size)
{
    static const std::vector<std::string> pieces{"*0101\r\n", "*0102\r\n", "*D\r\n", "*L\r\n", "@\r\n",
        "@@\r\n", "-x-T\r\n", "-xT\r\n", "*\r\n", "text\r\n", "\r\n", "\r", "\n", "*0101", "@@", "-x-", "*D",
        "T", std::string(70000, 'a')};
    std::string file;
    while (file.size() < size) {
        const std::uint32_t r = random();
        file += pieces[r % 64 == 0 ? pieces.size() - 1 : r % (pieces.size() - 1)];
    }
    if (random() % 4 == 0)
        file[random() % file.size()] = kEnd;
    return file;
}

struct ShownPage : course::TextLines, course::TextField {
    course_model::LessonPage page;
    void clear() override { page = {}; }
    void appendLine(const course::CourseText &line) override { page.lines.push_back(line); }
    void setText(const course::CourseText &text) override { page.title = text; }
};

struct ReportedBlocks : course::ExerciseReceiver {
    std::vector<course::ExerciseBlock> blocks;
    void readingBegins() override { blocks.clear(); }
    void blockRead(const course::ExerciseBlock &block) override { blocks.push_back(block); }
};

TEST(CourseRecords, LessonPagesAndExerciseBlocksAreTheModels)
{
    ScratchDir dir;
    std::mt19937 random(11);
    std::size_t pageLines = 0, blocks = 0; // the files hold what is looked for
    for (int round = 0; round < 60; ++round) {
        const std::string file = generatedRecords(random, round % 10 == 0 ? 300000 : 2000);
        dir.write("f.txt", file);
        for (const std::string key : {"*0101", "*0102", "*0103"}) {
            SCOPED_TRACE("round " + std::to_string(round) + ", key " + key);
            ShownPage shown;
            course::loadLessonRecordFrom("f.txt", shown, shown, key);
            const course_model::LessonPage page = course_model::lessonRecord(file, key);
            EXPECT_EQ(shown.page.lines, page.lines);
            EXPECT_EQ(shown.page.title, page.title);

            ReportedBlocks reported;
            course::readExerciseBlocksFrom("f.txt", key, reported);
            EXPECT_TRUE(reported.blocks == course_model::exerciseBlocks(file, key)) << reported.blocks.size();
            pageLines += shown.page.lines.size();
            blocks += reported.blocks.size();
        }
    }
    EXPECT_GT(pageLines, 100u);
    EXPECT_GT(blocks, 100u);
}

} // namespace
