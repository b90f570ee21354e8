// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sound as a WAV file: RIFF, 16-bit PCM, mono.
#include "speech/voice.h"

#include <string>

namespace speech {

// The bytes of a WAV file holding `pcm`.
std::string wavFileBytes(const Pcm &pcm);

} // namespace speech
