// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/display_check.h"

#include "app/command_line.h"

namespace tarbo {

bool graphicalDisplayNamed(const QStringList &arguments)
{
    for (const char *variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (!qEnvironmentVariableIsEmpty(variable))
            return true;
    }
    for (const QString &argument : arguments.mid(1)) {
        if (argument == QLatin1String("-platform") || argument == QLatin1String("--platform")
            || argument.startsWith(QLatin1String("-platform="))
            || argument.startsWith(QLatin1String("--platform=")))
            return true;
    }
    return false;
}

int noDisplay(std::ostream &err)
{
    err << "tarbo: o curso precisa de uma tela gráfica (X11 ou Wayland) e nenhuma foi encontrada; "
           "sem ela funciona só a pronúncia: tarbo --say TEXTO --wav ARQUIVO.\n";
    return kExitFailed;
}

} // namespace tarbo
