// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dictionary form of a word met in a text: "libroj" is looked up as
// "libro", "vidis" as "vidi", "kiun" as "kiu". Only the grammatical endings
// are undone; a compound or derived word that is no headword is not found,
// since a wrong meaning is worse than none. Free of window code.
#include "course/course_text.h"

#include <string_view>
#include <vector>

namespace esperanto {

// The word that a piece of text names: the text without the blanks and
// signs around it, a final apostrophe kept ("dank'"). Course text bytes.
course::CourseText wordIn(std::string_view text);

// The word with its x-system pairs (cx gx hx jx sx ux, capitals as Cx or CX)
// turned into the bytes of their letters.
course::CourseText spellXSystem(std::string_view word);

// Small letters for capitals, the Esperanto letters' bytes among them.
course::CourseText foldCase(std::string_view word);

// The forms the headword of `word` may have, in the order they are tried:
// the word itself; "l'" as "la", an elided final "-'" as "-o"; without -j,
// -n or -jn; a verb's -as -is -os -us -u as -i; an adverb's -e as -a, then
// -o; then its root (two letters at least) with -o, -a, -i, -e in turn.
// Spelt and folded as the headwords are compared.
std::vector<course::CourseText> candidateForms(std::string_view word);

} // namespace esperanto
