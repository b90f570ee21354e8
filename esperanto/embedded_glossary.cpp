// SPDX-License-Identifier: GPL-3.0-or-later
#include "esperanto/embedded_glossary.h"

#include "esperanto/encoded_glossary.h"

namespace esperanto {

namespace {

// Copies the constant glossary tables into vectors of rows that own their text, words and names
// apart and in stored order; nothing is parsed or checked, and each call builds fresh copies.
std::vector<GlossaryRow> rowsOf(std::span<const EncodedGlossaryRow> encoded)
{
    std::vector<GlossaryRow> rows;
    rows.reserve(encoded.size());
    for (const EncodedGlossaryRow &row : encoded)
        rows.push_back({std::string(row.word), std::string(row.meaning), row.lesson});
    return rows;
}

} // namespace

CourseGlossary loadEmbeddedGlossary()
{
    return {rowsOf(kEncodedGlossaryWords), rowsOf(kEncodedGlossaryNames)};
}

} // namespace esperanto
