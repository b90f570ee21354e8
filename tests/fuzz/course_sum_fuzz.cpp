// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up sum and the line reader over any bytes: the sum of the plain
// rules, and the lines they give.
#include "course/line_reader.h"
#include "tests/fuzz/private_input_file.h"
#include "tests/support/course_model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes = inputBytes(data, size);
    const std::string &file = holdInPrivateFile(bytes);
    expectSame(course::courseFileSum(file) == course_model::sum(bytes), "the sum");

    course::LineReader reader(file);
    course_model::Lines lines;
    while (!reader.atEnd())
        lines.push_back(reader.readLine());
    expectSame(lines == course_model::lines(bytes), "the lines");
    return 0;
}
