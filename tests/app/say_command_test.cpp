// SPDX-License-Identifier: GPL-3.0-or-later
// `tarbo --say TEXT --wav FILE [--slow]`: the WAV holds the pronunciation,
// a missing part of the command is a usage error, a file that cannot be
// written is named and leaves nothing behind. The program does it without
// any display.
#include "app/command_line.h"
#include "tests/speech/sound_measure.h"
#include "tests/support/scratch_dir.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

struct Answer {
    std::optional<int> status;
    std::string out;
    std::string err;
};

Answer run(const QStringList &options)
{
    std::ostringstream out;
    std::ostringstream err;
    const std::optional<int> status = tarbo::runCommandLine(
        QStringList{QStringLiteral("tarbo")} + options, tarbo::programTasks(), out, err);
    return {status, out.str(), err.str()};
}

std::string contents(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> namesIn(const fs::path &folder)
{
    std::vector<std::string> names;
    for (const auto &entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

speech::Pcm writtenSound(const QStringList &options, const fs::path &file)
{
    const Answer answer
        = run(options + QStringList{QStringLiteral("--wav"), QString::fromStdString(file.string())});
    EXPECT_EQ(answer.status, 0) << answer.err;
    EXPECT_EQ(answer.out + answer.err, "");
    const auto pcm = pcmOfWavFile(contents(file));
    EXPECT_TRUE(pcm.has_value()) << file << " is no WAV file";
    return pcm.value_or(speech::Pcm{});
}

TEST(SayCommand, WritesThePronunciationAsAWavFile)
{
    ScratchDir folder;
    const speech::Pcm sentence
        = writtenSound({"--say", "Ĉu vi parolas Esperanton?"}, folder.path() / "frazo.wav");
    EXPECT_GE(sentence.seconds(), 1.5);
    EXPECT_LE(sentence.seconds(), 5.0);
    EXPECT_GT(rmsDbfs(sentence.samples), -35.0);

    const speech::Pcm slow
        = writtenSound({"--say", "Ĉu vi parolas Esperanton?", "--slow"}, folder.path() / "malrapide.wav");
    EXPECT_GT(slow.seconds(), sentence.seconds() * 1.2);
    EXPECT_GT(rmsDbfs(slow.samples), -35.0);

    // A dictionary headword: the affix alone, a short word.
    const speech::Pcm affix = writtenSound({"--say", "~aĉ"}, folder.path() / "afikso.wav");
    EXPECT_GT(affix.seconds(), 0.2);
    EXPECT_LT(affix.seconds(), 1.0);
    EXPECT_GT(rmsDbfs(affix.samples), -35.0);

    // Nothing but temporary-free results are left in the folder.
    EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{"afikso.wav", "frazo.wav", "malrapide.wav"}));
}

TEST(SayCommand, NothingToSayWritesASilentFile)
{
    ScratchDir folder;
    for (const char *text : {"", "~", "[suf.]"}) {
        const speech::Pcm pcm = writtenSound({"--say", text}, folder.path() / "nenio.wav");
        EXPECT_TRUE(pcm.samples.empty()) << text;
        EXPECT_GT(pcm.sampleRate, 0) << text;
    }
}

TEST(SayCommand, ReplacesAnEarlierFileWholly)
{
    ScratchDir folder;
    folder.write("vorto.wav", std::string(1 << 20, 'x'));
    const speech::Pcm pcm = writtenSound({"--say", "saluton"}, folder.path() / "vorto.wav");
    EXPECT_GT(pcm.seconds(), 0.3);
}

struct UsageCase {
    const char *name;
    QStringList options;
    const char *complaint;
};

void PrintTo(const UsageCase &c, std::ostream *out)
{
    *out << c.name;
}

class SayCommandUsage : public ::testing::TestWithParam<UsageCase> { };

TEST_P(SayCommandUsage, IsAUsageErrorAndWritesNothing)
{
    ScratchDir folder;
    const Answer answer = run(GetParam().options);
    EXPECT_EQ(answer.status, 2);
    EXPECT_EQ(answer.out, "");
    EXPECT_NE(answer.err.find(GetParam().complaint), std::string::npos) << answer.err;
    EXPECT_NE(answer.err.find("tarbo --help"), std::string::npos) << answer.err;
    EXPECT_TRUE(namesIn(folder.path()).empty());
}

INSTANTIATE_TEST_SUITE_P(Missing, SayCommandUsage,
    ::testing::Values(UsageCase{"NoWav", {"--say", "saluton"}, "--wav"},
        UsageCase{"NoSay", {"--wav", "x.wav"}, "--say"}, UsageCase{"SlowAlone", {"--slow"}, "--say"},
        UsageCase{"SlowAndWavOnly", {"--slow", "--wav", "x.wav"}, "--say"},
        UsageCase{"EmptyFileName", {"--say", "saluton", "--wav", ""}, "--wav"},
        UsageCase{"SayWithoutValue", {"--wav", "x.wav", "--say"}, "--say"}),
    [](const ::testing::TestParamInfo<UsageCase> &info) { return std::string(info.param.name); });

TEST(SayCommand, AFileThatCannotBeWrittenIsNamedAndNothingIsLeftBehind)
{
    ScratchDir folder;
    fs::create_directory(folder.path() / "dosierujo");
    folder.write("dosierujo/ene.txt", "kept");
    const std::vector<std::string> before = namesIn(folder.path());

    for (const fs::path &target : {folder.path() / "mankas" / "x.wav", folder.path() / "dosierujo"}) {
        const QString name = QString::fromStdString(target.string());
        const Answer answer = run({"--say", "saluton", "--wav", name});
        EXPECT_EQ(answer.status, 1) << target;
        EXPECT_NE(answer.err.find("\"" + target.string() + "\""), std::string::npos) << answer.err;
        EXPECT_EQ(namesIn(folder.path()), before) << target;
    }
    EXPECT_EQ(namesIn(folder.path() / "dosierujo"), std::vector<std::string>{"ene.txt"});
    EXPECT_EQ(contents(folder.path() / "dosierujo" / "ene.txt"), "kept");
}

// The program itself, with no display at all: the same text in letters and
// in the x-system gives the very same file.
TEST(SayCommand, TheProgramWritesWithoutADisplay)
{
    ScratchDir folder;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    const auto say = [&](const QString &text, const char *file) {
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QString::fromStdString((deliveryDir() / "tarbo").string()),
            {QStringLiteral("--say"), text, QStringLiteral("--wav"),
                QString::fromStdString((folder.path() / file).string())});
        EXPECT_TRUE(program.waitForFinished(30000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
        return contents(folder.path() / file);
    };
    const std::string letters = say(QStringLiteral("ĉu"), "literoj.wav");
    const std::string xSystem = say(QStringLiteral("cxu"), "x-sistemo.wav");
    ASSERT_TRUE(pcmOfWavFile(letters).has_value());
    EXPECT_GT(rmsDbfs(pcmOfWavFile(letters)->samples), -35.0);
    EXPECT_EQ(letters, xSystem);
}

} // namespace
