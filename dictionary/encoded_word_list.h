// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The word list as the build encodes it from its data file: course text
// rows, in the order stored, ready when the program starts.
#include <span>
#include <string_view>

namespace dictionary {

struct EncodedRow {
    std::string_view headword;
    std::string_view meaning;
};

extern const std::span<const EncodedRow> kEncodedWordList;

} // namespace dictionary
