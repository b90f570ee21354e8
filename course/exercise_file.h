// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "course/course_text.h"

#include <vector>

namespace course {

enum class BlockKind { Drill, ReadingText };

// What the reader delivers for an exercise record that has a block.
struct ExerciseBlock {
    BlockKind kind = BlockKind::Drill;
    CourseText heading;
    std::vector<CourseText> lines;

    friend bool operator==(const ExerciseBlock &, const ExerciseBlock &) = default;
};

// Receives the reports of ReadExerciseBlocks as they come.
class ExerciseReceiver {
public:
    virtual ~ExerciseReceiver() = default;
    virtual void readingBegins() = 0;
    virtual void blockRead(const ExerciseBlock &block) = 0;
};

// "*" + lesson (0..12) + sequence (1..10), each as two digits.
CourseText MakeExerciseKey(int lesson, int sequence);

// "ekzercoj.txt", put together at run time.
std::string ExerciseFileName();

// Scans the whole exercise file and reports every block of a record opened
// by `key`, in file order. Raises FileError; the file is never left open.
void ReadExerciseBlocks(const CourseText &key, ExerciseReceiver &receiver);

// The same scan of the named file.
void readExerciseBlocksFrom(const std::string &fileName, const CourseText &key, ExerciseReceiver &receiver);

} // namespace course
