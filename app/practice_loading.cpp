// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/practice_loading.h"

#include "practice/window/practice_plugin.h"
#include "toolkit/plugin_library.h"

namespace tarbo {

const practice::PracticePlugin *loadPractice(QString *why)
{
    QString failure;
    auto *entry = toolkit::pluginFunction<practice::PracticePluginEntry>(
        QLatin1String(practice::kPracticePluginName), practice::kPracticePluginEntry, &failure);
    const practice::PracticePlugin *plugin = entry ? entry() : nullptr;
    if (!plugin && why)
        *why = failure.isEmpty() ? QStringLiteral("a biblioteca não a oferece") : failure;
    return plugin;
}

} // namespace tarbo
