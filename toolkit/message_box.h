// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <functional>

class QWidget;

namespace toolkit {

// The program's title: the caption of every message box and error report.
// It is the program's own, not Qt's application display name, which Qt on
// X11 would append to the caption of every window.
void setApplicationTitle(const QString &title);
QString applicationTitle();

// The program's main window, once its creation has finished: while it is
// shown, boxes belong to it and open centred on its screen. Without it they
// open centred on the primary screen.
void setMainWindow(QWidget *window);

// The program's own message: no icon, the application title as caption,
// text wrapped at half the screen width, one OK button (Enter and Esc close
// it). Returns when the learner has closed it.
void showMessage(const QString &text);

// The report of an error raised in an event handler: error icon, the
// application title, the text with a full stop added when its last
// character's code is above that of the full stop.
void showErrorReport(const QString &text);

// The text the error report shows.
QString errorReportText(const QString &text);

enum class BoxKind { Message, ErrorReport };

// Tests hand the boxes to `answer` instead of opening them; `shown` is false
// for a box that the end of the program closed at once. An empty function
// restores the real boxes.
void setBoxInterceptor(std::function<void(BoxKind, const QString &, bool shown)> answer);

} // namespace toolkit
