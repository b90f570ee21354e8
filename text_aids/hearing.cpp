// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_aids/hearing.h"

#include <QAction>

namespace text_aids {

QKeySequence hearKey()
{
    return QKeySequence(Qt::CTRL | Qt::Key_O);
}

QKeySequence hearSlowlyKey()
{
    return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O);
}

void offerHearing(QWidget *control, const HearHandler &hear)
{
    toolkit::addTextAction(control, QStringLiteral("Ouvir"), QStringLiteral("Ouvir"), hearKey(),
        [hear](const course::CourseText &text) { hear(text, speech::Pace::Normal); });
    toolkit::addTextAction(control, QStringLiteral("OuvirDevagar"), QStringLiteral("Ouvir devagar"),
        hearSlowlyKey(), [hear](const course::CourseText &text) { hear(text, speech::Pace::Slow); });
}

} // namespace text_aids
