// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing the C++ sources that the build generates from data files.
#include <string>

namespace tools {

// Course text as a C++ string literal: printable ASCII as it is, any other
// byte as a three-digit octal escape (which never runs into what follows).
std::string cppLiteral(const std::string &bytes);

// Writes `source` as the file `target`, through a partial file that takes
// the name only when whole (a build stopped half-way leaves no half source);
// false, and a message naming the file, when it cannot be written.
bool writeGeneratedSource(const std::string &target, const std::string &source);

} // namespace tools
