// SPDX-License-Identifier: GPL-3.0-or-later
#include "esperanto/word_analysis.h"

#include "course/eo_codec.h"
#include "dictionary/dictionary_forms.h"
#include "dictionary/embedded_word_list.h"
#include "esperanto/affixes.h"
#include "esperanto/dictionary_form.h"
#include "esperanto/embedded_glossary.h"
#include "esperanto/written_parts.h"

#include <algorithm>
#include <array>
#include <functional>
#include <tuple>
#include <unordered_map>

namespace esperanto {

namespace {

using course::CourseText;

// The rules' UTF-8 spelling as course text (folded: the rules are small).
CourseText encoded(std::string_view utf8)
{
    return course::encodeUtf8Line(utf8).value_or(CourseText());
}

std::string utf8(std::string_view courseText)
{
    return course::eoBytesToUtf8(courseText);
}

std::string trimmed(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return std::string(text);
}

bool isVowel(char ch)
{
    return ch == 'a' || ch == 'e' || ch == 'i' || ch == 'o' || ch == 'u';
}

// A root has two letters at least: a single letter would make many a word
// into parts that mean nothing ("kato" into "k·at·o").
constexpr std::size_t kShortestRoot = 2;

// The ending that makes a numeral its ordinal ("dudeka").
constexpr std::string_view kOrdinalEnding = "a";

// The one prefix that also goes before a word without ending.
constexpr std::string_view kOpposite = "mal";

// At most two roots: a compound ("vaporŝipo").
constexpr int kMostRoots = 2;

struct EncodedAffix {
    CourseText spelling;
    std::string meaning; // UTF-8
    bool participle = false;
};

struct EncodedEnding {
    CourseText spelling;
    std::string says;
    CourseText dictionaryEnding;
    bool takesPlural;
    bool takesObject;
};

std::vector<EncodedAffix> encodedAffixes(std::span<const Affix> affixes, bool participle = false)
{
    std::vector<EncodedAffix> out;
    for (const Affix &affix : affixes)
        out.push_back({encoded(affix.spelling), std::string(affix.meaning), participle});
    // Longer spellings first, so that "eks" is tried before "ek".
    std::stable_sort(out.begin(), out.end(),
        [](const EncodedAffix &a, const EncodedAffix &b) { return a.spelling.size() > b.spelling.size(); });
    return out;
}

// A morpheme found in a word: where it lies and what it is.
struct Morpheme {
    std::size_t begin = 0;
    std::size_t end = 0;
    PartKind kind = PartKind::Root;
    const EncodedAffix *affix = nullptr; // prefixes and suffixes
    bool invariable = false; // a root that is a word without ending
};

struct Analysis {
    std::vector<Morpheme> morphemes;
    const EncodedEnding *ending = nullptr; // none: a word without ending
    bool plural = false;
    bool object = false;
    int roots = 0;
    // The first root cut short before a pet-name suffix ("fra" of "frato"
    // in "fraĉjo"): the entry of the whole root.
    std::optional<std::size_t> shortenedOf;

    std::size_t partCount() const
    {
        return morphemes.size() + (ending ? 1 : 0) + (plural ? 1 : 0) + (object ? 1 : 0);
    }
};

bool opensWithPrefix(const Analysis &analysis)
{
    return !analysis.morphemes.empty() && analysis.morphemes.front().kind == PartKind::Prefix;
}

// The better of two analyses: fewer parts; then fewer roots (an affix is
// surer than a second root); then a prefix before a known root over a
// root and a suffix ("re·vid·i", not "rev·id·i": a prefix is read first);
// then, part by part from the start, the longer part.
bool better(const Analysis &a, const Analysis &b)
{
    if (a.partCount() != b.partCount())
        return a.partCount() < b.partCount();
    if (a.roots != b.roots)
        return a.roots < b.roots;
    if (opensWithPrefix(a) != opensWithPrefix(b))
        return opensWithPrefix(a);
    const std::size_t shared = std::min(a.morphemes.size(), b.morphemes.size());
    for (std::size_t i = 0; i < shared; ++i) {
        const std::size_t lengthA = a.morphemes[i].end - a.morphemes[i].begin;
        const std::size_t lengthB = b.morphemes[i].end - b.morphemes[i].begin;
        if (lengthA != lengthB)
            return lengthA > lengthB;
    }
    return false;
}

void appendSays(std::string &says, std::string_view more)
{
    if (!says.empty())
        says += ", ";
    says += more;
}

std::optional<int> oneNumeral(std::string_view word);

} // namespace

struct WordExplainer::Lexicon {
    struct Entry {
        std::string written; // UTF-8, as the source writes it
        std::string meaning; // UTF-8
        MeaningSource source;
    };

    std::vector<Entry> entries;
    std::unordered_map<CourseText, std::vector<std::size_t>> exact; // folded word
    std::unordered_map<CourseText, std::vector<std::size_t>> stems; // of a word with an ending
    std::unordered_map<CourseText, std::vector<std::size_t>> invariables; // words without ending
    // Stems whose parts are written out: where each part but the last ends.
    std::unordered_map<CourseText, std::vector<std::size_t>> writtenCuts;

    std::vector<EncodedAffix> prefixes;
    std::vector<EncodedAffix> suffixes; // the participles among them
    std::vector<EncodedAffix> correlativeBeginnings;
    std::vector<EncodedAffix> correlativeEndings;
    std::vector<EncodedAffix> pronouns;
    std::vector<EncodedAffix> letterNames;
    std::vector<EncodedAffix> diphthongs;
    std::vector<EncodedEnding> endings; // longer first
    std::vector<CourseText> vowelFinalInvariables;
    std::vector<CourseText> compoundHeads;

    std::unique_ptr<dictionary::DictionaryForms> dictionaryForms;

    Lexicon()
    {
        prefixes = encodedAffixes(esperanto::prefixes());
        suffixes = encodedAffixes(esperanto::suffixes());
        for (EncodedAffix &participle : encodedAffixes(participleSuffixes(), true))
            suffixes.push_back(std::move(participle));
        std::stable_sort(suffixes.begin(), suffixes.end(), [](const EncodedAffix &a, const EncodedAffix &b) {
            return a.spelling.size() > b.spelling.size();
        });
        correlativeBeginnings = encodedAffixes(esperanto::correlativeBeginnings());
        correlativeEndings = encodedAffixes(esperanto::correlativeEndings());
        for (const Pronoun &pronoun : esperanto::pronouns())
            pronouns.push_back({encoded(pronoun.spelling), std::string(pronoun.meaning)});
        letterNames = encodedAffixes(esperanto::letterNames());
        diphthongs = encodedAffixes(esperanto::diphthongs());
        for (const WordEnding &ending : wordEndings()) {
            endings.push_back({encoded(ending.spelling), std::string(ending.says),
                encoded(ending.dictionaryEnding), ending.takesPlural, ending.takesObject});
        }
        std::stable_sort(endings.begin(), endings.end(), [](const EncodedEnding &a, const EncodedEnding &b) {
            return a.spelling.size() > b.spelling.size();
        });
        for (std::string_view word : esperanto::vowelFinalInvariables())
            vowelFinalInvariables.push_back(encoded(word));
        for (std::string_view word : esperanto::compoundHeads())
            compoundHeads.push_back(encoded(word));
        for (std::string_view written : esperanto::writtenParts())
            addWrittenParts(written);
    }

    void addWrittenParts(std::string_view written)
    {
        static constexpr std::string_view kDot = "·";
        CourseText stem;
        std::vector<std::size_t> cuts;
        for (std::size_t at = 0;;) {
            const std::size_t dot = written.find(kDot, at);
            stem += encoded(written.substr(at, dot == std::string_view::npos ? dot : dot - at));
            if (dot == std::string_view::npos)
                break;
            cuts.push_back(stem.size());
            at = dot + kDot.size();
        }
        writtenCuts[stem] = std::move(cuts);
    }

    // Whether the analysis cuts the stem where its written parts say.
    bool cutAsWritten(std::string_view stem, const std::vector<Morpheme> &morphemes) const
    {
        const auto found = writtenCuts.find(CourseText(stem));
        if (found == writtenCuts.end())
            return true;
        if (morphemes.size() != found->second.size() + 1)
            return false;
        for (std::size_t i = 0; i < found->second.size(); ++i) {
            if (morphemes[i].end != found->second[i])
                return false;
        }
        return true;
    }

    // Whether a piece of a word is a root the lists know. A name explains
    // only itself ("Marko" is no root of "poŝtmarko"), so it is a root only
    // when it is the whole stem.
    bool knownRoot(const CourseText &piece, bool invariable, bool wholeStem) const
    {
        const auto &map = invariable ? invariables : stems;
        const auto found = map.find(piece);
        if (found == map.end())
            return false;
        return wholeStem
            || std::any_of(found->second.begin(), found->second.end(),
                [this](std::size_t index) { return entries[index].source != MeaningSource::Names; });
    }

    bool isPronoun(const CourseText &word) const
    {
        return std::any_of(
            pronouns.begin(), pronouns.end(), [&](const EncodedAffix &p) { return p.spelling == word; });
    }

    // Whether the word is one cell of the correlative table ("kiu", "tiam").
    bool isCorrelative(std::string_view word) const
    {
        for (const EncodedAffix &beginning : correlativeBeginnings) {
            if (!word.starts_with(beginning.spelling))
                continue;
            const std::string_view rest = word.substr(beginning.spelling.size());
            for (const EncodedAffix &ending : correlativeEndings) {
                if (rest == ending.spelling)
                    return true;
            }
        }
        return false;
    }

    bool takesNoEnding(const CourseText &word) const
    {
        if (word.size() < kShortestRoot + 1
            || !(word.back() == 'o' || word.back() == 'a' || word.back() == 'e' || word.back() == 'i'))
            return true;
        return isPronoun(word) || isCorrelative(word) || oneNumeral(word).has_value()
            || std::find(vowelFinalInvariables.begin(), vowelFinalInvariables.end(), word)
            != vowelFinalInvariables.end();
    }

    void add(std::string_view headword, std::string_view meaning, MeaningSource source)
    {
        // The dictionary's affix and ending rows ("~et", "mal~", "n") are
        // the rules' business, and a phrase is no word.
        while (!headword.empty() && (headword.back() == ' ' || headword.back() == '!'))
            headword.remove_suffix(1);
        if (headword.empty() || headword.find('~') != std::string_view::npos
            || headword.find(' ') != std::string_view::npos || meaning.starts_with("[")
            || trimmed(meaning).starts_with("["))
            return;
        const CourseText word = esperanto::foldCase(headword);
        const std::size_t index = entries.size();
        // The dictionary writes a pronominal verb as "alegrar~se"; a learner
        // reads "alegrar-se".
        std::string shown = trimmed(utf8(meaning));
        std::replace(shown.begin(), shown.end(), '~', '-');
        entries.push_back({utf8(headword), std::move(shown), source});
        exact[word].push_back(index);
        if (takesNoEnding(word))
            invariables[word].push_back(index);
        else
            stems[word.substr(0, word.size() - 1)].push_back(index);
    }

    // A stem that only glossary words (or names) have.
    bool onlyInGlossary(const CourseText &stem) const
    {
        const auto found = stems.find(stem);
        return found != stems.end()
            && std::none_of(found->second.begin(), found->second.end(),
                [this](std::size_t index) { return entries[index].source == MeaningSource::Dictionary; });
    }

    const Entry *exactEntry(const CourseText &word) const
    {
        const auto found = exact.find(word);
        return found == exact.end() ? nullptr : &entries[found->second.front()];
    }

    // The entry that gives a root its meaning: the dictionary's before the
    // glossary's, whose rows are mostly words made of a root ("skribe" "por
    // escrito" says less of skrib- than "skribi" "escrever"); within each,
    // the one with the word's own kind of ending if there is one ("labori"
    // for "laboris"), else the first. A name gives a meaning only to a word
    // that is all its stem.
    const Entry *rootEntry(
        const CourseText &root, bool invariable, const CourseText &dictionaryEnding, bool wholeStem) const
    {
        const auto &map = invariable ? invariables : stems;
        const auto found = map.find(root);
        if (found == map.end())
            return nullptr;
        std::vector<std::size_t> lending;
        for (std::size_t index : found->second) {
            if (wholeStem || entries[index].source != MeaningSource::Names)
                lending.push_back(index);
        }
        if (lending.empty())
            return nullptr;
        // The entries come in the lists' order: the dictionary's first.
        const auto fromGlossary
            = [this](std::size_t index) { return entries[index].source != MeaningSource::Dictionary; };
        if (!fromGlossary(lending.front()))
            std::erase_if(lending, fromGlossary);
        if (!invariable && !dictionaryEnding.empty()) {
            for (std::size_t index : lending) {
                const std::string &written = entries[index].written;
                if (!written.empty() && written.back() == dictionaryEnding.back())
                    return &entries[index];
            }
        }
        return &entries[lending.front()];
    }
};

WordExplainer::WordExplainer(const std::vector<dictionary::WordRow> &dictionary,
    const std::vector<GlossaryRow> &words, const std::vector<GlossaryRow> &names)
    : lexicon_(std::make_unique<Lexicon>())
{
    for (const dictionary::WordRow &row : dictionary)
        lexicon_->add(row.headword, row.meaning, MeaningSource::Dictionary);
    for (const GlossaryRow &row : words)
        lexicon_->add(row.word, row.meaning, MeaningSource::Glossary);
    for (const GlossaryRow &row : names)
        lexicon_->add(row.word, row.meaning, MeaningSource::Names);
    lexicon_->dictionaryForms = std::make_unique<dictionary::DictionaryForms>(dictionary);
}

WordExplainer::~WordExplainer() = default;

const WordExplainer &WordExplainer::builtIn()
{
    static const WordExplainer explainer = [] {
        const CourseGlossary glossary = loadEmbeddedGlossary();
        return WordExplainer(dictionary::loadEmbeddedWordList().rows, glossary.words, glossary.names);
    }();
    return explainer;
}

namespace {

using Lexicon = WordExplainer::Lexicon;

std::string partsOf(const std::vector<WordPart> &parts)
{
    std::string joined;
    for (const WordPart &part : parts) {
        if (!joined.empty())
            joined += "·";
        joined += part.text;
    }
    return joined;
}

std::string label(const WordPart &part, bool last)
{
    switch (part.kind) {
    case PartKind::Prefix:
        return part.text + "-";
    case PartKind::Root:
        return last ? part.text : part.text + "-";
    case PartKind::Suffix:
    case PartKind::Joint:
        return "-" + part.text + (last ? "" : "-");
    case PartKind::Ending:
        return "-" + part.text;
    case PartKind::Word:
        return part.text;
    }
    return part.text;
}

void setMeaning(Explanation &explanation, const Lexicon::Entry *entry, bool ofTheForm)
{
    if (!entry)
        return;
    explanation.meaning = entry->meaning;
    explanation.meaningSource = entry->source;
    if (ofTheForm)
        explanation.dictionaryForm = entry->written; // a name keeps its capital
    else
        explanation.meaningOf = entry->written;
}

void addTails(std::vector<WordPart> &parts, std::string &says, bool plural, bool object, bool direction)
{
    if (plural) {
        parts.push_back(
            {std::string(kPlural), PartKind::Ending, std::string(kPluralSays), MeaningSource::Grammar});
        appendSays(says, kPluralSays);
    }
    if (object) {
        const std::string_view objectSays = direction ? kDirectionSays : kObjectSays;
        parts.push_back(
            {std::string(kObject), PartKind::Ending, std::string(objectSays), MeaningSource::Grammar});
        appendSays(says, objectSays);
    }
}

// "mi", "min", "mia", "viajn".
std::optional<Explanation> asPronoun(const Lexicon &lexicon, const CourseText &word)
{
    for (const EncodedAffix &pronoun : lexicon.pronouns) {
        if (!word.starts_with(pronoun.spelling))
            continue;
        const std::string_view rest = std::string_view(word).substr(pronoun.spelling.size());
        const bool possessive = rest.starts_with(kPossessive);
        const std::string_view tail = possessive ? rest.substr(kPossessive.size()) : rest;
        const bool plural = possessive && tail.starts_with(kPlural);
        const std::string_view afterPlural = plural ? tail.substr(kPlural.size()) : tail;
        const bool object = afterPlural == kObject;
        if (!afterPlural.empty() && !object)
            continue;

        Explanation explanation;
        const Lexicon::Entry *own = lexicon.exactEntry(pronoun.spelling);
        explanation.parts.push_back({utf8(pronoun.spelling), PartKind::Word,
            own ? own->meaning : pronoun.meaning, own ? own->source : MeaningSource::Grammar});
        explanation.formSays = possessive ? "pronome possessivo" : "pronome";
        CourseText form = pronoun.spelling;
        if (possessive) {
            form += kPossessive;
            explanation.parts.push_back({std::string(kPossessive), PartKind::Ending,
                std::string(kPossessiveSays), MeaningSource::Grammar});
        }
        addTails(explanation.parts, explanation.formSays, plural, object, false);
        explanation.dictionaryForm = utf8(form);
        if (const Lexicon::Entry *entry = lexicon.exactEntry(form))
            setMeaning(explanation, entry, true);
        else
            setMeaning(explanation, own, false);
        return explanation;
    }
    return std::nullopt;
}

// "kiu", "kiun", "ĉiuj", "kien".
std::optional<Explanation> asCorrelative(const Lexicon &lexicon, const CourseText &word)
{
    for (const EncodedAffix &beginning : lexicon.correlativeBeginnings) {
        if (!word.starts_with(beginning.spelling))
            continue;
        const std::string_view rest = std::string_view(word).substr(beginning.spelling.size());
        // The endings of two letters first: "kiam" is ki-am, not ki-a-m.
        for (const EncodedAffix &ending : lexicon.correlativeEndings) {
            if (!rest.starts_with(ending.spelling))
                continue;
            const std::string_view tail = rest.substr(ending.spelling.size());
            const bool declines = ending.spelling == "a" || ending.spelling == "u" || ending.spelling == "o";
            const bool place = ending.spelling == "e";
            const bool plural = declines && tail.starts_with(kPlural);
            const std::string_view afterPlural = plural ? tail.substr(kPlural.size()) : tail;
            const bool object = (declines || place) && afterPlural == kObject;
            if (!afterPlural.empty() && !object)
                continue;

            Explanation explanation;
            const CourseText form = beginning.spelling + ending.spelling;
            explanation.dictionaryForm = utf8(form);
            explanation.formSays = "correlativo";
            explanation.parts.push_back(
                {utf8(beginning.spelling), PartKind::Prefix, beginning.meaning, MeaningSource::Grammar});
            explanation.parts.push_back(
                {utf8(ending.spelling), PartKind::Ending, ending.meaning, MeaningSource::Grammar});
            addTails(explanation.parts, explanation.formSays, plural, object, place);
            setMeaning(explanation, lexicon.exactEntry(form), true);
            return explanation;
        }
    }
    return std::nullopt;
}

// Endings alone, as a drill shows them after a blank ("purig__aj"): "aj"
// is -a and -j. One letter alone is no ending to explain ("a", "o").
std::optional<Explanation> asEndings(const Lexicon &lexicon, const CourseText &word)
{
    if (word.size() < 2)
        return std::nullopt;
    for (const auto &[tail, plural, object] :
        {std::tuple{std::string_view("jn"), true, true}, std::tuple{std::string_view("j"), true, false},
            std::tuple{std::string_view("n"), false, true}, std::tuple{std::string_view(), false, false}}) {
        if (!word.ends_with(tail))
            continue;
        const std::string_view base = std::string_view(word).substr(0, word.size() - tail.size());
        for (const EncodedEnding &ending : lexicon.endings) {
            if (ending.spelling != base || (plural && !ending.takesPlural) || (object && !ending.takesObject))
                continue;
            Explanation explanation;
            explanation.dictionaryForm = utf8(word);
            explanation.parts.push_back(
                {utf8(ending.spelling), PartKind::Ending, ending.says, MeaningSource::Grammar});
            explanation.formSays = "terminação, " + ending.says;
            addTails(explanation.parts, explanation.formSays, plural, object, ending.spelling == "e");
            return explanation;
        }
    }
    return std::nullopt;
}

// A letter's name ("ĉo") or a diphthong ("eŭ"), as the alphabet lesson
// names them.
std::optional<Explanation> asSoundName(const Lexicon &lexicon, const CourseText &word)
{
    for (const auto &[table, says] :
        {std::pair{&lexicon.letterNames, "nome de letra"}, std::pair{&lexicon.diphthongs, "ditongo"}}) {
        for (const EncodedAffix &name : *table) {
            if (name.spelling != word)
                continue;
            Explanation explanation;
            explanation.dictionaryForm = utf8(word);
            explanation.formSays = says;
            explanation.meaning = name.meaning;
            explanation.meaningSource = MeaningSource::Grammar;
            explanation.parts.push_back({utf8(word), PartKind::Word, name.meaning, MeaningSource::Grammar});
            return explanation;
        }
    }
    return std::nullopt;
}

std::optional<int> oneNumeral(std::string_view word)
{
    static const std::vector<std::pair<CourseText, int>> table = [] {
        std::vector<std::pair<CourseText, int>> encodedTable;
        for (const Numeral &numeral : numerals())
            encodedTable.emplace_back(encoded(numeral.spelling), numeral.value);
        return encodedTable;
    }();
    for (const auto &[spelling, value] : table) {
        if (word == spelling)
            return value;
    }
    // A digit before "dek" or "cent": "dudek", "tricent".
    for (const auto &[digit, digitValue] : table) {
        if (digitValue >= 10 || !word.starts_with(digit))
            continue;
        const std::string_view rest = word.substr(digit.size());
        for (const auto &[spelling, value] : table) {
            if ((value == 10 || value == 100) && rest == spelling)
                return digitValue * value;
        }
    }
    return std::nullopt;
}

// What is before the ending, or the whole of a word without one.
enum class Stem {
    BeforeEnding,
    WithoutEnding, // an invariable word, a numeral, a root named alone
    Bare, // an affix alone ("iĝ"), or a stem a drill shows bare ("prezidant__")
};

// Every segmentation of `stem` into prefixes, at most two roots (an "-o-"
// may join them) and suffixes; `report` gets each whole one.
class Segmenter {
public:
    Segmenter(const Lexicon &lexicon, std::string_view stem, Stem kind, bool takeApartGlossaryWords,
        const std::function<void(const std::vector<Morpheme> &, int roots)> &report)
        : lexicon_(lexicon)
        , stem_(stem)
        , kind_(kind)
        , takeApartGlossaryWords_(takeApartGlossaryWords)
        , report_(report)
    {
    }

    void run()
    {
        if (kind_ == Stem::WithoutEnding)
            return runWithoutEnding();
        // An affix standing for a root ("ejo", "male", "eble"), or alone.
        for (const auto *table : {&lexicon_.prefixes, &lexicon_.suffixes}) {
            for (const EncodedAffix &affix : *table) {
                if (affix.spelling == stem_) {
                    report_(
                        {{0, stem_.size(), table == &lexicon_.prefixes ? PartKind::Prefix : PartKind::Suffix,
                            &affix, false}},
                        0);
                }
            }
        }
        step(0, 0);
    }

private:
    // A word without ending: one invariable word, a numeral of two
    // ("dudek"), a root named alone, "mal" and an invariable word.
    void runWithoutEnding()
    {
        const CourseText whole(stem_);
        if (lexicon_.invariables.count(whole)) {
            report_({{0, stem_.size(), PartKind::Root, nullptr, true}}, 1);
            return;
        }
        // Before the roots: a glossary row "dudeka" makes "dudek" a root too.
        if (oneNumeral(stem_)) {
            bool found = false;
            for (std::size_t cut = 2; cut + 2 <= stem_.size(); ++cut) {
                const CourseText head(stem_.substr(0, cut));
                const CourseText tail(stem_.substr(cut));
                if (oneNumeral(head) && oneNumeral(tail) && lexicon_.invariables.count(head)
                    && lexicon_.invariables.count(tail)) {
                    report_({{0, cut, PartKind::Root, nullptr, true},
                                {cut, stem_.size(), PartKind::Root, nullptr, true}},
                        2);
                    found = true;
                }
            }
            if (found)
                return;
        }
        if (lexicon_.stems.count(whole)) {
            // A root named alone, as the lessons show them ("dom + o").
            report_({{0, stem_.size(), PartKind::Root, nullptr, false}}, 1);
            return;
        }
        if (whole.starts_with(kOpposite) && lexicon_.invariables.count(whole.substr(kOpposite.size()))) {
            // "malantaŭ", "malpli": the opposite of an invariable word.
            for (const EncodedAffix &prefix : lexicon_.prefixes) {
                if (prefix.spelling == kOpposite)
                    report_({{0, prefix.spelling.size(), PartKind::Prefix, &prefix, false},
                                {prefix.spelling.size(), stem_.size(), PartKind::Root, nullptr, true}},
                        1);
            }
        }
    }

    void step(std::size_t at, int roots)
    {
        if (at == stem_.size()) {
            // A bare stem is one root that a suffix closes ("prezid·ant",
            // "pur·ig"): a bare root is a root named alone, and a bare
            // compound is too loose a guess.
            const bool bareStem = roots == 1 && found_.back().kind == PartKind::Suffix;
            if (roots > 0 && (kind_ == Stem::BeforeEnding || bareStem))
                report_(found_, roots);
            else if (roots == 0 && kind_ == Stem::BeforeEnding && affixesOfAListedWord())
                report_(found_, roots);
            return;
        }
        const std::string_view rest = stem_.substr(at);
        // After a prefix, suffixes may follow without a root ("dis·ig·i");
        // once one has, only suffixes do.
        const bool affixesAlone = roots == 0 && !found_.empty() && found_.back().kind == PartKind::Suffix;
        if (roots == 0 && !affixesAlone) {
            for (const EncodedAffix &prefix : lexicon_.prefixes) {
                if (rest.size() > prefix.spelling.size() && rest.starts_with(prefix.spelling))
                    take({at, at + prefix.spelling.size(), PartKind::Prefix, &prefix, false}, roots);
            }
        }
        if (roots > 0 || !found_.empty()) {
            for (const EncodedAffix &suffix : lexicon_.suffixes) {
                if (rest.starts_with(suffix.spelling))
                    take({at, at + suffix.spelling.size(), PartKind::Suffix, &suffix, false}, roots);
            }
        }
        if (roots >= kMostRoots || affixesAlone)
            return;
        const bool afterRoot = !found_.empty() && found_.back().kind == PartKind::Root;
        if (roots == 1 && afterRoot && rest.size() > 1 && rest.starts_with(kJoiningVowel))
            take({at, at + kJoiningVowel.size(), PartKind::Joint, nullptr, false}, roots, true);
        tryRoots(at, roots);
    }

    void tryRoots(std::size_t at, int roots)
    {
        // The first root of a compound that takes no ending must be one
        // that opens compounds.
        if (roots == 1) {
            const Morpheme *first = nullptr;
            for (const Morpheme &morpheme : found_) {
                if (morpheme.kind == PartKind::Root)
                    first = &morpheme;
            }
            if (first && first->invariable) {
                // A numeral opens compounds too: "dudeka" (du·dek·a), "dekjara".
                const CourseText head(stem_.substr(first->begin, first->end - first->begin));
                if (std::find(lexicon_.compoundHeads.begin(), lexicon_.compoundHeads.end(), head)
                        == lexicon_.compoundHeads.end()
                    && !oneNumeral(head))
                    return;
            }
        }
        for (std::size_t end = at + kShortestRoot; end <= stem_.size(); ++end) {
            const CourseText piece(stem_.substr(at, end - at));
            if (takeApartGlossaryWords_ && at == 0 && end == stem_.size() && lexicon_.onlyInGlossary(piece))
                continue;
            const bool wholeStem = at == 0 && end == stem_.size();
            if (lexicon_.knownRoot(piece, false, wholeStem))
                take({at, end, PartKind::Root, nullptr, false}, roots + 1);
            else if (lexicon_.knownRoot(piece, true, wholeStem) && (roots == 0 || end == stem_.size()))
                take({at, end, PartKind::Root, nullptr, true}, roots + 1);
        }
    }

    // Affixes alone make a word ("dis·ig·i", "fi·ul·o") only where the
    // lists have the word, which gives it its meaning: a prefix, then
    // suffixes.
    bool affixesOfAListedWord() const
    {
        return found_.size() >= 2 && found_.front().kind == PartKind::Prefix
            && found_.back().kind == PartKind::Suffix && lexicon_.knownRoot(CourseText(stem_), false, false);
    }

    void take(const Morpheme &morpheme, int roots, bool joint = false)
    {
        found_.push_back(morpheme);
        if (joint) {
            // A joining vowel is followed by the second root at once.
            found_.back().kind = PartKind::Joint;
            tryRoots(morpheme.end, roots);
        } else {
            step(morpheme.end, roots);
        }
        found_.pop_back();
    }

    const Lexicon &lexicon_;
    std::string_view stem_;
    Stem kind_;
    bool takeApartGlossaryWords_;
    const std::function<void(const std::vector<Morpheme> &, int roots)> &report_;
    std::vector<Morpheme> found_;
};

// The pet-name suffixes cut the root short ("frato" → "fra·ĉj·o",
// "patro" → "pa·ĉj·o"). The cut root is known by its meaning: the listed
// word's meaning holds the first meaning of the whole root ("papai" holds
// "pai"). Nothing else can tell "pa" of "patro" from "pa" of "pano".
constexpr std::array<std::string_view, 2> kPetNameSuffixes{"ĉj", "nj"};
constexpr std::size_t kShortestMeaningMatch = 3;

std::string firstMeaning(const std::string &meaning)
{
    return trimmed(std::string_view(meaning).substr(0, meaning.find_first_of(",;(")));
}

std::optional<std::size_t> shortenedRoot(
    const Lexicon &lexicon, std::string_view head, std::string_view petName, const std::string &meaning)
{
    std::optional<std::size_t> best;
    std::size_t bestMatch = 0;
    CourseText bestRoot;
    for (const auto &[root, indices] : lexicon.stems) {
        if (root.size() <= head.size() || !root.starts_with(head) || root == petName)
            continue;
        for (std::size_t index : indices) {
            const Lexicon::Entry &entry = lexicon.entries[index];
            const std::string first = firstMeaning(entry.meaning);
            if (entry.source == MeaningSource::Names || first.size() < kShortestMeaningMatch
                || meaning.find(first) == std::string::npos)
                continue;
            if (!best || first.size() > bestMatch || (first.size() == bestMatch && root < bestRoot)) {
                best = index;
                bestMatch = first.size();
                bestRoot = root;
            }
        }
    }
    return best;
}

// "fraĉjo": a listed word of a cut root and a pet-name suffix.
std::optional<Analysis> asPetName(
    const Lexicon &lexicon, std::string_view stem, const EncodedEnding *ending, bool plural, bool object)
{
    if (!lexicon.knownRoot(CourseText(stem), false, false))
        return std::nullopt;
    for (std::string_view petName : kPetNameSuffixes) {
        const CourseText suffixSpelling = encoded(petName);
        if (stem.size() < suffixSpelling.size() + kShortestRoot || !stem.ends_with(suffixSpelling))
            continue;
        const auto suffix = std::find_if(lexicon.suffixes.begin(), lexicon.suffixes.end(),
            [&](const EncodedAffix &affix) { return affix.spelling == suffixSpelling; });
        const Lexicon::Entry *listed
            = lexicon.rootEntry(CourseText(stem), false, ending->dictionaryEnding, false);
        if (suffix == lexicon.suffixes.end() || !listed)
            continue;
        const std::size_t cut = stem.size() - suffixSpelling.size();
        const auto root = shortenedRoot(lexicon, stem.substr(0, cut), stem, listed->meaning);
        if (!root)
            continue;
        const Morpheme shortened{0, cut, PartKind::Root, nullptr, false};
        const Morpheme petSuffix{cut, stem.size(), PartKind::Suffix, &*suffix, false};
        return Analysis{{shortened, petSuffix}, ending, plural, object, 1, root};
    }
    return std::nullopt;
}

std::optional<Analysis> bestAnalysis(const Lexicon &lexicon, const CourseText &word)
{
    std::optional<Analysis> best;
    bool takeApart = true;
    auto consider = [&](std::string_view stem, const EncodedEnding *ending, bool plural, bool object,
                        Stem kind = Stem::BeforeEnding) {
        const std::function<void(const std::vector<Morpheme> &, int)> report
            = [&](const std::vector<Morpheme> &morphemes, int roots) {
                  if (!lexicon.cutAsWritten(stem, morphemes))
                      return;
                  Analysis analysis{morphemes, ending, plural, object, roots, std::nullopt};
                  if (!best || better(analysis, *best))
                      best = std::move(analysis);
              };
        Segmenter(lexicon, stem, kind, takeApart, report).run();
    };
    // The glossary lists derived words the course uses ("malsanulejo") for
    // their meaning; their parts are shown when known parts make them up,
    // affixes alone among them ("dis·ig·i"). Only when none do is such a
    // word its own root. What the search cannot tell, the data say: a stem
    // with written parts is cut only so ("okul" whole, not "ok·ul").
    for (const bool apart : {true, false}) {
        takeApart = apart;
        if (best)
            break;
        for (const auto &[tail, plural, object] :
            {std::tuple{std::string_view("jn"), true, true}, std::tuple{std::string_view("j"), true, false},
                std::tuple{std::string_view("n"), false, true},
                std::tuple{std::string_view(), false, false}}) {
            if (word.size() <= tail.size() || !word.ends_with(tail))
                continue;
            const std::string_view base = std::string_view(word).substr(0, word.size() - tail.size());
            for (const EncodedEnding &ending : lexicon.endings) {
                if ((plural && !ending.takesPlural) || (object && !ending.takesObject))
                    continue;
                if (base.size() > ending.spelling.size() && base.ends_with(ending.spelling)) {
                    const std::string_view stem = base.substr(0, base.size() - ending.spelling.size());
                    // The lesson's own parts of a pet name win over its whole root.
                    if (auto petName = asPetName(lexicon, stem, &ending, plural, object))
                        return petName;
                    consider(stem, &ending, plural, object);
                }
            }
            if (tail.empty())
                consider(word, nullptr, false, false, Stem::WithoutEnding);
        }
    }
    // Only a word that nothing else explains is an affix or a stem shown
    // bare: "domon" is dom·o·n, never dom·on.
    if (!best) {
        takeApart = true;
        consider(word, nullptr, false, false, Stem::Bare);
    }
    return best;
}

Explanation fromAnalysis(const Lexicon &lexicon, const CourseText &word, const Analysis &analysis)
{
    Explanation explanation;
    const CourseText dictionaryEnding = analysis.ending ? analysis.ending->dictionaryEnding : CourseText();
    const Lexicon::Entry *onlyRoot = nullptr;
    std::size_t stemEnd = 0;
    bool allNumerals = true;
    for (std::size_t i = 0; i < analysis.morphemes.size(); ++i) {
        const Morpheme &morpheme = analysis.morphemes[i];
        const CourseText text = word.substr(morpheme.begin, morpheme.end - morpheme.begin);
        stemEnd = morpheme.end;
        WordPart part{utf8(text), morpheme.kind, {}, MeaningSource::Grammar};
        if (morpheme.affix) {
            part.meaning = morpheme.affix->meaning;
        } else if (i == 0 && analysis.shortenedOf) {
            const Lexicon::Entry &whole = lexicon.entries[*analysis.shortenedOf];
            part.meaning = whole.meaning + " (de '" + whole.written + "', raiz encurtada)";
            part.source = whole.source;
        } else if (morpheme.kind == PartKind::Joint) {
            part.meaning = std::string(kJoiningVowelSays);
        } else {
            const bool lastRoot = i + 1 == analysis.morphemes.size();
            const Lexicon::Entry *entry = lexicon.rootEntry(text, morpheme.invariable,
                lastRoot ? dictionaryEnding : CourseText(), analysis.morphemes.size() == 1);
            if (entry) {
                part.meaning = entry->meaning;
                part.source = entry->source;
            }
            if (analysis.morphemes.size() == 1)
                onlyRoot = entry;
            if (!analysis.ending && analysis.morphemes.size() == 1 && morpheme.invariable)
                part.kind = PartKind::Word;
        }
        if (!oneNumeral(text))
            allNumerals = false;
        explanation.parts.push_back(std::move(part));
    }
    const CourseText form = word.substr(0, stemEnd) + dictionaryEnding;
    const PartKind lastKind = analysis.morphemes.back().kind;
    const bool bareAffix = !analysis.ending && analysis.roots == 0;
    if (analysis.ending) {
        explanation.parts.push_back({utf8(analysis.ending->spelling), PartKind::Ending, analysis.ending->says,
            MeaningSource::Grammar});
        explanation.formSays = analysis.ending->says;
        const bool direction = analysis.ending->spelling == "e";
        addTails(explanation.parts, explanation.formSays, analysis.plural, analysis.object, direction);
    } else if (analysis.morphemes.size() == 1 && analysis.morphemes[0].kind == PartKind::Root
        && !analysis.morphemes[0].invariable) {
        explanation.formSays = "raiz";
    } else if (const auto value = oneNumeral(form); value && allNumerals) {
        explanation.formSays = "numeral, " + std::to_string(*value);
    } else if (bareAffix) {
        explanation.formSays = lastKind == PartKind::Prefix ? "prefixo" : "sufixo";
    } else if (lastKind == PartKind::Suffix) {
        explanation.formSays = "radical, sem terminação";
    } else {
        explanation.formSays = "palavra invariável";
    }
    explanation.dictionaryForm = utf8(form);
    if (const Lexicon::Entry *entry = lexicon.exactEntry(form)) {
        setMeaning(explanation, entry, true);
    } else if (onlyRoot) {
        setMeaning(explanation, onlyRoot, false);
    } else if (!analysis.ending && allNumerals) {
        explanation.meaning = "o número " + std::to_string(oneNumeral(form).value_or(0));
        explanation.meaningSource = MeaningSource::Grammar;
    } else if (bareAffix) {
        explanation.meaning = analysis.morphemes.front().affix->meaning;
        explanation.meaningSource = MeaningSource::Grammar;
    } else if (const auto value = oneNumeral(word.substr(0, stemEnd));
               value && allNumerals && analysis.ending && analysis.ending->spelling == kOrdinalEnding) {
        // "dudeka": the numeral made an adjective is its ordinal.
        explanation.meaning = std::to_string(*value) + "º (ordinal de " + std::to_string(*value) + ")";
        explanation.meaningSource = MeaningSource::Grammar;
    }
    return explanation;
}

} // namespace

bool Explanation::fullyExplained() const
{
    return explained()
        && std::all_of(parts.begin(), parts.end(), [](const WordPart &p) { return !p.meaning.empty(); });
}

std::string_view sourceName(MeaningSource source)
{
    switch (source) {
    case MeaningSource::Dictionary:
        return "dicionário";
    case MeaningSource::Glossary:
        return "glossário do curso";
    case MeaningSource::Names:
        return "nomes do curso";
    case MeaningSource::Grammar:
        return "gramática";
    case MeaningSource::None:
        break;
    }
    return "";
}

Explanation WordExplainer::explainWord(std::string_view courseText) const
{
    const CourseText written = esperanto::spellXSystem(esperanto::wordIn(courseText));
    CourseText word = esperanto::foldCase(written);
    Explanation explanation;
    std::string_view elided;
    if (word.size() > 1 && word.back() == '\'') {
        word.pop_back();
        if (word == "l") {
            word = "la";
            elided = "forma elidida";
        } else if (!isVowel(word.back())) {
            word += 'o';
            elided = "forma elidida (sem o -o final)";
        }
    }
    if (auto pronoun = asPronoun(*lexicon_, word))
        explanation = std::move(*pronoun);
    else if (auto correlative = asCorrelative(*lexicon_, word))
        explanation = std::move(*correlative);
    else if (const auto analysis = bestAnalysis(*lexicon_, word))
        explanation = fromAnalysis(*lexicon_, word, *analysis);
    else if (auto endings = asEndings(*lexicon_, word))
        explanation = std::move(*endings);
    else if (auto name = asSoundName(*lexicon_, word))
        explanation = std::move(*name);
    if (explanation.explained() && !elided.empty())
        appendSays(explanation.formSays, elided);
    explanation.word = utf8(written);
    if (!explanation.explained())
        explanation.dictionaryForm = explanation.word;
    explanation.inDictionary = lexicon_->dictionaryForms->find(courseText).has_value();
    return explanation;
}

namespace {

std::vector<CourseText> wordsOf(std::string_view text)
{
    std::vector<CourseText> words;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = std::min(text.find_first_of(" \t\r\n", at), text.size());
        const CourseText word = esperanto::wordIn(text.substr(at, end - at));
        if (!word.empty())
            words.push_back(word);
        at = end + 1;
    }
    return words;
}

} // namespace

std::optional<int> numeralValue(std::string_view words)
{
    int total = 0;
    int group = 0;
    bool any = false;
    for (const CourseText &word : wordsOf(words)) {
        const auto value = oneNumeral(word);
        if (!value)
            return std::nullopt;
        any = true;
        if (*value == 1000) {
            total += (group == 0 ? 1 : group) * 1000;
            group = 0;
        } else {
            group += *value;
        }
    }
    if (!any)
        return std::nullopt;
    return total + group;
}

std::vector<Explanation> WordExplainer::explainText(std::string_view courseText) const
{
    const std::vector<CourseText> words = wordsOf(courseText);
    std::vector<Explanation> explanations;
    CourseText folded;
    for (const CourseText &word : words)
        folded += (folded.empty() ? "" : " ") + esperanto::foldCase(esperanto::spellXSystem(word));
    const auto number = words.size() > 1 ? numeralValue(folded) : std::nullopt;
    if (!number) {
        for (const CourseText &word : words)
            explanations.push_back(explainWord(word));
        return explanations;
    }
    // A number in words: one numeral, its words' parts one after another.
    Explanation numeral;
    for (const CourseText &word : words) {
        const Explanation one = explainWord(word);
        numeral.word += (numeral.word.empty() ? "" : " ") + one.word;
        numeral.parts.insert(numeral.parts.end(), one.parts.begin(), one.parts.end());
    }
    numeral.dictionaryForm = utf8(folded);
    numeral.formSays = "numeral, " + std::to_string(*number);
    numeral.meaning = "o número " + std::to_string(*number);
    numeral.meaningSource = MeaningSource::Grammar;
    numeral.inDictionary = lexicon_->dictionaryForms->find(courseText).has_value();
    explanations.push_back(std::move(numeral));
    return explanations;
}

std::string explanationText(const Explanation &explanation)
{
    if (!explanation.explained())
        return "'" + explanation.word + "' não foi explicada: nenhuma análise com raízes conhecidas.";
    std::string text = explanation.word;
    if (esperanto::foldCase(course::encodeUtf8Line(explanation.word).value_or(""))
        != esperanto::foldCase(course::encodeUtf8Line(explanation.dictionaryForm).value_or("")))
        text += " → " + explanation.dictionaryForm;
    text += ": " + explanation.formSays + "\nSignificado: ";
    if (explanation.meaningSource == MeaningSource::None) {
        text += "sem registro próprio; veja as partes";
    } else {
        text += explanation.meaning + " (";
        if (!explanation.meaningOf.empty())
            text += "de '" + explanation.meaningOf + "', ";
        text += std::string(sourceName(explanation.meaningSource)) + ")";
    }
    text += "\n" + partsOf(explanation.parts) + ":";
    for (std::size_t i = 0; i < explanation.parts.size(); ++i) {
        const WordPart &part = explanation.parts[i];
        text += (i == 0 ? " " : " · ") + label(part, i + 1 == explanation.parts.size()) + " "
            + (part.meaning.empty() ? "(sem significado)" : part.meaning);
    }
    return text;
}

std::string explanationText(const std::vector<Explanation> &explanations)
{
    std::string text;
    for (const Explanation &explanation : explanations) {
        if (!text.empty())
            text += "\n\n";
        text += explanationText(explanation);
    }
    return text;
}

std::string notInDictionaryText(const Explanation &explanation)
{
    std::string text = "'" + explanation.word + "' não está no dicionário: ";
    const bool sameWord = esperanto::foldCase(course::encodeUtf8Line(explanation.word).value_or(""))
        == esperanto::foldCase(course::encodeUtf8Line(explanation.dictionaryForm).value_or(""));
    if (!explanation.explained())
        return text + "nenhuma análise com raízes conhecidas a explica";
    switch (explanation.meaningOf.empty() ? explanation.meaningSource : MeaningSource::None) {
    case MeaningSource::Glossary:
        return text
            + (sameWord ? "está no glossário do curso"
                        : "é uma forma de '" + explanation.dictionaryForm + "' (glossário do curso)");
    case MeaningSource::Names:
        return text + "é um nome (nomes do curso)";
    case MeaningSource::Dictionary:
        return text + "é uma forma de '" + explanation.dictionaryForm + "', que está no dicionário";
    case MeaningSource::Grammar:
        return text + "é um numeral";
    case MeaningSource::None:
        break;
    }
    return text + "é formada de partes que o curso explica: " + partsOf(explanation.parts);
}

} // namespace esperanto
