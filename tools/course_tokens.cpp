// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/course_tokens.h"

#include "course/eo_codec.h"
#include "dictionary/dictionary_forms.h"
#include "esperanto/dictionary_form.h"

#include <algorithm>
#include <fstream>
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

const std::set<CourseText> &portugueseWords()
{
    static const std::set<CourseText> words = [] {
        std::set<CourseText> encoded;
        std::istringstream list(
            "a o as os um uma uns umas e é ao aos à às do dos das no nos na nas num numa que não com para em "
            "eu você vocês ele ela eles elas nós seu sua seus suas meu minha meus minhas dele dela deles "
            "delas "
            "isso isto esse essa este esta aquele aquela mas ou como mais muito também já pelo pela pelos "
            "pelas há foi ser está estão são tem quando onde quem qual me te lhe lhes outro outra cada todo "
            "toda todos todas mesmo mesma ainda sempre nunca bem ano dia casa vez vezes se de da por mil "
            "lição lições página verbo palavra palavras frase frases exemplo exemplos sem use");
        std::string word;
        while (list >> word)
            encoded.insert(course::encodeUtf8Line(word).value_or(word));
        return encoded;
    }();
    return words;
}

bool portugueseSpelling(const CourseText &word)
{
    for (char ch : word) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte == 'q' || byte == 'w' || byte == 'x' || byte == 'y' || (byte >= 0xC0 && !isEoByte(byte)))
            return true;
    }
    return word.find("ch") != CourseText::npos || word.find("lh") != CourseText::npos
        || word.find("nh") != CourseText::npos || word.ends_with("mente");
}

bool hasEoLetter(const CourseText &word)
{
    return std::any_of(
        word.begin(), word.end(), [](char ch) { return isEoByte(static_cast<unsigned char>(ch)); });
}

struct Token {
    CourseText word;
    bool opening; // opens its piece or a sentence
};

// The words of a piece: runs of letters (an apostrophe after one belongs to
// it); a word that touches a hyphen names an affix or is a syllable and is
// left out, as are words in capitals (headings, stressed syllables) and
// letters named alone.
std::vector<Token> tokensOf(std::string_view piece)
{
    std::vector<Token> tokens;
    std::size_t at = 0;
    bool opening = true;
    while (at < piece.size()) {
        const auto byte = static_cast<unsigned char>(piece[at]);
        if (!isLetter(byte) && !(byte >= '0' && byte <= '9')) {
            if (byte == '.' || byte == '!' || byte == '?' || byte == ':')
                opening = true;
            ++at;
            continue;
        }
        std::size_t end = at;
        bool digits = false;
        while (end < piece.size()
            && (isLetter(static_cast<unsigned char>(piece[end]))
                || (piece[end] >= '0' && piece[end] <= '9'))) {
            digits = digits || (piece[end] >= '0' && piece[end] <= '9');
            ++end;
        }
        if (end < piece.size() && piece[end] == '\'')
            ++end;
        // A hyphen or a middle dot ("mal·san·ul·ej·o") marks a part.
        const auto joins = [](char ch) { return ch == '-' || ch == '\xB7'; };
        const bool hyphenBefore = at > 0 && joins(piece[at - 1]);
        const bool hyphenAfter = end < piece.size() && joins(piece[end]);
        const std::string_view word = piece.substr(at, end - at);
        const bool capitals = word.size() > 1 && std::all_of(word.begin(), word.end(), [](char ch) {
            return !isLetter(static_cast<unsigned char>(ch)) || isCapital(ch);
        });
        // A letter alone is named, not used as a word ("ĉ", "ŭ").
        const bool letter = word.size() == 1;
        if (!digits && !hyphenBefore && !hyphenAfter && !capitals && !letter)
            tokens.push_back({CourseText(word), opening});
        opening = false;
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

class Classifier {
public:
    explicit Classifier(const esperanto::WordExplainer &explainer)
        : explainer_(explainer)
    {
    }

    bool esperanto(const std::vector<Token> &tokens, Side side) const
    {
        if (side == Side::Word)
            return true;
        int strong = 0;
        int weak = 0;
        int portuguese = 0;
        for (const Token &token : tokens) {
            const CourseText word = folded(token.word);
            if (portugueseWords().count(word) || portugueseSpelling(word)) {
                ++portuguese;
                continue;
            }
            if (hasEoLetter(word)) {
                ++strong;
                continue;
            }
            const esperanto::Explanation explanation = explainer_.explainWord(word);
            if (!explanation.fullyExplained())
                continue;
            const std::string &says = explanation.formSays;
            const bool grammatical = says.starts_with("correlativo") || says.starts_with("pronome")
                || says.starts_with("palavra invariável") || says.find("plural") != std::string::npos
                || says.find("objeto direto") != std::string::npos
                || (says.starts_with("verbo") && !says.ends_with("infinitivo"));
            ++(grammatical ? strong : weak);
        }
        if (side == Side::Gloss)
            return strong > 0 && strong + weak >= portuguese + 2;
        return (strong > 0 && strong + weak > portuguese) || (weak >= 2 && weak > portuguese);
    }

private:
    const esperanto::WordExplainer &explainer_;
};

std::vector<std::string> sourceLines(const std::filesystem::path &file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream data;
    data << in.rdbuf();
    const std::string text = data.str(); // the lines below point into it
    std::vector<std::string> lines;
    for (std::string_view line : course::splitSourceLines(text))
        lines.emplace_back(line);
    return lines;
}

bool isRecordLine(std::string_view line)
{
    return (line.size() == 5 && line[0] == '*') || line == "*D" || line == "*L" || line == "@"
        || line == "@@";
}

} // namespace

std::vector<CourseToken> esperantoTokens(
    const std::filesystem::path &sourceRoot, const esperanto::WordExplainer &explainer)
{
    const Classifier classifier(explainer);
    std::vector<CourseToken> found;
    for (const char *folder : {"leciono", "ekzercoj"}) {
        std::vector<std::filesystem::path> files;
        for (const auto &entry : std::filesystem::directory_iterator(sourceRoot / "texts" / folder)) {
            if (entry.path().extension() == ".txt")
                files.push_back(entry.path());
        }
        std::sort(files.begin(), files.end());
        for (const std::filesystem::path &file : files) {
            std::size_t number = 0;
            for (const std::string &utf8 : sourceLines(file)) {
                ++number;
                if (isRecordLine(utf8))
                    continue;
                std::string_view text = utf8;
                if (text.starts_with("-x-"))
                    text.remove_prefix(3);
                else if (text.starts_with("--"))
                    text.remove_prefix(2);
                const auto line = course::encodeUtf8Line(text);
                if (!line)
                    continue;
                const std::string place
                    = std::string(folder) + "/" + file.filename().string() + ":" + std::to_string(number);
                for (const Piece &piece : piecesOf(*line)) {
                    const std::vector<Token> tokens = tokensOf(piece.text);
                    if (tokens.empty() || !classifier.esperanto(tokens, piece.side))
                        continue;
                    for (const Token &token : tokens) {
                        const CourseText word = folded(token.word);
                        if (portugueseSpelling(word) || portugueseWords().count(word))
                            continue;
                        found.push_back({token.word, place});
                    }
                }
            }
        }
    }
    return found;
}

} // namespace coverage
