// SPDX-License-Identifier: GPL-3.0-or-later
// Practice items: the drills as the exercises window reads them, the words
// of the dictionary, and ids that survive exactly as long as the text does.
#include "tests/practice/course_items.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/scratch_dir.h"

#include "course/eo_codec.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <gtest/gtest.h>

#include <set>
#include <tuple>

using namespace practice;

namespace {

using Pair = std::tuple<int, int, int, QString, QString>;

// The drill pairs as the UTF-8 sources spell them, found without the
// course reader: records "*LLSS" of kind "*D", lines up to "@@", the first
// 24 of them in question/answer pairs.
std::set<Pair> drillPairsOfSources()
{
    std::set<Pair> pairs;
    const QDir folder(QString::fromStdString((sourceDir() / "texts" / "ekzercoj").string()));
    for (const QString &name : folder.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            ADD_FAILURE() << "cannot read " << name.toStdString();
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        // A record needs its key, kind and heading lines, so the bound keeps i + 2 in range; the
        // pairs start at i + 3.
        for (qsizetype i = 0; i + 2 < lines.size(); ++i) {
            const QString key = lines[i].trimmed();
            if (key.size() != 5 || !key.startsWith(QLatin1Char('*'))
                || lines[i + 1].trimmed() != QStringLiteral("*D"))
                continue;
            // "*0302" gives lesson 3, sequence 2. toInt() gives 0 for anything but digits, and the
            // lesson range below drops such a lesson.
            const int lesson = key.mid(1, 2).toInt();
            const int sequence = key.mid(3, 2).toInt();
            QStringList body;
            for (qsizetype j = i + 3; j < lines.size() && !lines[j].startsWith(QStringLiteral("@@")); ++j)
                body.append(lines[j]);
            // Cutting comes before pairing, so a body of 27 lines keeps 24 and gives 12 questions.
            body = body.mid(0, 24);
            // The step of two numbers the pairs from 1: q = 22 gives question 12. A last line
            // without a partner is left out.
            for (qsizetype q = 0; q + 1 < body.size(); q += 2) {
                if (lesson >= 1 && lesson <= 12)
                    pairs.insert({lesson, sequence, static_cast<int>(q / 2 + 1), body[q], body[q + 1]});
            }
        }
    }
    return pairs;
}

// Builds a drill in memory under a fixed heading, so a test can choose the number of lines without
// writing a file. A caller that needs another kind sets it afterwards.
course::ExerciseBlock drillBlock(const QStringList &lines)
{
    course::ExerciseBlock block;
    block.kind = course::BlockKind::Drill;
    block.heading = *course::encodeUtf8Line("Traduza");
    for (const QString &line : lines)
        block.lines.push_back(*course::encodeUtf8Line(line.toStdString()));
    return block;
}

} // namespace

TEST(PracticeItems, EveryDrillPairOfTheCourseInRealLetters)
{
    // Sets make the order of reading irrelevant, but they also merge equal pairs. A drill loaded
    // twice shows up in the test of unique ids instead.
    std::set<Pair> loaded;
    for (const PracticeItem &item : courseDrillItems())
        loaded.insert({item.lesson, item.sequence, item.question, item.cue, item.answerLine});
    const std::set<Pair> expected = drillPairsOfSources();
    // Without a lower bound, two empty sets would compare equal and the test would pass having
    // read nothing.
    EXPECT_GT(expected.size(), 1000u);
    EXPECT_EQ(loaded, expected);
}

TEST(PracticeItems, IdsAreUniqueAndNameTheirPlace)
{
    // One set serves drills and words, so an id shared between the two kinds fails as well.
    QSet<QString> ids;
    for (const PracticeItem &item : courseDrillItems()) {
        EXPECT_FALSE(ids.contains(item.id)) << item.id.toStdString();
        ids.insert(item.id);
        EXPECT_EQ(lessonOfItemId(item.id), item.lesson);
        // The id must follow from the item's own fields, so the loader may not alter a drill's cue
        // or answer after making the id.
        EXPECT_EQ(item.id,
            practiceItemId(
                ItemKind::Drill, item.lesson, item.sequence, item.question, item.cue, item.answerLine));
    }
    for (const PracticeItem &item : courseWordItems()) {
        EXPECT_FALSE(ids.contains(item.id)) << item.id.toStdString();
        ids.insert(item.id);
        EXPECT_EQ(lessonOfItemId(item.id), 0);
    }
}

TEST(PracticeItems, AnIdChangesWithTheTextAndThePlace)
{
    const QString id
        = practiceItemId(ItemKind::Drill, 3, 2, 5, QStringLiteral("Olá!"), QStringLiteral("Saluton!"));
    // The kind's letter and three two-digit numbers with their hyphens take 2 + 3 + 3 + 3 = 11
    // characters; what follows depends on the text.
    EXPECT_EQ(id.left(11), QStringLiteral("d-03-02-05-"));
    EXPECT_EQ(
        id, practiceItemId(ItemKind::Drill, 3, 2, 5, QStringLiteral("Olá!"), QStringLiteral("Saluton!")));
    // Each of these checks changes one thing: the answer's final mark, the cue's, then the
    // question number. Even a mark that checkAnswer ignores makes a new id.
    EXPECT_NE(
        id, practiceItemId(ItemKind::Drill, 3, 2, 5, QStringLiteral("Olá!"), QStringLiteral("Saluton")));
    EXPECT_NE(
        id, practiceItemId(ItemKind::Drill, 3, 2, 5, QStringLiteral("Olá"), QStringLiteral("Saluton!")));
    EXPECT_NE(
        id, practiceItemId(ItemKind::Drill, 3, 2, 6, QStringLiteral("Olá!"), QStringLiteral("Saluton!")));
    // Cue and answer are told apart: moving text between them is a change.
    EXPECT_NE(practiceItemId(ItemKind::Word, 0, 0, 0, QStringLiteral("ab"), QStringLiteral("c")),
        practiceItemId(ItemKind::Word, 0, 0, 0, QStringLiteral("a"), QStringLiteral("bc")));
}

TEST(PracticeItems, ADrillKeepsItsFirst24LinesAsTheWindowDoes)
{
    QStringList lines;
    for (int n = 1; n <= 27; ++n)
        lines.append(QStringLiteral("linha %1").arg(n));
    const QList<PracticeItem> items = drillItemsOf(4, 7, drillBlock(lines));
    // Stops the test here on a wrong count, since back() must not be called on an empty list.
    ASSERT_EQ(items.size(), 12);
    EXPECT_EQ(items.back().question, 12);
    EXPECT_EQ(items.back().cue, QStringLiteral("linha 23"));
    EXPECT_EQ(items.back().answerLine, QStringLiteral("linha 24"));

    // A question without its answer is no item; neither is a reading text.
    EXPECT_EQ(drillItemsOf(4, 7, drillBlock({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}))
                  .size(),
        1);
    // The same two lines would give one item as a drill, so the empty result comes from the kind
    // alone.
    course::ExerciseBlock reading = drillBlock({QStringLiteral("a"), QStringLiteral("b")});
    reading.kind = course::BlockKind::ReadingText;
    EXPECT_TRUE(drillItemsOf(4, 7, reading).isEmpty());
}

TEST(PracticeItems, LessonZeroHoldsNoCourseMatter)
{
    ScratchDir folder;
    // The loader reads single-byte text with CRLF line ends: \xE1 is "á" in Latin-1, and the
    // expected cue has no carriage return left. Lesson 0 has a complete pair, so only its number
    // can keep it out.
    folder.write("ekzercoj.txt",
        "*0001\r\n*D\r\n--Ajuda\r\nPergunta\r\nResposta\r\n@@\r\n"
        "*0101\r\n*D\r\n--Traduza para o esperanto\r\nOl\xE1!\r\nSaluton!\r\n@@\r\n");
    const QList<PracticeItem> items = loadDrillItems((folder.path() / "ekzercoj.txt").string());
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0].lesson, 1);
    EXPECT_EQ(items[0].cue, QStringLiteral("Olá!"));
}

TEST(PracticeItems, TheAnswersLanguage)
{
    struct Case {
        const char *cue;
        bool esperanto;
    };
    // The cue's language does not settle the answer's: "la libro" is Esperanto and so is its
    // answer. The cases expecting true must be found among the drills, as every word item has a
    // Portuguese answer.
    for (const Case &c : {Case{"Olá!", true}, Case{"La knabo estas bona.", false}, Case{"la libro", true},
             Case{"Para o português: Mi trovis la pordon fermita.", false}, Case{"avo (avô)", true}}) {
        SCOPED_TRACE(c.cue);
        EXPECT_EQ(courseItemWithCue(QString::fromUtf8(c.cue)).answerIsEsperanto, c.esperanto);
    }
}

TEST(PracticeItems, WordsOfTheDictionaryButNoAffixesOrTags)
{
    const QList<PracticeItem> &words = courseWordItems();
    EXPECT_GT(words.size(), 700);
    for (const PracticeItem &item : words) {
        EXPECT_EQ(item.kind, ItemKind::Word);
        EXPECT_FALSE(item.cue.contains(QLatin1Char('~'))) << item.cue.toStdString();
        EXPECT_FALSE(item.answerLine.startsWith(QLatin1Char('['))) << item.cue.toStdString();
        EXPECT_FALSE(item.answerIsEsperanto);
    }
    // Compares whole cues, so a headword that kept a stray blank would not be found.
    const auto has = [&](const QString &cue) {
        return std::any_of(
            words.begin(), words.end(), [&](const PracticeItem &item) { return item.cue == cue; });
    };
    EXPECT_TRUE(has(QStringLiteral("afero")));
    EXPECT_TRUE(has(QStringLiteral("ankaŭ"))); // its headword ends in a blank in the list
    // The loop above would miss this row if its tag were cut off and the rest kept as an answer;
    // looking for the cue catches that.
    EXPECT_FALSE(has(QStringLiteral("n"))); // "[term.]acusativo"
    EXPECT_FALSE(has(QStringLiteral("~aĉ")));
    EXPECT_FALSE(has(QStringLiteral("bo~")));
    // The glosses stay together in one answer line; they are accepted singly only when an answer
    // is checked.
    EXPECT_EQ(courseItemWithCue(QStringLiteral("afero")).answerLine,
        QStringLiteral("coisa, assunto, negócio")); // The list's "~" of a pronominal verb is the hyphen the
                                                    // learner types;
    // the id is still that of the row as written.
    const PracticeItem rejoice = courseItemWithCue(QStringLiteral("ĝoji"));
    EXPECT_EQ(rejoice.answerLine, QStringLiteral("alegrar-se, ter alegria"));
    // Made with "alegrar~se", so a change in how the tilde is shown leaves the id alone. Passing
    // rejoice.answerLine here would give a different id.
    EXPECT_EQ(rejoice.id,
        practiceItemId(
            ItemKind::Word, 0, 0, 0, QStringLiteral("ĝoji"), QStringLiteral("alegrar~se, ter alegria")));
}
