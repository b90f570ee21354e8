// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_aids/practice_actions.h"

#include "toolkit/guard.h"
#include "toolkit/text_actions.h"

#include <QAction>
#include <QWidget>

namespace text_aids {

namespace {

// A text action whose work does not depend on the word at the cursor: it is
// placed, keyed and shown like the others, and runs `practise` itself.
QAction *offerPractice(
    QWidget *control, const QString &objectName, const QString &caption, std::function<void()> practise)
{
    QAction *action = toolkit::addTextAction(
        control, objectName, caption, practiceKey(), [](const course::CourseText &) {});
    QObject::connect(action, &QAction::triggered, control, toolkit::guarded(std::move(practise)));
    return action;
}

} // namespace

QKeySequence practiceKey()
{
    return QKeySequence(Qt::CTRL | Qt::Key_P);
}

QAction *offerSequencePractice(QWidget *control, std::function<void()> practise)
{
    return offerPractice(control, QStringLiteral("PraticarSequencia"),
        QStringLiteral("Praticar esta sequência"), std::move(practise));
}

QAction *offerLessonPractice(QWidget *control, std::function<void()> practise)
{
    return offerPractice(
        control, QStringLiteral("PraticarLicao"), QStringLiteral("Praticar esta lição"), std::move(practise));
}

} // namespace text_aids
