// SPDX-License-Identifier: GPL-3.0-or-later
// The twelve accented letters through every form the program writes them
// in, and back: the letter, the "Eo" byte of course text, the x-system, as
// course bytes and as typed text, small and capital.
#include "course/eo_codec.h"
#include "esperanto/alphabet.h"
#include "esperanto/dictionary_form.h"
#include "esperanto/esperanto_typing.h"
#include "tests/support/qstring_printer.h"

#include <gtest/gtest.h>

#include <set>

namespace {

struct Letter {
    const char *utf8;
    char32_t letter;
    unsigned char eoByte; // where the "Eo" fonts draw it (ISO-8859-3)
    const char *xSystem;
    char32_t small; // the letter itself for a small letter
};

const Letter kLetters[] = {
    {"ĉ", U'\u0109', 0xE6, "cx", U'\u0109'},
    {"Ĉ", U'\u0108', 0xC6, "Cx", U'\u0109'},
    {"ĝ", U'\u011D', 0xF8, "gx", U'\u011D'},
    {"Ĝ", U'\u011C', 0xD8, "Gx", U'\u011D'},
    {"ĥ", U'\u0125', 0xB6, "hx", U'\u0125'},
    {"Ĥ", U'\u0124', 0xA6, "Hx", U'\u0125'},
    {"ĵ", U'\u0135', 0xBC, "jx", U'\u0135'},
    {"Ĵ", U'\u0134', 0xAC, "Jx", U'\u0135'},
    {"ŝ", U'\u015D', 0xFE, "sx", U'\u015D'},
    {"Ŝ", U'\u015C', 0xDE, "Sx", U'\u015D'},
    {"ŭ", U'\u016D', 0xFD, "ux", U'\u016D'},
    {"Ŭ", U'\u016C', 0xDD, "Ux", U'\u016D'},
};

std::string byteText(unsigned char byte)
{
    return std::string(1, static_cast<char>(byte));
}

std::optional<unsigned char> smallByteOf(const Letter &l)
{
    for (const Letter &other : kLetters) {
        if (other.letter == l.small)
            return other.eoByte;
    }
    return std::nullopt;
}

TEST(Alphabet, EveryLetterThroughEveryFormAndBack)
{
    for (const Letter &l : kLetters) {
        SCOPED_TRACE(l.utf8);
        const QChar qLetter(static_cast<char16_t>(l.letter));

        // The table itself.
        EXPECT_TRUE(esperanto::isAccentedLetter(l.letter));
        EXPECT_EQ(esperanto::eoByteOf(l.letter), l.eoByte);
        EXPECT_EQ(esperanto::letterAtEoByte(l.eoByte), l.letter);
        EXPECT_EQ(esperanto::xSystemSpelling(l.letter), l.xSystem);
        EXPECT_EQ(esperanto::xSystemLetter(static_cast<unsigned char>(l.xSystem[0])), l.letter);
        EXPECT_EQ(esperanto::smallAccentedLetter(l.letter), l.small);
        EXPECT_EQ(esperanto::smallEoByte(l.eoByte), smallByteOf(l));

        // Course text: the codec, both ways.
        EXPECT_EQ(course::unicodeToEoByte(l.letter), l.eoByte);
        EXPECT_EQ(course::eoByteToUnicode(l.eoByte), l.letter);
        EXPECT_EQ(course::encodeUtf8Line(l.utf8), byteText(l.eoByte));
        EXPECT_EQ(course::eoBytesToUtf8(byteText(l.eoByte)), l.utf8);

        // The x-system in course bytes (a capital X too), and folded case.
        EXPECT_EQ(esperanto::spellXSystem(l.xSystem), byteText(l.eoByte));
        const std::string capitalX{l.xSystem[0], 'X'};
        EXPECT_EQ(esperanto::spellXSystem(capitalX), byteText(l.eoByte));
        EXPECT_EQ(esperanto::foldCase(byteText(l.eoByte)), byteText(*smallByteOf(l)));

        // Typed text.
        EXPECT_TRUE(esperanto::isEsperantoLetter(qLetter));
        EXPECT_EQ(esperanto::xSystemLetter(QChar::fromLatin1(l.xSystem[0])), qLetter);
        const auto same = [](QChar letter) { return letter; };
        const auto typed = esperanto::spellEsperanto(QString::fromLatin1(l.xSystem), 2, same);
        EXPECT_EQ(typed.text, QString(qLetter));
        EXPECT_EQ(typed.cursor, 1);
    }
}

TEST(Alphabet, NoOtherCharacterOrByteIsAnAccentedLetter)
{
    std::set<unsigned char> letterBytes;
    for (const Letter &l : kLetters)
        letterBytes.insert(l.eoByte);
    ASSERT_EQ(letterBytes.size(), 12u);
    for (unsigned b = 0; b < 256; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        if (letterBytes.count(byte))
            continue;
        EXPECT_FALSE(esperanto::letterAtEoByte(byte)) << b;
        EXPECT_EQ(esperanto::smallEoByte(byte), byte) << b;
        // Every other byte is plain Windows-1252 in an "Eo" font too.
        EXPECT_EQ(course::eoByteToUnicode(byte), course::cp1252ByteToUnicode(byte)) << b;
    }
    for (char32_t ch : {U'c', U'C', U'x', U'a', U'\u00E6', U'\u00E7', U'\u010A', U'\u016E'}) {
        EXPECT_FALSE(esperanto::isAccentedLetter(ch)) << static_cast<unsigned>(ch);
        EXPECT_FALSE(esperanto::eoByteOf(ch)) << static_cast<unsigned>(ch);
        EXPECT_EQ(esperanto::xSystemSpelling(ch), "") << static_cast<unsigned>(ch);
    }
    for (char base : {'a', 'b', 'x', 'z', 'A', 'X'})
        EXPECT_FALSE(esperanto::xSystemLetter(static_cast<unsigned char>(base))) << base;
}

} // namespace
