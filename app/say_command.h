// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// `tarbo --say TEXT --wav FILE [--slow]`: the pronunciation of TEXT written
// as a WAV file ("-": to standard output), without any window or display.
#include "app/command_line.h"
#include "speech/wav_file.h"

#include <cstdint>
#include <unistd.h>

namespace tarbo {

// `standardOutput` is the descriptor that "--wav -" writes to; a sound of
// more than `largestSound` bytes is refused (tests make it small).
CommandLineTask sayCommand(
    int standardOutput = STDOUT_FILENO, std::uint64_t largestSound = speech::kLargestWavData);

} // namespace tarbo
