// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/speech/sound_measure.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

// Reduces samples to a level and a peak, and reads samples back from WAV bytes only when their
// header fits the expected form in every checked field.
double rmsDbfs(std::span<const std::int16_t> samples)
{
    if (samples.empty())
        return -200.0;
    // A square can reach 2^30, so an int sum could overflow at the second sample.
    double sum = 0;
    for (std::int16_t s : samples)
        sum += static_cast<double>(s) * s;
    const double rms = std::sqrt(sum / static_cast<double>(samples.size())) / 32768.0;
    // Samples all at 16384 give 0.5 and so about -6 dB. Zero has no logarithm and gets the same
    // floor as no samples.
    return rms > 0 ? 20.0 * std::log10(rms) : -200.0;
}

int peak(std::span<const std::int16_t> samples)
{
    int most = 0;
    // Widened first, as the magnitude of -32768 does not fit 16 bits.
    for (std::int16_t s : samples)
        most = std::max(most, std::abs(static_cast<int>(s)));
    return most;
}

std::optional<speech::Pcm> pcmOfWavFile(const std::string &bytes)
{
    const auto number = [&bytes](std::size_t at, int size) {
        std::uint32_t value = 0;
        // Little-endian, from the last byte down: 0x22 0x56 gives 0x5622, which is 22050.
        for (int i = size - 1; i >= 0; --i)
            value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
        return value;
    };
    constexpr std::size_t kHeader = 44;
    // The length comes first, since number() reads without a check.
    if (bytes.size() < kHeader || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 8, "WAVEfmt ") != 0
        || bytes.compare(36, 4, "data") != 0 || number(20, 2) != 1 || number(22, 2) != 1
        || number(34, 2) != 16 || number(4, 4) != bytes.size() - 8
        || number(40, 4) != bytes.size() - kHeader
        // The format chunk's size; bytes a second and a sample's bytes, as
        // the rate and a 16-bit mono sample make them.
        || number(16, 4) != 16 || number(28, 4) != number(24, 4) * 2 || number(32, 2) != 2)
        return std::nullopt;
    speech::Pcm pcm;
    pcm.sampleRate = static_cast<int>(number(24, 4));
    for (std::size_t at = kHeader; at + 1 < bytes.size(); at += 2)
        pcm.samples.push_back(static_cast<std::int16_t>(number(at, 2)));
    return pcm;
}
