// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up benchmark's reference: a bare Qt program that shows a main
// window made from the program's own layout file (the same outer size,
// inner-window area and four menus) and does nothing else. It is built
// twice: linked against Qt Widgets alone, and once more also against the
// program's sound libraries, loaded but never used, to show what their
// loading alone costs.
#include "ui_kurso.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>

namespace {

// The layout gives the size of the whole window, its frame included, as the
// program shows it; where the frame is not known at showing time (a window
// manager adds it later), the size is set again as soon as it is.
class OuterSizeKeeper : public QObject {
public:
    OuterSizeKeeper(QWidget *window, QSize outerSize)
        : QObject(window)
        , window_(window)
        , outerSize_(outerSize)
    {
        if (!apply())
            window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && apply())
            window_->removeEventFilter(this);
        return false;
    }

private:
    bool apply()
    {
        const QSize frame = window_->frameGeometry().size() - window_->size();
        if (frame.isNull())
            return false;
        window_->resize(outerSize_ - frame);
        return true;
    }

    QWidget *window_;
    QSize outerSize_;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    Ui::frmKurso layout;
    layout.setupUi(&window);
    const QSize outerSize = window.size();
    window.show();
    OuterSizeKeeper keeper(&window, outerSize);
    return application.exec();
}
