// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Praticar esta sequência" and "Praticar esta lição": practice reached from
// the course's texts, in their context menus and by a key. The window that
// offers an action tells what is to be practised; the program opens the
// practice window.
#include <QKeySequence>
#include <functional>

class QAction;
class QWidget;

namespace text_aids {

// Ctrl+P ("praticar"): no window, menu or text control of the program takes it.
QKeySequence practiceKey();

// Adds "Praticar esta sequência" (object name `PraticarSequencia`) to
// `control`. Practising does not read the control's text, so the action
// works wherever the text cursor is; `practise` runs guarded.
QAction *offerSequencePractice(QWidget *control, std::function<void()> practise);

// Adds "Praticar esta lição" (object name `PraticarLicao`) to `control`.
QAction *offerLessonPractice(QWidget *control, std::function<void()> practise);

} // namespace text_aids
