// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: --help and --version print and end, a usage error ends
// with status 2, Qt's own options pass to the application object, and the
// windows start when nothing else is asked for. The program itself answers
// --version and --help without any display.
#include "app/command_line.h"
#include "tests/support/scratch_dir.h"

#include <QCommandLineParser>
#include <QProcess>
#include <QProcessEnvironment>
#include <algorithm>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// Tests the command line at two levels. The tables and task tests call runCommandLine() inside the
// test process through run(), which gathers the status and both output texts in one value; an
// empty status means that no exit was asked for and the windows may start. The later tests start
// the built program with QProcess in an altered environment and look at its exit code and streams.
// The task tests pass their own task list, with counters that show which tasks were asked.
struct Answer {
    std::optional<int> status;
    std::string out;
    std::string err;
};

// Puts the program's name in front of the options, where a real argument list has it. A test that
// passes `tasks` replaces the program's own tasks, so --say and --wav are then not among them.
Answer run(
    const QStringList &options, const std::vector<tarbo::CommandLineTask> &tasks = tarbo::programTasks())
{
    std::ostringstream out;
    std::ostringstream err;
    const std::optional<int> status
        = tarbo::runCommandLine(QStringList{QStringLiteral("tarbo")} + options, tasks, out, err);
    return {status, out.str(), err.str()};
}

// TARBO_VERSION has to be a string literal: the compiler joins it to its neighbours.
const std::string kVersionLine = "tarbo " TARBO_VERSION "\n";

struct LineCase {
    const char *name;
    QStringList options;
    std::optional<int> status;
    std::string outStart; // what standard output begins with
    std::string errPart; // what standard error holds ("" : nothing at all)
};

// GoogleTest finds this by the argument's type and names the case in a failure message instead of
// dumping the bytes of the struct.
void PrintTo(const LineCase &c, std::ostream *out)
{
    *out << c.name;
}

class CommandLine : public ::testing::TestWithParam<LineCase> { };

TEST_P(CommandLine, AnswersOrLetsTheWindowsStart)
{
    const LineCase &c = GetParam();
    const Answer answer = run(c.options);

    EXPECT_EQ(answer.status, c.status);
    // Compares the beginning, since the help text goes on after its usage line. Output shorter
    // than `outStart` gives a shorter substr() and fails the comparison without throwing.
    EXPECT_EQ(answer.out.substr(0, c.outStart.size()), c.outStart);
    // An empty beginning matches any output, so silence needs a check of its own.
    if (c.outStart.empty()) {
        EXPECT_EQ(answer.out, "");
    }
    if (c.errPart.empty()) {
        EXPECT_EQ(answer.err, "");
    } else {
        // A usage error has two parts on standard error: the complaint and then help on usage.
        // They are looked for separately, so text between them does not matter.
        EXPECT_NE(answer.err.find(c.errPart), std::string::npos) << answer.err;
        EXPECT_NE(answer.err.find("Uso: tarbo [opções]\n"), std::string::npos) << answer.err;
    }
}

const std::string kUsage = "Uso: tarbo [opções]\n";

// UnknownBesideHelp shows that a bad option wins over --help: status 2 and no help on standard
// output. In QtSession "1234" has to be taken as the value of --session; left over, it would be
// refused like "lesson.txt" in Argument. The Qt cases with a status of nullopt also show that
// these options cause no output.
INSTANTIATE_TEST_SUITE_P(Options, CommandLine,
    ::testing::Values(LineCase{"Nothing", {}, std::nullopt, "", ""},
        LineCase{"Help", {"--help"}, 0, kUsage, ""}, LineCase{"ShortHelp", {"-h"}, 0, kUsage, ""},
        LineCase{"Version", {"--version"}, 0, kVersionLine, ""},
        LineCase{"ShortVersion", {"-v"}, 0, kVersionLine, ""},
        LineCase{"UnknownOption", {"--bogus"}, 2, "", "tarbo: opção desconhecida: --bogus\n"},
        LineCase{"UnknownShortOption", {"-x"}, 2, "", "opção desconhecida: -x\n"},
        LineCase{"UnknownBesideHelp", {"--help", "--bogus"}, 2, "", "opção desconhecida: --bogus\n"},
        LineCase{"ValueForHelp", {"--help=3"}, 2, "", "a opção --help não leva valor\n"},
        LineCase{"Argument", {"lesson.txt"}, 2, "", "argumento inesperado: lesson.txt\n"},
        LineCase{"QtPlatform", {"-platform", "offscreen"}, std::nullopt, "", ""},
        LineCase{"QtStyleWithEquals", {"-style=fusion", "-reverse"}, std::nullopt, "", ""},
        LineCase{"QtSession", {"--session", "1234"}, std::nullopt, "", ""},
        LineCase{"QtPlatformWithoutValue", {"-platform"}, 2, "", "falta o valor da opção -platform\n"}),
    [](const ::testing::TestParamInfo<LineCase> &info) { return std::string(info.param.name); });

TEST(CommandLineHelp, ListsTheProgramsOptionsInPortugueseAndNotQts)
{
    const std::string help = run({"--help"}).out;

    // The spaces are part of the check. Descriptions start two columns after the longest entry,
    // "--wav <arquivo>" with 15 characters, so "-h, --help" with 10 gets 7 spaces.
    EXPECT_NE(help.find("  -h, --help       Mostra esta ajuda e termina.\n"), std::string::npos) << help;
    EXPECT_NE(help.find("  -v, --version    Mostra a versão e termina.\n"), std::string::npos) << help;
    EXPECT_NE(help.find("  --say <texto>    Grava em --wav a pronúncia do texto (letras ou sistema x).\n"),
        std::string::npos)
        << help;
    EXPECT_NE(help.find("  --wav <arquivo>  O arquivo WAV que --say grava.\n"), std::string::npos) << help;
    EXPECT_NE(help.find("  --slow           Com --say: mais devagar (cerca de 70 %).\n"), std::string::npos)
        << help;
    // Qt's options are accepted but not advertised.
    EXPECT_EQ(help.find("platform"), std::string::npos) << help;
}

// A task as another unit adds one: "--eco TEXT" writes TEXT, "--alto" alone
// is a usage error.
tarbo::CommandLineTask echoTask(int &runs)
{
    // Both options are local, so the lambda below keeps copies of them. It holds `runs` by
    // reference, and the caller's counter must outlive the task.
    const QCommandLineOption echo(
        QStringLiteral("eco"), QStringLiteral("Escreve o texto."), QStringLiteral("texto"));
    const QCommandLineOption loud(QStringLiteral("alto"), QStringLiteral("Em maiúsculas."));
    return {{echo, loud},
        [echo, loud, &runs](
            const QCommandLineParser &parsed, std::ostream &out, std::ostream &err) -> std::optional<int> {
            // Counts each time the task is asked, also when it declines.
            ++runs;
            if (!parsed.isSet(echo)) {
                // No status means "not for me": the search goes on to the next task, or to the
                // windows after the last one.
                if (!parsed.isSet(loud))
                    return std::nullopt;
                err << "--alto sem --eco\n";
                return 2;
            }
            const QString text = parsed.value(echo);
            out << (parsed.isSet(loud) ? text.toUpper() : text).toStdString() << '\n';
            return 0;
        }};
}

TEST(CommandLineTasks, ATaskGetsItsOptionsAndGivesTheExitStatus)
{
    int runs = 0;
    const std::vector<tarbo::CommandLineTask> tasks{echoTask(runs)};

    const Answer echoed = run({"--eco", "saluton", "--alto"}, tasks);
    EXPECT_EQ(echoed.status, 0);
    EXPECT_EQ(echoed.out, "SALUTON\n");

    const Answer refused = run({"--alto"}, tasks);
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.err, "--alto sem --eco\n");

    // With no options the task is still asked and declines. That is the third run, after the echo
    // and the refusal.
    EXPECT_EQ(run({}, tasks).status, std::nullopt);
    EXPECT_EQ(runs, 3);

    const std::string help = run({"--help"}, tasks).out;
    // Here the longest entry has 13 characters, so two spaces follow it: the column depends on the
    // tasks given.
    EXPECT_NE(help.find("  --eco <texto>  Escreve o texto.\n"), std::string::npos) << help;
    EXPECT_EQ(runs, 3) << "--help answers before any task runs";
}

TEST(CommandLineTasks, TheFirstTaskThatAnswersEndsTheSearch)
{
    int firstRuns = 0;
    int secondRuns = 0;
    // The copy is just a starting point: its options and its function are both replaced below, so
    // it answers 1 whenever it is asked.
    tarbo::CommandLineTask second = echoTask(secondRuns);
    second.options = {QCommandLineOption(QStringLiteral("outro"), QStringLiteral("Outro."))};
    second.run
        = [&secondRuns](const QCommandLineParser &, std::ostream &, std::ostream &) -> std::optional<int> {
        ++secondRuns;
        return 1;
    };
    const std::vector<tarbo::CommandLineTask> tasks{echoTask(firstRuns), second};

    EXPECT_EQ(run({"--eco", "a"}, tasks).status, 0);
    EXPECT_EQ(secondRuns, 0);
    // The first task finds neither of its options and declines, which raises firstRuns to 2 and
    // lets the second one answer.
    EXPECT_EQ(run({"--outro"}, tasks).status, 1);
    EXPECT_EQ(firstRuns, 2);
    EXPECT_EQ(secondRuns, 1);
}

// The built program, started where no display can be reached: an
// application object made before the command line is read would abort.
struct ProcessCase {
    const char *name;
    QStringList options;
    int exitCode;
    std::string outStart;
    // Whether standard error holds anything; its wording is checked in the table above.
    bool complains;
};

void PrintTo(const ProcessCase &c, std::ostream *out)
{
    *out << c.name;
}

class ProgramWithoutDisplay : public ::testing::TestWithParam<ProcessCase> { };

TEST_P(ProgramWithoutDisplay, AnswersTheCommandLineAndEnds)
{
    const ProcessCase &c = GetParam();
    // Starts from the real environment, so that whatever else the program needs to run is still
    // there.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // Naming the X11 plugin keeps Qt from choosing a platform that works without a display, which
    // would hide an application object made too early.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QString::fromStdString((deliveryDir() / "tarbo").string()), c.options);

    // Stops the test here on a timeout, since the exit code means nothing before the program ends.
    ASSERT_TRUE(program.waitForFinished(30'000));
    // The exit code is valid only after a normal exit, so a crash is reported first.
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), c.exitCode);
    EXPECT_EQ(program.readAllStandardOutput().toStdString().substr(0, c.outStart.size()), c.outStart);
    EXPECT_EQ(program.readAllStandardError().isEmpty(), !c.complains);
}

INSTANTIATE_TEST_SUITE_P(Options, ProgramWithoutDisplay,
    ::testing::Values(ProcessCase{"Version", {"--version"}, 0, kVersionLine, false},
        ProcessCase{"Help", {"--help"}, 0, kUsage, false}, ProcessCase{"Bogus", {"--bogus"}, 2, "", true}),
    [](const ::testing::TestParamInfo<ProcessCase> &info) { return std::string(info.param.name); });

// Started with no display and no Qt platform named, the program says in one
// Portuguese line that it needs one, and how to use it without, instead of
// Qt's English message and an abort.
TEST(ProgramWithoutDisplay, SaysItNeedsAGraphicalDisplayAndEnds)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Unlike the cases above, QT_QPA_PLATFORM goes too: a platform named there would count as a
    // choice by the user.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QString::fromStdString((deliveryDir() / "tarbo").string()), QStringList());

    ASSERT_TRUE(program.waitForFinished(30'000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    // Status 1 tells a missing display from a usage error, which gives 2.
    EXPECT_EQ(program.exitCode(), 1);
    EXPECT_EQ(program.readAllStandardOutput().toStdString(), "");
    const std::string complaint = program.readAllStandardError().toStdString();
    // One newline in all, and that one at the end, together mean exactly one full line.
    EXPECT_EQ(std::count(complaint.begin(), complaint.end(), '\n'), 1) << complaint;
    EXPECT_TRUE(complaint.ends_with('\n')) << complaint;
    EXPECT_NE(complaint.find("precisa de uma tela gráfica"), std::string::npos) << complaint;
    EXPECT_NE(complaint.find("--say"), std::string::npos) << complaint;
}

} // namespace
