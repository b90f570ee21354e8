// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/practice/course_items.h"

#include "dictionary/embedded_word_list.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>

// Reads the course's drills and dictionary words into lists that are filled on the first call and
// shared by later ones, and finds single items by their exact cue. Drills are searched before
// words, so a cue found in both gives the drill.
const QList<practice::PracticeItem> &courseDrillItems()
{
    static const QList<practice::PracticeItem> items
        = practice::loadDrillItems((deliveryDir() / "ekzercoj.txt").string());
    return items;
}

const QList<practice::PracticeItem> &courseWordItems()
{
    static const QList<practice::PracticeItem> items
        = practice::wordItems(dictionary::loadEmbeddedWordList());
    return items;
}

practice::PracticeItem courseItemWithCue(const QString &cue)
{
    for (const auto *items : {&courseDrillItems(), &courseWordItems()}) {
        for (const practice::PracticeItem &item : *items) {
            if (item.cue == cue)
                return item;
        }
    }
    // A missing cue does not stop the test, which goes on with a default item.
    ADD_FAILURE() << "no course item has the cue " << cue.toStdString();
    return {};
}
