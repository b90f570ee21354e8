// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the program's sound comes from. The program loads it from its
// plugin libtarbo_sound.so the first time it is asked for (sound_from_plugin.cpp);
// every other program built on the application shell, the tests among
// them, links it in (sound_built_in.cpp). app/CMakeLists.txt picks one.
#include "speech/sound.h"

#include <QString>

namespace tarbo {

// The sound; null when it cannot be had, and then `why` says what is
// missing (in the loader's words).
const speech::Sound *loadSound(QString *why);

} // namespace tarbo
