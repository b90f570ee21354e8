// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson lookup over any bytes, the key taken from the input's first five
// bytes so that the file opens with its record; what it shows must be what
// the plain rules show.
#include "course/lesson_file.h"
#include "tests/fuzz/private_input_file.h"
#include "tests/support/course_model.h"

namespace {

struct ShownPage : course::TextLines, course::TextField {
    course_model::LessonPage page;
    void clear() override { page = {}; }
    void appendLine(const course::CourseText &line) override { page.lines.push_back(line); }
    void setText(const course::CourseText &text) override { page.title = text; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes = inputBytes(data, size);
    const std::string key(bytes.substr(0, 5));
    ShownPage shown;
    course::loadLessonRecordFrom(holdInPrivateFile(bytes), shown, shown, key);

    const course_model::LessonPage expected = course_model::lessonRecord(bytes, key);
    expectSame(shown.page.lines == expected.lines, "the page's lines");
    expectSame(shown.page.title == expected.title, "the page's title");
    return 0;
}
