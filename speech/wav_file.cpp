// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/wav_file.h"

namespace speech {

namespace {

// Builds mono 16-bit WAV data in memory as a string of bytes. wavHeader() writes the 44 bytes in
// front, appendWavSamples() adds sound behind them, and wavFileBytes() joins the two for a
// finished Pcm. A stream can use the first two directly: the header once, then each piece of
// samples.
constexpr std::uint16_t kPcmFormat = 1;
constexpr std::uint16_t kChannels = 1;
constexpr std::uint16_t kBytesPerSample = 2;
constexpr std::uint32_t kHeaderBytesAfterSize = kWavHeaderBytes - 8; // "WAVE", the format chunk, data header

// WAV numbers are little-endian whatever the machine.
void putLittleEndian(std::string &out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

} // namespace

std::string wavHeader(int sampleRate, std::uint32_t dataBytes)
{
    const auto rate = static_cast<std::uint32_t>(sampleRate);
    // For 100 sample bytes the RIFF size is 36 + 100 = 136. Above the limit the sum would wrap
    // round in 32 bits (0xFFFFFFFF + 36 gives 35), so the field says "unknown" instead.
    const std::uint32_t riffBytes
        = dataBytes > kLargestWavData ? kUnknownWavData : kHeaderBytesAfterSize + dataBytes;
    std::string out;
    out.reserve(kWavHeaderBytes);
    out += "RIFF";
    putLittleEndian(out, riffBytes, 4);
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
    return out;
}

void appendWavSamples(std::string &out, std::span<const std::int16_t> samples)
{
    out.reserve(out.size() + samples.size() * kBytesPerSample);
    // The sample -2 becomes 0xFFFE and is written as the bytes FE FF.
    for (std::int16_t sample : samples)
        putLittleEndian(out, static_cast<std::uint16_t>(sample), 2);
}

std::string wavFileBytes(const Pcm &pcm)
{
    std::string out
        = wavHeader(pcm.sampleRate, static_cast<std::uint32_t>(pcm.samples.size() * kBytesPerSample));
    appendWavSamples(out, pcm.samples);
    return out;
}

} // namespace speech
