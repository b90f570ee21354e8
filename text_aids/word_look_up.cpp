// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_aids/word_look_up.h"

namespace text_aids {

QKeySequence wordLookUpKey()
{
    return QKeySequence(Qt::CTRL | Qt::Key_D);
}

QAction *offerWordLookUp(QWidget *control, toolkit::TextActionHandler lookUp)
{
    return toolkit::addTextAction(control, QStringLiteral("ProcurarNoDicionario"),
        QStringLiteral("Procurar no dicionário"), wordLookUpKey(), std::move(lookUp));
}

} // namespace text_aids
