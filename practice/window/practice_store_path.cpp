// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/window/practice_store_path.h"

#include <QStandardPaths>

namespace practice {

QString progressStorePath()
{
    // GenericDataLocation adds no application name, hence the explicit folder. Only the path is
    // built; nothing is created.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/tarbo/progresso.sqlite");
}

} // namespace practice
