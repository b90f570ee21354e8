// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Esperanto words of the course sources (texts/leciono, texts/ekzercoj),
// each where it stands, with the Portuguese text left out. The course mixes
// both languages on one line, and many words are spelt alike in both
// ("casa", "bela", "mesa"), so no word tells its language alone: a line is
// cut where the language may change (columns, quotations, brackets,
// sentences, the two sides of "palavra — significado"), and a piece counts
// as Esperanto when its Esperanto clues (ĉ ĝ ĥ ĵ ŝ ŭ, words whose one root
// the analysis knows, above all the grammatical words and endings)
// outweigh its Portuguese ones (á ã ç …, q w x y, frequent Portuguese
// words, endings no Esperanto word has, and the words the course uses in
// plainly Portuguese pieces). Affixes and endings named in the text ("-us",
// "mal-") are no words.
#include "course/course_text.h"
#include "esperanto/word_analysis.h"

#include <filesystem>
#include <string>
#include <vector>

namespace coverage {

struct CourseToken {
    course::CourseText word; // as written
    std::string place; // "leciono/05.txt:100"
};

// Throws tools::UnreadableFile naming a folder or file it cannot read.
std::vector<CourseToken> esperantoTokens(
    const std::filesystem::path &sourceRoot, const esperanto::WordExplainer &explainer);

} // namespace coverage
