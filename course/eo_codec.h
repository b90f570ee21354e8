// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "Eo" byte encoding: Windows-1252 with the twelve Esperanto letters at
// the positions the "Eo" fonts draw them (the ISO-8859-3 positions).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace course {

// What the byte shows in an "Eo" font.
char32_t eoByteToUnicode(unsigned char byte);
// What the byte shows in any other font (plain Windows-1252).
char32_t cp1252ByteToUnicode(unsigned char byte);
// The byte that shows `ch` in an "Eo" font, if there is one.
std::optional<unsigned char> unicodeToEoByte(char32_t ch);

// Course text as UTF-8, decoded by the "Eo" table (for tools and tests).
std::string eoBytesToUtf8(std::string_view bytes);

struct EncodeFailure {
    std::size_t column = 0; // 1-based character position in the line
    char32_t character = 0; // the character with no byte (0xFFFD: broken UTF-8)
};

// The lines of a UTF-8 source, split at LF: a last line without LF counts,
// a final LF opens no further line, a CR stays in its line.
std::vector<std::string_view> splitSourceLines(std::string_view text);

// "U+00E6": how messages about the sources name a character.
std::string codePointName(char32_t ch);

// Encodes one line of UTF-8 text. Control characters other than tab have no
// byte: they would break the line structure of a course file.
std::optional<std::string> encodeUtf8Line(std::string_view utf8, EncodeFailure *failure = nullptr);

} // namespace course
