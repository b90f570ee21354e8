// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/sound_source.h"

namespace tarbo {

const speech::Sound *loadSound(QString *)
{
    return &speech::builtInSound();
}

} // namespace tarbo
