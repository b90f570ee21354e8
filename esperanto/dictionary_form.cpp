// SPDX-License-Identifier: GPL-3.0-or-later
#include "esperanto/dictionary_form.h"

#include "esperanto/alphabet.h"

namespace esperanto {

namespace {

bool isAsciiLetter(unsigned char byte)
{
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
}

bool isEoLetter(unsigned char byte)
{
    return letterAtEoByte(byte).has_value();
}

// Letters of course text: ASCII, the Esperanto letters' bytes, and the
// Windows-1252 letters (ã, ç ...) that a Portuguese word brings along.
bool isLetter(unsigned char byte)
{
    return isAsciiLetter(byte) || isEoLetter(byte) || (byte >= 0xC0 && byte != 0xD7 && byte != 0xF7);
}

bool isApostrophe(std::string_view text, std::size_t at)
{
    return text[at] == '\'' || static_cast<unsigned char>(text[at]) == 0x92; // ’ in Windows-1252
}

unsigned char smallLetter(unsigned char byte)
{
    if (byte >= 'A' && byte <= 'Z')
        return static_cast<unsigned char>(byte - 'A' + 'a');
    return smallEoByte(byte);
}

bool isVowel(char ch)
{
    return ch == 'a' || ch == 'e' || ch == 'i' || ch == 'o' || ch == 'u';
}

bool endsWith(std::string_view word, std::string_view ending)
{
    return word.size() > ending.size() && word.ends_with(ending);
}

// The shortest root that takes endings: a single letter would make "mu"
// into "mi". (The one-letter roots are pronouns, found as they stand.)
constexpr std::size_t kShortestRoot = 2;

void add(std::vector<course::CourseText> &forms, course::CourseText form)
{
    if (form.empty())
        return;
    for (const auto &known : forms) {
        if (known == form)
            return;
    }
    forms.push_back(std::move(form));
}

} // namespace

course::CourseText wordIn(std::string_view text)
{
    std::size_t begin = 0;
    while (begin < text.size() && !isLetter(static_cast<unsigned char>(text[begin])))
        ++begin;
    std::size_t end = text.size();
    while (end > begin && !isLetter(static_cast<unsigned char>(text[end - 1])))
        --end;
    if (end > begin && end < text.size() && isApostrophe(text, end))
        ++end;
    return course::CourseText(text.substr(begin, end - begin));
}

course::CourseText spellXSystem(std::string_view word)
{
    course::CourseText spelt;
    spelt.reserve(word.size());
    for (std::size_t i = 0; i < word.size(); ++i) {
        const char ch = word[i];
        const bool xFollows = i + 1 < word.size() && isXSystemX(static_cast<unsigned char>(word[i + 1]));
        const auto letter = xFollows ? xSystemLetter(static_cast<unsigned char>(ch)) : std::nullopt;
        if (letter) {
            spelt += static_cast<char>(*eoByteOf(*letter));
            ++i; // the x
        } else {
            spelt += ch;
        }
    }
    return spelt;
}

course::CourseText foldCase(std::string_view word)
{
    course::CourseText folded;
    folded.reserve(word.size());
    for (char ch : word)
        folded += static_cast<char>(smallLetter(static_cast<unsigned char>(ch)));
    return folded;
}

std::vector<course::CourseText> candidateForms(std::string_view word)
{
    std::vector<course::CourseText> forms;
    course::CourseText w = foldCase(spellXSystem(wordIn(word)));
    add(forms, w);

    // Elision: "l'" is the article; otherwise a noun lost its -o. After a
    // vowel the apostrophe elides nothing: it closes a quotation.
    if (!w.empty() && w.back() == '\'') {
        w.pop_back();
        if (w == "l")
            w = "la";
        else if (!w.empty() && !isVowel(w.back()))
            w += 'o';
        add(forms, w);
    }

    // Plural and accusative; correlatives and pronouns come to their base
    // here too (kiun, ĉiujn, min).
    course::CourseText base = w;
    if (endsWith(base, "jn"))
        base.resize(base.size() - 2);
    else if (endsWith(base, "j") || endsWith(base, "n"))
        base.pop_back();
    add(forms, base);

    // The root: what is left of the base without its ending. It takes the
    // ending that the word's own stands for, then each ending in turn.
    course::CourseText root = base;
    std::vector<char> endings;
    if (endsWith(base, "as") || endsWith(base, "is") || endsWith(base, "os") || endsWith(base, "us")) {
        root.resize(base.size() - 2);
        endings = {'i'};
    } else if (endsWith(base, "u")) {
        root.pop_back();
        endings = {'i'};
    } else if (endsWith(base, "e")) {
        root.pop_back();
        endings = {'a', 'o'};
    } else if (!base.empty() && isVowel(base.back())) {
        root.pop_back();
    }
    if (root.size() < kShortestRoot)
        return forms;
    for (char ending : {'o', 'a', 'i', 'e'})
        endings.push_back(ending);
    for (char ending : endings)
        add(forms, root + ending);
    return forms;
}

} // namespace esperanto
