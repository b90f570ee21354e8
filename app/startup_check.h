// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <cstdint>

namespace tarbo {

// The sums of the delivered course files, computed when they were built.
extern const std::uint32_t kExpectedExerciseFileSum;
extern const std::uint32_t kExpectedLessonFileSum;

// A course file larger than this is altered, whatever its sum.
constexpr std::uint64_t kLargestCourseFile = 64 * 1024 * 1024;

// The message for a course file whose sum differs: `before` and `after`
// are the file's fixed texts around the author's contact address.
QString alteredFileMessage(const QString &before, const QString &after, std::uint32_t sum);

// Sums "ekzercoj.txt" and then "leciono.txt"; for each whose sum differs
// from the delivered one, or which is larger than kLargestCourseFile (not
// read then, its sum shown as 0), shows its message and requests the end of
// the program. A file that cannot be read raises FileError and ends the check.
void checkCourseFiles();

} // namespace tarbo
