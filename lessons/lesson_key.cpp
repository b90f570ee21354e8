// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/lesson_key.h"

#include <string>

namespace lessons {

course::CourseText MakeLessonKey(int informationIndex, int lessonIndex, int pageIndex)
{
    const int position = pageIndex + 1;
    const course::CourseText page = course::twoDigits(position == kMenuPageIndex + 1 ? 0 : position);
    if (lessonIndex >= 0)
        return "*" + course::twoDigits(lessonIndex + 1) + page;
    return "*I" + std::to_string(informationIndex < 0 ? 0 : informationIndex) + page;
}

} // namespace lessons
