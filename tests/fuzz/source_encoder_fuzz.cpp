// SPDX-License-Identifier: GPL-3.0-or-later
// The encoder of the UTF-8 course sources over any bytes: the delivered text
// read by the line reader gives back every source line that could be encoded,
// in order, and each fault names a line that could not.
#include "course/eo_codec.h"
#include "course/line_reader.h"
#include "course/source_encoder.h"
#include "tests/fuzz/private_input_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view source = inputBytes(data, size);
    std::string delivered;
    const std::vector<course::SourceFault> faults = course::encodeCourseSource(source, delivered);

    std::vector<std::string> expected;
    std::size_t lineNumber = 0, fault = 0;
    for (std::string_view line : course::splitSourceLines(source)) {
        ++lineNumber;
        if (fault < faults.size() && faults[fault].line == lineNumber) {
            expectSame(faults[fault].column >= 1, "a fault's column");
            ++fault;
            continue;
        }
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        expected.emplace_back(line);
    }
    expectSame(fault == faults.size(), "the faults' order");

    course::LineReader reader(holdInPrivateFile(delivered));
    std::vector<std::string> read;
    while (!reader.atEnd())
        read.push_back(course::eoBytesToUtf8(reader.readLine()));
    expectSame(read == expected, "the delivered lines");
    return 0;
}
