// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/author_contact.h"

QString authorContact()
{
    return QStringLiteral(TARBO_AUTHOR_CONTACT);
}
