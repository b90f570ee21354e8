// SPDX-License-Identifier: GPL-3.0-or-later
// The word list reader over any bytes: every line is a row or a fault, in
// order, and a row is its line again when decoded.
#include "course/eo_codec.h"
#include "dictionary/word_list.h"
#include "tests/fuzz/private_input_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes = inputBytes(data, size);
    const dictionary::WordList list = dictionary::parseWordList(bytes);
    const auto lines = course::splitSourceLines(bytes);
    expectSame(list.rows.size() + list.faults.size() == lines.size(), "the number of lines");

    std::size_t row = 0, fault = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (fault < list.faults.size() && list.faults[fault].line == i + 1) {
            expectSame(!list.faults[fault].reason.empty(), "a fault's reason");
            ++fault;
            continue;
        }
        const dictionary::WordRow &entry = list.rows.at(row++);
        expectSame(!entry.headword.empty() && !entry.meaning.empty(), "a row's columns");
        expectSame(
            course::eoBytesToUtf8(entry.headword) + "\t" + course::eoBytesToUtf8(entry.meaning) == lines[i],
            "a row");
    }
    return 0;
}
