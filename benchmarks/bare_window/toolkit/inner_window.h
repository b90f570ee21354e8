// SPDX-License-Identifier: GPL-3.0-or-later
// The bare window's stand-in for the program's inner-window area: the main
// window's layout names the program's own class, and the bare window, which
// links Qt Widgets only, shows the plain Qt area it extends in its place.
#pragma once

#include <QMdiArea>

namespace toolkit {
using InnerWindowArea = QMdiArea;
} // namespace toolkit
