// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Procurar no dicionário": the look-up that the course's texts offer in
// their context menus and by a key.
#include "toolkit/text_actions.h"

#include <QKeySequence>

namespace text_aids {

// Ctrl+D ("dicionário"): no window, menu or text control of the program
// takes it.
QKeySequence wordLookUpKey();

// Adds the look-up to `control`; `lookUp` gets the word to look up.
QAction *offerWordLookUp(QWidget *control, toolkit::TextActionHandler lookUp);

} // namespace text_aids
