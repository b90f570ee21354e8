// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "course/course_text.h"

namespace course {

// A multi-line display that a lookup fills line by line.
class TextLines {
public:
    virtual ~TextLines() = default;
    virtual void clear() = 0;
    virtual void appendLine(const CourseText &line) = 0;
};

// A single-line display.
class TextField {
public:
    virtual ~TextField() = default;
    virtual void clear() = 0;
    virtual void setText(const CourseText &text) = 0;
};

} // namespace course
