// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sound as a WAV file: RIFF, 16-bit PCM, mono.
#include "speech/voice.h"

#include <cstdint>
#include <span>
#include <string>

namespace speech {

// Bytes of the header in front of the samples.
constexpr std::size_t kWavHeaderBytes = 44;
// The most sample bytes a WAV file can hold: its RIFF size, a 32-bit number,
// counts the 36 header bytes after it and the samples.
constexpr std::uint64_t kLargestWavData = 0xFFFFFFFFu - 36;
// The sizes a header gives while they are not known yet (a stream that
// cannot go back to put them in): as long as the stream goes.
constexpr std::uint32_t kUnknownWavData = 0xFFFFFFFFu;

// The header of a WAV file of `dataBytes` sample bytes at `sampleRate`;
// with kUnknownWavData both sizes say "unknown".
std::string wavHeader(int sampleRate, std::uint32_t dataBytes);

// `samples` as the bytes a WAV file holds them in (little-endian).
void appendWavSamples(std::string &out, std::span<const std::int16_t> samples);

// The bytes of a WAV file holding `pcm`.
std::string wavFileBytes(const Pcm &pcm);

} // namespace speech
