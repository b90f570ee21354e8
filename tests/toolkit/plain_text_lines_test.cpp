// SPDX-License-Identifier: GPL-3.0-or-later
// A text area filled by a course reader: what it shows, in how many edits,
// and where its view stands.
#include "toolkit/eo_display.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

struct Area {
    QPlainTextEdit edit;
    int edits = 0; // changes of the document's contents

    Area()
    {
        edit.resize(300, 120);
        edit.show();
        QObject::connect(edit.document(), &QTextDocument::contentsChange, [this] { ++edits; });
    }
};

TEST(PlainTextLines, APageGoesToTheAreaInOneEditWhenTheWriterIsDone)
{
    Area area;
    {
        toolkit::PlainTextLines lines(&area.edit);
        lines.clear();
        area.edits = 0;
        for (int i = 0; i < 200; ++i)
            lines.appendLine("line " + std::to_string(i));
        EXPECT_TRUE(area.edit.toPlainText().isEmpty()) << "shown line by line";
    }
    EXPECT_EQ(area.edits, 1);
    EXPECT_EQ(area.edit.document()->blockCount(), 200);
    EXPECT_EQ(area.edit.document()->findBlockByNumber(199).text(), QStringLiteral("line 199"));
}

TEST(PlainTextLines, ShowsEachLineOnALineOfItsOwnAsWritten)
{
    struct Case {
        std::vector<std::string> lines;
        QString shown;
    };
    for (const Case &c :
        {Case{{"a", "", "b"}, "a\n\nb"}, Case{{"", "x"}, "\nx"}, Case{{""}, ""},
            Case{{"with\nline feed", "next"}, "with\nline feed\nnext"}, Case{{"  blanks  "}, "  blanks  "}}) {
        Area area;
        toolkit::PlainTextLines lines(&area.edit);
        lines.clear();
        for (const std::string &line : c.lines)
            lines.appendLine(line);
        lines.flush();
        EXPECT_EQ(area.edit.toPlainText(), c.shown);
    }
}

TEST(PlainTextLines, LinesWrittenInTurnsFollowOneAnother)
{
    Area area;
    toolkit::PlainTextLines lines(&area.edit);
    lines.clear();
    lines.appendLine("first");
    lines.flush();
    lines.appendLine("");
    lines.appendLine("second");
    lines.flush();
    lines.flush(); // nothing gathered: nothing written
    EXPECT_EQ(area.edit.toPlainText(), QStringLiteral("first\n\nsecond"));
}

TEST(PlainTextLines, TheViewStaysAtTheTopOfALongPage)
{
    Area area;
    {
        toolkit::PlainTextLines lines(&area.edit);
        lines.clear();
        for (int i = 0; i < 500; ++i)
            lines.appendLine("line " + std::to_string(i));
    }
    QTest::qWait(0);
    EXPECT_GT(area.edit.verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(area.edit.verticalScrollBar()->value(), 0);
}

TEST(PlainTextLines, AVeryLongWordGetsInvisibleBreaksAndNothingElse)
{
    Area area;
    const std::string word(5000, 'x');
    {
        toolkit::PlainTextLines lines(&area.edit);
        lines.clear();
        lines.appendLine(word + " " + std::string(1024, 'y'));
    }
    QString shown = area.edit.toPlainText();
    const QStringList runs = shown.split(QChar(0x200B));
    for (const QString &run : runs) {
        for (const QString &unbroken : run.split(u' '))
            EXPECT_LE(unbroken.size(), 1024);
    }
    EXPECT_EQ(runs.size(), 5); // 5000 x: four breaks; the 1024 y need none
    EXPECT_EQ(shown.remove(QChar(0x200B)).toStdString(), word + " " + std::string(1024, 'y'));
}

} // namespace
