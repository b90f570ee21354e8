// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/embedded_word_list.h"

#include "dictionary/encoded_word_list.h"

namespace dictionary {

WordList loadEmbeddedWordList()
{
    // The build refuses a faulty data line, so every row is there.
    WordList list;
    list.rows.reserve(kEncodedWordList.size());
    for (const EncodedRow &row : kEncodedWordList)
        list.rows.push_back({std::string(row.headword), std::string(row.meaning)});
    return list;
}

} // namespace dictionary
