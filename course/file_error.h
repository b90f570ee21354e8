// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <stdexcept>
#include <string>

namespace course {

// The one error a course text file operation raises. Its text is what the
// learner sees in the error report ("File not found", "I/O error 5" ...).
class FileError : public std::runtime_error {
public:
    explicit FileError(const std::string &text)
        : std::runtime_error(text)
    {
    }
    // The error for a failed system call that set `errnoValue`.
    static FileError fromErrno(int errnoValue);
};

// The report text for a system error number.
std::string fileErrorText(int errnoValue);

} // namespace course
