// SPDX-License-Identifier: GPL-3.0-or-later
// Preparing course and dictionary text for the voice.
#include "speech/speakable_text.h"
#include "tests/support/qstring_printer.h"

#include <gtest/gtest.h>

namespace {

// Pairs a written text with what the voice should get, and one parameterized test runs
// speakableText over all pairs. The suites below group them by the rule they show, so a new case
// is one more pair in the fitting suite. Course bytes take another function and have a plain test
// at the end.
struct Case {
    const char *written; // UTF-8
    const char *spoken;
};

// googletest finds this by the type of its argument; without it a failing case would be shown as
// the raw bytes of two pointers.
void PrintTo(const Case &c, std::ostream *out)
{
    *out << '"' << c.written << '"';
}

class Speakable : public ::testing::TestWithParam<Case> { };

TEST_P(Speakable, DropsMarkupAndReadsTheXSystemAsLetters)
{
    EXPECT_EQ(
        speech::speakableText(QString::fromUtf8(GetParam().written)), QString::fromUtf8(GetParam().spoken));
}

// In "~aĉ [suf.]" the tilde and the tag go first and the space left between is trimmed, which
// gives "aĉ". An apostrophe or exclamation mark after letters stays.
INSTANTIATE_TEST_SUITE_P(Dictionary, Speakable,
    ::testing::Values(Case{"~aĉ", "aĉ"}, Case{"~aĵ ", "aĵ"}, Case{"mal~", "mal"}, Case{"ge~ ", "ge"},
        Case{"[suf.]de má qualidade", "de má qualidade"}, Case{"~aĉ [suf.]", "aĉ"}, Case{"dank'", "dank'"},
        Case{"ha!", "ha!"}));

// The letter before the x sets the case: "Cxu" and "CXU" both begin with "Ĉ".
INSTANTIATE_TEST_SUITE_P(XSystem, Speakable,
    ::testing::Values(Case{"cxu", "ĉu"}, Case{"Cxu", "Ĉu"}, Case{"CXU", "ĈU"}, Case{"sxangxi", "ŝanĝi"},
        Case{"auxto", "aŭto"}, Case{"hxoro jxus", "ĥoro ĵus"}, Case{"ĉu", "ĉu"}));

// A text that cut a tag short drops the rest; a line break of a selection
// stays one for the voice.
INSTANTIATE_TEST_SUITE_P(Shape, Speakable,
    ::testing::Values(Case{"vorto [suf", "vorto"}, Case{"suf.] vorto", "suf. vorto"},
        Case{"  Saluton!  ", "Saluton!"}, Case{"unu\u2029du", "unu\ndu"},
        Case{"unu\u2029\u2029du", "unu\n\ndu"}));

// Digits alone are something to say.
INSTANTIATE_TEST_SUITE_P(
    Digits, Speakable, ::testing::Values(Case{"12", "12"}, Case{" 7 ", "7"}, Case{"12.", "12."}));

// Marks without a letter or digit count as nothing, though "ha!" keeps its own.
INSTANTIATE_TEST_SUITE_P(NothingToSay, Speakable,
    ::testing::Values(Case{"", ""}, Case{"   ", ""}, Case{"~", ""}, Case{"[suf.]", ""},
        Case{"[pref.] ~ ", ""}, Case{"?!", ""}, Case{"\u2029", ""}));

TEST(SpeakableCourseText, DecodesTheEoBytesToLetters)
{
    // A hex escape runs on over following hex digits. The "u" here ends it; a letter from a to f
    // would be taken into the number.
    EXPECT_EQ(speech::speakableCourseText("\xC6u vi parolas?"), QStringLiteral("Ĉu vi parolas?"));
    EXPECT_EQ(speech::speakableCourseText("~a\xE6"), QStringLiteral("aĉ"));
    EXPECT_EQ(speech::speakableCourseText("\xF8oji, \xFEi, a\xFD"), QStringLiteral("ĝoji, ŝi, aŭ"));
    EXPECT_EQ(speech::speakableCourseText("[suf.]"), QString());
}

} // namespace
