// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Learners without an Esperanto keyboard write the six accented letters in
// the x-system: cx gx hx jx sx ux, capitals as Cx or CX. Text typed into a
// field is spelt with the letters themselves as the learner goes, so that
// both ways of writing find the same word. The alphabet's QString layer;
// free of GUI code (toolkit/esperanto_spelling.h puts it into a field).
#include <QString>

#include <functional>

namespace esperanto {

// The Esperanto letter that `base` stands for when an x follows it ('c'
// gives 'ĉ', 'C' gives 'Ĉ'); a null QChar when it stands for none.
QChar xSystemLetter(QChar base);

// One of the twelve accented Esperanto letters.
bool isEsperantoLetter(QChar ch);

// What a control shows for an Esperanto letter: the letter itself, or the
// character at its byte where an "Eo" font draws it.
using LetterForm = std::function<QChar(QChar letter)>;

struct TypedText {
    QString text;
    int cursor = 0;
};

// `text` with every x-system pair turned into its letter and every
// Esperanto letter in the control's form. The cursor stays after the same
// typed characters; one between the two halves of a pair ends up after the
// letter, where the learner's next character belongs.
TypedText spellEsperanto(const QString &text, int cursor, const LetterForm &form);

} // namespace esperanto
