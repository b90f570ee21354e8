// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/course_tokens.h"

#include "course/eo_codec.h"
#include "dictionary/dictionary_forms.h"
#include "esperanto/dictionary_form.h"
#include "tools/whole_file.h"

#include <algorithm>
#include <set>
#include <sstream>

namespace coverage {

namespace {

using course::CourseText;

bool isEoByte(unsigned char byte)
{
    for (unsigned char eo : {0xE6, 0xC6, 0xF8, 0xD8, 0xB6, 0xA6, 0xBC, 0xAC, 0xFE, 0xDE, 0xFD, 0xDD}) {
        if (byte == eo)
            return true;
    }
    return false;
}

bool isLetter(unsigned char byte)
{
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || isEoByte(byte)
        || (byte >= 0xC0 && byte != 0xD7 && byte != 0xF7);
}

bool isCapital(unsigned char byte)
{
    return (byte >= 'A' && byte <= 'Z') || byte == 0xC6 || byte == 0xD8 || byte == 0xA6 || byte == 0xAC
        || byte == 0xDE || byte == 0xDD || (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7);
}

// Small letters, the Portuguese capitals of Windows-1252 among them.
CourseText folded(std::string_view word)
{
    CourseText small = esperanto::foldCase(word);
    for (char &ch : small) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7 && !isEoByte(byte))
            ch = static_cast<char>(byte + 0x20);
    }
    return small;
}

std::set<CourseText> encodedWords(const char *utf8Words)
{
    std::set<CourseText> encoded;
    std::istringstream list(utf8Words);
    std::string word;
    while (list >> word)
        encoded.insert(course::encodeUtf8Line(word).value_or(word));
    return encoded;
}

// Frequent Portuguese words that are no Esperanto (or too short to tell).
const std::set<CourseText> &portugueseWords()
{
    static const std::set<CourseText> words = encodedWords(
        "a o as os um uma uns umas e é ao aos à às do dos das no nos na nas num numa que não com para em "
        "eu você vocês ele ela eles elas nós seu sua seus suas meu minha meus minhas dele dela deles delas "
        "isso isto esse essa este esta aquele aquela mas ou como mais muito também já pelo pela pelos pelas "
        "há foi ser está estão são tem quando onde quem qual me te lhe lhes outro outra cada todo toda "
        "todos todas mesmo mesma ainda sempre nunca bem ano dia casa vez vezes lição lições página verbo "
        "palavra palavras frase frases exemplo exemplos sem use pois depois ter");
    return words;
}

// Words of both languages ("de", "se", "por"): no clue either way, and
// counted where the piece is Esperanto.
const std::set<CourseText> &neutralWords()
{
    static const std::set<CourseText> words = encodedWords("de se da por mil");
    return words;
}

// Letters and spellings Esperanto does not have: á ã ç …, q w x y, "ch",
// "lh", and Portuguese endings ("-mente", "-inho", "-eira").
bool portugueseSpelling(const CourseText &word)
{
    for (char ch : word) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte == 'q' || byte == 'w' || byte == 'x' || byte == 'y' || (byte >= 0xC0 && !isEoByte(byte)))
            return true;
    }
    if (word.find("ch") != CourseText::npos || word.find("lh") != CourseText::npos)
        return true;
    for (std::string_view ending : {"mente", "inho", "inha", "eira", "eiro", "eiras", "eiros"}) {
        if (word.ends_with(ending))
            return true;
    }
    return false;
}

bool hasEoLetter(const CourseText &word)
{
    return std::any_of(
        word.begin(), word.end(), [](char ch) { return isEoByte(static_cast<unsigned char>(ch)); });
}

// A k, or the endings -j and -jn, that no Portuguese word has.
bool cannotBePortuguese(const CourseText &word)
{
    if (portugueseSpelling(word) || portugueseWords().count(word) || word.size() < 3)
        return false;
    return word.find('k') != CourseText::npos || word.ends_with("j") || word.ends_with("jn");
}

struct Token {
    CourseText word;
    // A letter alone: named ("ĉ", "ŭ"), or a Portuguese word ("a", "é")
    // that tells the piece's language, but no word to explain.
    bool letter;
};

bool isLetterOrDigit(char ch)
{
    return isLetter(static_cast<unsigned char>(ch)) || (ch >= '0' && ch <= '9');
}

// A hyphen or a middle dot ("mal·san·ul·ej·o") marks a part.
bool joins(char ch)
{
    return ch == '-' || ch == '\xB7';
}

// The words of a piece: runs of letters (an apostrophe after one belongs to
// it). A word that touches a hyphen names an affix ("-us", "mal-") or is a
// part or a syllable ("kuir-ist-o", "ma-jo") and is left out, as are words
// in capitals (headings, stressed syllables) and words with digits; but the
// words of a compound written with hyphens, each of three letters at least,
// are words ("dudek-kvina", "Esperanto-klubo").
std::vector<Token> tokensOf(std::string_view piece)
{
    std::vector<Token> tokens;
    std::size_t at = 0;
    const auto runEnd = [&](std::size_t begin) {
        std::size_t end = begin;
        while (end < piece.size() && isLetterOrDigit(piece[end]))
            ++end;
        if (end < piece.size() && piece[end] == '\'')
            ++end;
        return end;
    };
    while (at < piece.size()) {
        if (!isLetterOrDigit(piece[at])) {
            ++at;
            continue;
        }
        std::vector<std::string_view> words{piece.substr(at, runEnd(at) - at)};
        std::size_t end = at + words.back().size();
        while (end + 1 < piece.size() && piece[end] == '-' && isLetterOrDigit(piece[end + 1])) {
            const std::size_t next = runEnd(end + 1);
            words.push_back(piece.substr(end + 1, next - end - 1));
            end = next;
        }
        const bool touchesJoin
            = (at > 0 && joins(piece[at - 1])) || (end < piece.size() && joins(piece[end]));
        const auto inCapitals = [](std::string_view word) {
            return word.size() > 1 && std::all_of(word.begin(), word.end(), [](char ch) {
                return !isLetter(static_cast<unsigned char>(ch)) || isCapital(ch);
            });
        };
        // A part in capitals makes the chain a pronunciation ("GRAN-dai").
        const bool compound = words.size() > 1
            && std::all_of(words.begin(), words.end(),
                [&](std::string_view word) { return word.size() >= 3 && !inCapitals(word); });
        for (const std::string_view word : words) {
            const bool digits
                = std::any_of(word.begin(), word.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
            if (!digits && !inCapitals(word) && !touchesJoin && (words.size() == 1 || compound))
                tokens.push_back({CourseText(word), word.size() == 1});
        }
        at = end;
    }
    return tokens;
}

enum class Side { Any, Word, Gloss };

struct Piece {
    std::string_view text;
    Side side;
};

// A line cut where the language may change.
std::vector<Piece> piecesOf(std::string_view line)
{
    std::vector<Piece> pieces;
    std::size_t begin = 0;
    auto cutAt = [&](std::size_t end) {
        if (end > begin) {
            const std::string_view column = line.substr(begin, end - begin);
            // "palavra — significado": the word side is Esperanto.
            const std::size_t dash = column.find(" \x97 ");
            const std::size_t hyphen = column.find(" - ");
            const std::size_t gloss = dash != std::string_view::npos ? dash : hyphen;
            if (gloss != std::string_view::npos && gloss > 0
                && std::count(column.begin(), column.begin() + gloss, ' ') <= 3) {
                pieces.push_back({column.substr(0, gloss), Side::Word});
                pieces.push_back({column.substr(gloss + 3), Side::Gloss});
            } else {
                pieces.push_back({column, Side::Any});
            }
        }
    };
    for (std::size_t at = 0; at < line.size(); ++at) {
        const char ch = line[at];
        const bool sign = ch == ';' || ch == '=' || ch == '(' || ch == ')' || ch == '/' || ch == '['
            || ch == ']' || ch == '+' || ch == '"' || ch == '\xAB' || ch == '\xBB' || ch == '\x93'
            || ch == '\x94';
        const bool column = ch == ' ' && at + 1 < line.size() && line[at + 1] == ' ';
        const bool sentence = (ch == ':' || ch == '.' || ch == '!' || ch == '?' || ch == ',')
            && at + 1 < line.size() && line[at + 1] == ' ';
        if (sign || column || sentence) {
            cutAt(at);
            begin = at + 1;
        }
    }
    cutAt(line.size());
    return pieces;
}

struct Clues {
    int strong = 0; // Esperanto letters, grammatical words and endings
    int weak = 0; // other words whose root the analysis knows
    int portuguese = 0;
};

// Judges pieces of text. It first reads every piece of the course once
// (learn): a piece with two Portuguese clues and no Esperanto one teaches
// its other words that the analysis cannot explain as Portuguese
// ("pessoas", "vale", "sobre"), so that they count against Esperanto
// wherever they stand. A word the analysis explains is not learnt: the
// lessons name Esperanto words in Portuguese prose ("tricent", "malpli").
class Classifier {
public:
    explicit Classifier(const esperanto::WordExplainer &explainer)
        : explainer_(explainer)
    {
    }

    void learn(const std::vector<Token> &tokens, Side side)
    {
        const Clues clues = cluesOf(tokens);
        if (side == Side::Word || clues.portuguese < 2 || clues.strong > 0 || clues.weak > 0)
            return;
        for (const Token &token : tokens) {
            const CourseText word = folded(token.word);
            if (!token.letter && !hasEoLetter(word) && !explainer_.explainWord(word).fullyExplained())
                learned_.insert(word);
        }
    }

    bool esperanto(const std::vector<Token> &tokens, Side side) const
    {
        if (side == Side::Word)
            return true;
        const Clues clues = cluesOf(tokens);
        if (side == Side::Gloss)
            return clues.strong > 0 && clues.strong + clues.weak >= clues.portuguese + 2;
        return (clues.strong > 0 && clues.strong + clues.weak > clues.portuguese)
            || (clues.weak >= 2 && clues.weak > clues.portuguese);
    }

    // Whether the piece tells anything of its language.
    bool hasClues(const std::vector<Token> &tokens) const
    {
        const Clues clues = cluesOf(tokens);
        return clues.strong > 0 || clues.weak >= 2 || clues.portuguese > 0;
    }

    // A word of a piece in Esperanto that is still none to explain: one
    // Portuguese by its spelling or by the list, or a learnt one ("vem" in
    // "A que horas vem o trem?"). The word side of "palavra — significado" is
    // Esperanto whatever Portuguese prose has the word too ("ritmo").
    bool countable(const Token &token, Side side) const
    {
        const CourseText word = folded(token.word);
        if (token.letter || portugueseSpelling(word) || portugueseWords().count(word))
            return false;
        return side == Side::Word || !learned(word);
    }

private:
    bool learned(const CourseText &word) const { return learned_.count(word) && !hasEoLetter(word); }

    // A word that surely is no Esperanto word, wherever it stands.
    bool portuguese(const CourseText &word) const
    {
        return portugueseSpelling(word) || portugueseWords().count(word) || learned(word);
    }

    // Found without taking the word apart: a word of the dictionary or the
    // glossary in one of its forms, one known root with its endings, a
    // pronoun, a correlative. Any other analysis (a derived word, a bare
    // stem, a letter's name) is no clue: Portuguese words fall apart into
    // Esperanto pieces too easily ("homem" hom·em).
    static bool direct(const esperanto::Explanation &explanation)
    {
        if (!explanation.fullyExplained())
            return false;
        const bool listed = explanation.meaningOf.empty()
            && (explanation.meaningSource == esperanto::MeaningSource::Dictionary
                || explanation.meaningSource == esperanto::MeaningSource::Glossary
                || explanation.meaningSource == esperanto::MeaningSource::Names);
        if (listed)
            return true;
        const std::string &says = explanation.formSays;
        if (says.starts_with("correlativo") || says.starts_with("pronome"))
            return true;
        if (says.starts_with("nome de letra") || says.starts_with("ditongo")
            || says.starts_with("terminação"))
            return false;
        int roots = 0;
        for (const esperanto::WordPart &part : explanation.parts) {
            if (part.kind == esperanto::PartKind::Root || part.kind == esperanto::PartKind::Word)
                ++roots;
            else if (part.kind != esperanto::PartKind::Ending)
                return false;
        }
        return roots == 1;
    }

    Clues cluesOf(const std::vector<Token> &tokens) const
    {
        Clues clues;
        for (const Token &token : tokens) {
            const CourseText word = folded(token.word);
            if (neutralWords().count(word))
                continue;
            if (portuguese(word)) {
                ++clues.portuguese;
                continue;
            }
            if (hasEoLetter(word)) {
                ++clues.strong;
                continue;
            }
            const esperanto::Explanation explanation = explainer_.explainWord(word);
            const std::string &says = explanation.formSays;
            // -j and -n close no Portuguese word: a derived word with them is
            // as sure as a word of the lists ("amikinojn").
            const bool tails = says.find("plural") != std::string::npos
                || says.find("objeto direto") != std::string::npos
                || says.find("direção") != std::string::npos;
            const bool numeral = says.starts_with("numeral");
            if (direct(explanation)) {
                const bool grammatical = says.starts_with("correlativo") || says.starts_with("pronome")
                    || says.starts_with("palavra invariável") || tails || numeral
                    || (says.starts_with("verbo") && !says.ends_with("infinitivo")
                        && !says.ends_with("volitivo"));
                ++(grammatical ? clues.strong : clues.weak);
            } else if (explanation.fullyExplained() && (tails || numeral)) {
                ++clues.strong;
            } else if (!explanation.explained()
                && std::string_view("aeioujn'").find(word.back()) == std::string_view::npos) {
                // No Esperanto word ends so ("professor", "final", "diz").
                ++clues.portuguese;
            }
        }
        return clues;
    }

    const esperanto::WordExplainer &explainer_;
    std::set<CourseText> learned_;
};

bool isRecordLine(std::string_view line)
{
    return (line.size() == 5 && line[0] == '*') || line == "*D" || line == "*L" || line == "@"
        || line == "@@";
}

struct SourceLine {
    std::string place; // "leciono/05.txt:100"
    CourseText text;
};

// The text lines of the course sources, record lines left out and the
// markers of drill lines taken off.
std::vector<SourceLine> courseLines(const std::filesystem::path &sourceRoot)
{
    std::vector<SourceLine> lines;
    for (const char *folder : {"leciono", "ekzercoj"}) {
        const std::filesystem::path path = sourceRoot / "texts" / folder;
        std::error_code error;
        std::vector<std::filesystem::path> files;
        for (std::filesystem::directory_iterator entry(path, error), end; !error && entry != end;
             entry.increment(error)) {
            if (entry->path().extension() == ".txt")
                files.push_back(entry->path());
        }
        if (error)
            throw tools::UnreadableFile(path.string() + ": cannot be read: " + error.message());
        std::sort(files.begin(), files.end());
        for (const std::filesystem::path &file : files) {
            const std::string text = tools::readWholeFile(file.string());
            std::size_t number = 0;
            for (std::string_view utf8 : course::splitSourceLines(text)) {
                ++number;
                if (isRecordLine(utf8))
                    continue;
                if (utf8.starts_with("-x-"))
                    utf8.remove_prefix(3);
                else if (utf8.starts_with("--"))
                    utf8.remove_prefix(2);
                if (const auto line = course::encodeUtf8Line(utf8)) {
                    lines.push_back(
                        {std::string(folder) + "/" + file.filename().string() + ":" + std::to_string(number),
                            *line});
                }
            }
        }
    }
    return lines;
}

} // namespace

std::vector<CourseToken> esperantoTokens(
    const std::filesystem::path &sourceRoot, const esperanto::WordExplainer &explainer)
{
    const std::vector<SourceLine> lines = courseLines(sourceRoot);
    Classifier classifier(explainer);
    for (const SourceLine &line : lines) {
        for (const Piece &piece : piecesOf(line.text))
            classifier.learn(tokensOf(piece.text), piece.side);
    }
    std::vector<CourseToken> found;
    for (const SourceLine &line : lines) {
        for (const Piece &piece : piecesOf(line.text)) {
            const std::vector<Token> tokens = tokensOf(piece.text);
            if (tokens.empty())
                continue;
            if (!classifier.esperanto(tokens, piece.side)) {
                // A word that cannot be Portuguese is Esperanto wherever it
                // stands: one with ĉ ĝ ĥ ĵ ŝ ŭ ("o casal geedziĝas"), or, in
                // Portuguese prose, one with a k or the endings -j, -jn
                // ("Kelkaj e pluraj são adjetivos"); a lone "kai" in quotes
                // is a pronunciation.
                const bool prose = classifier.hasClues(tokens);
                for (const Token &token : tokens) {
                    const CourseText word = folded(token.word);
                    if (!token.letter && (hasEoLetter(word) || (prose && cannotBePortuguese(word))))
                        found.push_back({token.word, line.place});
                }
                continue;
            }
            for (const Token &token : tokens) {
                if (classifier.countable(token, piece.side))
                    found.push_back({token.word, line.place});
            }
        }
    }
    return found;
}

} // namespace coverage
