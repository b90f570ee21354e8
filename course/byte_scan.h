// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scans the course readers run over a block of a course file, many bytes
// at a time: the readers' speed is that of these loops.
#include <cstdint>

namespace course {

// The first byte in [begin, end) that is `a` or `b`; `end` when there is none.
const char *findEither(const char *begin, const char *end, char a, char b);

// Adds to `sum` (wrapping) the bytes of [begin, end) that belong to lines:
// every byte but a CR and an LF right after a CR. `afterCr` tells whether the
// byte before `begin` was a CR, and is kept up to date. Stops at a byte 26 and
// returns where it stands; `end` when there is none.
const char *addLineBytes(const char *begin, const char *end, bool &afterCr, std::uint32_t &sum);

} // namespace course
