// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// `tarbo --say TEXT --wav FILE [--slow]`: the pronunciation of TEXT written
// as a WAV file, without any window or display.
#include "app/command_line.h"

namespace tarbo {

CommandLineTask sayCommand();

} // namespace tarbo
