// SPDX-License-Identifier: GPL-3.0-or-later
// Every tool reports an input path it cannot read as an error that names
// the path, with exit 2: never as an empty file that it quietly goes on
// with (two missing course sources once gave only "185 findings").
#include "tests/support/scratch_dir.h"
#include "tools/whole_file.h"

#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

TEST(WholeFile, ReadsEveryByteAndNamesAPathItCannotRead)
{
    const ScratchDir dir;
    const std::string bytes("a\0b\r\n\xFF", 6);
    dir.write("data", bytes);
    dir.write("empty", "");
    EXPECT_EQ(tools::readWholeFile((dir.path() / "data").string()), bytes);
    EXPECT_EQ(tools::readWholeFile((dir.path() / "empty").string()), "");

    for (const std::string &path : {(dir.path() / "missing.txt").string(), dir.path().string()}) {
        try {
            tools::readWholeFile(path);
            ADD_FAILURE() << path << " was read";
        } catch (const tools::UnreadableFile &error) {
            EXPECT_EQ(std::string(error.what()).rfind(path + ": cannot be read: ", 0), 0u) << error.what();
        }
    }
}

struct ToolRun {
    int exitCode = -1;
    QString errors;
};

ToolRun run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardError())};
}

class UnreadableInput : public ::testing::Test {
protected:
    const ScratchDir dir;
    QString missing() const { return QString::fromStdString((dir.path() / "missing.txt").string()); }
    QString folder() const { return QString::fromStdString(dir.path().string()); }
    QString output() const { return QString::fromStdString((dir.path() / "out").string()); }
    QString goodSource() const
    {
        dir.write("good.txt", "*0101\n--Saluton\n@\n");
        return QString::fromStdString((dir.path() / "good.txt").string());
    }

    // `program` fails with exit 2 for every argument list, naming the path.
    void expectNamed(const QString &program, const std::vector<std::pair<QStringList, QString>> &cases)
    {
        for (const auto &[arguments, path] : cases) {
            const ToolRun result = run(program, arguments);
            EXPECT_EQ(result.exitCode, 2)
                << program.toStdString() << " " << arguments.join(' ').toStdString();
            EXPECT_TRUE(result.errors.contains(path + QStringLiteral(": cannot be read")))
                << program.toStdString() << " said: " << result.errors.toStdString();
        }
    }
};

TEST_F(UnreadableInput, CourseLintNamesEachPathAndChecksNothing)
{
    const ToolRun both
        = run(QStringLiteral(TARBO_COURSE_LINT), {missing(), QStringLiteral("--exercises"), folder()});
    EXPECT_EQ(both.exitCode, 2);
    EXPECT_TRUE(
        both.errors.contains(missing() + QStringLiteral(": cannot be read: No such file or directory")))
        << both.errors.toStdString();
    EXPECT_TRUE(both.errors.contains(folder() + QStringLiteral(": cannot be read: Is a directory")))
        << both.errors.toStdString();
    EXPECT_FALSE(both.errors.contains(QStringLiteral("findings"))) << both.errors.toStdString();
    expectNamed(QStringLiteral(TARBO_COURSE_LINT), {{{goodSource(), missing()}, missing()}});
}

TEST_F(UnreadableInput, TheBuildToolsNameThePath)
{
    expectNamed(QStringLiteral(TARBO_EO_ENCODE),
        {{{output(), goodSource(), missing()}, missing()}, {{output(), folder()}, folder()}});
    expectNamed(QStringLiteral(TARBO_WORD_LIST_SOURCE),
        {{{output(), missing()}, missing()}, {{output(), folder()}, folder()}});
    expectNamed(QStringLiteral(TARBO_COURSE_SUM),
        {{{output(), QStringLiteral("kSum"), missing()}, missing()},
            {{output(), QStringLiteral("kSum"), folder()}, folder()}});
}

TEST_F(UnreadableInput, TheScriptsNameThePath)
{
    const QString tools = QStringLiteral(TARBO_SOURCE_DIR "/tools/");
    expectNamed(QStringLiteral("python3"),
        {{{tools + QStringLiteral("word_coverage.py"), QStringLiteral("--root"), folder()},
             folder() + QStringLiteral("/dictionary/vortaro.tsv")},
            {{tools + QStringLiteral("check_includes.py"), missing()}, missing()},
            {{tools + QStringLiteral("add_spdx.py"), QStringLiteral("--check"), QStringLiteral("--root"),
                 missing()},
                missing()}});
    expectNamed(
        QStringLiteral("bash"), {{{tools + QStringLiteral("check_package.sh"), missing()}, missing()}});
}

} // namespace
