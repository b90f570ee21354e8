// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/inner_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <optional>

namespace toolkit {

InnerWindow::InnerWindow(QWidget *parent)
    : QMdiSubWindow(parent)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void InnerWindow::adoptLayout(QWidget *content)
{
    const QSize designSize = content->size();
    setObjectName(content->objectName());
    setWindowTitle(content->windowTitle());
    content->setObjectName(objectName() + QStringLiteral("Client"));
    setWidget(content);
    resize(designSize);
}

void InnerWindow::toggle()
{
    if (isMinimized() || isMaximized()) {
        auto *area = qobject_cast<InnerWindowArea *>(mdiArea());
        if (!area) {
            showNormal();
            return;
        }
        {
            InnerWindowArea::ActivationPause pause(area);
            showNormal();
            fitIntoAreaOnce();
        }
        area->activateAfresh(this);
        // The learner can type at once, as after tabbing into the window.
        if (QWidget *first = firstControl())
            first->setFocus(Qt::TabFocusReason);
    } else {
        minimise();
    }
}

void InnerWindow::fitIntoAreaOnce()
{
    QMdiArea *area = mdiArea();
    if (fitted_ || !area || !area->isVisible() || isMinimized() || isMaximized())
        return;
    fitted_ = true;
    const QSize room(area->viewport()->width() - x(), area->viewport()->height() - y());
    const QSize fitting = size().boundedTo(room);
    if (fitting != size() && !fitting.isEmpty())
        resize(fitting);
}

QWidget *InnerWindow::firstControl() const
{
    if (firstControl_)
        return firstControl_;
    QWidget *content = widget();
    if (!content)
        return nullptr;
    for (QWidget *w = content->nextInFocusChain(); w && w != content; w = w->nextInFocusChain()) {
        if (content->isAncestorOf(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
            return w;
    }
    return nullptr;
}

void InnerWindow::changeEvent(QEvent *event)
{
    QMdiSubWindow::changeEvent(event);
    // The normal geometry comes back after the state has changed.
    if (event->type() == QEvent::WindowStateChange && !fitted_)
        QMetaObject::invokeMethod(this, &InnerWindow::fitIntoAreaOnce, Qt::QueuedConnection);
}

void InnerWindow::showWithoutActivating()
{
    auto *area = qobject_cast<InnerWindowArea *>(mdiArea());
    QPointer<QMdiSubWindow> active = area ? area->activeSubWindow() : nullptr;
    QPointer<QWidget> focus = QApplication::focusWidget();
    {
        std::optional<InnerWindowArea::ActivationPause> pause;
        if (area)
            pause.emplace(area);
        if (isMinimized() || isMaximized())
            showNormal(); // Qt makes a restored window active ...
        if (area && active && active != this)
            area->setActiveSubWindow(active); // ... the learner's stays so
    }
    raise();
    if (focus)
        focus->setFocus(Qt::OtherFocusReason);
}

void InnerWindow::closeEvent(QCloseEvent *event)
{
    event->ignore();
    minimise();
}

void InnerWindow::minimise()
{
    auto *area = qobject_cast<InnerWindowArea *>(mdiArea());
    if (!area) {
        showMinimized();
        return;
    }
    QMdiSubWindow *previous = area->activeSubWindow();
    {
        InnerWindowArea::ActivationPause pause(area);
        showMinimized();
        if (previous != this) {
            area->setActiveSubWindow(previous); // a covered window goes without a stir
            return;
        }
    }
    // Another inner window becomes active, a normal one where there is one.
    QMdiSubWindow *next = nullptr;
    for (QMdiSubWindow *w : area->subWindowList(QMdiArea::StackingOrder)) {
        if (w == this || !w->isVisible())
            continue;
        if (!next || !w->isMinimized())
            next = w;
    }
    if (next)
        area->setActiveSubWindow(next);
}

InnerWindowArea::InnerWindowArea(QWidget *parent)
    : QMdiArea(parent)
{
    connect(this, &QMdiArea::subWindowActivated, this, &InnerWindowArea::subWindowBecameActive);
}

void InnerWindowArea::activateAfresh(QMdiSubWindow *window)
{
    if (lastActivated_ == window)
        lastActivated_ = nullptr;
    if (activeSubWindow() == window)
        subWindowBecameActive(window);
    else
        setActiveSubWindow(window);
}

void InnerWindowArea::subWindowBecameActive(QMdiSubWindow *window)
{
    if (paused_ || !window || window == lastActivated_)
        return;
    lastActivated_ = window;
    if (auto *inner = qobject_cast<InnerWindow *>(window))
        emit inner->activated();
}

} // namespace toolkit
