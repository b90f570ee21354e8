#include "inner_window.h"

#include <QCloseEvent>

namespace toolkit {

InnerWindow::InnerWindow(QWidget *parent) : QMdiSubWindow(parent)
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
        showNormal();
        if (auto *area = qobject_cast<InnerWindowArea *>(mdiArea()))
            area->activateAfresh(this);
        else if (mdiArea())
            mdiArea()->setActiveSubWindow(this);
    } else {
        minimise();
    }
}

void InnerWindow::closeEvent(QCloseEvent *event)
{
    event->ignore();
    minimise();
}

void InnerWindow::minimise()
{
    QMdiArea *area = mdiArea();
    const bool wasActive = area && area->activeSubWindow() == this;
    showMinimized();
    if (!wasActive)
        return;
    // Another inner window becomes active, a normal one where there is one.
    QMdiSubWindow *next = nullptr;
    for (QMdiSubWindow *w : area->subWindowList(QMdiArea::StackingOrder)) {
        if (w == this || !w->isVisible())
            continue;
        if (!next || !w->isMinimized())
            next = w;
    }
    area->setActiveSubWindow(next);
}

InnerWindowArea::InnerWindowArea(QWidget *parent) : QMdiArea(parent)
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
    if (!window || window == lastActivated_)
        return;
    lastActivated_ = window;
    if (auto *inner = qobject_cast<InnerWindow *>(window))
        emit inner->activated();
}

} // namespace toolkit
