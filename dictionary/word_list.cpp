// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/word_list.h"

#include "course/eo_codec.h"
#include "course/source_encoder.h"

#include <algorithm>
#include <optional>

namespace dictionary {

namespace {

// One line as a row, or the reason it is none.
std::optional<WordRow> parseLine(std::string_view line, std::string &reason)
{
    const auto tabs = std::count(line.begin(), line.end(), '\t');
    if (tabs != 1) {
        reason = tabs == 0 ? "no tab between headword and meaning" : "more than one tab";
        return std::nullopt;
    }
    const std::size_t tab = line.find('\t');
    auto headword = course::encodeColumn(line.substr(0, tab), "headword", reason);
    if (!headword)
        return std::nullopt;
    auto meaning = course::encodeColumn(line.substr(tab + 1), "meaning", reason);
    if (!meaning)
        return std::nullopt;
    return WordRow{std::move(*headword), std::move(*meaning)};
}

} // namespace

WordList parseWordList(std::string_view utf8)
{
    WordList list;
    std::size_t lineNumber = 0;
    for (std::string_view line : course::splitSourceLines(utf8)) {
        ++lineNumber;
        std::string reason;
        if (auto row = parseLine(line, reason))
            list.rows.push_back(std::move(*row));
        else
            list.faults.push_back({lineNumber, std::move(reason)});
    }
    return list;
}

} // namespace dictionary
