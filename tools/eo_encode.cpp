// SPDX-License-Identifier: GPL-3.0-or-later
// Encodes the UTF-8 course sources into one delivered course file: the
// "Eo" bytes, CR LF line ends, the sources joined in the order given.
// Usage: eo_encode OUTPUT SOURCE...
// Exit 1 for a character with no byte, 2 for a source that cannot be read.
#include "course/eo_codec.h"
#include "course/source_encoder.h"
#include "tools/whole_file.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

// Throws tools::UnreadableFile for a source that cannot be read.
bool encodeSource(const std::string &path, std::string &out)
{
    const std::string text = tools::readWholeFile(path);
    const std::vector<course::SourceFault> faults = course::encodeCourseSource(text, out);
    for (const course::SourceFault &fault : faults) {
        std::cerr << path << ":" << fault.line << ":" << fault.column << ": character "
                  << course::codePointName(fault.character) << " has no byte in the course encoding\n";
    }
    return faults.empty();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::cerr << "usage: eo_encode OUTPUT SOURCE...\n";
        return 2;
    }
    std::string out;
    bool ok = true;
    bool unreadable = false;
    for (int i = 2; i < argc; ++i) {
        try {
            ok = encodeSource(argv[i], out) && ok;
        } catch (const tools::UnreadableFile &error) {
            std::cerr << "eo_encode: " << error.what() << "\n";
            unreadable = true;
        }
    }
    if (unreadable)
        return tools::kUnreadableInputExit;
    if (!ok)
        return 1;

    const std::filesystem::path target = argv[1];
    const std::filesystem::path partial = target.string() + ".part";
    {
        std::ofstream file(partial, std::ios::binary | std::ios::trunc);
        file.write(out.data(), static_cast<std::streamsize>(out.size()));
        if (!file) {
            std::cerr << partial.string() << ": cannot be written\n";
            return 1;
        }
    }
    std::filesystem::rename(partial, target);
    return 0;
}
