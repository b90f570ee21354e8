// SPDX-License-Identifier: GPL-3.0-or-later
#include "layouts/embedded_files.h"

#include <QFile>

namespace layouts {

QString embeddedPath(const QString &name)
{
    return QStringLiteral(":/layouts/") + name;
}

QByteArray embeddedFile(const QString &name)
{
    QFile file(embeddedPath(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace layouts
