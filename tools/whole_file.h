// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading an input file of a build tool whole. A path that cannot be read
// (missing, a folder, no permission, a read error) is an error that names
// it: never an empty file that the tool would quietly go on with.
#include <stdexcept>
#include <string>

namespace tools {

class UnreadableFile : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The bytes of the file at `path`; throws UnreadableFile with the text
// "PATH: cannot be read: REASON".
std::string readWholeFile(const std::string &path);

// What a tool exits with when an input cannot be read, as for wrong usage.
inline constexpr int kUnreadableInputExit = 2;

} // namespace tools
