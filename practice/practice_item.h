// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the learner practises: each question/answer pair of the course's
// drills and each word of the built-in dictionary, in real letters.
#include "course/exercise_file.h"
#include "dictionary/word_list.h"

#include <QList>
#include <QString>

#include <string>

namespace practice {

enum class ItemKind { Drill, Word };

struct PracticeItem {
    // Lesson, sequence, question and a hash of cue and answer text: an item
    // changed in a later course edition gets a new id and starts fresh.
    QString id;
    ItemKind kind = ItemKind::Drill;
    int lesson = 0; // 1..12 for drills; 0 for dictionary words
    int sequence = 0; // 1..10 for drills; 0 for words
    int question = 0; // 1..12 within the drill; the row number (1-based) for words
    QString heading; // the drill's heading; "Dicionário" for words
    QString cue;
    QString answerLine; // every " / " alternative is right
    bool answerIsEsperanto = false; // the answer field then takes the x-system

    friend bool operator==(const PracticeItem &, const PracticeItem &) = default;
};

// The id of an item: kind, place and the first 12 hex digits of the SHA-1
// of cue and answer, e.g. "d-03-02-05-0123456789ab" or "w-0123456789ab".
QString practiceItemId(
    ItemKind kind, int lesson, int sequence, int question, const QString &cue, const QString &answerLine);

// The lesson an id names (0 for words or an id not made here).
int lessonOfItemId(const QString &id);

// Whether the answer of a drill item is Esperanto: the drill's heading
// says so where it names a language, otherwise the text tells.
bool answerLooksEsperanto(const QString &heading, const QString &cue, const QString &answer);

// The items of one drill block of (lesson, sequence), as the exercises
// window shows it: its first 24 lines, questions at odd lines, answers at
// even ones (a question without an answer is left out).
QList<PracticeItem> drillItemsOf(int lesson, int sequence, const course::ExerciseBlock &block);

// Every drill item of lessons 1..12 of the named exercise file, read by the
// exercises window's reader, in course order. Lesson 0 holds the pages shown
// while no lesson is chosen, not course matter: it gives no items. Raises
// course::FileError as the reader does.
QList<PracticeItem> loadDrillItems(const std::string &exerciseFileName);

// The word items of the dictionary's rows that are words: a row whose
// headword holds "~" (an affix or ending) or whose meaning starts with "["
// (a tagged grammatical row) is none. Callers pass the built-in list
// (dictionary::loadEmbeddedWordList()).
QList<PracticeItem> wordItems(const dictionary::WordList &words);

} // namespace practice
