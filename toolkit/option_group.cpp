// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/option_group.h"

#include "toolkit/guard.h"

#include <QButtonGroup>
#include <QEvent>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>

namespace toolkit {

OptionGroup::OptionGroup(QWidget *parent)
    : QGroupBox(parent)
    , buttons_(new QButtonGroup(this))
{
    buttons_->setExclusive(true);
    connect(buttons_, &QButtonGroup::idClicked, this, &OptionGroup::chosenByLearner);
}

QStringList OptionGroup::items() const
{
    QStringList texts;
    for (QAbstractButton *b : buttons_->buttons())
        texts << b->text();
    return texts;
}

void OptionGroup::setItems(const QStringList &items)
{
    for (QAbstractButton *b : buttons_->buttons()) {
        buttons_->removeButton(b);
        delete b;
    }
    index_ = -1;
    for (int i = 0; i < items.size(); ++i) {
        auto *b = new QRadioButton(items.at(i), this);
        b->setObjectName(objectName() + QStringLiteral("Item%1").arg(i));
        buttons_->addButton(b, i);
        // A hidden group shows its new options with itself; shown here
        // they would each be measured at once.
        if (isVisible())
            b->show();
    }
    arrangeButtons();
}

void OptionGroup::setColumns(int columns)
{
    columns_ = qMax(1, columns);
    arrangeButtons();
}

QRadioButton *OptionGroup::button(int index) const
{
    return qobject_cast<QRadioButton *>(buttons_->button(index));
}

int OptionGroup::count() const
{
    return static_cast<int>(buttons_->buttons().size());
}

void OptionGroup::setItemIndex(int index)
{
    if (index < -1 || index >= count() || index == index_)
        return;
    index_ = index;
    showSelection();
    if (index >= 0 && handler_)
        handler_();
}

void OptionGroup::chosenByLearner(int index)
{
    if (index == index_) {
        showSelection();
        return;
    }
    index_ = index;
    showSelection();
    if (handler_)
        runGuarded(handler_);
}

void OptionGroup::showSelection()
{
    if (index_ < 0) {
        // An exclusive group cannot be emptied while it is exclusive.
        buttons_->setExclusive(false);
        for (QAbstractButton *b : buttons_->buttons())
            b->setChecked(false);
        buttons_->setExclusive(true);
    } else {
        buttons_->button(index_)->setChecked(true);
    }
}

bool OptionGroup::event(QEvent *event)
{
    const bool handled = QGroupBox::event(event);
    // A new font or style changes the frame and the buttons' sizes. The
    // buttons take a new application style after the group does; each then
    // asks its parent to lay it out again (LayoutRequest).
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange
        || event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show)
        arrangeButtons();
    return handled;
}

void OptionGroup::resizeEvent(QResizeEvent *event)
{
    QGroupBox::resizeEvent(event);
    arrangeButtons();
}

void OptionGroup::arrangeButtons()
{
    // A hidden group is arranged when it is shown: measuring the captions
    // lays out their texts, work that a window made and put away at start
    // would otherwise do for nothing.
    const int n = count();
    if (n == 0 || !isVisible())
        return;
    const QRect area = contentsRect().adjusted(2, 0, -1, -1);
    const int rows = (n + columns_ - 1) / columns_;
    const int columnWidth = area.width() / columns_;
    const int rowHeight = qMax(1, area.height() / rows);
    const int lastColumn = (n - 1) / rows;
    for (int i = 0; i < n; ++i) {
        QRadioButton *b = button(i);
        const int column = i / rows;
        const int row = i % rows;
        const int left = area.left() + column * columnWidth;
        // The last column reaches the frame's inner edge: its captions get
        // the room that the even split leaves over ("10" of ten columns).
        const int width = column == lastColumn ? contentsRect().right() + 1 - left : columnWidth;
        // A row lower than a button still shows the whole button, centred
        // on the row: the frame's margin makes room for the overflow.
        const int height = b->sizeHint().height();
        b->setGeometry(left, area.top() + row * rowHeight + (rowHeight - height) / 2, width, height);
    }
}

} // namespace toolkit
