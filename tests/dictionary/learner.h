// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A learner at the dictionary window: chooses words from the word field's
// list by mouse or keyboard and types, as the windowing system hands such
// input to the program.
#include "dictionary/Uvortaro.h"
#include "toolkit/edit_drop_down.h"

#include <QLineEdit>
#include <QString>

class QAbstractItemView;
class QModelIndex;

class DictionaryLearner {
protected:
    // The window and its top-level window, which takes the keys.
    void attach(QWidget *topLevel, TfrmVortaro *dictionary);

    // Keys go to an open list first, else to the control with the focus.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void type(const QString &text);

    // Clicks into the word field's edit box and selects what it holds, as a
    // learner does before typing a new word.
    void startTypingWord();
    void openWordListByMouse();
    // The pointer comes in from the list's left edge to the item and clicks
    // it. (An open list takes a click only after the pointer has moved in
    // it, so that the click that opened it chooses nothing.)
    static void pointAtAndClick(QAbstractItemView *list, const QModelIndex &item);
    // Rows counted from 1. By mouse: open the list, scroll to the row, click
    // it. By keyboard: F4 opens the list; Home, Down to the row, Enter.
    void chooseByMouse(int row);
    void chooseByKeyboard(int row);

    QAbstractItemView *completions() const;

    // A row's entries as the fields show them.
    QString headwordShown(int row) const;
    QString meaningShown(int row) const;

    QWidget *topLevel = nullptr;
    TfrmVortaro *window = nullptr;
    toolkit::EditDropDown *words = nullptr;
    QLineEdit *meaning = nullptr;
    toolkit::EditDropDown *meanings = nullptr;
};
