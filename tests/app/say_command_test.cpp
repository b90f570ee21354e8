// SPDX-License-Identifier: GPL-3.0-or-later
// `tarbo --say TEXT --wav FILE [--slow]`: the WAV holds the pronunciation,
// a missing part of the command is a usage error, a file that cannot be
// written is named and leaves nothing behind. The program does it without
// any display.
#include "app/command_line.h"
#include "app/say_command.h"
#include "tests/speech/sound_measure.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/watchdog.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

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
        UsageCase{"SayWithoutValue", {"--wav", "x.wav", "--say"}, "--say"},
        // A second word outside the quotes: not silently dropped.
        UsageCase{"WordBetweenTextAndWav", {"--say", "saluton", "amiko", "--wav", "x.wav"}, "amiko"}),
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

// The command with its standard output at `fd` and a limit on the sound.
Answer runWithOutput(const QStringList &options, int fd, std::uint64_t largestSound = speech::kLargestWavData)
{
    std::ostringstream out;
    std::ostringstream err;
    const std::optional<int> status = tarbo::runCommandLine(
        QStringList{QStringLiteral("tarbo")} + options, {tarbo::sayCommand(fd, largestSound)}, out, err);
    return {status, out.str(), err.str()};
}

TEST(SayCommand, WritesToStandardOutputThatIsAFileWithTheSizesInTheHeader)
{
    ScratchDir folder;
    const fs::path file = folder.path() / "el.wav";
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "ab", 2), 2); // the WAV starts where the output stands
    const Answer answer = runWithOutput({"--say", "saluton", "--wav", "-"}, fd);
    ::close(fd);
    EXPECT_EQ(answer.status, 0) << answer.err;
    const std::string written = contents(file);
    ASSERT_EQ(written.substr(0, 2), "ab");
    const auto pcm = pcmOfWavFile(written.substr(2));
    ASSERT_TRUE(pcm.has_value());
    EXPECT_GT(pcm->seconds(), 0.4);
    EXPECT_GT(rmsDbfs(pcm->samples), -35.0);
}

// The program piped into another: the sizes are not known when the header
// goes out, and it says so; the samples follow it as in a file.
TEST(SayCommand, WritesToAPipeWithSizesThatSayAsLongAsTheStream)
{
    QProcess program;
    program.start(QString::fromStdString((deliveryDir() / "tarbo").string()),
        {QStringLiteral("--say"), QStringLiteral("saluton"), QStringLiteral("--wav"), QStringLiteral("-")});
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    std::string stream = program.readAllStandardOutput().toStdString();
    ASSERT_GT(stream.size(), 44u);
    EXPECT_EQ(stream.substr(4, 4), std::string(4, '\xFF'));
    EXPECT_EQ(stream.substr(40, 4), std::string(4, '\xFF'));
    // With the sizes put in, it is the WAV file of the word.
    const auto putSize = [&stream](std::size_t at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i)
            stream[at + static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    putSize(4, static_cast<std::uint32_t>(stream.size() - 8));
    putSize(40, static_cast<std::uint32_t>(stream.size() - 44));
    const auto pcm = pcmOfWavFile(stream);
    ASSERT_TRUE(pcm.has_value());
    EXPECT_GT(pcm->seconds(), 0.4);
    EXPECT_GT(rmsDbfs(pcm->samples), -35.0);
}

// Only a regular file is written: a device, a FIFO, a socket, a folder or a
// link to a device stays as it was, and the learner is told why.
TEST(SayCommand, RefusesEveryTargetThatIsNoRegularFileAndLeavesItAlone)
{
    ScratchDir folder;
    ASSERT_EQ(::mkfifo((folder.path() / "fifo.wav").c_str(), 0600), 0); // no reader: opening would wait
    fs::create_directory(folder.path() / "pasta.wav");
    fs::create_symlink("/dev/null", folder.path() / "nulo.wav");
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = (folder.path() / "soquete.wav").string();
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, socketPath.c_str());
    ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
    const std::vector<std::string> before = namesIn(folder.path());

    struct Target {
        std::string path;
        const char *kind;
        mode_t type;
    };
    const Target targets[] = {
        {"/dev/null", "dispositivo", S_IFCHR},
        {(folder.path() / "nulo.wav").string(), "dispositivo", S_IFLNK},
        {(folder.path() / "fifo.wav").string(), "FIFO", S_IFIFO},
        {socketPath, "soquete", S_IFSOCK},
        {(folder.path() / "pasta.wav").string(), "pasta", S_IFDIR},
    };
    for (const Target &target : targets) {
        SCOPED_TRACE(target.path);
        Answer answer;
        {
            const Watchdog watchdog("--wav " + target.path);
            answer = run({"--say", "saluton", "--wav", QString::fromStdString(target.path)});
        }
        EXPECT_EQ(answer.status, 1);
        EXPECT_EQ(answer.err.find("tarbo: não foi possível gravar \"" + target.path + "\": "), 0u)
            << answer.err;
        EXPECT_NE(answer.err.find(target.kind), std::string::npos) << answer.err;
        EXPECT_NE(answer.err.find("não um arquivo comum"), std::string::npos) << answer.err;
        struct stat status { };
        ASSERT_EQ(::lstat(target.path.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & S_IFMT, target.type);
    }
    ::close(listener);
    EXPECT_EQ(namesIn(folder.path()), before);
    EXPECT_TRUE(fs::is_empty(folder.path() / "pasta.wav"));
}

TEST(SayCommand, ALinkToARegularFileWritesTheFileAndKeepsTheLink)
{
    ScratchDir folder;
    fs::create_directory(folder.path() / "sonoj");
    folder.write("sonoj/vorto.wav", "old");
    fs::create_symlink(fs::path("sonoj") / "vorto.wav", folder.path() / "ligilo.wav");
    const speech::Pcm pcm = writtenSound({"--say", "saluton"}, folder.path() / "ligilo.wav");
    EXPECT_GT(pcm.seconds(), 0.4);
    EXPECT_TRUE(fs::is_symlink(folder.path() / "ligilo.wav"));
    EXPECT_EQ(namesIn(folder.path() / "sonoj"), std::vector<std::string>{"vorto.wav"});
}

// A full disk says so, by name: standard output sent to /dev/full, whose
// every write fails as on a disk with no room.
TEST(SayCommand, AFullDiskIsToldInPortuguese)
{
    const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(full, 0);
    const Answer answer = runWithOutput({"--say", "saluton", "--wav", "-"}, full);
    ::close(full);
    EXPECT_EQ(answer.status, 1);
    EXPECT_EQ(answer.err, "tarbo: não foi possível gravar a saída padrão: o disco está cheio.\n");
}

// A file that passes the size the system allows this process (as a small
// quota would): the file and the cause are named, nothing is left behind.
TEST(SayCommand, AFileTooLargeForTheSystemIsToldAndLeavesNothing)
{
    ScratchDir folder;
    QProcess shell;
    shell.setWorkingDirectory(QString::fromStdString(folder.path().string()));
    // 16 blocks of 512 bytes: less than a word's sound.
    shell.start(QStringLiteral("/bin/sh"),
        {QStringLiteral("-c"), QStringLiteral("ulimit -f 16 && exec \"$0\" --say saluton --wav vorto.wav"),
            QString::fromStdString((deliveryDir() / "tarbo").string())});
    ASSERT_TRUE(shell.waitForFinished(30000));
    EXPECT_EQ(shell.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(shell.exitCode(), 1);
    // (The sound library may first complain of the limit in its own words.)
    const std::string complaint = shell.readAllStandardError().toStdString();
    const std::string told
        = "tarbo: não foi possível gravar \"vorto.wav\": o arquivo ficaria maior do que o sistema permite.\n";
    ASSERT_GE(complaint.size(), told.size()) << complaint;
    EXPECT_EQ(complaint.substr(complaint.size() - told.size()), told) << complaint;
    EXPECT_TRUE(namesIn(folder.path()).empty());
}

// A sound beyond what a WAV file holds is refused before a byte is written
// (here with a limit small enough to reach): no file, nothing on the stream.
TEST(SayCommand, ASoundPastTheWavLimitIsRefusedBeforeAnythingIsWritten)
{
    ScratchDir folder;
    const std::uint64_t limit = 20000; // bytes: less than a second
    const QStringList sentence{"--say", "Mi lernas Esperanton ĉar ĝi estas facila kaj bela lingvo."};

    const Answer toFile = runWithOutput(sentence + QStringList{"--wav", "frazo.wav"}, -1, limit);
    EXPECT_EQ(toFile.status, 1);
    EXPECT_EQ(toFile.err,
        "tarbo: não foi possível gravar \"frazo.wav\": o som passaria de 4 GiB, o limite do formato WAV; "
        "diga um texto mais curto.\n");
    EXPECT_TRUE(namesIn(folder.path()).empty());

    const fs::path streamFile = folder.path() / "fluo";
    const int fd = ::open(streamFile.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    const Answer toStream = runWithOutput(sentence + QStringList{"--wav", "-"}, fd, limit);
    ::close(fd);
    EXPECT_EQ(toStream.status, 1);
    EXPECT_NE(toStream.err.find("a saída padrão: o som passaria de 4 GiB"), std::string::npos)
        << toStream.err;
    EXPECT_EQ(fs::file_size(streamFile), 0u);

    // Within the limit, the same command writes.
    EXPECT_EQ(runWithOutput({"--say", "aĉ", "--wav", "ac.wav"}, -1, 200000).status, 0);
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
