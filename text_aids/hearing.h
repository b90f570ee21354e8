// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Ouvir" and "Ouvir devagar": hearing the Esperanto of the course's texts,
// offered in their context menus and by a key.
#include "speech/pace.h"
#include "toolkit/text_actions.h"

#include <QKeySequence>

namespace text_aids {

// Gets the course text to say and how fast.
using HearHandler = std::function<void(const course::CourseText &text, speech::Pace pace)>;

// Ctrl+O ("ouvir") and Ctrl+Shift+O: no window, menu or text control of the
// program takes them.
QKeySequence hearKey();
QKeySequence hearSlowlyKey();

// Adds "Ouvir" (object name `Ouvir`) and "Ouvir devagar" (`OuvirDevagar`)
// to `control`; `hear` gets the text to say.
void offerHearing(QWidget *control, const HearHandler &hear);

} // namespace text_aids
