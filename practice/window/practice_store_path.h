// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

namespace practice {

// The learner's progress file: "tarbo/progresso.sqlite" in the user's data
// folder ($XDG_DATA_HOME, usually ~/.local/share), the program's
// application data folder. Named here rather than from the application's
// name, so that the command line, which runs before any application object
// exists, finds the same file as the windows.
QString progressStorePath();

} // namespace practice
