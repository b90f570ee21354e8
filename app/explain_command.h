// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// `tarbo --explain WORD`: the explanation a word's card shows, printed,
// without any window or display.
#include "app/command_line.h"

namespace tarbo {

CommandLineTask explainCommand();

} // namespace tarbo
