// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/tab_keeper.h"

#include <QKeyEvent>
#include <QWidget>

namespace toolkit {

namespace {

class TabKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
                && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
                return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void keepTabKey(QWidget *widget)
{
    widget->installEventFilter(new TabKeeper(widget));
}

} // namespace toolkit
