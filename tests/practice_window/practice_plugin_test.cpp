// SPDX-License-Identifier: GPL-3.0-or-later
// The built program, started as a process of its own: a plain start maps
// neither Qt SQL nor Qt Charts; practice loads them with its plugin and opens
// its window; without the plugin practice says why and the course goes on.
// A window witness (the installed-layout tests' Qt generic plugin) reports
// the windows and boxes the program shows, and when its loop has turned.
#include "tests/practice_window/private_data_folder.h"
#include "tests/support/scratch_dir.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

constexpr int kPatience = 30'000;

class ProgramProcess : public ::testing::Test {
protected:
    void TearDown() override
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(kPatience);
        }
    }

    void start(const fs::path &program, const QStringList &arguments)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(TARBO_WITNESS_PLUGIN_PATH));
        environment.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("tarbowitness"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(QString::fromStdString(folder.path().string()));
        process.start(QString::fromStdString(program.string()), arguments);
        ASSERT_TRUE(process.waitForStarted(kPatience)) << process.errorString().toStdString();
    }

    // Waits for the witness's line `line`; false when the program ended or
    // the time ran out first.
    bool waitForReport(const QString &line)
    {
        const QDeadlineTimer deadline(kPatience);
        while (!reports.contains(line)) {
            if (!process.canReadLine()
                && !process.waitForReadyRead(static_cast<int>(deadline.remainingTime())))
                return false;
            while (process.canReadLine())
                reports.append(QString::fromUtf8(process.readLine()).trimmed());
        }
        return true;
    }

    // Waits until the program's main thread sleeps in its event loop, with
    // nothing left to do.
    bool waitUntilIdle() const
    {
        const QString stat = QStringLiteral("/proc/%1/stat").arg(process.processId());
        return QTest::qWaitFor(
            [&stat] {
                QFile file(stat);
                if (!file.open(QIODevice::ReadOnly))
                    return false;
                // "pid (name) S …": the state follows the name's parenthesis.
                const QByteArray line = file.readAll();
                const qsizetype end = line.lastIndexOf(") ");
                return end >= 0 && line.mid(end + 2, 1) == "S";
            },
            kPatience);
    }

    // The files the program has mapped, libraries included.
    QString maps() const
    {
        QFile file(QStringLiteral("/proc/%1/maps").arg(process.processId()));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    std::string said() const { return reports.join(u'\n').toStdString(); }

    ScratchDir folder;
    PrivateDataFolder data;
    QProcess process;
    QStringList reports;
};

const QString kPracticeWindow = QStringLiteral("window practice::PracticeWindow frmPratica");

TEST_F(ProgramProcess, APlainStartLoadsNeitherQtSqlNorQtCharts)
{
    folder.copyDeliveredCourseFiles();
    start(deliveryDir() / "tarbo", {});
    ASSERT_TRUE(waitForReport(QStringLiteral("running"))) << said();
    ASSERT_TRUE(waitUntilIdle());

    const QString mapped = maps();
    ASSERT_TRUE(mapped.contains(QStringLiteral("libQt6Widgets.so"))) << "the maps could not be read";
    EXPECT_FALSE(mapped.contains(QStringLiteral("libQt6Sql.so")));
    EXPECT_FALSE(mapped.contains(QStringLiteral("libQt6Charts.so")));
    EXPECT_FALSE(mapped.contains(QStringLiteral("libtarbo_practice.so")));
    EXPECT_FALSE(reports.contains(kPracticeWindow)) << said();
}

TEST_F(ProgramProcess, PracticeLoadsThemAndOpensThePracticeWindow)
{
    folder.copyDeliveredCourseFiles();
    start(deliveryDir() / "tarbo", {QStringLiteral("--practice")});
    ASSERT_TRUE(waitForReport(kPracticeWindow)) << said();
    EXPECT_TRUE(reports.filter(QStringLiteral("box ")).isEmpty()) << said();

    const QString mapped = maps();
    EXPECT_TRUE(mapped.contains(QStringLiteral("libQt6Sql.so")));
    EXPECT_TRUE(mapped.contains(QStringLiteral("libQt6Charts.so")));
    EXPECT_TRUE(mapped.contains(QString::fromStdString((deliveryDir() / "libtarbo_practice.so").string())));
}

// The program copied alone, its plugin left behind.
TEST_F(ProgramProcess, WithoutItsPluginPracticeSaysWhyAndTheCourseGoesOn)
{
    folder.copyDeliveredCourseFiles();
    const fs::path alone = folder.path() / "alone";
    fs::create_directories(alone);
    fs::copy_file(deliveryDir() / "tarbo", alone / "tarbo");
    fs::permissions(alone / "tarbo", fs::perms::owner_all);
    start(alone / "tarbo", {QStringLiteral("--practice")});

    const QString box
        = QStringLiteral("box message A prática não está disponível: libtarbo_practice.so não foi "
                         "encontrada. O curso continua sem ela.");
    ASSERT_TRUE(waitForReport(box)) << said();
    EXPECT_TRUE(reports.contains(QStringLiteral("window TfrmKurso frmKurso"))) << said();
    EXPECT_FALSE(reports.contains(kPracticeWindow)) << said();
    EXPECT_EQ(process.state(), QProcess::Running);
    EXPECT_FALSE(maps().contains(QStringLiteral("libQt6Sql.so")));
}

} // namespace
