// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The six accented letters of Esperanto and their capitals in every form the
// program meets them: the letter itself, the byte at which the "Eo" fonts
// draw it in course text (its ISO-8859-3 position), and its x-system
// spelling for keyboards without the letters ("cx", capitals "Cx" or "CX").
// This table is the only place that spells them out; every other unit asks
// it. Plain C++ and worked out when compiling, so that the course core can
// build its byte tables on it.
#include <array>
#include <optional>
#include <string>

namespace esperanto {

struct AccentedLetter {
    char32_t small;
    char32_t capital;
    unsigned char smallEoByte;
    unsigned char capitalEoByte;
    char xBase; // the plain letter an x follows in the x-system ('c' for ĉ)
};

inline constexpr std::array<AccentedLetter, 6> kAccentedLetters{{
    {U'ĉ', U'Ĉ', 0xE6, 0xC6, 'c'},
    {U'ĝ', U'Ĝ', 0xF8, 0xD8, 'g'},
    {U'ĥ', U'Ĥ', 0xB6, 0xA6, 'h'},
    {U'ĵ', U'Ĵ', 0xBC, 0xAC, 'j'},
    {U'ŝ', U'Ŝ', 0xFE, 0xDE, 's'},
    {U'ŭ', U'Ŭ', 0xFD, 0xDD, 'u'},
}};

// One of the twelve accented letters, small or capital.
constexpr bool isAccentedLetter(char32_t ch)
{
    for (const AccentedLetter &letter : kAccentedLetters) {
        if (ch == letter.small || ch == letter.capital)
            return true;
    }
    return false;
}

// The x of an x-system pair, small or capital.
constexpr bool isXSystemX(char32_t ch)
{
    return ch == U'x' || ch == U'X';
}

// The letter that `base` stands for when an x follows it ('c' gives ĉ, 'C'
// gives Ĉ); nothing when it stands for none.
constexpr std::optional<char32_t> xSystemLetter(char32_t base)
{
    for (const AccentedLetter &letter : kAccentedLetters) {
        const auto small = static_cast<char32_t>(letter.xBase);
        if (base == small)
            return letter.small;
        if (base == small - U'a' + U'A')
            return letter.capital;
    }
    return std::nullopt;
}

// How the x-system writes an accented letter ("cx", "Cx"); empty for any
// other character.
inline std::string xSystemSpelling(char32_t ch)
{
    for (const AccentedLetter &letter : kAccentedLetters) {
        if (ch == letter.small)
            return {letter.xBase, 'x'};
        if (ch == letter.capital)
            return {static_cast<char>(letter.xBase - 'a' + 'A'), 'x'};
    }
    return {};
}

// The byte at which an "Eo" font draws an accented letter.
constexpr std::optional<unsigned char> eoByteOf(char32_t ch)
{
    for (const AccentedLetter &letter : kAccentedLetters) {
        if (ch == letter.small)
            return letter.smallEoByte;
        if (ch == letter.capital)
            return letter.capitalEoByte;
    }
    return std::nullopt;
}

// The accented letter an "Eo" font draws at `byte`, if any.
constexpr std::optional<char32_t> letterAtEoByte(unsigned char byte)
{
    for (const AccentedLetter &letter : kAccentedLetters) {
        if (byte == letter.smallEoByte)
            return letter.small;
        if (byte == letter.capitalEoByte)
            return letter.capital;
    }
    return std::nullopt;
}

// The small letter of an accented capital; any other character unchanged.
constexpr char32_t smallAccentedLetter(char32_t ch)
{
    for (const AccentedLetter &letter : kAccentedLetters) {
        if (ch == letter.capital)
            return letter.small;
    }
    return ch;
}

// The byte of the small letter for the byte of an accented capital; any
// other byte unchanged.
constexpr unsigned char smallEoByte(unsigned char byte)
{
    for (const AccentedLetter &letter : kAccentedLetters) {
        if (byte == letter.capitalEoByte)
            return letter.smallEoByte;
    }
    return byte;
}

} // namespace esperanto
