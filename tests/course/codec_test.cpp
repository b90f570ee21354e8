// SPDX-License-Identifier: GPL-3.0-or-later
#include "course/eo_codec.h"
#include "course/source_encoder.h"

#include <gtest/gtest.h>

namespace {

TEST(EoCodec, EsperantoLettersSitAtTheirFontPositions)
{
    const std::string letters = "ĉĈĝĜĥĤĵĴŝŜŭŬ";
    const auto bytes = course::encodeUtf8Line(letters);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, "\xE6\xC6\xF8\xD8\xB6\xA6\xBC\xAC\xFE\xDE\xFD\xDD");
    EXPECT_EQ(course::eoBytesToUtf8(*bytes), letters);
}

TEST(EoCodec, PortugueseAndWindows1252CharactersRoundTrip)
{
    const std::string text = "ação, órgão, pão — “citação” € 1ª";
    const auto bytes = course::encodeUtf8Line(text);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(course::eoBytesToUtf8(*bytes), text);
    EXPECT_EQ(static_cast<unsigned char>((*bytes)[1]), 0xE7); // ç
}

TEST(EoCodec, PlainWindows1252DecodingKeepsTheFontPositions)
{
    EXPECT_EQ(course::cp1252ByteToUnicode(0xE6), U'æ');
    EXPECT_EQ(course::eoByteToUnicode(0xE6), U'ĉ');
    EXPECT_EQ(course::cp1252ByteToUnicode(0x80), U'€');
    EXPECT_EQ(course::cp1252ByteToUnicode(0x81), 0x81u);
}

TEST(EoCodec, CharactersWithoutAByteFailWithTheirColumn)
{
    struct Case {
        std::string text;
        std::size_t column;
        char32_t character;
    };
    for (const Case &c : {Case{"ab→c", 3, U'→'}, Case{"æ", 1, U'æ'}, Case{"x\ry", 2, U'\r'},
             Case{"ok\x1A", 3, U'\x1A'}, Case{"bad\xC3", 4, 0xFFFD},
             // Spelt with more bytes than needed ("A", "é"), a surrogate, beyond Unicode.
             Case{"x\xC1\x81", 2, 0xFFFD}, Case{"\xE0\x83\xA9", 1, 0xFFFD}, Case{"\xED\xA0\x80", 1, 0xFFFD},
             Case{"\xF4\x90\x80\x80", 1, 0xFFFD}}) {
        course::EncodeFailure failure;
        EXPECT_FALSE(course::encodeUtf8Line(c.text, &failure)) << c.text;
        EXPECT_EQ(failure.column, c.column) << c.text;
        EXPECT_EQ(failure.character, c.character) << c.text;
    }
    EXPECT_TRUE(course::encodeUtf8Line("tab\there"));
}

TEST(CourseSource, BecomesEoBytesWithCrLfAfterEveryLine)
{
    struct Case {
        const char *source;
        std::string delivered;
    };
    for (const Case &c : {Case{"", ""}, Case{"\n", "\r\n"}, Case{"ĉu\nŝi", "\xE6u\r\n\xFEi\r\n"},
             Case{"a\r\nb\r\n", "a\r\nb\r\n"}, Case{"a\n\nb\n", "a\r\n\r\nb\r\n"}}) {
        std::string out = "before|";
        EXPECT_TRUE(course::encodeCourseSource(c.source, out).empty()) << c.source;
        EXPECT_EQ(out, "before|" + c.delivered) << c.source;
    }
}

TEST(CourseSource, NamesEveryLineThatCannotBeDeliveredAndLeavesItOut)
{
    std::string out;
    const auto faults = course::encodeCourseSource("bona\nŁódź\nx\ry\nfino\n", out);
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_EQ(faults[0].line, 2u);
    EXPECT_EQ(faults[0].column, 1u);
    EXPECT_EQ(faults[0].character, U'Ł');
    EXPECT_EQ(faults[1].line, 3u);
    EXPECT_EQ(faults[1].column, 2u);
    EXPECT_EQ(faults[1].character, U'\r');
    EXPECT_EQ(out, "bona\r\nfino\r\n");
}

} // namespace
