// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the word analysis on small word lists of the test's own:
// which analysis wins, where a meaning comes from, how a card reads.
#include "course/eo_codec.h"
#include "esperanto/word_analysis.h"

#include <gtest/gtest.h>

namespace {

using esperanto::Explanation;
using esperanto::MeaningSource;
using esperanto::WordExplainer;

// Words and meanings go into the lists as course text, and the unchecked dereference requires
// literals that can be encoded. What comes back in an Explanation is compared with plain UTF-8
// literals, so bytes() belongs on the input side only.
course::CourseText bytes(const char *utf8)
{
    return *course::encodeUtf8Line(utf8);
}

std::vector<dictionary::WordRow> dictionaryRows(
    std::initializer_list<std::pair<const char *, const char *>> rows)
{
    std::vector<dictionary::WordRow> out;
    for (const auto &[headword, meaning] : rows)
        out.push_back({bytes(headword), bytes(meaning)});
    return out;
}

// Serves for both the glossary and the names list of a WordExplainer. The lesson is fixed at 1
// because no test here looks at it.
std::vector<esperanto::GlossaryRow> glossaryRows(
    std::initializer_list<std::pair<const char *, const char *>> rows)
{
    std::vector<esperanto::GlossaryRow> out;
    for (const auto &[word, meaning] : rows)
        out.push_back({bytes(word), bytes(meaning), 1});
    return out;
}

// Joins the part texts with a middle dot, so that one string comparison checks the cuts, their
// order and their number. It does not show a part's kind: "ej" as root and "ej" as suffix look the
// same, and tests that care read parts[i].kind.
std::string partsOf(const Explanation &explanation)
{
    std::string parts;
    for (const esperanto::WordPart &part : explanation.parts)
        parts += (parts.empty() ? "" : "·") + part.text;
    return parts;
}

TEST(WordAnalysis, ChoosesTheFewestPartsWhoseRootsAreKnown)
{
    // The three lists are the dictionary, the glossary and the names, in that order. With "urbo"
    // alone, "eg" can only be read as a suffix, which makes four parts.
    const WordExplainer withoutCity(dictionaryRows({{"urbo", "cidade"}}), {}, {});
    EXPECT_EQ(partsOf(withoutCity.explainWord("urbegoj")), "urb·eg·o·j");

    const WordExplainer withCity(dictionaryRows({{"urbo", "cidade"}, {"urbego", "metrópole"}}), {}, {});
    const Explanation cities = withCity.explainWord("urbegoj");
    // The headword "urbego" makes "urbeg" a root, and three parts beat the four of urb·eg·o·j. The
    // meaning then comes from the row of "urbego" itself.
    EXPECT_EQ(partsOf(cities), "urbeg·o·j");
    EXPECT_EQ(cities.meaning, "metrópole");

    // "koleg" is one root whatever pieces fit it: without its word it is
    // not explained, never "kol·eg·o·j" (a big neck).
    const WordExplainer withoutColleague(dictionaryRows({{"kolo", "pescoço"}}), {}, {});
    EXPECT_FALSE(withoutColleague.explainWord("kolegoj").explained());
    const WordExplainer withColleague(
        dictionaryRows({{"kolo", "pescoço"}}), glossaryRows({{"kolego", "colega"}}), {});
    const Explanation colleagues = withColleague.explainWord("kolegoj");
    // The row is in the glossary and kol·eg would fit, yet the word stays whole, unlike
    // "malsanulejo" in the next test, which is shown in its parts.
    EXPECT_EQ(partsOf(colleagues), "koleg·o·j");
    EXPECT_EQ(colleagues.meaning, "colega");

    // A root nobody knows explains nothing, whatever affixes it seems to hold.
    const Explanation unknown = withColleague.explainWord("zamenejo");
    EXPECT_FALSE(unknown.explained());
    // An unexplained word gives this single sentence in place of the card.
    EXPECT_EQ(esperanto::explanationText(unknown),
        "'zamenejo' não foi explicada: nenhuma análise com raízes conhecidas.");
}

TEST(WordAnalysis, ShowsTheKnownPartsOfADerivedGlossaryWordWithItsOwnMeaning)
{
    const WordExplainer explainer(dictionaryRows({{"kolo", "pescoço"}, {"kolego", "colega"}}),
        glossaryRows({{"sana", "são"}, {"malsanulejo", "hospital"}, {"ekzameno", "exame"}}), {});
    const Explanation hospital = explainer.explainWord("malsanulejon");
    // malsanulej·o·n would be three parts against these six, so the fewest parts do not decide for
    // a glossary word that known parts make up. The meaning is still that of the whole word:
    // without its -n it is the listed "malsanulejo".
    EXPECT_EQ(partsOf(hospital), "mal·san·ul·ej·o·n");
    EXPECT_EQ(hospital.meaning, "hospital");
    EXPECT_EQ(hospital.meaningSource, MeaningSource::Glossary);
    // Where no known parts make it up, a glossary word is its own root; a
    // dictionary headword always is.
    EXPECT_EQ(partsOf(explainer.explainWord("ekzamenoj")), "ekzamen·o·j");
    EXPECT_EQ(partsOf(explainer.explainWord("kolegoj")), "koleg·o·j");
}

TEST(WordAnalysis, ShowsTheAffixesOfAListedWordMadeOfAffixesAlone)
{
    // "ulo" is listed so that "ul" can be read as a root as well as a suffix, which gives "fiulo"
    // two readings of three parts.
    const WordExplainer explainer(dictionaryRows({{"ulo", "sujeito, pessoa"}}),
        glossaryRows({{"disigi", "separar"}, {"fiulo", "canalha"}}), {});
    // The ending -is leads back to the listed "disigi". No part here is a root, so the word's own
    // row has to supply the meaning.
    const Explanation separated = explainer.explainWord("disigis");
    EXPECT_EQ(partsOf(separated), "dis·ig·is");
    EXPECT_EQ(separated.meaning, "separar");
    EXPECT_EQ(separated.meaningSource, MeaningSource::Glossary);
    EXPECT_EQ(separated.parts[1].kind, esperanto::PartKind::Suffix);
    // Two affixes beat a prefix and a root of as many parts.
    EXPECT_EQ(partsOf(explainer.explainWord("fiulo")), "fi·ul·o");
    // Affixes alone give no meaning: a word the lists lack is not made of them.
    EXPECT_FALSE(explainer.explainWord("disiĝis").explained());
}

TEST(WordAnalysis, APetNameShowsItsCutRootWhereItsMeaningNamesTheRoot)
{
    // Both "frato" and "frapi" begin with "fra", so the letters alone cannot tell which root was
    // cut. "irmãozinho" in the pet name's meaning contains "irmão", the meaning of "frato", and
    // that decides.
    const auto rows = dictionaryRows({{"frato", "irmão"}, {"frapi", "bater"}});
    const WordExplainer explainer(rows, glossaryRows({{"fraĉjo", "maninho, irmãozinho"}}), {});
    const Explanation brother = explainer.explainWord(bytes("fraĉjon"));
    // An ASSERT, because the parts are indexed below.
    ASSERT_EQ(partsOf(brother), "fra·ĉj·o·n");
    EXPECT_EQ(brother.parts[0].meaning, "irmão (de 'frato', raiz encurtada)");
    EXPECT_EQ(brother.parts[1].kind, esperanto::PartKind::Suffix);
    EXPECT_EQ(brother.meaning, "maninho, irmãozinho");
    // A meaning that names no root leaves the cut unknown: one root.
    const WordExplainer unnamed(rows, glossaryRows({{"fraĉjo", "maninho"}}), {});
    // "maninho" contains neither "irmão" nor "bater", so no root can be chosen. The word is still
    // explained, by its own row.
    EXPECT_EQ(partsOf(unnamed.explainWord(bytes("fraĉjo"))), "fraĉj·o");
}

TEST(WordAnalysis, ANameExplainsOnlyItself)
{
    // The other halves, "poŝt" and "pet", are known roots. What is lacking is "mark" and "ri",
    // which only the names "Marko" and "Rio" could supply, so an explanation here would mean that
    // a name had been used as a root.
    const WordExplainer withoutMark(dictionaryRows({{"poŝto", "correio"}, {"peti", "pedir"}}), {},
        glossaryRows({{"Marko", "nome de homem (Marcos)"}, {"Rio", "cidade do Brasil"}}));
    EXPECT_FALSE(withoutMark.explainWord(bytes("poŝtmarko")).explained());
    EXPECT_FALSE(withoutMark.explainWord("ripeti").explained());
    // The name itself may still take the ending -n.
    EXPECT_EQ(withoutMark.explainWord("Markon").meaning, "nome de homem (Marcos)");

    // The verb "marki" gives the root "mark", which then serves in a noun: a root is known without
    // regard to the ending of its row.
    const WordExplainer withMark(dictionaryRows({{"poŝto", "correio"}, {"marki", "marcar"}}), {},
        glossaryRows({{"Marko", "nome de homem (Marcos)"}}));
    const Explanation stamp = withMark.explainWord(bytes("poŝtmarko"));
    ASSERT_EQ(partsOf(stamp), "poŝt·mark·o");
    EXPECT_EQ(stamp.parts[1].meaning, "marcar");
    // "Marko" has the same root letters, so the source is checked to be the dictionary and not the
    // names.
    EXPECT_EQ(stamp.parts[1].source, MeaningSource::Dictionary);
}

TEST(WordAnalysis, ShowsTheDictionarysTildeAsAHyphen)
{
    const WordExplainer explainer(dictionaryRows({{"ĝoji", "alegrar~se, ter alegria"}}), {}, {});
    // The tilde has to be replaced in both places where the meaning is printed, the line of the
    // word and the line of its parts.
    EXPECT_EQ(esperanto::explanationText(explainer.explainWord(bytes("ĝojis"))),
        "ĝojis → ĝoji: verbo, passado\n"
        "Significado: alegrar-se, ter alegria (dicionário)\n"
        "ĝoj·is: ĝoj- alegrar-se, ter alegria · -is verbo, passado");
}

TEST(WordAnalysis, BreaksTiesByFewerRootsThenLongerEarlierParts)
{
    // "ejo" makes "ej" a root as well as a suffix: the suffix wins.
    const WordExplainer explainer(
        dictionaryRows({{"lerni", "aprender"}, {"ejo", "lugar qualquer"}, {"ŝipo", "navio"},
            {"ŝipisto", "marinheiro"}, {"aero", "ar"}, {"aerŝipo", "aeronave"}}),
        {}, {});
    const Explanation school = explainer.explainWord("lernejo");
    EXPECT_EQ(partsOf(school), "lern·ej·o");
    // lern·ej·o prints the same whether "ej" is root or suffix, so the kind has to be checked. As
    // a suffix it leaves one root instead of two.
    EXPECT_EQ(school.parts[1].kind, esperanto::PartKind::Suffix);

    // Three parts both: aer·ŝipist·o has a root more than aerŝip·ist·o.
    EXPECT_EQ(partsOf(explainer.explainWord(bytes("aerŝipisto"))), "aerŝip·ist·o");
    // Three parts and two roots both (aer·ŝip·o, aerŝ·ip·o: two invented
    // words make the tie): the longer first part wins.
    const WordExplainer tie(
        dictionaryRows({{"aero", "ar"}, {"ŝipo", "navio"}, {"aerŝo", "(inventada)"}, {"ipo", "(inventada)"}}),
        {}, {});
    // The plural -j adds one part to both readings, so they stay tied at four parts and two roots.
    // The first part "aerŝ" has four letters against the three of "aer".
    EXPECT_EQ(partsOf(tie.explainWord(bytes("aerŝipoj"))), "aerŝ·ip·o·j");

    // Three parts and one root both: a prefix before a known root is read
    // first, so "revidi" is to see again, not a dream's offspring.
    const WordExplainer again(
        dictionaryRows({{"vidi", "ver"}}), glossaryRows({{"revi", "sonhar"}, {"revidi", "rever"}}), {});
    EXPECT_EQ(partsOf(again.explainWord("revidi")), "re·vid·i");
    // "revido" has no row, and the root "revid" taken from "revidi" would give only two parts. It
    // has to be cut like the listed word all the same.
    EXPECT_EQ(partsOf(again.explainWord("revido")), "re·vid·o");
}

TEST(WordAnalysis, TakesTheMeaningFromTheDictionaryThenTheGlossaryAndSaysWhich)
{
    // "arbo" stands in two lists with different meanings, so the text shows which list won. The
    // other words stand in one list each.
    const WordExplainer explainer(dictionaryRows({{"arbo", "árvore (dicionário)"}, {"danki", "agradecer"}}),
        glossaryRows({{"arbo", "árvore (glossário)"}, {"pluvi", "chover"}}),
        glossaryRows({{"Bjalistoko", "cidade da Polônia"}}));

    const Explanation tree = explainer.explainWord("arbon");
    EXPECT_EQ(tree.meaning, "árvore (dicionário)");
    EXPECT_EQ(tree.meaningSource, MeaningSource::Dictionary);
    EXPECT_TRUE(tree.inDictionary);

    const Explanation rain = explainer.explainWord("pluvos");
    EXPECT_EQ(rain.meaning, "chover");
    EXPECT_EQ(rain.meaningSource, MeaningSource::Glossary);
    // A word can be explained and still not be in the dictionary. notInDictionaryText then says
    // which list it was found in.
    EXPECT_FALSE(rain.inDictionary);
    EXPECT_EQ(esperanto::notInDictionaryText(rain),
        "'pluvos' não está no dicionário: é uma forma de 'pluvi' (glossário do curso)");

    const Explanation city = explainer.explainWord("Bjalistokon");
    // A name keeps its capital in the dictionary form; only the -n is taken off.
    EXPECT_EQ(city.dictionaryForm, "Bjalistoko");
    EXPECT_EQ(city.meaningSource, MeaningSource::Names);
    EXPECT_EQ(esperanto::notInDictionaryText(city),
        "'Bjalistokon' não está no dicionário: é um nome (nomes do curso)");

    // No row of its own: the meaning of the one root, named.
    const Explanation thanks = explainer.explainWord("dank'");
    // The apostrophe stands for a dropped -o, so the form is "danko". No list has it, but its one
    // root "dank" comes from "danki", whose meaning is lent and whose name is kept in meaningOf.
    EXPECT_EQ(thanks.dictionaryForm, "danko");
    EXPECT_EQ(thanks.meaningOf, "danki");
    EXPECT_EQ(esperanto::explanationText(thanks),
        "dank' → danko: substantivo, forma elidida (sem o -o final)\n"
        "Significado: agradecer (de 'danki', dicionário)\n"
        "dank·o: dank- agradecer · -o substantivo");
}

TEST(WordAnalysis, ReadsRealLettersTheXSystemAndCapitals)
{
    const WordExplainer explainer(dictionaryRows({{"ŝanĝi", "mudar"}}), {}, {});
    // "ŝanĝiĝi" has no row either, but here a suffix stands between root and ending. The meaning
    // of "ŝanĝi" is therefore not lent to the whole word as "danki" lends its own to "danko"; the
    // card refers to the parts.
    const std::string expected = "ŝanĝiĝis → ŝanĝiĝi: verbo, passado\n"
                                 "Significado: sem registro próprio; veja as partes\n"
                                 "ŝanĝ·iĝ·is: ŝanĝ- mudar · -iĝ- tornar-se · -is verbo, passado";
    EXPECT_EQ(esperanto::explanationText(explainer.explainWord(bytes("ŝanĝiĝis"))), expected);
    // sx and gx are turned into ŝ and ĝ before anything is printed, so even the first line equals
    // that of the word in real letters.
    EXPECT_EQ(esperanto::explanationText(explainer.explainWord("sxangxigxis")), expected);
    // The first line keeps the capital as typed, while the dictionary form and the parts are in
    // small letters. The comma is dropped.
    EXPECT_EQ(esperanto::explanationText(explainer.explainWord(bytes("Ŝanĝiĝis,"))),
        "Ŝanĝiĝis → ŝanĝiĝi: verbo, passado\n"
        "Significado: sem registro próprio; veja as partes\n"
        "ŝanĝ·iĝ·is: ŝanĝ- mudar · -iĝ- tornar-se · -is verbo, passado");
}

TEST(WordAnalysis, CardShowsEveryPartWithItsMeaning)
{
    const WordExplainer explainer(dictionaryRows({{"vidi", "ver"}}), glossaryRows({{"sano", "saúde"}}), {});
    // The word is its own dictionary form, so the first line has no arrow, unlike "vidis → vidi"
    // below. The hyphens show where a part attaches: mal- before, -ul- between, -o at the end.
    EXPECT_EQ(esperanto::explanationText(explainer.explainWord("malsanulejo")),
        "malsanulejo: substantivo\n"
        "Significado: sem registro próprio; veja as partes\n"
        "mal·san·ul·ej·o: mal- contrário · san- saúde · -ul- pessoa · -ej- lugar · -o substantivo");
    EXPECT_EQ(esperanto::explanationText(explainer.explainWord("vidis")),
        "vidis → vidi: verbo, passado\n"
        "Significado: ver (dicionário)\n"
        "vid·is: vid- ver · -is verbo, passado");
}

TEST(WordAnalysis, ANumberInSeveralWordsIsOneNumeralOtherWordsEachTheirOwn)
{
    const WordExplainer explainer(dictionaryRows({{"du", "dois"}, {"tri", "três"}, {"dek", "dez"},
                                      {"cent", "cem"}, {"mil", "mil"}, {"vidi", "ver"}}),
        {}, {});
    const std::vector<Explanation> twelve = explainer.explainText("dek du");
    ASSERT_EQ(twelve.size(), 1u);
    // The value is worked out, 10 + 2, and its source is given as the grammar. The dictionary rows
    // supply only the meanings of the parts.
    EXPECT_EQ(esperanto::explanationText(twelve),
        "dek du: numeral, 12\nSignificado: o número 12 (gramática)\ndek·du: dek dez · du dois");

    const std::vector<Explanation> big = explainer.explainText("du mil tricent");
    ASSERT_EQ(big.size(), 1u);
    // 2 × 1000 + 3 × 100 = 2300: words written apart and the joined "tricent" add up to one
    // numeral.
    EXPECT_EQ(big[0].formSays, "numeral, 2300");
    EXPECT_EQ(partsOf(big[0]), "du·mil·tri·cent");

    const std::vector<Explanation> words = explainer.explainText("Mi vidis du");
    // "Mi" is in no list here but still takes its place in the result, so indexes 1 and 2 are
    // "vidis" and "du".
    ASSERT_EQ(words.size(), 3u);
    EXPECT_EQ(words[1].dictionaryForm, "vidi");
    EXPECT_EQ(words[2].formSays, "numeral, 2");
    EXPECT_EQ(esperanto::numeralValue("dudek tri"), 23);
    // One word that is no numeral voids the whole text; the 20 already read is not returned.
    EXPECT_EQ(esperanto::numeralValue("dudek vidi"), std::nullopt);
}

TEST(WordAnalysis, ANumeralStaysANumeralWhenTheGlossaryListsItsOrdinal)
{
    const WordExplainer explainer(
        dictionaryRows({{"du", "dois"}, {"dek", "dez"}}), glossaryRows({{"dudeka", "vigésimo"}}), {});
    // The glossary's "dudeka" could make "dudek" a root of one part. The reading as a numeral, 2 ×
    // 10, has to win over it.
    const Explanation twenty = explainer.explainWord("dudek");
    EXPECT_EQ(twenty.formSays, "numeral, 20");
    EXPECT_EQ(partsOf(twenty), "du·dek");
    const Explanation twentieth = explainer.explainWord("dudekan");
    // The ordinal takes its meaning from its glossary row, but its parts still show the two
    // numerals.
    EXPECT_EQ(partsOf(twentieth), "du·dek·a·n");
    EXPECT_EQ(twentieth.meaning, "vigésimo");
    EXPECT_EQ(twentieth.meaningSource, MeaningSource::Glossary);
}

TEST(WordAnalysis, ABareStemOrAffixOnlyWhereNothingElseExplainsTheWord)
{
    const WordExplainer explainer(
        dictionaryRows({{"domo", "casa"}, {"prezidi", "presidir"}, {"libro", "livro"}, {"do", "portanto"}}),
        {}, {});
    // "on" is a suffix, but a word with its ending is no bare stem.
    EXPECT_EQ(partsOf(explainer.explainWord("domon")), "dom·o·n");
    // A root with a suffix and no ending is accepted as a bare stem. The card names no dictionary
    // form and calls the word a "radical".
    EXPECT_EQ(esperanto::explanationText(explainer.explainWord("prezidant")),
        "prezidant: radical, sem terminação\n"
        "Significado: sem registro próprio; veja as partes\n"
        "prezid·ant: prezid- presidir · -ant particípio presente ativo");
    // Two roots without ending are too loose a guess.
    EXPECT_FALSE(explainer.explainWord("domlibr").explained());
    // A suffix behind them does not make two roots without ending acceptable.
    EXPECT_FALSE(explainer.explainWord("domlibrant").explained());
    // A word of the lists is itself, not a letter's name.
    EXPECT_EQ(explainer.explainWord("do").meaning, "portanto");
    // "bo" could also be the name of a letter, but the prefix comes first. With "do" above and
    // "ko" below, the order is listed word, affix, letter name.
    EXPECT_EQ(explainer.explainWord("bo").formSays, "prefixo");
    EXPECT_EQ(explainer.explainWord("ko").formSays, "nome de letra");
    // One vowel is no ending to explain; "ojn" is two.
    EXPECT_FALSE(explainer.explainWord("a").explained());
    EXPECT_EQ(partsOf(explainer.explainWord("ojn")), "o·j·n");
    // -i is an ending too, but -j and -n cannot follow it, so being made of endings is not enough.
    EXPECT_FALSE(explainer.explainWord("ijn").explained());
}

TEST(WordAnalysis, GivesTheSameExplanationEveryTime)
{
    // The words take different ways through the analysis: affixes, a compound, a question word, an
    // elided ending and a numeral. No meaning is checked, so changed lists do not break this test.
    const WordExplainer &explainer = WordExplainer::builtIn();
    for (const char *word : {"malsanulejo", "vaporŝipo", "kiun", "dank'", "dudek"}) {
        const std::string first = esperanto::explanationText(explainer.explainWord(bytes(word)));
        for (int again = 0; again < 3; ++again)
            EXPECT_EQ(esperanto::explanationText(explainer.explainWord(bytes(word))), first);
    }
}

} // namespace
