// SPDX-License-Identifier: GPL-3.0-or-later
// How much of the course the word analysis explains: every Esperanto word
// of the lesson and exercise sources, explained with the built-in word list
// and glossary. Prints the figure and the words that fail (no analysis, or
// a part without meaning); exit status 1 below 100 %, 2 on wrong usage or
// a source it cannot read (named).
// Usage: explain_coverage [SOURCE_ROOT]
#include "course/eo_codec.h"
#include "dictionary/dictionary_forms.h"
#include "esperanto/dictionary_form.h"
#include "tools/course_tokens.h"
#include "tools/whole_file.h"

#include <cstdio>
#include <iostream>
#include <map>

int main(int argc, char **argv)
{
    // An option is no source root ("--help" among them).
    if (argc > 2 || (argc == 2 && (argv[1][0] == '-' || argv[1][0] == '\0'))) {
        std::cerr << "usage: explain_coverage [SOURCE_ROOT]\n";
        return 2;
    }
    const std::filesystem::path root = argc == 2 ? argv[1] : TARBO_SOURCE_DIR;
    const esperanto::WordExplainer &explainer = esperanto::WordExplainer::builtIn();
    std::vector<coverage::CourseToken> tokens;
    try {
        tokens = coverage::esperantoTokens(root, explainer);
    } catch (const tools::UnreadableFile &error) {
        std::cerr << "explain_coverage: " << error.what() << "\n";
        return tools::kUnreadableInputExit;
    }

    struct Failure {
        std::size_t count = 0;
        std::string firstPlace;
        std::string why;
    };
    std::map<course::CourseText, Failure> failures; // by folded word
    std::map<course::CourseText, bool> words;
    std::size_t explained = 0;
    for (const coverage::CourseToken &token : tokens) {
        const course::CourseText word = esperanto::foldCase(token.word);
        const esperanto::Explanation explanation = explainer.explainWord(token.word);
        words[word] = explanation.fullyExplained();
        if (explanation.fullyExplained()) {
            ++explained;
            continue;
        }
        Failure &failure = failures[word];
        if (failure.count++ == 0) {
            failure.firstPlace = token.place;
            failure.why = explanation.explained() ? "uma parte sem significado" : "nenhuma análise";
        }
    }

    if (!failures.empty()) {
        std::cout << "Palavras não explicadas (" << failures.size() << "):\n";
        for (const auto &[word, failure] : failures) {
            std::cout << "  " << course::eoBytesToUtf8(word) << "  " << failure.count << "x, primeira em "
                      << failure.firstPlace << " (" << failure.why << ")\n";
        }
    }
    std::size_t wordsExplained = 0;
    for (const auto &[word, ok] : words)
        wordsExplained += ok ? 1 : 0;
    const double share = tokens.empty() ? 100.0 : 100.0 * static_cast<double>(explained) / tokens.size();
    char figure[32];
    std::snprintf(figure, sizeof figure, "%.2f", share);
    std::cout << "Explicadas: " << figure << " % das ocorrências (" << explained << " de " << tokens.size()
              << "); " << wordsExplained << " de " << words.size() << " palavras diferentes.\n";
    return explained == tokens.size() ? 0 : 1;
}
