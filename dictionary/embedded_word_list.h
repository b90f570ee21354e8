// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "dictionary/word_list.h"

namespace dictionary {

// The word list built into the program: its data file beside the window
// layouts, encoded to course text when building (a faulty line stops the
// build), so a start does no parsing or encoding.
WordList loadEmbeddedWordList();

} // namespace dictionary
