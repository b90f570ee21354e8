// SPDX-License-Identifier: GPL-3.0-or-later
// Explaining every Esperanto word of the course (as explain_coverage finds
// them), beside the dictionary's own matches of the same words: the typed
// headword match of the word field and the dictionary-form look-up of
// "Procurar no dicionário". After the run, a table gives the median and the
// slowest single word's explanation.
#include "course/eo_codec.h"
#include "dictionary/dictionary_forms.h"
#include "dictionary/embedded_word_list.h"
#include "dictionary/headword_match.h"
#include "esperanto/dictionary_form.h"
#include "tools/course_tokens.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <set>

namespace {

const std::vector<coverage::CourseToken> &courseTokens()
{
    static const std::vector<coverage::CourseToken> tokens
        = coverage::esperantoTokens(TARBO_SOURCE_DIR, esperanto::WordExplainer::builtIn());
    return tokens;
}

void ExplainEveryToken(benchmark::State &state)
{
    const esperanto::WordExplainer &explainer = esperanto::WordExplainer::builtIn();
    for (auto _ : state) {
        for (const coverage::CourseToken &token : courseTokens())
            benchmark::DoNotOptimize(explainer.explainWord(token.word));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(courseTokens().size()));
}
BENCHMARK(ExplainEveryToken)->Unit(benchmark::kMillisecond);

void HeadwordMatchEveryToken(benchmark::State &state)
{
    QStringList headwords;
    for (const dictionary::WordRow &row : dictionary::loadEmbeddedWordList().rows)
        headwords << QString::fromStdString(course::eoBytesToUtf8(row.headword));
    QStringList typed;
    for (const coverage::CourseToken &token : courseTokens())
        typed << QString::fromStdString(course::eoBytesToUtf8(token.word));
    for (auto _ : state) {
        for (const QString &word : typed)
            benchmark::DoNotOptimize(dictionary::findTypedHeadword(headwords, word));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(typed.size()));
}
BENCHMARK(HeadwordMatchEveryToken)->Unit(benchmark::kMillisecond);

void DictionaryFormEveryToken(benchmark::State &state)
{
    const dictionary::DictionaryForms forms(dictionary::loadEmbeddedWordList().rows);
    for (auto _ : state) {
        for (const coverage::CourseToken &token : courseTokens())
            benchmark::DoNotOptimize(forms.find(token.word));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(courseTokens().size()));
}
BENCHMARK(DictionaryFormEveryToken)->Unit(benchmark::kMillisecond);

// Each different word's explanation, timed alone (the best of a few tries,
// so a moment's interruption does not count): the median and the slowest.
void printSingleWords()
{
    const esperanto::WordExplainer &explainer = esperanto::WordExplainer::builtIn();
    std::set<course::CourseText> words;
    for (const coverage::CourseToken &token : courseTokens())
        words.insert(token.word);
    std::vector<std::pair<double, course::CourseText>> times;
    for (const course::CourseText &word : words) {
        double best = 1e9;
        for (int attempt = 0; attempt < 5; ++attempt) {
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(explainer.explainWord(word));
            const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
            best = std::min(best, took.count());
        }
        times.emplace_back(best, word);
    }
    if (times.empty())
        return;
    std::sort(times.begin(), times.end());
    const auto &median = times[times.size() / 2];
    const auto &slowest = times.back();
    std::printf("\n%zu course tokens, %zu different words\n", courseTokens().size(), times.size());
    std::printf("one word explained: median %.1f us (%s), slowest %.1f us (%s)\n", median.first,
        course::eoBytesToUtf8(median.second).c_str(), slowest.first,
        course::eoBytesToUtf8(slowest.second).c_str());
}

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printSingleWords();
    return 0;
}
