// SPDX-License-Identifier: GPL-3.0-or-later
// The coverage check on a small course of its own: it names the Esperanto
// word the analysis cannot explain and fails, leaves the Portuguese text
// out, and answers a wrong call or an unreadable source root with a message
// and exit 2 instead of aborting.
#include "tests/support/scratch_dir.h"

#include <QProcess>
#include <QStringList>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

struct ToolRun {
    int exitCode = -1;
    QString output;
    QString errors;
};

ToolRun runCoverage(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(TARBO_EXPLAIN_COVERAGE), arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
        QString::fromUtf8(process.readAllStandardError())};
}

class ExplainCoverage : public ::testing::Test {
protected:
    const ScratchDir dir;
    QString root() const { return QString::fromStdString(dir.path().string()); }

    // A lesson and an exercise source, UTF-8 as the course writes them.
    void writeCourse(const std::string &lesson, const std::string &exercise) const
    {
        std::filesystem::create_directories(dir.path() / "texts" / "leciono");
        std::filesystem::create_directories(dir.path() / "texts" / "ekzercoj");
        dir.write("texts/leciono/01.txt", lesson);
        dir.write("texts/ekzercoj/01.txt", exercise);
    }
};

TEST_F(ExplainCoverage, NamesTheWordItCannotExplainAndFails)
{
    // "zorbalon" has no known root; of the Portuguese lines only the word
    // that cannot be Portuguese ("kozbaloj") counts.
    writeCourse("*0101\n--Mi vidis la zorbalon hodiaŭ.\nAna lê o livro. Ela fala muito bem.\n"
                "Ana lê o livro; a palavra kozbaloj não existe.\n@\n",
        "*0101\nNi lernas Esperanton.\n@\n");
    const ToolRun run = runCoverage({root()});
    EXPECT_EQ(run.exitCode, 1) << run.errors.toStdString();
    EXPECT_EQ(run.output.toStdString(),
        "Palavras não explicadas (2):\n"
        "  kozbaloj  1x, primeira em leciono/01.txt:4 (nenhuma análise)\n"
        "  zorbalon  1x, primeira em leciono/01.txt:2 (nenhuma análise)\n"
        "Explicadas: 77.78 % das ocorrências (7 de 9); 7 de 9 palavras diferentes.\n");
}

TEST_F(ExplainCoverage, PassesWhenEveryWordIsExplained)
{
    // The words of a compound with hyphens count (dudek, kvina); the
    // syllables of a pronunciation do not (DO-moi, GRAN-dai); a word that a
    // plainly Portuguese line uses is Portuguese in a mixed one too ("vale").
    writeCourse("*0101\n--Mi vidis la domon hodiaŭ.\nAna lê o livro.\n"
                "--La dudek-kvina de majo estas bela tago.\n"
                "--la domoj estas grandaj = la DO-moi ES-tas GRAN-dai\n"
                "Isso vale muito.\n--Ŝi legas la libron vale.\n@\n",
        "*0101\nNi lernas Esperanton.\n@\n");
    const ToolRun run = runCoverage({root()});
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString() << run.errors.toStdString();
    EXPECT_EQ(run.output.toStdString(),
        "Explicadas: 100.00 % das ocorrências (25 de 25); 20 de 20 palavras diferentes.\n");
}

TEST_F(ExplainCoverage, AWrongCallIsAUsageMessage)
{
    for (const QStringList &arguments :
        {QStringList{QStringLiteral("--help")}, QStringList{root(), root()}, QStringList{QString()}}) {
        const ToolRun run = runCoverage(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_TRUE(run.errors.contains(QStringLiteral("usage: explain_coverage [SOURCE_ROOT]")))
            << run.errors.toStdString();
        EXPECT_TRUE(run.output.isEmpty()) << run.output.toStdString();
    }
}

TEST_F(ExplainCoverage, NamesASourceFolderOrFileItCannotRead)
{
    // No course at all: the lesson folder is named.
    const ToolRun empty = runCoverage({root()});
    EXPECT_EQ(empty.exitCode, 2);
    EXPECT_TRUE(empty.errors.contains(root() + QStringLiteral("/texts/leciono: cannot be read: ")))
        << empty.errors.toStdString();

    // A source that is a folder: named, and nothing is counted.
    writeCourse("*0101\n--Mi vidis la domon.\n@\n", "*0101\nNi lernas.\n@\n");
    std::filesystem::create_directories(dir.path() / "texts" / "ekzercoj" / "02.txt");
    const ToolRun folder = runCoverage({root()});
    EXPECT_EQ(folder.exitCode, 2);
    EXPECT_TRUE(folder.errors.contains(root() + QStringLiteral("/texts/ekzercoj/02.txt: cannot be read: ")))
        << folder.errors.toStdString();
    EXPECT_FALSE(folder.output.contains(QStringLiteral("Explicadas"))) << folder.output.toStdString();
}

} // namespace
