// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/end_request.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>

namespace toolkit {

namespace {

bool taken = false;
bool mainLoopRunning = false;
QPointer<QDialog> openBox;

const QEvent::Type kEndRequestEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

class EndRequestTaker : public QObject {
public:
    bool event(QEvent *event) override
    {
        if (event->type() != kEndRequestEvent)
            return QObject::event(event);
        taken = true;
        if (openBox)
            openBox->reject();
        // exit(), not quit(): Qt's quit() first asks every window to close,
        // and closing the main window is itself a request to end. Before the
        // main loop runs there is nothing to stop, and an exit() then would
        // make every later modal loop return at once.
        if (mainLoopRunning)
            QCoreApplication::exit(0);
        return true;
    }
};

EndRequestTaker &taker()
{
    static EndRequestTaker instance;
    return instance;
}

} // namespace

void EndRequest::request()
{
    QCoreApplication::postEvent(&taker(), new QEvent(kEndRequestEvent));
}

bool EndRequest::isTaken()
{
    return taken;
}

int EndRequest::runMainLoop()
{
    if (taken) {
        QCoreApplication::processEvents();
        return 0;
    }
    mainLoopRunning = true;
    const int status = QCoreApplication::exec();
    mainLoopRunning = false;
    return status;
}

void EndRequest::takeUpPending()
{
    QCoreApplication::sendPostedEvents(&taker(), kEndRequestEvent);
}

void EndRequest::reset()
{
    QCoreApplication::removePostedEvents(&taker(), kEndRequestEvent);
    taken = false;
}

EndRequest::ModalBoxScope::ModalBoxScope(QDialog *box)
    : previous_(openBox)
{
    openBox = box;
}

EndRequest::ModalBoxScope::~ModalBoxScope()
{
    openBox = previous_;
}

} // namespace toolkit
