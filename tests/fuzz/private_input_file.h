// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The readers take file names: each fuzz input is put in a file that belongs
// to this process alone (a memory file, reached through /proc/self/fd), never
// at a path that another program could foresee, take over or link elsewhere.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Replaces the private file's content with `bytes`; gives its name.
const std::string &holdInPrivateFile(std::string_view bytes);

inline std::string_view inputBytes(const std::uint8_t *data, std::size_t size)
{
    return {reinterpret_cast<const char *>(data), size};
}

// Ends the run as a finding when a reader and the plain rules disagree.
void expectSame(bool same, const char *what);
