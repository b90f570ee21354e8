// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tarbo {

// Start-up up to the moment the main window is shown: the application
// title, the five windows in their order, the moves and the minimising.
void createWindows();

// Shows the main window in its normal state at its layout's outer size.
void showMainWindow();

// Shows the main window and runs the message loop until the end request.
int showAndRun();

// Destroys the windows (when the program ends, and between tests).
void destroyWindows();

} // namespace tarbo
