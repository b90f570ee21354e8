// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/sound_source.h"

#include "toolkit/plugin_library.h"

namespace tarbo {

const speech::Sound *loadSound(QString *why)
{
    // Without an entry function the result is null, and `why` is left to tell the caller the
    // reason.
    auto *entry = toolkit::pluginFunction<speech::SoundEntry>(
        QString::fromLatin1(speech::kSoundPlugin), speech::kSoundEntry, why);
    return entry ? entry() : nullptr;
}

} // namespace tarbo
