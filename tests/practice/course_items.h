// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The course's real items, read once for all the practice tests.
#include "practice/practice_item.h"

#include <QString>

// Every drill item of the delivered exercise file.
const QList<practice::PracticeItem> &courseDrillItems();
// Every word item of the built-in dictionary.
const QList<practice::PracticeItem> &courseWordItems();
// The item whose cue is `cue` (the test fails where there is none).
practice::PracticeItem courseItemWithCue(const QString &cue);
