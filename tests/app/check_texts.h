// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the start-up check says about an altered course file, spelt out in
// full as the learner reads it: the two texts differ in the space before the
// parenthesis and the space before "##error".
#include "app/author_contact.h"

#include <QString>

inline QString exerciseFileMessage(const QString &sum)
{
    return QStringLiteral(
               "Aparentemente, você quis corrigir algo no texto original. Caso encontre algum erro e "
               "queira corrigí-lo para as proximas versões favor enviar ao autor (")
        + authorContact()
        + QStringLiteral("). Recoloque agora os textos originais para o programa rodar normalmente.##error")
        + sum;
}

inline QString lessonFileMessage(const QString &sum)
{
    return QStringLiteral(
               "Aparentemente, você quis corrigir algo no texto original. Caso encontre algum erro e "
               "queira corrigí-lo para as proximas versões favor enviar ao autor(")
        + authorContact()
        + QStringLiteral("). Recoloque agora os textos originais para o programa rodar normalmente. ##error")
        + sum;
}
