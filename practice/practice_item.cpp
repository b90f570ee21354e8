// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/practice_item.h"

#include "course/eo_codec.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace practice {

namespace {

constexpr int kFirstLesson = 1;
constexpr int kLastLesson = 12;
constexpr int kSequences = 10;
// The exercises window keeps the first 24 lines of a drill.
constexpr std::size_t kDrillLines = 24;
// Part of the id format: another length would give every item a new id, and progress stored under
// the old ones would no longer match.
constexpr int kHashDigits = 12;

QString fromCourseText(const course::CourseText &bytes)
{
    return QString::fromStdString(course::eoBytesToUtf8(bytes));
}

QString twoDigits(int n)
{
    // Pads but doesn't cut: 3 becomes "03", while 100 would stay three digits and the pattern in
    // lessonOfItemId would no longer match the id.
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// Keeps copies of the blocks that the reader hands over by reference. Clearing at the start of a
// reading means a reused collector holds the latest reading only.
class BlockCollector : public course::ExerciseReceiver {
public:
    void readingBegins() override { blocks.clear(); }
    void blockRead(const course::ExerciseBlock &block) override { blocks.push_back(block); }
    std::vector<course::ExerciseBlock> blocks;
};

// Lower case is enough, because esperantoLean lowers the text before it looks for these letters.
const QString kEsperantoOnly = QStringLiteral("ĉĝĥĵŝŭ");
const QString kPortugueseOnly = QStringLiteral("ãõçáéíóúâêôàü");

// Short words that appear in one language's sentences and not the other's.
const QSet<QString> &esperantoWords()
{
    // Words that are in both lists, such as "por", "se" and "nova", count for neither language in
    // esperantoLean. A word added to one list should be checked against the other.
    static const QSet<QString> words{"la", "kaj", "estas", "estis", "estos", "mi", "vi", "li", "ni", "ili",
        "ne", "jes", "al", "kun", "por", "kio", "kiu", "kiun", "kion", "tre", "sed", "unu", "du", "tri",
        "havas", "min", "lin", "ŝin", "nin", "ilin", "kiel", "kie", "kial", "kiam", "kiom", "pri", "sur",
        "sub", "ke", "tio", "tiu", "ĉi", "ĉu", "ankaŭ", "nun", "hodiaŭ", "mia", "via", "lia", "ŝia", "nia",
        "ilia", "sia", "bona", "bela", "granda", "nova", "ĝi", "ŝi", "ajn", "iu", "io", "neniu", "nenio",
        "ĉiu", "ĉio", "el", "ĝis", "post", "antaŭ", "dum", "per", "pro", "se", "ol", "plej", "pli", "nur",
        "jam", "ankoraŭ"};
    return words;
}

const QSet<QString> &portugueseWords()
{
    static const QSet<QString> words{"o", "os", "as", "um", "uma", "eu", "você", "ele", "ela", "nós", "eles",
        "elas", "a", "que", "com", "para", "do", "dos", "das", "no", "na", "nos", "nas", "em", "está",
        "estão", "são", "é", "e", "não", "sim", "tem", "muito", "meu", "minha", "seu", "sua", "isso", "isto",
        "este", "esta", "aqui", "ali", "mas", "por", "pelo", "pela", "ao", "aos", "se", "mais", "quem",
        "qual", "onde", "quando", "como", "hoje", "ontem", "amanhã", "casa", "livro", "bom", "boa", "grande",
        "novo", "nova", "foi", "vai", "vou", "tenho", "quer", "gosta", "sou", "somos", "estou"};
    return words;
}

// Positive: reads as Esperanto; negative: as Portuguese; 0: can't tell.
int esperantoLean(const QString &text)
{
    // One Esperanto letter decides at once, whatever else the text holds. Otherwise each
    // Portuguese letter weighs 3 and each listed word 1: "você está" gives -6 for its accents and
    // -2 for its words, while "mi estas" gives 2.
    const QString lower = text.toLower();
    for (const QChar ch : lower) {
        if (kEsperantoOnly.contains(ch))
            return 100;
    }
    int lean = 0;
    for (const QChar ch : lower) {
        if (kPortugueseOnly.contains(ch))
            lean -= 3;
    }
    // Splits at anything that isn't a letter, so punctuation doesn't stick to a word and accented
    // letters stay inside it.
    static const QRegularExpression nonLetters(QStringLiteral("[^\\p{L}]+"));
    const QStringList words = lower.split(nonLetters, Qt::SkipEmptyParts);
    for (const QString &word : words) {
        const bool eo = esperantoWords().contains(word);
        const bool pt = portugueseWords().contains(word);
        if (eo && !pt)
            ++lean;
        else if (pt && !eo)
            --lean;
    }
    return lean;
}

} // namespace

QString practiceItemId(
    ItemKind kind, int lesson, int sequence, int question, const QString &cue, const QString &answerLine)
{
    // The line break keeps the two texts apart: cue "ab" with answer "c" hashes differently from
    // "a" with "bc".
    const QByteArray text = (cue + QLatin1Char('\n') + answerLine).toUtf8();
    const QString hash = QString::fromLatin1(
        QCryptographicHash::hash(text, QCryptographicHash::Sha1).toHex().left(kHashDigits));
    // The place is left out for words, so a word keeps its id when rows are added or moved in the
    // dictionary.
    if (kind == ItemKind::Word)
        return QStringLiteral("w-") + hash;
    return QStringLiteral("d-%1-%2-%3-%4")
        .arg(twoDigits(lesson), twoDigits(sequence), twoDigits(question), hash);
}

int lessonOfItemId(const QString &id)
{
    static const QRegularExpression drillId(QStringLiteral("^d-(\\d\\d)-\\d\\d-\\d\\d-[0-9a-f]+$"));
    const QRegularExpressionMatch match = drillId.match(id);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

bool answerLooksEsperanto(const QString &heading, const QString &cue, const QString &answer)
{
    // The heading is asked before the cue, so where both name a language the heading wins.
    const QString lowerHeading = heading.toLower();
    // "Traduza para o português", or a cue that starts "Para o esperanto: …".
    for (const QString &instruction : {lowerHeading, cue.toLower()}) {
        if (instruction.contains(QStringLiteral("para o português")))
            return false;
        if (instruction.contains(QStringLiteral("para o esperanto")))
            return true;
    }
    // Words in brackets are often glosses in the other language.
    static const QRegularExpression bracketed(QStringLiteral("\\([^()]*\\)"));
    // In "la domo (a casa)" only "la" counts and the lean is 1; with the gloss left in it would be
    // -1. The removal works on a copy, so the learner still sees the brackets.
    const int answerLean = esperantoLean(QString(answer).remove(bracketed));
    if (answerLean != 0)
        return answerLean > 0;
    // A translation goes from one language to the other.
    const int cueLean = esperantoLean(QString(cue).remove(bracketed));
    // A cue tells about the answer only in a translation drill, and then by its opposite: a
    // Portuguese cue means an Esperanto answer. In other drills both may be in the same language.
    if (cueLean != 0 && lowerHeading.contains(QStringLiteral("traduz")))
        return cueLean < 0;
    // Most drills ask for Esperanto.
    return true;
}

QList<PracticeItem> drillItemsOf(int lesson, int sequence, const course::ExerciseBlock &block)
{
    QList<PracticeItem> items;
    if (block.kind != course::BlockKind::Drill)
        return items;
    const QString heading = fromCourseText(block.heading);
    const std::size_t kept = std::min(block.lines.size(), kDrillLines);
    // Steps through pairs: five lines give two items and the fifth is dropped. The test adds 1 to
    // `line` because the sizes are unsigned, and kept - 1 would wrap round for an empty block.
    for (std::size_t line = 0; line + 1 < kept; line += 2) {
        PracticeItem item;
        item.kind = ItemKind::Drill;
        item.lesson = lesson;
        item.sequence = sequence;
        // Numbered by position, before blank pairs are skipped, so a skipped pair leaves a gap and
        // later questions keep their numbers and ids. Index 4 is question 3.
        item.question = static_cast<int>(line / 2) + 1;
        item.heading = heading;
        item.cue = fromCourseText(block.lines[line]);
        item.answerLine = fromCourseText(block.lines[line + 1]);
        if (item.cue.trimmed().isEmpty() || item.answerLine.trimmed().isEmpty())
            continue;
        item.answerIsEsperanto = answerLooksEsperanto(item.heading, item.cue, item.answerLine);
        // Hashes the cue and answer untrimmed, as the item holds them; trimming them here would
        // change the ids of lines with outer blanks.
        item.id = practiceItemId(item.kind, lesson, sequence, item.question, item.cue, item.answerLine);
        items.append(item);
    }
    return items;
}

QList<PracticeItem> loadDrillItems(const std::string &exerciseFileName)
{
    QList<PracticeItem> items;
    QSet<QString> ids;
    for (int lesson = kFirstLesson; lesson <= kLastLesson; ++lesson) {
        for (int sequence = 1; sequence <= kSequences; ++sequence) {
            // A new collector for each sequence, so blocks of one can't be filed under the next.
            BlockCollector collector;
            course::readExerciseBlocksFrom(
                exerciseFileName, course::MakeExerciseKey(lesson, sequence), collector);
            for (const course::ExerciseBlock &block : collector.blocks) {
                for (const PracticeItem &item : drillItemsOf(lesson, sequence, block)) {
                    // Question numbers restart in each block, so two drill blocks under one key
                    // can repeat a place. An item is dropped only if its cue and answer match too,
                    // and the first one stays.
                    if (!ids.contains(item.id)) {
                        ids.insert(item.id);
                        items.append(item);
                    }
                }
            }
        }
    }
    return items;
}

QList<PracticeItem> wordItems(const dictionary::WordList &words)
{
    QList<PracticeItem> items;
    QSet<QString> ids;
    int row = 0;
    for (const dictionary::WordRow &wordRow : words.rows) {
        // Counted before any row is skipped, so `question` stays the row's position in the whole
        // list.
        ++row;
        const QString headword = fromCourseText(wordRow.headword).trimmed();
        const QString meaning = fromCourseText(wordRow.meaning).trimmed();
        // The tests see the text already decoded and trimmed, so a blank before "[" doesn't hide a
        // tagged row.
        if (headword.isEmpty() || meaning.isEmpty() || headword.contains(QLatin1Char('~'))
            || meaning.startsWith(QLatin1Char('[')))
            continue;
        PracticeItem item;
        item.kind = ItemKind::Word;
        item.question = row;
        item.heading = QStringLiteral("Dicionário");
        item.cue = headword;
        // The word list writes a pronominal verb's hyphen as "~"
        // ("alegrar~se"): the learner types and reads "alegrar-se". The id
        // stays that of the row as written, so stored progress keeps it.
        item.answerLine = QString(meaning).replace(QLatin1Char('~'), QLatin1Char('-'));
        item.answerIsEsperanto = false;
        item.id = practiceItemId(item.kind, 0, 0, 0, item.cue, meaning);
        // Rows with the same headword and meaning become one item, numbered after the first. The
        // same headword with another meaning has another hash and stays a separate item.
        if (!ids.contains(item.id)) {
            ids.insert(item.id);
            items.append(item);
        }
    }
    return items;
}

} // namespace practice
