// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Finding the headword of a word met in a text by its dictionary forms
// (esperanto/dictionary_form.h). Free of window code.
#include "dictionary/word_list.h"

#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace dictionary {

// Finds dictionary forms in a word list.
class DictionaryForms {
public:
    explicit DictionaryForms(const std::vector<WordRow> &rows);

    // The row (0-based) of the first candidate form that is a headword; of
    // several rows with that headword, the first. Capitals count as small
    // letters, so "La" finds "la" and "brazilo" finds "Brazilo"; the blanks
    // and the "!" that end some headwords are not compared ("inter ",
    // "ha!").
    std::optional<std::size_t> find(std::string_view word) const;

private:
    std::unordered_map<course::CourseText, std::size_t> firstRowOf_; // folded headword
};

} // namespace dictionary
