// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of Esperanto word building, kept as data: the endings and what
// they say, the official prefixes and suffixes with their Portuguese
// meanings, the participle suffixes, the table of correlatives, the
// personal pronouns and the numerals. Spelt in UTF-8 with real letters;
// the word analysis encodes them once. Free of window code.
#include <span>
#include <string_view>

namespace esperanto {

// An ending that says the kind of word: "-o" a noun, "-is" a verb in the
// past. `dictionaryEnding` is the ending the word's dictionary form has;
// `takesPlural` and `takesObject` say whether -j and -n may follow.
struct WordEnding {
    std::string_view spelling;
    std::string_view says;
    std::string_view dictionaryEnding;
    bool takesPlural;
    bool takesObject;
};

// A prefix, a suffix or a part of the correlative table, and its meaning.
struct Affix {
    std::string_view spelling;
    std::string_view meaning;
};

struct Pronoun {
    std::string_view spelling;
    std::string_view meaning;
};

struct Numeral {
    std::string_view spelling;
    int value;
};

std::span<const WordEnding> wordEndings();

// -j and -n after a word's ending.
inline constexpr std::string_view kPlural = "j";
inline constexpr std::string_view kPluralSays = "plural";
inline constexpr std::string_view kObject = "n";
inline constexpr std::string_view kObjectSays = "objeto direto";
// "-n" after "-e" or after a correlative of place: where to ("hejmen", "kien").
inline constexpr std::string_view kDirectionSays = "direção";
// The "-o-" that may join the two roots of a compound ("lernolibro").
inline constexpr std::string_view kJoiningVowel = "o";
inline constexpr std::string_view kJoiningVowelSays = "vogal de ligação";
// The "-a" that makes a pronoun possessive ("mia", "viajn").
inline constexpr std::string_view kPossessive = "a";
inline constexpr std::string_view kPossessiveSays = "possessivo";

std::span<const Affix> prefixes();
std::span<const Affix> suffixes();
std::span<const Affix> participleSuffixes();

// The correlative table: a beginning and an ending, "ki" + "u" = "kiu".
std::span<const Affix> correlativeBeginnings();
std::span<const Affix> correlativeEndings();

std::span<const Pronoun> pronouns();

// The numerals from one to nine, ten, hundred and thousand. A digit before
// "dek" or "cent" multiplies it ("dudek" 20, "tricent" 300).
std::span<const Numeral> numerals();

// Words that end in a vowel but take no ending ("tre", "pri"): their last
// letter is no ending to take off. Words of one letter and an ending are
// such words too ("ne", "la") and need no place here.
std::span<const std::string_view> vowelFinalInvariables();

// The names of the consonants, the letter and "o" ("bo", "ĉo"), as the
// alphabet lesson teaches them; a vowel is named by itself.
std::span<const Affix> letterNames();

// The diphthongs and how they sound ("eŭ" as in "meu"): the alphabet lesson
// names them alone.
std::span<const Affix> diphthongs();

// Invariable words that may open a compound ("elirejo", "nekredebla",
// "ĉiutage"): prepositions, "ne", a few adverbs and correlatives.
std::span<const std::string_view> compoundHeads();

} // namespace esperanto
