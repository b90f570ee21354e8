// SPDX-License-Identifier: GPL-3.0-or-later
#include "course/lesson_file.h"

#include "course/file_names.h"
#include "course/line_reader.h"

namespace course {

namespace {
constexpr auto kLessonFileName = scrambleName("leciono.txt", 0x2B);
constexpr std::string_view kEndLine = "@";
constexpr std::string_view kTitleLine = "-x-";
constexpr std::string_view kCommentLine = "*";
} // namespace

std::string LessonFileName()
{
    return unscrambleName(kLessonFileName);
}

void LoadLessonRecord(TextLines &textArea, TextField &title, const CourseText &key)
{
    loadLessonRecordFrom(LessonFileName(), textArea, title, key);
}

void loadLessonRecordFrom(
    const std::string &fileName, TextLines &textArea, TextField &title, const CourseText &key)
{
    textArea.clear();
    title.clear();
    LineReader reader(fileName);
    if (!reader.skipToLineBeginningWith(key))
        return;

    // A record that the file ends inside stops at the end of the file.
    PageRoom room;
    while (!reader.atEnd()) {
        const std::string_view head = reader.peekLine(kTitleLine.size());
        if (beginsWith(head, kEndLine))
            return;
        if (beginsWith(head, kTitleLine)) {
            const CourseText &line = reader.readLine(kTitleLine.size() + kMaxShownText);
            title.setText(line.substr(kTitleLine.size()));
        } else if (beginsWith(head, kCommentLine) || !room.fitsLine()) {
            reader.skipLine();
        } else {
            const CourseText &line = reader.readLine(room.lineLimit());
            room.take(line.size());
            textArea.appendLine(line);
        }
    }
}

} // namespace course
