// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_aids/word_explanation.h"

namespace text_aids {

QKeySequence wordExplanationKey()
{
    return QKeySequence(Qt::CTRL | Qt::Key_E);
}

QAction *offerWordExplanation(QWidget *control, toolkit::TextActionHandler explain)
{
    return toolkit::addTextAction(control, QStringLiteral("ExplicarPalavra"),
        QStringLiteral("Explicar palavra"), wordExplanationKey(), std::move(explain));
}

} // namespace text_aids
