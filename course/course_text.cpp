// SPDX-License-Identifier: GPL-3.0-or-later
#include "course/course_text.h"

namespace course {

CourseText twoDigits(int number)
{
    const int n = number < 0 ? 0 : number % 100;
    return CourseText{char('0' + n / 10), char('0' + n % 10)};
}

} // namespace course
