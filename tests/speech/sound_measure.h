// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a test can tell about a sound without listening to it.
#include "speech/voice.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

// Root mean square level in dB below full scale; very low for silence.
double rmsDbfs(std::span<const std::int16_t> samples);
// The largest sample magnitude.
int peak(std::span<const std::int16_t> samples);

// The sound of a 16-bit mono WAV file of the plain 44-byte header form;
// nothing when the bytes are not one.
std::optional<speech::Pcm> pcmOfWavFile(const std::string &bytes);
