// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's sound as one object: the Esperanto voice and speakers that
// play it. It lives in the plugin libtarbo_sound.so, so that libespeak-ng and
// Qt Multimedia are loaded only when the learner first asks to hear
// something; this header needs neither.
#include "speech/pace.h"
#include "speech/voice.h"

#include <memory>
#include <string_view>

namespace speech {

class SoundOutput;
class Speaking;

class Sound {
public:
    // The voice, as speech/voice.h describes it.
    virtual bool voiceAvailable() const = 0;
    virtual int voiceSampleRate() const = 0;
    virtual Synthesis synthesize(std::string_view utf8, Pace pace, const PcmReceiver &receive) const = 0;

    // A speaker that plays through `output`; without one, through the
    // machine's default sound device, which is looked for at each sound.
    virtual std::unique_ptr<Speaking> makeSpeaker(std::unique_ptr<SoundOutput> output) const = 0;

protected:
    ~Sound() = default;
};

// The sound built into this process: what the plugin hands out, and what
// test programs, which link it, use directly.
const Sound &builtInSound();

// The plugin's one entry: `kSoundEntry` of libtarbo_sound.so.
using SoundEntry = const Sound *();
inline constexpr char kSoundPlugin[] = "tarbo_sound";
inline constexpr char kSoundEntry[] = "tarbo_sound";

} // namespace speech
