// SPDX-License-Identifier: GPL-3.0-or-later
// Typed answers checked against real course items, as a learner types them.
#include "practice/answer_check.h"
#include "tests/practice/course_items.h"
#include "tests/support/qstring_printer.h"

#include <gtest/gtest.h>

using namespace practice;

namespace {

const char *verdictName(Verdict verdict)
{
    return verdict == Verdict::Right ? "Right" : verdict == Verdict::Almost ? "Almost" : "Wrong";
}

struct Case {
    const char *cue; // of a real course item
    const char *typed;
    Verdict verdict;
    Slip slip;
    const char *rightAnswer; // the alternative meant, as the course spells it
};

} // namespace

TEST(AnswerCheck, RealCourseItems)
{
    const Case cases[] = {
        // Case, blanks and the final mark do not count.
        {"Olá!", "saluton", Verdict::Right, Slip::None, "Saluton!"},
        {"Olá!", "  SALUTON  !  ", Verdict::Right, Slip::None, "Saluton!"},
        {"O livro é novo.", "La   libro estas   nova", Verdict::Right, Slip::None, "La libro estas nova."},
        // Every " / " alternative is right, and the one meant is shown.
        {"Dankon!", "obrigada", Verdict::Right, Slip::None, "Obrigada!"},
        {"Dankon!", "Obrigado!", Verdict::Right, Slip::None, "Obrigado!"},
        {"Ĉu Reks estas malgranda?", "Ne, Reks ne estas malgranda.", Verdict::Right, Slip::None,
            "Ne, Reks ne estas malgranda."},
        {"Ĉu Reks estas malgranda?", "Ne, Reks estas granda.", Verdict::Right, Slip::None,
            "Ne, Reks estas granda."},
        // The x-system, "ux" included, reads as the letters.
        {"A mesa é grande?", "Cxu la tablo estas granda?", Verdict::Right, Slip::None,
            "Ĉu la tablo estas granda?"},
        {"A mesa é grande?", "CXU LA TABLO ESTAS GRANDA", Verdict::Right, Slip::None,
            "Ĉu la tablo estas granda?"},
        {"Traduza: Amanhã vou trabalhar em casa.", "Morgaux mi laboros hejme", Verdict::Right, Slip::None,
            "Morgaŭ mi laboros hejme."},
        // Hats and accents left out: "Quase", with the right spelling.
        {"A mesa é grande?", "Cu la tablo estas granda?", Verdict::Almost, Slip::MissingAccents,
            "Ĉu la tablo estas granda?"},
        {"Traduza: Amanhã vou trabalhar em casa.", "Morgau mi laboros hejme", Verdict::Almost,
            Slip::MissingAccents, "Morgaŭ mi laboros hejme."},
        {"La knabo estas bona.", "O menino e bom", Verdict::Almost, Slip::MissingAccents, "O menino é bom."},
        // One letter off in a long answer: "Quase", naming the slip.
        {"As casas são grandes e bonitas.", "La domoj estas grandaj kaj belj.", Verdict::Almost,
            Slip::Deletion, "La domoj estas grandaj kaj belaj."},
        {"As casas são grandes e bonitas.", "La domoj estas grandaj kaj bellaj.", Verdict::Almost,
            Slip::Insertion, "La domoj estas grandaj kaj belaj."},
        {"As casas são grandes e bonitas.", "La domoj estas grandaj kaj beloj.", Verdict::Almost,
            Slip::Substitution, "La domoj estas grandaj kaj belaj."},
        {"As casas são grandes e bonitas.", "La domoj estsa grandaj kaj belaj.", Verdict::Almost,
            Slip::Transposition, "La domoj estas grandaj kaj belaj."},
        // Two letters off, or one in a short answer, is wrong.
        {"As casas são grandes e bonitas.", "La domoj estas grandaj kaj beloi.", Verdict::Wrong, Slip::None,
            "La domoj estas grandaj kaj belaj."},
        {"Olá!", "Salutn!", Verdict::Wrong, Slip::None, "Saluton!"},
        {"Olá!", "", Verdict::Wrong, Slip::None, "Saluton!"},
        // The alternative the learner meant is the one shown.
        {"Ĉu la hundo estas granda?", "ne, ĝi estas malgranda kaj blanka", Verdict::Right, Slip::None,
            "Ne, ĝi estas malgranda kaj blanka."},
        // Word items: any gloss of the meaning is right, brackets optional.
        {"afero", "assunto", Verdict::Right, Slip::None, "assunto"},
        {"afero", "negocio", Verdict::Almost, Slip::MissingAccents, "negócio"},
        {"amuzi", "divertir", Verdict::Right, Slip::None, "divertir (alguém)"},
        {"afero", "coisa, assunto", Verdict::Wrong, Slip::None, "assunto"},
    };
    for (const Case &c : cases) {
        const PracticeItem item = courseItemWithCue(QString::fromUtf8(c.cue));
        const CheckResult result = checkAnswer(QString::fromUtf8(c.typed), item);
        SCOPED_TRACE(testing::Message() << c.cue << " <- \"" << c.typed << "\"");
        EXPECT_STREQ(verdictName(result.verdict), verdictName(c.verdict));
        EXPECT_EQ(result.slip, c.slip);
        EXPECT_EQ(result.rightAnswer, QString::fromUtf8(c.rightAnswer));
        EXPECT_EQ(result.typedMarks.isEmpty() && result.answerMarks.isEmpty(), c.verdict == Verdict::Right);
    }
}

TEST(AnswerCheck, EveryAlternativeOfTheCourseIsRightAsTheLearnerWouldTypeIt)
{
    int alternativesSeen = 0;
    for (const PracticeItem &item : courseDrillItems()) {
        for (const QString &alternative : answerAlternatives(item)) {
            ++alternativesSeen;
            SCOPED_TRACE(item.id.toStdString() + ": " + alternative.toStdString());
            // As written, in capitals, and (for Esperanto) in the x-system.
            QString xSystem = alternative;
            const QString letters = QStringLiteral("ĉĝĥĵŝŭĈĜĤĴŜŬ");
            const QString pairs[] = {"cx", "gx", "hx", "jx", "sx", "ux", "Cx", "Gx", "Hx", "Jx", "Sx", "Ux"};
            for (int i = 0; i < letters.size(); ++i)
                xSystem.replace(letters[i], pairs[i]);
            for (const QString &typed : {alternative, alternative.toUpper(), xSystem}) {
                if (typed == xSystem && !item.answerIsEsperanto)
                    continue;
                const CheckResult result = checkAnswer(typed, item);
                EXPECT_EQ(result.verdict, Verdict::Right) << typed.toStdString();
                EXPECT_EQ(result.rightAnswer, alternative);
            }
        }
    }
    // The course's " / " lines give more alternatives than items.
    EXPECT_GT(alternativesSeen, courseDrillItems().size());
}

TEST(AnswerCheck, QuotesAndUnicodeFormsCompareAlike)
{
    PracticeItem item;
    item.cue = QStringLiteral("Diga: \"Bom dia\"");
    item.answerLine = QStringLiteral("Li diris: \"Bonan tagon\". / Ŝi diris: 'Bonan tagon'.");
    item.answerIsEsperanto = true;
    EXPECT_EQ(checkAnswer(QStringLiteral("Li diris: “Bonan tagon”."), item).verdict, Verdict::Right);
    EXPECT_EQ(checkAnswer(QStringLiteral("Sxi diris: ‘Bonan tagon’"), item).verdict, Verdict::Right);
    // "ŝ" typed as s + combining circumflex (a dead key that does not compose).
    EXPECT_EQ(checkAnswer(QStringLiteral("S\u0302i diris: 'Bonan tagon'"), item).verdict, Verdict::Right);

    // A Portuguese answer is never read in the x-system: "puxar" stays.
    PracticeItem portuguese;
    portuguese.answerLine = QStringLiteral("puxar");
    EXPECT_EQ(checkAnswer(QStringLiteral("puxar"), portuguese).verdict, Verdict::Right);
}

TEST(AnswerCheck, MistakesAreMarkedWhereTheyAre)
{
    const PracticeItem item = courseItemWithCue(QStringLiteral("As casas são grandes e bonitas."));
    // "La domoj estas grandaj kaj belaj." — typed with o for a at 30.
    CheckResult result = checkAnswer(QStringLiteral("La domoj estas grandaj kaj beloj."), item);
    EXPECT_EQ(result.typedMarks, (QList<TextSpan>{{30, 1}}));
    EXPECT_EQ(result.answerMarks, (QList<TextSpan>{{30, 1}}));

    // A missing letter is marked in the answer only; one too many in the
    // typed text only; a swap on both letters.
    result = checkAnswer(QStringLiteral("La domoj estas grandaj kaj belj."), item);
    EXPECT_TRUE(result.typedMarks.isEmpty());
    EXPECT_EQ(result.answerMarks, (QList<TextSpan>{{30, 1}}));
    result = checkAnswer(QStringLiteral("La domoj estas grandaj kaj bellaj."), item);
    EXPECT_EQ(result.typedMarks.size(), 1);
    EXPECT_EQ(result.typedMarks[0].length, 1);
    EXPECT_TRUE(result.answerMarks.isEmpty());
    result = checkAnswer(QStringLiteral("La domoj estsa grandaj kaj belaj."), item);
    EXPECT_EQ(result.typedMarks, (QList<TextSpan>{{12, 2}}));
    EXPECT_EQ(result.answerMarks, (QList<TextSpan>{{12, 2}}));

    // Marks refer to the typed text as shown (x-system spelt) and survive
    // extra blanks before them.
    const PracticeItem question = courseItemWithCue(QStringLiteral("A mesa é grande?"));
    result = checkAnswer(QStringLiteral("Cxu  la tablo estas grandaa"), question);
    EXPECT_EQ(result.typed, QStringLiteral("Ĉu  la tablo estas grandaa"));
    EXPECT_EQ(result.typedMarks, (QList<TextSpan>{{24, 1}}));
    // Hats left out are marked at the letter.
    result = checkAnswer(QStringLiteral("Cu la tablo estas granda"), question);
    EXPECT_EQ(result.typedMarks, (QList<TextSpan>{{0, 1}}));
    EXPECT_EQ(result.answerMarks, (QList<TextSpan>{{0, 1}}));
}

TEST(AnswerCheck, AHugePasteIsJudgedWithoutAligningIt)
{
    const PracticeItem item = courseItemWithCue(QStringLiteral("Olá!"));
    const CheckResult result = checkAnswer(QString(2'000'000, QLatin1Char('a')), item);
    EXPECT_EQ(result.verdict, Verdict::Wrong);
    EXPECT_EQ(result.rightAnswer, QStringLiteral("Saluton!"));
}
