// SPDX-License-Identifier: GPL-3.0-or-later
// The dictionary-form rules over any word a text can hold (course bytes):
// the word found in a text, its x-system spelling, its small letters, the
// forms tried and the row found in a word list. Each must stay within its
// input and agree with the others.
#include "dictionary/dictionary_forms.h"
#include "esperanto/dictionary_form.h"
#include "tests/fuzz/private_input_file.h"

#include <algorithm>

namespace {

// Headwords of the kinds the real list has: plain words, affixes, blanks and
// "!" at their ends, capitals, the Esperanto letters' bytes.
const dictionary::DictionaryForms &forms()
{
    static const std::vector<dictionary::WordRow> rows{{"la", "o, a"}, {"libro", "livro"}, {"vidi", "ver"},
        {"kiu", "que"}, {"danki", "agradecer"}, {"inter ", "entre"}, {"ha!", "ah!"}, {"Brazilo", "Brasil"},
        {"~a\xE6", "[suf.]"}, {"\xE6u", "acaso"},
        {"\xFE"
         "anc\xBC"
         "o",
            "x"},
        {"bona", "bom"}, {"bone", "bem"}, {"la", "segunda"}};
    static const dictionary::DictionaryForms instance(rows);
    return instance;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text = inputBytes(data, size);
    const course::CourseText word = esperanto::wordIn(text);
    expectSame(word.size() <= text.size(), "the word within its text");

    const course::CourseText spelt = esperanto::spellXSystem(word);
    expectSame(spelt.size() <= word.size(), "x-system pairs spelt shorter");
    const course::CourseText folded = esperanto::foldCase(spelt);
    expectSame(folded.size() == spelt.size(), "small letters byte for byte");
    expectSame(esperanto::foldCase(folded) == folded, "small letters stay small");

    const std::vector<course::CourseText> candidates = esperanto::candidateForms(word);
    for (const course::CourseText &candidate : candidates)
        expectSame(esperanto::foldCase(candidate) == candidate, "forms compared in small letters");

    if (const auto row = forms().find(word)) {
        expectSame(*row < 14, "a row of the list");
        // Whatever it finds, the same list finds again for the same word.
        expectSame(forms().find(word) == row, "the same row twice");
    }
    forms().find(text); // the text itself, blanks and signs and all
    return 0;
}
