// SPDX-License-Identifier: GPL-3.0-or-later
// Encodes the course glossary (UTF-8, "word<TAB>meaning<TAB>lesson" a line)
// and its list of names into a C++ source that holds their rows as course
// text, so that the program starts with them ready. A line that is no row
// is a build error naming its file and line.
// Usage: glossary_source OUTPUT WORDS NAMES
#include "esperanto/glossary.h"
#include "tools/generated_source.h"
#include "tools/whole_file.h"

#include <iostream>
#include <optional>

namespace {

// The rows of one source, or nothing when a line is faulty (each named).
std::optional<esperanto::Glossary> read(const char *path)
{
    esperanto::Glossary glossary = esperanto::parseGlossary(tools::readWholeFile(path));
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
        text += "    {{" + tools::cppLiteral(row.word) + ", " + std::to_string(row.word.size()) + "}, {"
            + tools::cppLiteral(row.meaning) + ", " + std::to_string(row.meaning.size()) + "}, "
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
    std::optional<esperanto::Glossary> words;
    std::optional<esperanto::Glossary> names;
    try {
        words = read(argv[2]);
        names = read(argv[3]);
    } catch (const tools::UnreadableFile &error) {
        std::cerr << "glossary_source: " << error.what() << "\n";
        return tools::kUnreadableInputExit;
    }
    if (!words || !names)
        return 1;

    const std::string source = "// Generated at build time from the course glossary; do not edit.\n"
                               "#include \"esperanto/encoded_glossary.h\"\n\n"
                               "namespace esperanto {\n\nnamespace {\n"
        + table("kWords", *words) + table("kNames", *names) + "} // namespace\n\n"
        + span("kEncodedGlossaryWords", "kWords", *words) + span("kEncodedGlossaryNames", "kNames", *names)
        + "\n} // namespace esperanto\n";

    return tools::writeGeneratedSource(argv[1], source) ? 0 : 1;
}
