// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "course/course_text.h"

namespace lessons {

// The record key of the lessons window's selection: in lesson mode (a
// lesson index 0..11 selected) "*" + lesson + page, otherwise "*I" + the
// information item's index + page. The page part is the page item's
// position from 1 as two digits, the "Menu" item (position 11) giving "00".
course::CourseText MakeLessonKey(int informationIndex, int lessonIndex, int pageIndex);

inline constexpr int kMenuPageIndex = 10;

} // namespace lessons
