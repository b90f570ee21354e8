// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of practice: --export-progress and --export-overrides
// write what the store keeps, in process and from the built program where no
// display can be reached; --help tells every option.
#include "app/command_line.h"
#include "course/exercise_file.h"
#include "practice/practice_item.h"
#include "practice/practice_round.h"
#include "practice/progress_store.h"
#include "tests/practice_window/private_data_folder.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/scratch_dir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>

namespace {

// Runs the export options of the command line against a store that holds two known answers, and
// compares exit status, messages and written files. Most tests go through run, which calls the
// command line in process and gathers its status and both streams into one Answer; the last test
// starts the built program instead. The fixture fills the store before each test, so the expected
// line counts follow from those two answers. Status 0 stands for a written file, 1 for an export
// that failed and 2 for wrong usage.
struct Answer {
    // Empty when the command line leaves the program to start, as --practice does.
    std::optional<int> status;
    std::string out;
    std::string err;
};

Answer run(const QStringList &options)
{
    std::ostringstream out;
    std::ostringstream err;
    // The program name goes first, as in argv, so options holds only what follows it.
    const std::optional<int> status = tarbo::runCommandLine(
        QStringList{QStringLiteral("tarbo")} + options, tarbo::programTasks(), out, err);
    return {status, out.str(), err.str()};
}

QStringList linesOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // A final newline leaves an empty last element, which is dropped so that the size is the
    // number of lines: "a\r\nb\r\n" splits into a, b and an empty string, and 2 remain.
    QStringList lines = QString::fromUtf8(file.readAll()).split(QRegularExpression(QStringLiteral("\r?\n")));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

class PracticeCommandLine : public ::testing::Test {
protected:
    // Two answers of lesson 1's first drill: one right, one wrong that the
    // learner counts as right.
    void SetUp() override
    {
        // The course files come first, because the drill items below are loaded from the exercise
        // file.
        folder.copyDeliveredCourseFiles();
        practice::ProgressStore store = practice::ProgressStore::open(data.storePath());
        ASSERT_TRUE(store.isSaving()) << store.problem().toStdString();
        const QList<practice::PracticeItem> items = practice::loadDrillItems(course::ExerciseFileName());
        practice::PracticeRound round = practice::PracticeRound::sequence(
            items, 1, 1, store, practice::Scheduler(), [] { return QDateTime::currentDateTimeUtc(); });
        // Each cue is checked before its answer, so that a changed course file fails here and not
        // later in the exported lines.
        ASSERT_EQ(round.current().cue, QStringLiteral("Olá!"));
        round.check(QStringLiteral("Saluton!"));
        round.next();
        ASSERT_EQ(round.current().cue, QStringLiteral("Obrigado!"));
        round.check(QStringLiteral("Danke"));
        // Must follow check, since it applies to the answer just given. The expected answer is
        // "Dankon!", so "Danke" was wrong and becomes the one override in the store.
        round.countAsRight();
    }

    QString output(const char *name) const { return QDir(data.path()).filePath(QString::fromLatin1(name)); }

    ScratchDir folder;
    PrivateDataFolder data;
};

TEST_F(PracticeCommandLine, ExportsEveryReviewAndTheOverrides)
{
    const Answer progress = run({QStringLiteral("--export-progress"), output("progresso.csv")});
    EXPECT_EQ(progress.status, 0) << progress.err;
    EXPECT_EQ(progress.err, "");
    const QStringList reviews = linesOf(output("progresso.csv"));
    ASSERT_EQ(reviews.size(), 3) << reviews.join(u'\n').toStdString(); // a header and two answers

    const Answer overrides = run({QStringLiteral("--export-overrides"), output("correcoes.csv")});
    EXPECT_EQ(overrides.status, 0) << overrides.err;
    const QStringList kept = linesOf(output("correcoes.csv"));
    // A header and one override: "Saluton!" was right by itself and needs none.
    ASSERT_EQ(kept.size(), 2) << kept.join(u'\n').toStdString();
    EXPECT_TRUE(kept[1].contains(QStringLiteral("Obrigado!"))) << kept[1].toStdString();
    EXPECT_TRUE(kept[1].contains(QStringLiteral("Dankon!"))) << kept[1].toStdString();
    EXPECT_TRUE(kept[1].contains(QStringLiteral("Danke"))) << kept[1].toStdString();
}

// The cause is the learner's language, as the recordings' is.
TEST_F(PracticeCommandLine, AFileThatCannotBeWrittenFailsAndSaysWhy)
{
    const QString missingFolder = output("sem-pasta/progresso.csv");
    const QString fifo = output("fila.csv");
    // Opening a FIFO for writing normally blocks until a reader comes, so this case also shows
    // that the export returns instead of waiting.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const struct {
        QString path;
        const char *cause;
    } cases[] = {
        {missingFolder, "a pasta não existe"},
        {fifo, "é um FIFO (pipe com nome), não um arquivo comum; ficou como estava"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const Answer answer = run({QStringLiteral("--export-progress"), c.path});
        EXPECT_EQ(answer.status, 1);
        EXPECT_EQ(answer.err,
            ("tarbo: não foi possível gravar \"" + c.path + "\": ").toStdString() + c.cause + "\n");
    }
    EXPECT_FALSE(QFile::exists(missingFolder));
    // isFile is false for a FIFO, so a regular file put in its place would fail here.
    EXPECT_TRUE(QFileInfo(fifo).size() == 0 && !QFileInfo(fifo).isFile()) << "the FIFO stays as it was";
}

TEST_F(PracticeCommandLine, ProgressThatCannotBeReadIsNoEmptyBackup)
{
    // The progress file's folder cannot be made: a plain file stands there.
    const QString storeFolder = QFileInfo(data.storePath()).absolutePath();
    // SetUp has already made this folder, so it has to go before a plain file can take its path.
    QDir(storeFolder).removeRecursively();
    QFile blocker(storeFolder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    const QString path = output("progresso.csv");
    const Answer answer = run({QStringLiteral("--export-progress"), path});
    EXPECT_EQ(answer.status, 1);
    EXPECT_NE(answer.err.find("O progresso não será salvo desta vez"), std::string::npos) << answer.err;
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(PracticeCommandLine, UsageErrors)
{
    EXPECT_EQ(run({QStringLiteral("--export-progress")}).status, 2);
    EXPECT_EQ(run({QStringLiteral("--export-progress="), QStringLiteral("--practice")}).status, 2);
    const Answer both = run({QStringLiteral("--export-progress"), output("a.csv"),
        QStringLiteral("--export-overrides"), output("b.csv")});
    EXPECT_EQ(both.status, 2);
    // The refusal comes before the first export is written, so not even a.csv is left behind.
    EXPECT_FALSE(QFile::exists(output("a.csv")));
}

TEST_F(PracticeCommandLine, HelpTellsThePracticeOptions)
{
    const Answer help = run({QStringLiteral("--help")});
    for (const char *option : {"--practice", "--export-progress <arquivo>", "--export-overrides <arquivo>"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
}

TEST_F(PracticeCommandLine, TheProgramExportsWithoutADisplay)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // Without a display the xcb platform cannot start, so the export succeeds only if it is done
    // before the program needs a window system.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // Leads the child process to the store that SetUp filled; the two lines expected below are
    // again a header and one override.
    environment.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QString::fromStdString((deliveryDir() / "tarbo").string()),
        {QStringLiteral("--export-overrides"), output("saida.csv")});
    ASSERT_TRUE(program.waitForFinished(30'000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    EXPECT_EQ(linesOf(output("saida.csv")).size(), 2);
}

} // namespace
