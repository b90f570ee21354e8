// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/message_box.h"

#include "toolkit/end_request.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>

namespace toolkit {

namespace {

std::function<void(BoxKind, const QString &, bool)> &interceptor()
{
    static std::function<void(BoxKind, const QString &, bool)> answer;
    return answer;
}

QString &title()
{
    static QString text;
    return text;
}

QPointer<QWidget> &mainWindow()
{
    static QPointer<QWidget> window;
    return window;
}

// The main window while the learner can see it.
QWidget *shownMainWindow()
{
    QWidget *window = mainWindow();
    return window && window->isVisible() && !window->isMinimized() ? window : nullptr;
}

QMargins frameMarginsOf(const QWidget *window)
{
    const QRect inner = window->geometry();
    const QRect outer = window->frameGeometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
        outer.bottom() - inner.bottom()};
}

// A message box that opens centred on the screen the program is on, and
// never reaches beyond the screen's free area. Its size is settled only as
// it is shown, so it is placed then.
class ProgramBox : public QMessageBox {
public:
    ProgramBox(Icon icon, const QString &text)
        : QMessageBox(icon, applicationTitle(), text, QMessageBox::Ok, shownMainWindow())
    {
        setEscapeButton(QMessageBox::Ok);
        setDefaultButton(QMessageBox::Ok);
        setTextFormat(Qt::PlainText);
        wrapAtHalfTheScreenWidth();
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event);
        placeCentredOnTheScreen();
    }

private:
    QScreen *screenShown() const
    {
        if (QWidget *window = shownMainWindow())
            return window->screen();
        return QGuiApplication::primaryScreen();
    }

    // The label that shows the text: the box's one label that holds it.
    QLabel *textLabel() const
    {
        for (QLabel *label : findChildren<QLabel *>()) {
            if (label->text() == text())
                return label;
        }
        return nullptr;
    }

    // The text takes the width it needs, up to half the screen's width, and
    // wraps there. A label's minimum width is what the box keeps to when it
    // sizes itself.
    void wrapAtHalfTheScreenWidth()
    {
        QScreen *screen = screenShown();
        QLabel *label = textLabel();
        if (!screen || !label || text().isEmpty())
            return;
        ensurePolished();
        label->ensurePolished();
        const int half = screen->geometry().width() / 2;
        const int needed = label->fontMetrics().size(0, text()).width();
        label->setWordWrap(true);
        label->setMinimumWidth(qMin(needed, half));
        label->setMaximumWidth(half);
    }

    void placeCentredOnTheScreen()
    {
        QScreen *screen = screenShown();
        if (!screen)
            return;
        const QRect free = screen->availableGeometry();
        QWidget *window = shownMainWindow();
        const QPoint centre = free.center();
        // Until the window manager has framed the box, its frame is taken to
        // be as wide as the main window's, and the box is placed inside it.
        const bool framed = frameGeometry() != geometry();
        const QMargins frame = framed || !window ? QMargins() : frameMarginsOf(window);
        QRect placed(QPoint(), frameGeometry().size().grownBy(frame));
        placed.moveCenter(centre);
        // Kept on the screen, its top-left corner first.
        placed.moveRight(qMin(placed.right(), free.right()));
        placed.moveBottom(qMin(placed.bottom(), free.bottom()));
        placed.moveLeft(qMax(placed.left(), free.left()));
        placed.moveTop(qMax(placed.top(), free.top()));
        move(placed.topLeft() + QPoint(frame.left(), frame.top()));
    }
};

void runBox(BoxKind kind, const QString &text)
{
    // Once the program is ending, every box closes at once. A box given to
    // the interceptor first looks for a waiting request, as a real box's
    // loop would.
    if (interceptor()) {
        EndRequest::takeUpPending();
        interceptor()(kind, text, !EndRequest::isTaken());
        return;
    }
    if (EndRequest::isTaken())
        return;

    ProgramBox box(kind == BoxKind::Message ? QMessageBox::NoIcon : QMessageBox::Critical, text);
    EndRequest::ModalBoxScope scope(&box);
    box.exec();
}

} // namespace

void setApplicationTitle(const QString &text)
{
    title() = text;
}

QString applicationTitle()
{
    return title();
}

void setMainWindow(QWidget *window)
{
    mainWindow() = window;
}

void showMessage(const QString &text)
{
    runBox(BoxKind::Message, text);
}

QString errorReportText(const QString &text)
{
    if (!text.isEmpty() && text.back().unicode() > u'.')
        return text + u'.';
    return text;
}

void showErrorReport(const QString &text)
{
    runBox(BoxKind::ErrorReport, errorReportText(text));
}

void setBoxInterceptor(std::function<void(BoxKind, const QString &, bool)> answer)
{
    interceptor() = std::move(answer);
}

} // namespace toolkit
