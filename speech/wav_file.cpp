// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/wav_file.h"

#include <cstdint>

namespace speech {

namespace {

constexpr std::uint16_t kPcmFormat = 1;
constexpr std::uint16_t kChannels = 1;
constexpr std::uint16_t kBytesPerSample = 2;
constexpr std::uint32_t kHeaderBytesAfterSize = 36; // "WAVE" and the format chunk and data header

// WAV numbers are little-endian whatever the machine.
void putLittleEndian(std::string &out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

} // namespace

std::string wavFileBytes(const Pcm &pcm)
{
    const auto rate = static_cast<std::uint32_t>(pcm.sampleRate);
    const auto dataBytes = static_cast<std::uint32_t>(pcm.samples.size() * kBytesPerSample);
    std::string out;
    out.reserve(kHeaderBytesAfterSize + 8 + dataBytes);
    out += "RIFF";
    putLittleEndian(out, kHeaderBytesAfterSize + dataBytes, 4);
    out += "WAVE";
    out += "fmt ";
    putLittleEndian(out, 16, 4);
    putLittleEndian(out, kPcmFormat, 2);
    putLittleEndian(out, kChannels, 2);
    putLittleEndian(out, rate, 4);
    putLittleEndian(out, rate * kChannels * kBytesPerSample, 4);
    putLittleEndian(out, kChannels * kBytesPerSample, 2);
    putLittleEndian(out, 8 * kBytesPerSample, 2);
    out += "data";
    putLittleEndian(out, dataBytes, 4);
    for (std::int16_t sample : pcm.samples)
        putLittleEndian(out, static_cast<std::uint16_t>(sample), 2);
    return out;
}

} // namespace speech
