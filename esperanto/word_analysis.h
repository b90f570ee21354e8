// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Explains an Esperanto word as a learner meets it in a text: its
// dictionary form and what its ending says ("vidis → vidi: verbo,
// passado"), its meaning (from the dictionary, else from the course
// glossary, saying which), and its parts with their meanings
// ("mal·san·ul·ej·o"). The rules come from affixes.h; the roots are the
// dictionary's headwords and the glossary's words without their endings.
// The analysis with the fewest parts wins, with these rules on top:
// - a dictionary headword is its own root; a glossary word is shown in its
//   known parts, affixes alone included ("dis·ig·i"), unless written_parts.h
//   writes its parts out ("okul" is one root, never "ok·ul");
// - a name is a root only of itself ("Marko" lends nothing to "poŝtmarko");
// - a pet name shows its cut root ("fra·ĉj·o") where its meaning names it;
// - of equals, a prefix before a known root wins ("re·vid·i").
// Deterministic and free of window code.
#include "course/course_text.h"
#include "dictionary/word_list.h"
#include "esperanto/glossary.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace esperanto {

enum class MeaningSource {
    None,
    Dictionary,
    Glossary,
    Names,
    Grammar, // the rules themselves: an ending, an affix, a numeral's value
};

// How a card names the source: "dicionário", "glossário do curso" …
std::string_view sourceName(MeaningSource source);

enum class PartKind {
    Prefix,
    Root,
    Suffix,
    Joint, // the "-o-" between two roots
    Ending,
    Word, // a word that takes no ending, or a pronoun
};

// Texts of an explanation are UTF-8 with real letters, ready to show.
struct WordPart {
    std::string text;
    PartKind kind = PartKind::Root;
    std::string meaning;
    MeaningSource source = MeaningSource::None;
};

struct Explanation {
    std::string word; // as written, x-system pairs spelt as letters
    std::string dictionaryForm;
    std::string formSays; // "verbo, passado"
    std::string meaning;
    MeaningSource meaningSource = MeaningSource::None;
    // The headword that gave the meaning when it is not the dictionary form
    // itself ("danki" for "dank'"); empty otherwise.
    std::string meaningOf;
    std::vector<WordPart> parts; // empty: the word is not explained
    // Whether "Procurar no dicionário" finds a row for the word.
    bool inDictionary = false;

    bool explained() const { return !parts.empty(); }
    // Explained, and every part has a meaning.
    bool fullyExplained() const;
};

class WordExplainer {
public:
    // The dictionary's rows, then the glossary's words, then its names: a
    // meaning is taken from the first of them that has the word.
    WordExplainer(const std::vector<dictionary::WordRow> &dictionary, const std::vector<GlossaryRow> &words,
        const std::vector<GlossaryRow> &names);
    ~WordExplainer();
    WordExplainer(const WordExplainer &) = delete;
    WordExplainer &operator=(const WordExplainer &) = delete;

    // The explainer of the built-in word list and glossary, made once.
    static const WordExplainer &builtIn();

    // One word of course text ("Eo" bytes; the x-system is read too).
    Explanation explainWord(std::string_view courseText) const;

    // A selection: each word in turn, but a number written in several
    // words ("dek du", "du mil tricent") is one numeral.
    std::vector<Explanation> explainText(std::string_view courseText) const;

    // The words and rules the explainer knows (opaque outside it).
    struct Lexicon;

private:
    std::unique_ptr<Lexicon> lexicon_;
};

// The value of a number written in words ("dek du" 12, "dudek" 20), or
// nothing when the text is not only numerals. Folded course text.
std::optional<int> numeralValue(std::string_view words);

// The lines a card shows (UTF-8, one per line, no line end after the last):
//   vidis → vidi: verbo, passado
//   Significado: ver (dicionário)
//   vid·is: vid- ver · -is verbo, passado
std::string explanationText(const Explanation &explanation);
std::string explanationText(const std::vector<Explanation> &explanations);

// Why "Procurar no dicionário" finds no row for the word:
//   'pluvos' não está no dicionário: é uma forma de 'pluvi' (glossário do curso)
std::string notInDictionaryText(const Explanation &explanation);

} // namespace esperanto
