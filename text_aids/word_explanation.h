// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Explicar palavra": the explanation of a word (its form, its parts, its
// meaning) that the course's texts offer in their context menus and by a
// key.
#include "toolkit/text_actions.h"

#include <QKeySequence>

namespace text_aids {

// Ctrl+E ("explicar"): no window, menu or text control of the program
// takes it.
QKeySequence wordExplanationKey();

// Adds the explanation (object name `ExplicarPalavra`) to `control`;
// `explain` gets the word or selection to explain.
QAction *offerWordExplanation(QWidget *control, toolkit::TextActionHandler explain);

} // namespace text_aids
