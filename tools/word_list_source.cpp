// SPDX-License-Identifier: GPL-3.0-or-later
// Encodes the dictionary's word list (UTF-8, "headword<TAB>meaning" a line)
// into a C++ source that holds its rows as course text, so that the program
// starts with them ready. A line that is no row is a build error naming it.
// Usage: word_list_source OUTPUT WORD_LIST
#include "dictionary/word_list.h"
#include "tools/generated_source.h"
#include "tools/whole_file.h"

#include <iostream>
#include <sstream>

namespace {

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::cerr << "usage: word_list_source OUTPUT WORD_LIST\n";
        return 2;
    }
    std::string data;
    try {
        data = tools::readWholeFile(argv[2]);
    } catch (const tools::UnreadableFile &error) {
        std::cerr << "word_list_source: " << error.what() << "\n";
        return tools::kUnreadableInputExit;
    }
    const dictionary::WordList list = dictionary::parseWordList(data);
    for (const dictionary::WordListFault &fault : list.faults)
        std::cerr << argv[2] << ":" << fault.line << ": " << fault.reason << "\n";
    if (!list.faults.empty())
        return 1;

    std::string source = "// Generated at build time from the word list; do not edit.\n"
                         "#include \"dictionary/encoded_word_list.h\"\n\n"
                         "namespace dictionary {\n\nnamespace {\nconstexpr EncodedRow kRows[] = {\n";
    for (const dictionary::WordRow &row : list.rows) {
        source += "    {{" + tools::cppLiteral(row.headword) + ", " + std::to_string(row.headword.size())
            + "}, {" + tools::cppLiteral(row.meaning) + ", " + std::to_string(row.meaning.size()) + "}},\n";
    }
    source += "};\n} // namespace\n\nconst std::span<const EncodedRow> kEncodedWordList(kRows);\n\n"
              "} // namespace dictionary\n";

    return tools::writeGeneratedSource(argv[1], source) ? 0 : 1;
}
