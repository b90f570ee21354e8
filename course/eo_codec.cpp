// SPDX-License-Identifier: GPL-3.0-or-later
#include "course/eo_codec.h"

#include "esperanto/alphabet.h"

#include <array>
#include <cstdio>

namespace course {

namespace {

// 0x80..0x9F of Windows-1252; the five unassigned bytes map to themselves,
// as Windows converts them.
constexpr std::array<char32_t, 32> kCp1252High{{
    0x20AC,
    0x0081,
    0x201A,
    0x0192,
    0x201E,
    0x2026,
    0x2020,
    0x2021,
    0x02C6,
    0x2030,
    0x0160,
    0x2039,
    0x0152,
    0x008D,
    0x017D,
    0x008F,
    0x0090,
    0x2018,
    0x2019,
    0x201C,
    0x201D,
    0x2022,
    0x2013,
    0x2014,
    0x02DC,
    0x2122,
    0x0161,
    0x203A,
    0x0153,
    0x009D,
    0x017E,
    0x0178,
}};

void appendUtf8(std::string &out, char32_t ch)
{
    if (ch < 0x80) {
        out += static_cast<char>(ch);
    } else if (ch < 0x800) {
        out += static_cast<char>(0xC0 | (ch >> 6));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else if (ch < 0x10000) {
        out += static_cast<char>(0xE0 | (ch >> 12));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (ch >> 18));
        out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    }
}

// Decodes one UTF-8 character at `pos`; 0xFFFD for a broken sequence. A
// character written with more bytes than it needs, a surrogate or a code
// beyond Unicode is broken too: each character has one spelling, so text
// that encodes comes back the same when decoded.
char32_t nextUtf8(std::string_view text, std::size_t &pos)
{
    constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text[pos++]);
    if (lead < 0x80)
        return lead;
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (extra < 0 || lead > 0xF4)
        return 0xFFFD;
    char32_t ch = lead & (0x3F >> extra);
    for (int i = 0; i < extra; ++i) {
        if (pos >= text.size() || (static_cast<unsigned char>(text[pos]) & 0xC0) != 0x80)
            return 0xFFFD;
        ch = (ch << 6) | (static_cast<unsigned char>(text[pos++]) & 0x3F);
    }
    if (ch < kLeast[extra] || (ch >= 0xD800 && ch <= 0xDFFF) || ch > 0x10FFFF)
        return 0xFFFD;
    return ch;
}

constexpr char32_t plainCp1252(unsigned char byte)
{
    return byte >= 0x80 && byte < 0xA0 ? kCp1252High[byte - 0x80] : byte;
}

// Every byte's character in an "Eo" font, worked out once when compiling:
// course text is decoded a byte at a time.
constexpr std::array<char32_t, 256> kEoCharacters = [] {
    std::array<char32_t, 256> characters{};
    for (unsigned b = 0; b < 256; ++b)
        characters[b] = plainCp1252(static_cast<unsigned char>(b));
    for (const esperanto::AccentedLetter &letter : esperanto::kAccentedLetters) {
        characters[letter.smallEoByte] = letter.small;
        characters[letter.capitalEoByte] = letter.capital;
    }
    return characters;
}();

} // namespace

char32_t cp1252ByteToUnicode(unsigned char byte)
{
    return plainCp1252(byte);
}

char32_t eoByteToUnicode(unsigned char byte)
{
    return kEoCharacters[byte];
}

std::optional<unsigned char> unicodeToEoByte(char32_t ch)
{
    if (const auto byte = esperanto::eoByteOf(ch))
        return byte;
    for (unsigned b = 0; b < 256; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        if (cp1252ByteToUnicode(byte) == ch && eoByteToUnicode(byte) == ch)
            return byte;
    }
    return std::nullopt;
}

std::string eoBytesToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    for (char byte : bytes)
        appendUtf8(out, eoByteToUnicode(static_cast<unsigned char>(byte)));
    return out;
}

std::vector<std::string_view> splitSourceLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::string codePointName(char32_t ch)
{
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(ch));
    return name;
}

std::optional<std::string> encodeUtf8Line(std::string_view utf8, EncodeFailure *failure)
{
    std::string out;
    std::size_t pos = 0;
    std::size_t column = 0;
    while (pos < utf8.size()) {
        const char32_t ch = nextUtf8(utf8, pos);
        ++column;
        const bool control = ch < 0x20 && ch != U'\t';
        const auto byte = control || ch == 0xFFFD ? std::nullopt : unicodeToEoByte(ch);
        if (!byte) {
            if (failure)
                *failure = {column, ch};
            return std::nullopt;
        }
        out += static_cast<char>(*byte);
    }
    return out;
}

} // namespace course
