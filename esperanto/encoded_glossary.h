// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The course glossary as the build encodes it from its sources: course text
// rows, in the order stored, ready when the program starts.
#include <span>
#include <string_view>

namespace esperanto {

struct EncodedGlossaryRow {
    std::string_view word;
    std::string_view meaning;
    int lesson;
};

extern const std::span<const EncodedGlossaryRow> kEncodedGlossaryWords;
extern const std::span<const EncodedGlossaryRow> kEncodedGlossaryNames;

} // namespace esperanto
