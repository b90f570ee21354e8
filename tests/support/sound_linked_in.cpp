// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into a test program, this gives the program under test its sound
// linked in instead of the plugin: the tests hear in process.
#include "speech/sound.h"
#include "toolkit/plugin_library.h"

namespace {

const speech::Sound *linkedSound()
{
    return &speech::builtInSound();
}

[[maybe_unused]] const bool linkedIn
    = (toolkit::linkPluginIn<speech::SoundEntry>(QString::fromLatin1(speech::kSoundPlugin), &linkedSound),
        true);

} // namespace
