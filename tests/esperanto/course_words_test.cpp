// SPDX-License-Identifier: GPL-3.0-or-later
// Words of the course's lessons and exercises explained with the built-in
// word list and glossary: their dictionary form, what the ending says, the
// parts, and where the meaning comes from. Meanings are compared only where
// the dictionary gives them: its rows are fixed, the glossary's wording may
// change.
#include "course/eo_codec.h"
#include "esperanto/word_analysis.h"

#include <gtest/gtest.h>

namespace {

using esperanto::MeaningSource;
using esperanto::WordExplainer;

constexpr auto D = MeaningSource::Dictionary;
constexpr auto G = MeaningSource::Glossary;
constexpr auto N = MeaningSource::Names;
constexpr auto R = MeaningSource::Grammar;
// A derived or compound word: no row of its own in the dictionary, so its
// meaning is the glossary's where the glossary lists it, else none (the
// parts explain it).
constexpr auto X = MeaningSource::None;

course::CourseText bytes(const char *utf8)
{
    return *course::encodeUtf8Line(utf8);
}

struct CourseWord {
    const char *word; // as the course writes it (texts/leciono, texts/ekzercoj)
    const char *form;
    const char *says;
    const char *parts;
    MeaningSource source;
    const char *meaning; // the dictionary's, or nullptr
};

const CourseWord kCourseWords[] = {
    // Nouns, adjectives, adverbs with -j and -n.
    {"libroj", "libro", "substantivo, plural", "libr·o·j", D, "livro"},
    {"librojn", "libro", "substantivo, plural, objeto direto", "libr·o·j·n", D, "livro"},
    {"domon", "domo", "substantivo, objeto direto", "dom·o·n", D, "casa"},
    {"infanoj", "infano", "substantivo, plural", "infan·o·j", D, nullptr},
    {"bonajn", "bona", "adjetivo, plural, objeto direto", "bon·a·j·n", D, "bom"},
    {"belan", "bela", "adjetivo, objeto direto", "bel·a·n", D, nullptr},
    {"bele", "bele", "advérbio", "bel·e", D, nullptr},
    {"hejmen", "hejme", "advérbio, direção", "hejm·e·n", D, "lar"},
    {"Esperanton", "Esperanto", "substantivo, objeto direto", "esperant·o·n", D, nullptr},
    {"dankon", "danko", "substantivo, objeto direto", "dank·o·n", D, "agradecer"},
    {"ŝipo", "ŝipo", "substantivo", "ŝip·o", D, "navio"},
    // Verbs: every tense and mood.
    {"vidis", "vidi", "verbo, passado", "vid·is", D, "ver"},
    {"estas", "esti", "verbo, presente", "est·as", D, nullptr},
    {"estos", "esti", "verbo, futuro", "est·os", D, nullptr},
    {"estus", "esti", "verbo, condicional", "est·us", D, nullptr},
    {"Venu", "veni", "verbo, volitivo", "ven·u", D, nullptr},
    {"manĝis", "manĝi", "verbo, passado", "manĝ·is", D, nullptr},
    {"ŝatas", "ŝati", "verbo, presente", "ŝat·as", D, nullptr},
    {"rigardis", "rigardi", "verbo, passado", "rigard·is", D, nullptr},
    {"lerni", "lerni", "verbo, infinitivo", "lern·i", D, "aprender"},
    {"eliris", "eliri", "verbo, passado", "el·ir·is", X, nullptr},
    {"ŝanĝiĝis", "ŝanĝiĝi", "verbo, passado", "ŝanĝ·iĝ·is", X, nullptr},
    // Pronouns.
    {"mi", "mi", "pronome", "mi", D, "eu"},
    {"min", "mi", "pronome, objeto direto", "mi·n", D, "eu"},
    {"mian", "mia", "pronome possessivo, objeto direto", "mi·a·n", D, "eu"},
    {"ili", "ili", "pronome", "ili", D, nullptr},
    {"sin", "si", "pronome, objeto direto", "si·n", D, nullptr},
    {"oni", "oni", "pronome", "oni", D, nullptr},
    // Correlatives.
    {"kiu", "kiu", "correlativo", "ki·u", D, "quem, qual"},
    {"kiun", "kiu", "correlativo, objeto direto", "ki·u·n", D, "quem, qual"},
    {"ĉiuj", "ĉiu", "correlativo, plural", "ĉi·u·j", D, "cada, todo, todos"},
    {"kio", "kio", "correlativo", "ki·o", D, "o que"},
    {"kiam", "kiam", "correlativo", "ki·am", D, "quando"},
    {"tie", "tie", "correlativo", "ti·e", D, "lá"},
    {"kien", "kie", "correlativo, direção", "ki·e·n", D, "onde"},
    {"tion", "tio", "correlativo, objeto direto", "ti·o·n", D, nullptr},
    {"nenio", "nenio", "correlativo", "neni·o", D, "nada"},
    {"ĉiam", "ĉiam", "correlativo", "ĉi·am", D, nullptr},
    // Words without ending.
    {"ankaŭ", "ankaŭ", "palavra invariável", "ankaŭ", D, "também"},
    {"malgraŭ", "malgraŭ", "palavra invariável", "malgraŭ", G, nullptr},
    {"malantaŭ", "malantaŭ", "palavra invariável", "mal·antaŭ", X, nullptr},
    {"kaj", "kaj", "palavra invariável", "kaj", D, "e"},
    {"la", "la", "palavra invariável", "la", D, "o,a,os,as"},
    {"ne", "ne", "palavra invariável", "ne", D, "não"},
    {"tre", "tre", "palavra invariável", "tre", D, nullptr},
    {"pri", "pri", "palavra invariável", "pri", D, nullptr},
    {"sed", "sed", "palavra invariável", "sed", D, "mas"},
    {"ĉu", "ĉu", "palavra invariável", "ĉu", D, nullptr},
    // A root named alone.
    {"dom", "dom", "raiz", "dom", D, "casa"},
    // Elision.
    {"l'", "la", "palavra invariável, forma elidida", "la", D, "o,a,os,as"},
    {"dank'", "danko", "substantivo, forma elidida (sem o -o final)", "dank·o", D, "agradecer"},
    // Numerals.
    {"du", "du", "numeral, 2", "du", D, "dois"},
    {"dek", "dek", "numeral, 10", "dek", D, "dez"},
    {"dudek", "dudek", "numeral, 20", "du·dek", R, nullptr},
    {"tricent", "tricent", "numeral, 300", "tri·cent", R, nullptr},
    // Ordinals of compound numerals: a numeral opens a compound.
    {"dudeka", "dudeka", "adjetivo", "du·dek·a", R, "20º (ordinal de 20)"},
    {"trideka", "trideka", "adjetivo", "tri·dek·a", R, "30º (ordinal de 30)"},
    // The alphabet lesson's letter names and diphthongs.
    {"ĉo", "ĉo", "nome de letra", "ĉo", R, "nome da letra ĉ"},
    {"ĝo", "ĝo", "nome de letra", "ĝo", R, "nome da letra ĝ"},
    {"ŭo", "ŭo", "nome de letra", "ŭo", R, "nome da letra ŭ"},
    {"eŭ", "eŭ", "ditongo", "eŭ", R, "ditongo, como \"eu\" em \"meu\""},
    {"do", "do", "palavra invariável", "do", D, "portanto, então"},
    // What a drill shows around a blank ("prezidant__", "purig__aj"), and
    // an affix named alone: a stem, endings, the affix.
    {"prezidant", "prezidant", "radical, sem terminação", "prezid·ant", X, nullptr},
    {"purig", "purig", "radical, sem terminação", "pur·ig", X, nullptr},
    {"venont", "venont", "radical, sem terminação", "ven·ont", X, nullptr},
    {"pasint", "pasint", "radical, sem terminação", "pas·int", X, nullptr},
    {"aj", "aj", "terminação, adjetivo, plural", "a·j", X, nullptr},
    {"iĝ", "iĝ", "sufixo", "iĝ", R, "tornar-se"},
    {"mal", "mal", "prefixo", "mal", R, "contrário"},
    // Prefixes and suffixes.
    {"malsanulejo", "malsanulejo", "substantivo", "mal·san·ul·ej·o", X, nullptr},
    {"lernejo", "lernejo", "substantivo", "lern·ej·o", X, nullptr},
    {"lernejon", "lernejo", "substantivo, objeto direto", "lern·ej·o·n", X, nullptr},
    {"lernejojn", "lernejo", "substantivo, plural, objeto direto", "lern·ej·o·j·n", X, nullptr},
    {"lernejestro", "lernejestro", "substantivo", "lern·ej·estr·o", X, nullptr},
    {"arbeto", "arbeto", "substantivo", "arb·et·o", X, nullptr},
    {"kuiristo", "kuiristo", "substantivo", "kuir·ist·o", X, nullptr},
    {"kuiristino", "kuiristino", "substantivo", "kuir·ist·in·o", X, nullptr},
    {"geavoj", "geavo", "substantivo, plural", "ge·av·o·j", X, nullptr},
    {"skribita", "skribita", "adjetivo", "skrib·it·a", X, nullptr},
    {"leganto", "leganto", "substantivo", "leg·ant·o", X, nullptr},
    {"vortaro", "vortaro", "substantivo", "vort·ar·o", X, nullptr},
    {"grandega", "grandega", "adjetivo", "grand·eg·a", X, nullptr},
    {"dometo", "dometo", "substantivo", "dom·et·o", X, nullptr},
    {"malbona", "malbona", "adjetivo", "mal·bon·a", X, nullptr},
    {"eble", "eble", "advérbio", "ebl·e", X, nullptr},
    // Compounds of two roots.
    {"vaporŝipo", "vaporŝipo", "substantivo", "vapor·ŝip·o", X, nullptr},
    {"lernolibro", "lernolibro", "substantivo", "lern·o·libr·o", X, nullptr},
    {"lernolibron", "lernolibro", "substantivo, objeto direto", "lern·o·libr·o·n", X, nullptr},
    {"ĉiutage", "ĉiutage", "advérbio", "ĉiu·tag·e", X, nullptr},
    // Words of the glossary.
    {"pluvos", "pluvi", "verbo, futuro", "pluv·os", G, nullptr},
    {"arbo", "arbo", "substantivo", "arb·o", G, nullptr},
    {"ekzamenon", "ekzameno", "substantivo, objeto direto", "ekzamen·o·n", G, nullptr},
    {"vaporo", "vaporo", "substantivo", "vapor·o", G, nullptr},
    // Words listed whole keep their root whole, whatever known pieces fit
    // it; names lend no roots; a prefix before a root wins a tie.
    {"okulojn", "okulo", "substantivo, plural, objeto direto", "okul·o·j·n", G, nullptr},
    {"kolegoj", "kolego", "substantivo, plural", "koleg·o·j", G, nullptr},
    {"teamo", "teamo", "substantivo", "team·o", G, nullptr},
    {"realo", "realo", "substantivo", "real·o", G, nullptr},
    {"subite", "subite", "advérbio", "subit·e", G, nullptr},
    {"romano", "romano", "substantivo", "roman·o", G, nullptr},
    {"ripeti", "ripeti", "verbo, infinitivo", "ripet·i", G, nullptr},
    {"alteriĝi", "alteriĝi", "verbo, infinitivo", "al·ter·iĝ·i", G, nullptr},
    {"poŝtmarko", "poŝtmarko", "substantivo", "poŝt·mark·o", G, nullptr},
    {"revidi", "revidi", "verbo, infinitivo", "re·vid·i", G, nullptr},
    // Words of affixes alone that lesson 9 teaches, with the glossary's meaning.
    {"disigis", "disigi", "verbo, passado", "dis·ig·is", G, nullptr},
    {"eksiĝi", "eksiĝi", "verbo, infinitivo", "eks·iĝ·i", G, nullptr},
    {"fiulo", "fiulo", "substantivo", "fi·ul·o", G, nullptr},
    // A pet name: a cut root and -ĉj-, as lesson 9 teaches it.
    {"fraĉjo", "fraĉjo", "substantivo", "fra·ĉj·o", G, nullptr},
    {"paĉjo", "paĉjo", "substantivo", "pa·ĉj·o", D, "papai"},
    // The dictionary's "~se" reads "-se".
    {"ĝoji", "ĝoji", "verbo, infinitivo", "ĝoj·i", D, "alegrar-se, ter alegria"},
    // Names.
    {"Bjalistokon", "Bjalistoko", "substantivo, objeto direto", "bjalistok·o·n", N, nullptr},
    {"Zamenhof", "Zamenhof", "palavra invariável", "zamenhof", N, nullptr},
    // Written in the x-system.
    {"cxiuj", "ĉiu", "correlativo, plural", "ĉi·u·j", D, "cada, todo, todos"},
    {"sxangxigxis", "ŝanĝiĝi", "verbo, passado", "ŝanĝ·iĝ·is", X, nullptr},
    {"vaporsxipo", "vaporŝipo", "substantivo", "vapor·ŝip·o", X, nullptr},
};

class CourseWords : public testing::TestWithParam<CourseWord> { };

TEST_P(CourseWords, AreExplainedWithFormPartsAndSource)
{
    const CourseWord &expected = GetParam();
    const esperanto::Explanation explanation = WordExplainer::builtIn().explainWord(bytes(expected.word));
    EXPECT_EQ(explanation.dictionaryForm, expected.form);
    EXPECT_EQ(explanation.formSays, expected.says);
    std::string parts;
    for (const esperanto::WordPart &part : explanation.parts)
        parts += (parts.empty() ? "" : "·") + part.text;
    EXPECT_EQ(parts, expected.parts);
    if (expected.source == X) {
        EXPECT_TRUE(explanation.meaningSource == X || explanation.meaningSource == G);
    } else {
        EXPECT_EQ(explanation.meaningSource, expected.source);
    }
    if (expected.meaning) {
        EXPECT_EQ(explanation.meaning, expected.meaning);
    }
    EXPECT_TRUE(explanation.fullyExplained()) << esperanto::explanationText(explanation);
}

TEST(CourseWordParts, AreExplainedByCommonWordsNotByNames)
{
    const esperanto::Explanation stamp = WordExplainer::builtIn().explainWord(bytes("poŝtmarko"));
    ASSERT_EQ(stamp.parts.size(), 3u);
    EXPECT_EQ(stamp.parts[1].source, D);
    EXPECT_EQ(stamp.parts[1].meaning, "marcar");
}

// A glossary row of a word made of a root ("skribe" "por escrito") gives
// that word its meaning, not the root: the root means what the
// dictionary's word of it means.
TEST(CourseWordParts, TakeTheDictionarysMeaningOverAGlossaryWordOfTheRoot)
{
    for (const char *word : {"skribe", "certe"}) {
        SCOPED_TRACE(word);
        const esperanto::Explanation adverb = WordExplainer::builtIn().explainWord(bytes(word));
        ASSERT_EQ(adverb.parts.size(), 2u);
        EXPECT_EQ(adverb.meaningSource, G);
        EXPECT_EQ(adverb.parts[0].source, D);
        EXPECT_NE(adverb.parts[0].meaning, adverb.meaning);
    }
    EXPECT_EQ(WordExplainer::builtIn().explainWord(bytes("skribe")).parts[0].meaning, "escrever");
}

INSTANTIATE_TEST_SUITE_P(Table, CourseWords, testing::ValuesIn(kCourseWords),
    [](const testing::TestParamInfo<CourseWord> &info) { return "word" + std::to_string(info.index); });

} // namespace
