// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/generated_source.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <system_error>

namespace tools {

std::string cppLiteral(const std::string &bytes)
{
    std::string text = "\"";
    for (char c : bytes) {
        // Unsigned first: where char is signed, a byte from 0x80 up would be negative and fail the
        // range test and shifts below.
        const auto byte = static_cast<unsigned char>(c);
        // The question mark is escaped too, so that no two in a row can begin a trigraph.
        if (byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\' && c != '?') {
            text += c;
        } else {
            text += '\\';
            // Two bits, then three and three: 0xE9 gives 3, 5, 1, written \351.
            text += static_cast<char>('0' + (byte >> 6));
            text += static_cast<char>('0' + ((byte >> 3) & 7));
            text += static_cast<char>('0' + (byte & 7));
        }
    }
    return text + "\"";
}

bool writeGeneratedSource(const std::string &target, const std::string &source)
{
    const std::string partial = target + ".part";
    {
        // The stream lives only in this block, so its buffer is flushed and the file closed before
        // the rename.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << source;
        if (!out) {
            std::cerr << partial << ": cannot be written\n";
            return false;
        }
    }
    std::error_code error;
    // With an error code the rename reports failure here instead of throwing; the partial file
    // then stays behind.
    std::filesystem::rename(partial, target, error);
    if (error) {
        std::cerr << target << ": cannot be written: " << error.message() << "\n";
        return false;
    }
    return true;
}

} // namespace tools
