// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// `tarbo --zoom PERCENT`: the whole program drawn larger on big screens,
// every window, font and picture scaled together, so the layout keeps its
// proportions.
#include "app/command_line.h"

#include <optional>

namespace tarbo {

// The smallest and largest zoom the option takes, in percent.
inline constexpr int kMinimumZoom = 100;
inline constexpr int kMaximumZoom = 300;

// The zoom in percent that `value` names: a whole number from 100 to 300.
std::optional<int> zoomPercent(const QString &value);

// Makes the application object, once made, draw everything at `percent`.
// Only takes effect before the application object exists.
void applyZoom(int percent);

// The option's task: a valid zoom is applied and the windows start as
// usual; anything else is a usage error.
CommandLineTask zoomOption();

} // namespace tarbo
