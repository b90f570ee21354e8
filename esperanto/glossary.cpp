// SPDX-License-Identifier: GPL-3.0-or-later
#include "esperanto/glossary.h"

#include "course/eo_codec.h"
#include "course/source_encoder.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <set>

namespace esperanto {

namespace {

// A word is letters only (an elided word keeps its apostrophe): a blank or
// a sign would make a row that no word of a text can ever meet.
bool isOneWord(std::string_view utf8)
{
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        // Every byte of a multi-byte UTF-8 character is 0x80 or above, so accented letters pass
        // here without being decoded.
        const bool letter = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || byte >= 0x80;
        // Accepted only as the last byte and after another one: "dank'" passes, while "'" alone
        // and "d'a" fail.
        const bool apostrophe = byte == '\'' && i + 1 == utf8.size() && i > 0;
        if (!letter && !apostrophe)
            return false;
    }
    return true;
}

std::optional<int> lessonOf(std::string_view text)
{
    int lesson = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), lesson);
    // from_chars stops at the first character it cannot use, so the end check rejects "3a"; "-1"
    // parses and fails the range check.
    if (error != std::errc() || end != text.data() + text.size() || lesson < 0 || lesson > kLastLesson)
        return std::nullopt;
    return lesson;
}

// Checks run column by column and stop at the first failure, so a line with several faults reports
// one reason.
std::optional<GlossaryRow> parseLine(std::string_view line, std::string &reason)
{
    // With exactly two tabs, both finds below succeed and the substr after the second tab stays in
    // range even when the lesson is empty.
    const auto tabs = std::count(line.begin(), line.end(), '\t');
    if (tabs != 2) {
        reason = "expected three columns (word<TAB>meaning<TAB>lesson), found " + std::to_string(tabs + 1);
        return std::nullopt;
    }
    const std::size_t first = line.find('\t');
    const std::size_t second = line.find('\t', first + 1);
    const std::string_view word = line.substr(0, first);
    auto encodedWord = course::encodeColumn(word, "word", reason);
    if (!encodedWord)
        return std::nullopt;
    if (!isOneWord(word)) {
        reason = "word: \"" + std::string(word) + "\" is not one word of letters";
        return std::nullopt;
    }
    auto meaning = course::encodeColumn(line.substr(first + 1, second - first - 1), "meaning", reason);
    if (!meaning)
        return std::nullopt;
    const auto lesson = lessonOf(line.substr(second + 1));
    if (!lesson) {
        reason = "lesson: \"" + std::string(line.substr(second + 1)) + "\" is not a lesson from 0 to "
            + std::to_string(kLastLesson);
        return std::nullopt;
    }
    return GlossaryRow{std::move(*encodedWord), std::move(*meaning), *lesson};
}

} // namespace

Glossary parseGlossary(std::string_view utf8)
{
    Glossary glossary;
    std::set<course::CourseText> words;
    std::size_t lineNumber = 0;
    for (std::string_view line : course::splitSourceLines(utf8)) {
        // Counted before the skip, so comments and empty lines keep fault numbers in step with the
        // source.
        ++lineNumber;
        if (line.empty() || line.front() == '#')
            continue;
        std::string reason;
        auto row = parseLine(line, reason);
        // Only a row that parsed enters the set, so a faulty line does not block a later good one.
        // The first row of a word stays; a repeat is reset and so becomes a fault below.
        if (row && !words.insert(row->word).second) {
            reason = "word: \"" + course::eoBytesToUtf8(row->word) + "\" is given twice";
            row.reset();
        }
        if (row)
            glossary.rows.push_back(std::move(*row));
        else
            glossary.faults.push_back({lineNumber, std::move(reason)});
    }
    return glossary;
}

} // namespace esperanto
