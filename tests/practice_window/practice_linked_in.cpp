// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into a test program, this gives the program under test the practice
// linked in with it instead of the plugin: the tests drive the practice
// window in process.
#include "app/practice_loading.h"
#include "practice/window/practice_plugin.h"

namespace {

[[maybe_unused]] const bool linkedIn = (tarbo::usePracticeLinkedIn(&practice::linkedPractice()), true);

} // namespace
