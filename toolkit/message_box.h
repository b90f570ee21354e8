#pragma once
#include <QString>
#include <functional>

namespace toolkit {

// The program's title: the caption of every message box and error report.
QString applicationTitle();

// The program's own message: no icon, the application title as caption,
// text wrapped at half the screen width, one OK button (Enter and Esc close
// it), centred on the screen. Returns when the learner has closed it.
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
