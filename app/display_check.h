// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The windows need a graphical display; without one, Qt would end the
// program with its own English message and an abort. Looked at before the
// application object exists.
#include <QStringList>
#include <ostream>

namespace tarbo {

// True when the windows have somewhere to go: an X11 or Wayland display in
// the environment, or a Qt platform named there (QT_QPA_PLATFORM) or on the
// command line (-platform).
bool graphicalDisplayNamed(const QStringList &arguments);

// The one line that says the program needs a display; gives the failure
// exit status.
int noDisplay(std::ostream &err);

} // namespace tarbo
