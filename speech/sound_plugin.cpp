// SPDX-License-Identifier: GPL-3.0-or-later
// libtarbo_sound.so: the program's sound, loaded on the first request to
// hear something (speech/sound.h).
#include "speech/sound.h"

extern "C" __attribute__((visibility("default"))) const speech::Sound *tarbo_sound()
{
    return &speech::builtInSound();
}
