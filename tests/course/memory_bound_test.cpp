// SPDX-License-Identifier: GPL-3.0-or-later
// The memory the course readers take does not grow with the lines they pass
// over: every allocation of this test program is counted.
#include "course/exercise_file.h"
#include "course/lesson_file.h"
#include "course/line_reader.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <malloc.h>
#include <new>

namespace {

std::atomic<std::size_t> liveBytes{0};
std::atomic<std::size_t> peakBytes{0};

void *allocate(std::size_t size)
{
    void *block = std::malloc(size == 0 ? 1 : size);
    if (!block)
        throw std::bad_alloc();
    const std::size_t live = liveBytes += malloc_usable_size(block);
    std::size_t peak = peakBytes;
    while (live > peak && !peakBytes.compare_exchange_weak(peak, live)) { }
    return block;
}

void release(void *block) noexcept
{
    if (block) {
        liveBytes -= malloc_usable_size(block);
        std::free(block);
    }
}

} // namespace

void *operator new(std::size_t size)
{
    return allocate(size);
}
void *operator new[](std::size_t size)
{
    return allocate(size);
}
void operator delete(void *block) noexcept
{
    release(block);
}
void operator delete[](void *block) noexcept
{
    release(block);
}
void operator delete(void *block, std::size_t) noexcept
{
    release(block);
}
void operator delete[](void *block, std::size_t) noexcept
{
    release(block);
}

namespace {

// How far the memory in use rose above its level at the start of `run`.
template <typename Run> std::size_t peakGrowth(Run run)
{
    const std::size_t before = liveBytes;
    peakBytes = before;
    run();
    return peakBytes - before;
}

struct Discard : course::TextLines, course::TextField, course::ExerciseReceiver {
    std::size_t shown = 0; // the page's lines with a line end between two
    void clear() override { shown = 0; }
    void appendLine(const course::CourseText &line) override { shown += (shown ? 1 : 0) + line.size(); }
    void setText(const course::CourseText &) override { }
    void readingBegins() override { }
    void blockRead(const course::ExerciseBlock &) override { }
};

constexpr std::size_t kLongLine = 16 * 1024 * 1024;
constexpr std::size_t kSmall = 256 * 1024; // a read block and change

TEST(CourseReaders, PassOverAnyLineInLittleMemory)
{
    ScratchDir dir;
    // One line of 16 MB without a line end, with a key's first byte now and
    // then, then the records looked for.
    std::string file(kLongLine, 'x');
    for (std::size_t i = 0; i < file.size(); i += 4099)
        file[i] = '*';
    dir.write("f.txt", file + "\r\n*0101\r\n*L\r\n--T\r\n" + std::string(kLongLine, 'y') + "\r\n@@\r\n@\r\n");

    Discard discard;
    EXPECT_LT(peakGrowth([] { course::courseFileSum("f.txt"); }), kSmall);
    EXPECT_LT(peakGrowth([&] { course::loadLessonRecordFrom("f.txt", discard, discard, "*0202"); }), kSmall);
    EXPECT_LT(peakGrowth([&] { course::readExerciseBlocksFrom("f.txt", "*0202", discard); }), kSmall);

    // A line shown is held up to the most a window is given, not whole.
    EXPECT_LT(peakGrowth([&] { course::loadLessonRecordFrom("f.txt", discard, discard, "*0101"); }),
        4 * course::kMaxShownText);
    EXPECT_EQ(discard.shown, course::kMaxShownText);
    EXPECT_LT(peakGrowth([&] { course::readExerciseBlocksFrom("f.txt", "*0101", discard); }),
        4 * course::kMaxShownText);
}

} // namespace
