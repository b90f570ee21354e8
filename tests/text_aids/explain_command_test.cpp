// SPDX-License-Identifier: GPL-3.0-or-later
// `tarbo --explain WORD`: prints the card's text and says by its exit status
// whether the word was explained; the program does it without any display.
#include "app/command_line.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

#include <sstream>

namespace {

// Checks the explaining command in two ways: inside the test process, where a table of words goes
// through the command-line code with both streams captured as strings, and as a started program
// whose environment has lost its displays. Answer carries an in-process run back to the table's
// test, which compares status and text exactly, so a changed word or line break in a card fails
// here. The second way covers what the first cannot: the program's real start and its exit code.
struct Answer {
    std::optional<int> status;
    std::string out;
    std::string err;
};

// Puts the program's name before the options, as a real argument list has it.
Answer run(const QStringList &options)
{
    std::ostringstream out;
    std::ostringstream err;
    const std::optional<int> status = tarbo::runCommandLine(
        QStringList{QStringLiteral("tarbo")} + options, tarbo::programTasks(), out, err);
    return {status, out.str(), err.str()};
}

struct ExplainCase {
    const char *name;
    const char *word;
    int status;
    const char *out;
};

class ExplainCommand : public testing::TestWithParam<ExplainCase> { };

TEST_P(ExplainCommand, PrintsTheCardAndTellsWhetherTheWordWasExplained)
{
    const Answer answer = run({QStringLiteral("--explain"), QString::fromUtf8(GetParam().word)});
    // An optional without a value equals no int, so a run that returns no status fails here.
    EXPECT_EQ(answer.status, GetParam().status);
    EXPECT_EQ(answer.out, GetParam().out);
    // An unexplained word is reported on the output stream too; status 1 is what tells it apart.
    EXPECT_EQ(answer.err, "");
}

// The words take different forms: cxiuj must come out as ĉiuj, and "dek du" is one argument with a
// space in it, explained as the single numeral 12. The first field becomes part of the test's
// name, so it must be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(Words, ExplainCommand,
    testing::Values(ExplainCase{"PastVerb", "vidis", 0,
                        "vidis → vidi: verbo, passado\n"
                        "Significado: ver (dicionário)\n"
                        "vid·is: vid- ver · -is verbo, passado\n"},
        ExplainCase{"Correlative", "kiun", 0,
            "kiun → kiu: correlativo, objeto direto\n"
            "Significado: quem, qual (dicionário)\n"
            "ki·u·n: ki- pergunta ou relativo · -u indivíduo · -n objeto direto\n"},
        ExplainCase{"XSystem", "cxiuj", 0,
            "ĉiuj → ĉiu: correlativo, plural\n"
            "Significado: cada, todo, todos (dicionário)\n"
            "ĉi·u·j: ĉi- totalidade · -u indivíduo · -j plural\n"},
        ExplainCase{"TwoWordNumeral", "dek du", 0,
            "dek du: numeral, 12\n"
            "Significado: o número 12 (gramática)\n"
            "dek·du: dek dez · du dois\n"},
        ExplainCase{
            "Unknown", "xyzzy", 1, "'xyzzy' não foi explicada: nenhuma análise com raízes conhecidas.\n"},
        ExplainCase{
            "NoCourseTextByte", "→", 1, "'→' não foi explicada: nenhuma análise com raízes conhecidas.\n"},
        ExplainCase{"Empty", "", 1, "'' não foi explicada: nenhuma análise com raízes conhecidas.\n"}),
    [](const testing::TestParamInfo<ExplainCase> &info) { return std::string(info.param.name); });

TEST(ExplainCommandProgram, RunsWithoutADisplay)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // The platform that needs a display: the command must not need one.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    for (const auto &[word, status] : {std::pair{"vaporsxipo", 0}, std::pair{"xyzzy", 1}}) {
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(
            QStringLiteral(TARBO_PROGRAM), {QStringLiteral("--explain"), QString::fromLatin1(word)});
        ASSERT_TRUE(program.waitForFinished(60000));
        // Qt aborts a graphical application that finds no display for this platform, which would
        // show up here as a crash.
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), status) << word;
        if (status == 0) {
            EXPECT_EQ(QString::fromUtf8(program.readAllStandardOutput()),
                QStringLiteral("vaporŝipo: substantivo\n"
                               "Significado: sem registro próprio; veja as partes\n"
                               "vapor·ŝip·o: vapor- vapor · ŝip- navio · -o substantivo\n"));
        }
    }
}

} // namespace
