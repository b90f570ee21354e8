// SPDX-License-Identifier: GPL-3.0-or-later
// The installed program (from `cmake --install`, or a package unpacked),
// started as a separate process from an unrelated folder: it finds its
// course files where they were installed, and the start-up check accepts
// them. A window witness loaded into the process through Qt's own plugin
// mechanism reports the windows and boxes it shows; the process's working
// folder tells where it took the files from.
#include "tests/support/scratch_dir.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStringList>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Where the program was installed: set by the test's registration, or by
// whoever runs it on an unpacked package.
fs::path installedPrefix()
{
    const char *prefix = std::getenv("TARBO_INSTALLED_PREFIX");
    return prefix ? fs::path(prefix) : fs::path(TARBO_INSTALLED_PREFIX);
}

QString text(const fs::path &path)
{
    return QString::fromStdString(path.string());
}

// What the witness saw up to the first turn of the main loop or the first
// box, or up to the end of the process or of the time allowed.
struct Start {
    QStringList reports;
    bool running = false; // the process was still there once the loop turned
    fs::path workingFolder;
};

class InstalledProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        startFolder = folder.path() / "elsewhere";
        noData = folder.path() / "no-data";
        fs::create_directories(startFolder);
        fs::create_directories(noData);
        ASSERT_TRUE(fs::is_regular_file(installedPrefix() / "bin/tarbo")) << installedPrefix();
    }

    // The installed program copied alone into a folder of its own.
    fs::path programAlone() const
    {
        const fs::path bin = folder.path() / "alone/bin";
        fs::create_directories(bin);
        fs::copy_file(installedPrefix() / "bin/tarbo", bin / "tarbo");
        fs::permissions(bin / "tarbo", fs::perms::owner_all);
        return bin / "tarbo";
    }

    QProcessEnvironment environment(const fs::path &dataFolders) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(TARBO_WITNESS_PLUGIN_PATH));
        environment.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("tarbowitness"));
        // Only the data folders a test names: not the machine's, where a
        // package may have put the course files.
        environment.insert(QStringLiteral("XDG_DATA_HOME"), text(noData));
        environment.insert(QStringLiteral("XDG_DATA_DIRS"), text(dataFolders));
        return environment;
    }

    Start start(const fs::path &program, const fs::path &dataFolders)
    {
        QProcess process;
        process.setProcessEnvironment(environment(dataFolders));
        process.setWorkingDirectory(text(startFolder));
        process.setProcessChannelMode(QProcess::SeparateChannels);
        process.start(text(program), {});
        EXPECT_TRUE(process.waitForStarted(30'000)) << process.errorString().toStdString();

        Start seen;
        const QDeadlineTimer deadline(30'000);
        // A box waits for the learner: nothing more comes after it.
        while (!seen.reports.contains(QStringLiteral("running")) && boxes(seen).isEmpty()
            && !deadline.hasExpired()) {
            if (!process.canReadLine()
                && !process.waitForReadyRead(static_cast<int>(deadline.remainingTime())))
                break;
            while (process.canReadLine())
                seen.reports.append(QString::fromUtf8(process.readLine()).trimmed());
        }
        seen.running = process.state() == QProcess::Running;
        if (seen.running) {
            std::error_code error;
            seen.workingFolder
                = fs::read_symlink("/proc/" + std::to_string(process.processId()) + "/cwd", error);
            process.kill();
            process.waitForFinished(30'000);
        }
        return seen;
    }

    static QStringList boxes(const Start &seen) { return seen.reports.filter(QRegularExpression("^box ")); }
    // The witness's lines, for the test's messages and comparisons.
    static std::string said(const QStringList &lines) { return lines.join(u'\n').toStdString(); }

    fs::path installedCourseFolder() const { return fs::canonical(installedPrefix() / "share/tarbo"); }

    ScratchDir folder;
    fs::path startFolder;
    fs::path noData;
};

TEST_F(InstalledProgram, StartedElsewhereFindsAndAcceptsItsCourseFiles)
{
    const Start seen = start(installedPrefix() / "bin/tarbo", noData);

    EXPECT_EQ(said(boxes(seen)), "");
    EXPECT_TRUE(seen.reports.contains(QStringLiteral("window TfrmKurso frmKurso"))) << said(seen.reports);
    EXPECT_TRUE(seen.running);
    EXPECT_EQ(seen.workingFolder, installedCourseFolder());
}

TEST_F(InstalledProgram, AloneFindsTheCourseFilesInTheDataFolders)
{
    const Start seen = start(programAlone(), installedPrefix() / "share");

    EXPECT_EQ(said(boxes(seen)), "");
    EXPECT_TRUE(seen.running);
    EXPECT_EQ(seen.workingFolder, installedCourseFolder());
}

TEST_F(InstalledProgram, CourseFilesInTheStartFolderComeFirst)
{
    for (const char *name : {"leciono.txt", "ekzercoj.txt"})
        fs::copy_file(installedPrefix() / "share/tarbo" / name, startFolder / name);

    const Start seen = start(installedPrefix() / "bin/tarbo", installedPrefix() / "share");

    EXPECT_EQ(said(boxes(seen)), "");
    EXPECT_TRUE(seen.running);
    EXPECT_EQ(seen.workingFolder, fs::canonical(startFolder));
}

// The witness sees a box where there is one: with no course files anywhere
// the check reports the missing file, and the main window never appears
// while the report waits for the learner.
TEST_F(InstalledProgram, AloneWithoutCourseFilesReportsTheMissingFile)
{
    const Start seen = start(programAlone(), noData);

    EXPECT_EQ(said(seen.reports), "box error File not found.");
    EXPECT_TRUE(seen.running);
    EXPECT_EQ(seen.workingFolder, fs::canonical(startFolder));
}

TEST_F(InstalledProgram, AnswersTheCommandLineWithoutAnyWindow)
{
    QProcessEnvironment environment = this->environment(noData);
    environment.remove(QStringLiteral("DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    for (const auto &[option, exitCode] : {std::pair{"--version", 0}, std::pair{"--bogus", 2}}) {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(text(installedPrefix() / "bin/tarbo"), {QString::fromLatin1(option)});
        ASSERT_TRUE(process.waitForFinished(30'000)) << option;
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << option;
        EXPECT_EQ(process.exitCode(), exitCode) << option;
        EXPECT_TRUE(process.readAllStandardOutput().startsWith(exitCode == 0 ? "tarbo " : "")) << option;
    }
}

// Practice is a plugin in the program's own folder under the library
// folder, found from the program's place: the export needs it, and a
// program copied alone says it is missing.
TEST_F(InstalledProgram, FindsItsPracticePluginBesideItselfOnly)
{
    QProcessEnvironment environment = this->environment(noData);
    environment.remove(QStringLiteral("DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    const fs::path output = folder.path() / "progresso.csv";
    struct Case {
        fs::path program;
        int exitCode;
    };
    for (const auto &[program, exitCode] :
        {Case{installedPrefix() / "bin/tarbo", 0}, Case{programAlone(), 1}}) {
        SCOPED_TRACE(program.string());
        fs::remove(output);
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(text(program), {QStringLiteral("--export-progress"), text(output)});
        ASSERT_TRUE(process.waitForFinished(30'000));
        const std::string err = process.readAllStandardError().toStdString();
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), exitCode) << err;
        EXPECT_EQ(fs::exists(output), exitCode == 0) << err;
        if (exitCode != 0) {
            EXPECT_NE(err.find("a prática não está disponível: libtarbo_practice.so não foi encontrada"),
                std::string::npos)
                << err;
        }
    }
}

} // namespace

// The sound comes from the plugin in the program's own library folder,
// found from the program's place.
TEST_F(InstalledProgram, SaysAWordThroughItsInstalledSoundPlugin)
{
    const fs::path wav = folder.path() / "saluton.wav";
    QProcess process;
    process.setProcessEnvironment(environment(noData));
    process.start(text(installedPrefix() / "bin/tarbo"),
        {QStringLiteral("--say"), QStringLiteral("saluton"), QStringLiteral("--wav"), text(wav)});
    ASSERT_TRUE(process.waitForFinished(30'000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    ASSERT_TRUE(fs::is_regular_file(wav));
    EXPECT_GT(fs::file_size(wav), 10'000u); // about half a second of sound
}
