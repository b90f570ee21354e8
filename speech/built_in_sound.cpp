// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/sound.h"

#include "speech/sound_output.h"
#include "speech/speaker.h"

namespace speech {

namespace {

// Passes the voice calls of the Sound interface on to this namespace's free functions and builds
// speakers, through one object without state that builtInSound() hands out by reference.
class BuiltInSound : public Sound {
public:
    // The speech:: prefix picks the free function; without it the member would call itself.
    bool voiceAvailable() const override { return speech::voiceAvailable(); }
    int voiceSampleRate() const override { return speech::voiceSampleRate(); }
    Synthesis synthesize(std::string_view utf8, Pace pace, const PcmReceiver &receive) const override
    {
        return speech::synthesize(utf8, pace, receive);
    }
    std::unique_ptr<Speaking> makeSpeaker(std::unique_ptr<SoundOutput> output) const override
    {
        if (!output)
            output = std::make_unique<DeviceSoundOutput>();
        return std::make_unique<Speaker>(std::move(output));
    }
};

} // namespace

const Sound &builtInSound()
{
    static const BuiltInSound sound;
    return sound;
}

} // namespace speech
