// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/edit_drop_down.h"

#include "toolkit/guard.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QLineEdit>

namespace toolkit {

EditDropDown::EditDropDown(QWidget *parent)
    : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    connect(this, &QComboBox::activated, this, &EditDropDown::changed);
    connect(lineEdit(), &QLineEdit::textEdited, this, &EditDropDown::typed);
}

void EditDropDown::setTypedText(const QString &text)
{
    lineEdit()->setText(text);
    typed(text);
}

void EditDropDown::typed(const QString &text)
{
    if (itemNamedBy_)
        runGuarded([this, &text] { selectItemNamedBy(text); });
    changed();
}

void EditDropDown::selectItemNamedBy(const QString &text)
{
    const int item = itemNamedBy_(text);
    if (item == currentIndex())
        return;
    // Selecting an item writes its text into the edit box; what was typed
    // stays there, and so does the cursor.
    const int cursor = lineEdit()->cursorPosition();
    setCurrentIndex(item);
    lineEdit()->setText(text);
    lineEdit()->setCursorPosition(cursor);
}

bool EditDropDown::event(QEvent *event)
{
    // The edit box and the list are the drop-down's own parts: a screen
    // reader names them as it names the drop-down. The layout sets that
    // name after the parts exist, so they take it when it is shown.
    if (event->type() == QEvent::Show) {
        lineEdit()->setAccessibleName(accessibleName());
        view()->setAccessibleName(accessibleName());
    }
    return QComboBox::event(event);
}

void EditDropDown::changed()
{
    if (handler_)
        runGuarded(handler_);
}

} // namespace toolkit
