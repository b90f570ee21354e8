// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <string>

namespace course {

// The name of a course file is kept in the program only as character codes
// shifted by a one-byte key and put together at run time, so that it does
// not stand as plain text in the program file.
template <std::size_t N> struct ScrambledName {
    unsigned char key;
    unsigned char codes[N - 1];
};

template <std::size_t N> consteval ScrambledName<N> scrambleName(const char (&name)[N], unsigned char key)
{
    ScrambledName<N> scrambled{key, {}};
    for (std::size_t i = 0; i + 1 < N; ++i)
        scrambled.codes[i] = static_cast<unsigned char>(static_cast<unsigned char>(name[i]) + key);
    return scrambled;
}

template <std::size_t N> std::string unscrambleName(const ScrambledName<N> &scrambled)
{
    std::string name;
    for (unsigned char code : scrambled.codes)
        name += static_cast<char>(static_cast<unsigned char>(code - scrambled.key));
    return name;
}

} // namespace course
