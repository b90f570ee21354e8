// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into a test program, this gives the program under test the practice
// linked in with it instead of the plugin: the tests drive the practice
// window in process.
#include "practice/window/practice_plugin.h"
#include "toolkit/plugin_library.h"

namespace {

const practice::PracticePlugin *linkedPractice()
{
    return &practice::linkedPractice();
}

[[maybe_unused]] const bool linkedIn = (toolkit::linkPluginIn<practice::PracticePluginEntry>(
                                            QLatin1String(practice::kPracticePluginName), &linkedPractice),
    true);

} // namespace
