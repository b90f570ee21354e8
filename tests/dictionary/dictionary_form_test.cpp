// SPDX-License-Identifier: GPL-3.0-or-later
// The dictionary form of words met in the course's lessons and exercises,
// looked up in the built-in word list.
#include "esperanto/dictionary_form.h"

#include "course/eo_codec.h"
#include "dictionary/dictionary_forms.h"
#include "dictionary/embedded_word_list.h"

#include <gtest/gtest.h>

namespace {

const dictionary::WordList &embedded()
{
    static const dictionary::WordList list = dictionary::loadEmbeddedWordList();
    return list;
}

const dictionary::DictionaryForms &forms()
{
    static const dictionary::DictionaryForms forms(embedded().rows);
    return forms;
}

course::CourseText bytes(const char *utf8)
{
    return *course::encodeUtf8Line(utf8);
}

struct Form {
    const char *word; // as the course writes it, real letters in UTF-8
    int row; // 1-based; 0: no row
    const char *headword; // the row's, for the reader
};

// Each form occurs in texts/leciono or texts/ekzercoj.
const Form kCourseForms[] = {
    // Plural and accusative of nouns and adjectives.
    {"libroj", 472, "libro"},
    {"infanoj", 343, "infano"},
    {"domon", 198, "domo"},
    {"teon", 755, "teo"},
    {"kafon", 382, "kafo"},
    {"leteron", 468, "letero"},
    {"pomojn", 598, "pomo"},
    {"bonajn", 106, "bona"},
    {"belan", 93, "bela"},
    {"Esperanton", 236, "Esperanto"},
    // Verbs.
    {"estas", 237, "esti"},
    {"estis", 237, "esti"},
    {"estos", 237, "esti"},
    {"estus", 237, "esti"},
    {"vidis", 820, "vidi"},
    {"manĝis", 487, "manĝi"},
    {"ŝatas", 666, "ŝati"},
    {"sciis", 682, "scii"},
    {"Venu", 807, "veni"},
    {"Iru", 358, "iri"},
    {"fermu", 258, "fermi"},
    // Correlatives and pronouns, with -n and -j.
    {"Kion", 402, "kio"},
    {"kiujn", 404, "kiu"},
    {"kiajn", 397, "kia"},
    {"neniun", 530, "neniu"},
    {"iun", 364, "iu"},
    {"ĉion", 140, "ĉio"},
    {"tiuj", 774, "tiu"},
    {"tien", 769, "tie"}, // the correlative, not "tia"
    {"kien", 400, "kie"},
    {"ilin", 339, "ili"},
    {"min", 504, "mi"},
    {"vin", 818, "vi"},
    {"ĝin", 296, "ĝi"},
    // Adverbs in -e, with the -n of direction.
    {"rapide", 641, "rapida"},
    {"matene", 495, "mateno"},
    {"hejmen", 319, "hejmo"},
    // Words in their dictionary form, with a capital at a sentence start.
    {"Ŝi", 667, "ŝi"},
    {"Ĉu", 146, "ĉu"},
    {"Ĝis", 297, "ĝis"},
    {"Hieraŭ", 322, "hieraŭ"},
    {"Morgaŭ", 517, "morgaŭ"},
    {"Panjo", 569, "panjo"},
    {"aŭtobuso", 73, "aŭtobuso"},
    {"sinjoro", 705, "sinjoro"},
    {"ankaŭ", 42, "ankaŭ "}, // the headword's blank is not compared
    {"Ho", 323, "ho!"},
    {"Ha", 312, "ha!"},
    // A proper name that is a headword.
    {"Brazilo", 112, "Brazilo"},
    // Elision.
    {"l'", 454, "la"},
    {"Dank'", 159, "danki"}, // danko is no headword: the root takes -o, -a, -i
    {"Esperant'", 236, "Esperanto"},
    {"Dankon", 159, "danki"},
    // The root with the endings in turn.
    {"interesa", 351, "intereso"},
    // Derived and compound words, names and Portuguese words: no row.
    {"lernejo", 0, ""},
    {"knabino", 0, ""},
    {"maljuna", 0, ""},
    {"bonege", 0, ""},
    {"Legaĵo", 0, ""},
    {"ŝlosilon", 0, ""},
    {"Paŭlo", 0, ""},
    {"palavra", 0, ""},
    {"você", 0, ""},
};

TEST(DictionaryForm, FormsFromTheCourseFindTheirRows)
{
    ASSERT_EQ(embedded().rows.size(), 833u);
    for (const Form &form : kCourseForms) {
        const auto found = forms().find(bytes(form.word));
        if (form.row == 0) {
            EXPECT_FALSE(found) << form.word << " found row " << *found + 1 << " \""
                                << course::eoBytesToUtf8(embedded().rows[*found].headword) << "\"";
            continue;
        }
        ASSERT_TRUE(found) << form.word << " found no row";
        EXPECT_EQ(*found + 1, static_cast<std::size_t>(form.row)) << form.word;
        EXPECT_EQ(embedded().rows[*found].headword, bytes(form.headword)) << form.word;
    }
}

TEST(DictionaryForm, EoBytesRealLettersAndTheXSystemAlike)
{
    // "ĉiujn" read from a course file, typed with its letters, and in the
    // x-system, in small letters and capitals.
    for (const course::CourseText &word :
        {course::CourseText("\xE6iujn"), bytes("ĉiujn"), course::CourseText("cxiujn"),
            course::CourseText("Cxiujn"), course::CourseText("CXIUJN"), course::CourseText("\xC6IUJN")}) {
        const auto found = forms().find(word);
        ASSERT_TRUE(found) << word;
        EXPECT_EQ(embedded().rows[*found].headword, bytes("ĉiu")) << word;
    }
    const auto eaten = forms().find("mangxis");
    ASSERT_TRUE(eaten);
    EXPECT_EQ(embedded().rows[*eaten].headword, bytes("manĝi"));
    const auto yesterday = forms().find("hierauxx"); // one x too many: no such word
    EXPECT_FALSE(yesterday);
    const auto also = forms().find("ANKAUX");
    ASSERT_TRUE(also);
    EXPECT_EQ(*also + 1, 42u);
}

TEST(DictionaryForm, OfSeveralRowsWithTheHeadwordTheFirst)
{
    const Form repeated[]
        = {{"antaŭ", 44, "antaŭ"}, {"ŝlosis", 670, "ŝlosi"}, {"specialan", 720, "speciala"}};
    for (const Form &form : repeated) {
        const auto found = forms().find(bytes(form.word));
        ASSERT_TRUE(found) << form.word;
        EXPECT_EQ(*found + 1, static_cast<std::size_t>(form.row)) << form.word;
    }
}

TEST(DictionaryForm, TheWordOfASelectionLeavesBlanksAndSignsOutAndKeepsAnApostrophe)
{
    EXPECT_EQ(esperanto::wordIn("  librojn. "), "librojn");
    EXPECT_EQ(esperanto::wordIn("\"Dank'\""), "Dank'");
    EXPECT_EQ(esperanto::wordIn("(kiu?)"), "kiu");
    EXPECT_EQ(esperanto::wordIn("... "), "");
    EXPECT_EQ(esperanto::wordIn("\xE6iujn,"), "\xE6iujn");
    const auto found = forms().find(" Kiun? ");
    ASSERT_TRUE(found);
    EXPECT_EQ(*found + 1, 404u);
    EXPECT_FALSE(forms().find(""));
    EXPECT_FALSE(forms().find(" - "));
}

// A small list shows the order of the forms tried and what is never tried.
TEST(DictionaryForm, TheFirstFormThatIsAHeadwordWinsAndNothingBeyondTheRulesIsTried)
{
    const std::vector<dictionary::WordRow> rows{
        {"bono", "o bem"},
        {"bona", "bom"},
        {"mi", "eu"},
        {"Roma", "Roma"},
        {"~o ", "[term.]substantivo"},
        {"n ", "[term.]acusativo"},
    };
    const dictionary::DictionaryForms small(rows);
    // An adverb's -e becomes -a before -o, though "bono" comes first.
    EXPECT_EQ(small.find("bone"), std::optional<std::size_t>(1));
    // A root of one letter takes no endings: "mu" is not "mi".
    EXPECT_FALSE(small.find("mu"));
    EXPECT_FALSE(small.find("ma"));
    // A proper name keeps its capital in the list and is found in any case.
    EXPECT_EQ(small.find("romon"), std::optional<std::size_t>(3));
    // An ending's own row is found only as itself, never for a word.
    EXPECT_FALSE(small.find("o"));
    EXPECT_EQ(small.find("n"), std::optional<std::size_t>(5));
    // An apostrophe after a vowel closes a quotation; it elides nothing.
    EXPECT_EQ(small.find("bona'"), std::optional<std::size_t>(1));
}

TEST(DictionaryForm, TheCandidatesInTheOrderTheyAreTried)
{
    auto candidates = [](const char *word) {
        std::vector<std::string> shown;
        for (const auto &form : esperanto::candidateForms(word))
            shown.push_back(form);
        return shown;
    };
    using Forms = std::vector<std::string>;
    EXPECT_EQ(candidates("Hejmen"), (Forms{"hejmen", "hejme", "hejma", "hejmo", "hejmi"}));
    EXPECT_EQ(candidates("vidis"), (Forms{"vidis", "vidi", "vido", "vida", "vide"}));
    EXPECT_EQ(candidates("dank'"), (Forms{"dank'", "danko", "danka", "danki", "danke"}));
    EXPECT_EQ(candidates("l'"), (Forms{"l'", "la"}));
    EXPECT_EQ(candidates("kiujn"), (Forms{"kiujn", "kiu", "kii", "kio", "kia", "kie"}));
}

} // namespace
