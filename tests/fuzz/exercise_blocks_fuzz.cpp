// SPDX-License-Identifier: GPL-3.0-or-later
// The exercise block reader over any bytes, the key taken from the input's
// first five bytes; the blocks must be those of the plain rules.
#include "course/exercise_file.h"
#include "tests/fuzz/private_input_file.h"
#include "tests/support/course_model.h"

namespace {

struct Blocks : course::ExerciseReceiver {
    int begins = 0;
    std::vector<course::ExerciseBlock> blocks;
    void readingBegins() override { ++begins; }
    void blockRead(const course::ExerciseBlock &block) override { blocks.push_back(block); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes = inputBytes(data, size);
    const std::string key(bytes.substr(0, 5));
    Blocks reported;
    course::readExerciseBlocksFrom(holdInPrivateFile(bytes), key, reported);

    expectSame(reported.begins == 1, "the beginning of the reading");
    expectSame(reported.blocks == course_model::exerciseBlocks(bytes, key), "the blocks");
    return 0;
}
