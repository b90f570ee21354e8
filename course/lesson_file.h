// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "course/course_text.h"
#include "course/displays.h"

namespace course {

// "leciono.txt", put together at run time.
std::string LessonFileName();

// Shows the first record of the lesson file that opens with `key`: its text
// lines go into `textArea`, its title into `title`. Both are cleared first; a
// key without a record leaves them empty. Raises FileError.
void LoadLessonRecord(TextLines &textArea, TextField &title, const CourseText &key);

// The same lookup in the named file.
void loadLessonRecordFrom(
    const std::string &fileName, TextLines &textArea, TextField &title, const CourseText &key);

} // namespace course
