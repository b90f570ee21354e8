// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line of practice: `--practice` opens the practice window
// with today's reviews once the program has started as always;
// `--export-progress FILE` and `--export-overrides FILE` write the
// learner's progress out without any window or display.
#include "app/command_line.h"

namespace tarbo {

// Notes whether --practice was given and lets the windows start.
CommandLineTask practiceStartOption();
// True when the last command line read asked for --practice.
bool practiceAskedAtStart();

CommandLineTask progressExport();

} // namespace tarbo
