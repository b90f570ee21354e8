// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the program's sound comes from: its plugin libtarbo_sound.so,
// loaded the first time it is asked for. A test program that links the
// sound in hands it over through toolkit::linkPluginIn.
#include "speech/sound.h"

#include <QString>

namespace tarbo {

// The sound; null when it cannot be had, and then `why` says what is
// missing (in the loader's words).
const speech::Sound *loadSound(QString *why);

} // namespace tarbo
