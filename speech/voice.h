// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Esperanto voice of libespeak-ng, run in the program's own process and
// synthesised into memory.
//
// The library keeps one synthesiser per process, is set up once and is not
// safe to use from two threads at a time: every function here takes its turn
// on it, from any thread, and the first call sets it up (a voice that cannot
// be set up stays missing for the rest of the run).
#include "speech/pace.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace speech {

// 16-bit mono samples.
struct Pcm {
    int sampleRate = 0;
    std::vector<std::int16_t> samples;

    double seconds() const;
};

// Takes each piece of sound as the voice makes it; false stops the voice.
using PcmReceiver = std::function<bool(std::span<const std::int16_t> samples)>;

enum class Synthesis {
    Done,
    Stopped, // the receiver asked to stop
    NoVoice, // the voice or its data is missing
};

// True when the Esperanto voice is there and speaks.
bool voiceAvailable();

// The sample rate of the voice's sound; 0 when there is no voice.
int voiceSampleRate();

// Says `utf8` (prepared by speakableText), handing the sound to `receive`
// piece by piece as it is made. Empty text makes no sound.
Synthesis synthesize(std::string_view utf8, Pace pace, const PcmReceiver &receive);

// The whole sound of `utf8`; nothing when there is no voice.
std::optional<Pcm> synthesize(std::string_view utf8, Pace pace);

} // namespace speech
