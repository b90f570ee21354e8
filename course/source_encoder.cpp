// SPDX-License-Identifier: GPL-3.0-or-later
#include "course/source_encoder.h"

#include "course/eo_codec.h"

namespace course {

std::vector<SourceFault> encodeCourseSource(std::string_view utf8, std::string &out)
{
    std::vector<SourceFault> faults;
    std::size_t lineNumber = 0;
    for (std::string_view line : splitSourceLines(utf8)) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        EncodeFailure failure;
        if (auto bytes = encodeUtf8Line(line, &failure)) {
            out += *bytes;
            out += "\r\n";
        } else {
            faults.push_back({lineNumber, failure.column, failure.character});
        }
    }
    return faults;
}

std::optional<CourseText> encodeColumn(std::string_view utf8, const std::string &column, std::string &reason)
{
    if (utf8.empty()) {
        reason = "empty " + column;
        return std::nullopt;
    }
    EncodeFailure failure;
    auto bytes = encodeUtf8Line(utf8, &failure);
    if (!bytes) {
        reason = column + ": character " + std::to_string(failure.column) + " ("
            + codePointName(failure.character) + ") has no course text byte";
    }
    return bytes;
}

} // namespace course
