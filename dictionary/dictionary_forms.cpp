// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/dictionary_forms.h"

#include "esperanto/dictionary_form.h"

namespace dictionary {

namespace {

// A headword as the candidates are compared: folded, without the blanks
// and the "!" that end some of them.
course::CourseText comparedForm(std::string_view headword)
{
    while (!headword.empty() && (headword.back() == ' ' || headword.back() == '!'))
        headword.remove_suffix(1);
    return esperanto::foldCase(headword);
}

} // namespace

DictionaryForms::DictionaryForms(const std::vector<WordRow> &rows)
{
    for (std::size_t row = 0; row < rows.size(); ++row)
        firstRowOf_.try_emplace(comparedForm(rows[row].headword), row);
}

std::optional<std::size_t> DictionaryForms::find(std::string_view word) const
{
    for (const course::CourseText &form : esperanto::candidateForms(word)) {
        const auto found = firstRowOf_.find(form);
        if (found != firstRowOf_.end())
            return found->second;
    }
    return std::nullopt;
}

} // namespace dictionary
