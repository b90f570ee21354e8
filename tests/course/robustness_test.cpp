// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes at all: the readers end, and never deliver more than the file
// holds. Random files over the bytes that matter to the formats.
#include "course/exercise_file.h"
#include "course/lesson_file.h"
#include "course/line_reader.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>
#include <random>

namespace {

// One object serves as both the page and the title field. Clearing does not reset the count, so
// lines delivered before a clear still count against the limit.
struct CountingLines : course::TextLines, course::TextField {
    std::size_t lines = 0;
    void clear() override { }
    void appendLine(const course::CourseText &) override { ++lines; }
    void setText(const course::CourseText &) override { }
};

struct CountingReceiver : course::ExerciseReceiver {
    std::size_t begins = 0, lines = 0, blocks = 0;
    void readingBegins() override { ++begins; }
    void blockRead(const course::ExerciseBlock &block) override
    {
        ++blocks;
        // A block without lines adds nothing here, which is why blocks are counted separately.
        lines += block.lines.size();
    }
};

TEST(CourseReaders, EndOnAnyInputAndDeliverNoMoreThanTheFileHolds)
{
    // The length of 13 takes in the literal's closing NUL, so NUL bytes occur in the files too.
    const std::string alphabet = std::string("\r\n\x1A*@-xDL01 ", 13);
    // A fixed seed gives the same files on every run, so a reported round can be repeated.
    std::mt19937 random(20261215);
    ScratchDir dir;
    for (int round = 0; round < 3000; ++round) {
        std::string bytes(random() % 160, ' ');
        for (char &c : bytes)
            c = alphabet[random() % alphabet.size()];
        dir.write("f.txt", bytes);
        // Each line but the last needs a CR, so this is the most lines the bytes can hold: "a\rb"
        // has one CR and two lines.
        const std::size_t lineEnds
            = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\r')) + 1;

        CountingLines shown;
        course::loadLessonRecordFrom("f.txt", shown, shown, "*0101");
        EXPECT_LE(shown.lines, lineEnds) << round;

        CountingReceiver receiver;
        course::readExerciseBlocksFrom("f.txt", "*0101", receiver);
        // Reading is announced exactly once, even when the key is not found.
        EXPECT_EQ(receiver.begins, 1u);
        // Each block is charged one line beyond those it holds.
        EXPECT_LE(receiver.lines + receiver.blocks, lineEnds) << round;

        EXPECT_NO_THROW(course::courseFileSum("f.txt"));
    }
}

} // namespace
