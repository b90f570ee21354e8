// SPDX-License-Identifier: GPL-3.0-or-later
// The one entry of libtarbo_practice.so, found by name by the program's
// plugin loader.
#include "practice/window/practice_plugin.h"

#include <QtGlobal>
#include <type_traits>

extern "C" Q_DECL_EXPORT const practice::PracticePlugin *tarboPracticePlugin()
{
    return &practice::linkedPractice();
}

static_assert(std::is_same_v<decltype(tarboPracticePlugin), practice::PracticePluginEntry>);
