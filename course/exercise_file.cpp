// SPDX-License-Identifier: GPL-3.0-or-later
#include "course/exercise_file.h"

#include "course/file_names.h"
#include "course/line_reader.h"

namespace course {

namespace {
constexpr auto kExerciseFileName = scrambleName("ekzercoj.txt", 0x2B);
constexpr std::string_view kDrillKind = "*D";
constexpr std::string_view kReadingKind = "*L";
constexpr std::string_view kEndLine = "@@";
constexpr std::size_t kDroppedTitleChars = 2;
} // namespace

CourseText MakeExerciseKey(int lesson, int sequence)
{
    return "*" + twoDigits(lesson) + twoDigits(sequence);
}

std::string ExerciseFileName()
{
    return unscrambleName(kExerciseFileName);
}

void ReadExerciseBlocks(const CourseText &key, ExerciseReceiver &receiver)
{
    readExerciseBlocksFrom(ExerciseFileName(), key, receiver);
}

void readExerciseBlocksFrom(const std::string &fileName, const CourseText &key, ExerciseReceiver &receiver)
{
    LineReader reader(fileName);
    receiver.readingBegins();

    while (reader.skipToLineBeginningWith(key)) {
        // The kind and title lines are read without looking for the end of
        // the file: there they read as empty lines.
        const std::string_view kind = reader.peekLine(kDrillKind.size());
        ExerciseBlock block;
        if (beginsWith(kind, kDrillKind))
            block.kind = BlockKind::Drill;
        else if (beginsWith(kind, kReadingKind))
            block.kind = BlockKind::ReadingText;
        else {
            reader.skipLine();
            continue;
        }
        reader.skipLine();

        const CourseText &titleLine = reader.readLine(kDroppedTitleChars + kMaxShownText);
        if (titleLine.size() > kDroppedTitleChars)
            block.heading = titleLine.substr(kDroppedTitleChars);

        // A block that the file ends inside ends with the file. Lines beyond
        // what a window may show are passed over.
        PageRoom room;
        while (!reader.atEnd()) {
            if (beginsWith(reader.peekLine(kEndLine.size()), kEndLine)) {
                reader.skipLine();
                break;
            }
            if (!room.fitsLine()) {
                reader.skipLine();
                continue;
            }
            const CourseText &line = reader.readLine(room.lineLimit());
            room.take(line.size());
            block.lines.push_back(line);
        }
        receiver.blockRead(block);
    }
}

} // namespace course
