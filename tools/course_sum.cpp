// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a C++ source that holds the sums of the delivered course files, so
// that the start-up check always expects the files that ship.
// Usage: course_sum OUTPUT NAME FILE [NAME FILE]...
// Exit 2 for a course file that cannot be read.
#include "course/file_error.h"
#include "course/line_reader.h"

#include <fstream>
#include <iostream>

int main(int argc, char **argv)
{
    if (argc < 4 || argc % 2 != 0) {
        std::cerr << "usage: course_sum OUTPUT NAME FILE [NAME FILE]...\n";
        return 2;
    }
    std::string source = "// Generated at build time from the delivered course files.\n"
                         "#include <cstdint>\n\nnamespace tarbo {\n";
    for (int i = 2; i < argc; i += 2) {
        std::uint32_t sum = 0;
        try {
            sum = course::courseFileSum(argv[i + 1]);
        } catch (const course::FileError &error) {
            std::cerr << "course_sum: " << argv[i + 1] << ": cannot be read: " << error.what() << "\n";
            return 2;
        }
        source += "extern const std::uint32_t " + std::string(argv[i]) + ";\n";
        source += "const std::uint32_t " + std::string(argv[i]) + " = " + std::to_string(sum) + "u;\n";
    }
    source += "} // namespace tarbo\n";

    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << source;
    return out ? 0 : 1;
}
