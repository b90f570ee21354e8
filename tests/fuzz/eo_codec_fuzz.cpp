// SPDX-License-Identifier: GPL-3.0-or-later
// The "Eo" codec both ways over any bytes: course text decoded and encoded
// again is itself (a control character other than tab has no byte, and is
// named), and UTF-8 that encodes decodes to itself.
#include "course/eo_codec.h"
#include "tests/fuzz/private_input_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes = inputBytes(data, size);

    course::EncodeFailure failure;
    const auto again = course::encodeUtf8Line(course::eoBytesToUtf8(bytes), &failure);
    std::size_t control = 0;
    while (control < bytes.size()
        && !(static_cast<unsigned char>(bytes[control]) < 0x20 && bytes[control] != '\t'))
        ++control;
    if (control == bytes.size()) {
        expectSame(again && *again == bytes, "course text decoded and encoded");
    } else {
        expectSame(!again, "a control character's byte");
        expectSame(
            failure.column == control + 1 && failure.character == static_cast<unsigned char>(bytes[control]),
            "the failure at a control character");
    }

    if (const auto encoded = course::encodeUtf8Line(bytes))
        expectSame(course::eoBytesToUtf8(*encoded) == bytes, "UTF-8 encoded and decoded");
    return 0;
}
