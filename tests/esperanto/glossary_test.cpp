// SPDX-License-Identifier: GPL-3.0-or-later
// The glossary's sources: what a row is, what stops the build, and the
// built-in glossary being exactly its sources.
#include "course/eo_codec.h"
#include "esperanto/embedded_glossary.h"
#include "esperanto/glossary.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using esperanto::parseGlossary;

// Gives the course text form in which rows are held. The result is dereferenced unchecked, so a
// literal passed here must have a course byte for each of its characters; "→" has none.
course::CourseText bytes(const char *utf8)
{
    return *course::encodeUtf8Line(utf8);
}

TEST(GlossarySource, ReadsRowsAndSkipsCommentsAndEmptyLines)
{
    // The closing comment has no line end, so the text's last line is covered too.
    const esperanto::Glossary glossary
        = parseGlossary("# comentário\n\nŝtelis\troubou\t10\npluvi\tchover\t5\n# fim");
    ASSERT_TRUE(glossary.faults.empty());
    ASSERT_EQ(glossary.rows.size(), 2u);
    EXPECT_EQ(glossary.rows[0].word, bytes("ŝtelis"));
    EXPECT_EQ(glossary.rows[0].meaning, bytes("roubou"));
    EXPECT_EQ(glossary.rows[0].lesson, 10);
    // Plain ASCII reads the same in course text, so this literal needs no bytes().
    EXPECT_EQ(glossary.rows[1].word, "pluvi");
    EXPECT_EQ(glossary.rows[1].lesson, 5);
}

TEST(GlossarySource, NamesEveryFaultyLineAndKeepsTheOthers)
{
    const esperanto::Glossary glossary = parseGlossary("arbo\tárvore\t3\n"
                                                       "fajro\tfogo\n"
                                                       "gasto\t\t8\n"
                                                       "aŭto\tcarro\t13\n"
                                                       "aŭto\tcarro\tdois\n"
                                                       "vapor ŝipo\tnavio a vapor\t10\n"
                                                       "sago\tflecha → seta\t4\n"
                                                       "arbo\tárvore\t3\n"
                                                       "ŝipo\tnavio\t0\n");
    ASSERT_EQ(glossary.rows.size(), 2u);
    EXPECT_EQ(glossary.rows[1].word, bytes("ŝipo"));
    std::vector<std::size_t> lines;
    for (const esperanto::GlossaryFault &fault : glossary.faults) {
        lines.push_back(fault.line);
        EXPECT_FALSE(fault.reason.empty());
    }
    EXPECT_EQ(lines, (std::vector<std::size_t>{2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(glossary.faults[6].reason, "word: \"arbo\" is given twice");
    EXPECT_EQ(glossary.faults[5].reason, "meaning: character 8 (U+2192) has no course text byte");
}

std::string sourceFile(const char *name)
{
    // A file that does not open gives an empty string here, not an error; the size checks in
    // expectSameRows then fail.
    std::ifstream in(std::string(TARBO_SOURCE_DIR) + "/texts/glosaro/" + name, std::ios::binary);
    std::ostringstream data;
    data << in.rdbuf();
    return data.str();
}

void expectSameRows(const std::vector<esperanto::GlossaryRow> &built, const esperanto::Glossary &source)
{
    EXPECT_TRUE(source.faults.empty());
    ASSERT_EQ(built.size(), source.rows.size());
    // Two empty lists would agree, so equal sizes alone prove nothing.
    ASSERT_FALSE(built.empty());
    for (std::size_t i = 0; i < built.size(); ++i) {
        EXPECT_EQ(built[i].word, source.rows[i].word);
        EXPECT_EQ(built[i].meaning, source.rows[i].meaning);
        EXPECT_EQ(built[i].lesson, source.rows[i].lesson);
    }
}

TEST(BuiltInGlossary, HoldsItsSourcesRowForRow)
{
    const esperanto::CourseGlossary glossary = esperanto::loadEmbeddedGlossary();
    expectSameRows(glossary.words, parseGlossary(sourceFile("vortoj.tsv")));
    expectSameRows(glossary.names, parseGlossary(sourceFile("nomoj.tsv")));
}

} // namespace
