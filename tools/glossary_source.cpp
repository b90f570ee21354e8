// SPDX-License-Identifier: GPL-3.0-or-later
// Encodes the course glossary (UTF-8, "word<TAB>meaning<TAB>lesson" a line)
// and its list of names into a C++ source that holds their rows as course
// text, so that the program starts with them ready. A line that is no row
// is a build error naming its file and line.
// Usage: glossary_source OUTPUT WORDS NAMES
#include "esperanto/glossary.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

namespace {

// Course text as a C++ string literal: printable ASCII as it is, any other
// byte as a three-digit octal escape (which never runs into what follows).
std::string literal(const std::string &bytes)
{
    std::string text = "\"";
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\' && c != '?') {
            text += c;
        } else {
            text += '\\';
            text += static_cast<char>('0' + (byte >> 6));
            text += static_cast<char>('0' + ((byte >> 3) & 7));
            text += static_cast<char>('0' + (byte & 7));
        }
    }
    return text + "\"";
}

// The rows of one source, or nothing when a line is faulty (each named).
std::optional<esperanto::Glossary> read(const char *path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << path << ": cannot be read\n";
        return std::nullopt;
    }
    std::ostringstream data;
    data << in.rdbuf();
    esperanto::Glossary glossary = esperanto::parseGlossary(data.str());
    for (const esperanto::GlossaryFault &fault : glossary.faults)
        std::cerr << path << ":" << fault.line << ": " << fault.reason << "\n";
    if (!glossary.faults.empty())
        return std::nullopt;
    return glossary;
}

std::string table(const std::string &name, const esperanto::Glossary &glossary)
{
    std::string text = "constexpr EncodedGlossaryRow " + name + "[] = {\n";
    for (const esperanto::GlossaryRow &row : glossary.rows) {
        text += "    {{" + literal(row.word) + ", " + std::to_string(row.word.size()) + "}, {"
            + literal(row.meaning) + ", " + std::to_string(row.meaning.size()) + "}, "
            + std::to_string(row.lesson) + "},\n";
    }
    // An empty array is no C++: a stand-in row that the span leaves out.
    if (glossary.rows.empty())
        text += "    {{}, {}, 0},\n";
    return text + "};\n";
}

std::string span(const std::string &name, const std::string &rows, const esperanto::Glossary &glossary)
{
    return "const std::span<const EncodedGlossaryRow> " + name + "(" + rows + ", "
        + std::to_string(glossary.rows.size()) + ");\n";
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::cerr << "usage: glossary_source OUTPUT WORDS NAMES\n";
        return 2;
    }
    const auto words = read(argv[2]);
    const auto names = read(argv[3]);
    if (!words || !names)
        return 1;

    const std::string source = "// Generated at build time from the course glossary; do not edit.\n"
                               "#include \"esperanto/encoded_glossary.h\"\n\n"
                               "namespace esperanto {\n\nnamespace {\n"
        + table("kWords", *words) + table("kNames", *names) + "} // namespace\n\n"
        + span("kEncodedGlossaryWords", "kWords", *words) + span("kEncodedGlossaryNames", "kNames", *names)
        + "\n} // namespace esperanto\n";

    const std::filesystem::path target = argv[1];
    const std::filesystem::path partial = target.string() + ".part";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << source;
        if (!out) {
            std::cerr << partial.string() << ": cannot be written\n";
            return 1;
        }
    }
    std::filesystem::rename(partial, target);
    return 0;
}
