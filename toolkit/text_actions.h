// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Actions on the text of a text control (a QPlainTextEdit, a QLineEdit or
// an editable QComboBox, whose edit box holds the text),
// reached from the control's context menu and by a key while the control
// has the focus: look a word up, hear it spoken. They never change what the
// windows' own menus and keys do.
#include "course/course_text.h"

#include <QString>
#include <functional>

class QAction;
class QKeySequence;
class QWidget;

namespace toolkit {

// Gets the course text the action works on (see textToActOn), never empty.
using TextActionHandler = std::function<void(const course::CourseText &text)>;

// Adds an action to `control`, a QPlainTextEdit, a QLineEdit or an editable
// QComboBox. The control
// owns it; it carries `objectName`, `caption` and `shortcut`, the shortcut
// taking effect only while the control has the focus. The control's context
// menu shows its standard entries, a separator, then its text actions in the
// order they were added. Triggered, the action runs `handler` guarded with
// the text to act on; with no such text (nothing selected and no word at the
// cursor, or the text hidden) it does nothing.
QAction *addTextAction(QWidget *control, const QString &objectName, const QString &caption,
    const QKeySequence &shortcut, TextActionHandler handler);

// Shows `action` in `control`'s context menu after its text actions: an
// action on what the control belongs to rather than on its text (the next
// question of a drill). It is not disabled while the text is hidden.
void addMenuAction(QWidget *control, QAction *action);

// The control's text is not to be read while `hidden` returns true (a drill
// answer the learner has not asked for): its text actions then do nothing,
// and its context menu shows them disabled.
void setTextHiddenWhile(QWidget *control, std::function<bool()> hidden);
bool isTextHidden(const QWidget *control);

// A single-line control that holds one entry (the dictionary's word field):
// with nothing selected its actions work on the whole entry, not on the
// word at the cursor ("~aĉ", "ha!" are entries).
void actOnWholeEntry(QWidget *control);

// What a text action works on, as the control shows it: the selection, or
// when nothing is selected the word at the text cursor; empty while the
// text is hidden. A context menu opened by the mouse with nothing selected
// first puts the text cursor where the pointer is.
QString textToActOn(const QWidget *control);

// The word of `text` at `position` (a cursor position, 0..size): the run of
// word characters that the character after the cursor belongs to, or else
// the one before it; empty when the cursor touches no word. Word characters
// are the letters (Esperanto letters, the x-system's plain letters and the
// "Eo" bytes' letters æ ø þ ý among them) and, where `eoBytes` says the text
// shows course bytes as plain Windows-1252, every character at whose byte an
// "Eo" font draws an Esperanto letter (the sign ¶ for ĥ and three others).
// An apostrophe right after a word ends it and belongs to it ("dank'",
// "l'").
QString wordAt(const QString &text, qsizetype position, bool eoBytes);

} // namespace toolkit
