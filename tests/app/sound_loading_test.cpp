// SPDX-License-Identifier: GPL-3.0-or-later
// The sound is loaded from its plugin on the first request to hear
// something, not at the start; a plugin that is missing is told once and
// the program goes on, and the command line fails with a reason.
#include "app/UKurso.h"
#include "app/command_line.h"
#include "app/pronunciation.h"
#include "lessons/ULeciono.h"
#include "speech/sound_output_base.h"
#include "tests/support/program_fixture.h"
#include "tests/support/qstring_printer.h"
#include "text_aids/hearing.h"
#include "toolkit/option_group.h"
#include "toolkit/plugin_library.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRadioButton>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>

namespace {

QString deliveredProgram()
{
    return QString::fromStdString((deliveryDir() / "tarbo").string());
}

bool mapped(const char *library)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

// The real program, started as a learner starts it (offscreen, where no
// sound server can be reached), with a Qt plugin of the tests loaded into
// it that writes what the process holds after the start and after asking
// to hear the lessons text, and ends it at the first message.
TEST(TheProgramsStart, LoadsTheSoundOnlyWhenTheLearnerAsksToHear)
{
    ScratchDir folder;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("tarbosoundwitness"));
    environment.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(TARBO_SOUND_WITNESS_PLUGIN_PATH));
    environment.insert(QStringLiteral("PULSE_SERVER"),
        QString::fromStdString("unix:" + (folder.path() / "no-sound-server").string()));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(QString::fromStdString(folder.path().string()));
    program.start(deliveredProgram(), {});
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    const QStringList lines
        = QString::fromUtf8(program.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3) << lines.join(u'|').toStdString()
                               << program.readAllStandardError().toStdString();
    EXPECT_EQ(lines[0], "start: espeak=0 multimedia=0 sound=0");
    EXPECT_EQ(lines[1], "heard: espeak=1 multimedia=1 sound=1");
    // The program went on to tell the learner there is no sound device.
    EXPECT_EQ(lines[2], "message: " + tarbo::missingForSpeech(speech::Speaking::Problem::NoSoundDevice));
}

// The program without its plugin beside it, nor in its installed folder.
TEST(TheProgramsStart, SayFailsWithAReasonWithoutTheSoundPlugin)
{
    ScratchDir folder;
    const std::filesystem::path copy = folder.path() / "tarbo";
    std::filesystem::copy_file(deliveryDir() / "tarbo", copy);
    QProcess program;
    program.start(QString::fromStdString(copy.string()),
        {QStringLiteral("--say"), QStringLiteral("saluton"), QStringLiteral("--wav"),
            QStringLiteral("x.wav")});
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 1);
    EXPECT_EQ(QString::fromUtf8(program.readAllStandardError()),
        "tarbo: o som do Tarbo não pôde ser carregado (libtarbo_sound.so não foi encontrada); nada foi "
        "gravado.\n");
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "x.wav"));
}

// Keeps what it is given to play, in place of a sound device.
class KeptOutput : public speech::SoundOutput {
public:
    bool start(const QByteArray &pcm, int) override
    {
        sounds->push_back(pcm);
        return true;
    }
    void stop() override { }

    std::shared_ptr<std::vector<QByteArray>> sounds = std::make_shared<std::vector<QByteArray>>();
};

// The whole program in this process, its sound loaded by the same loader
// from a folder the test names.
class SoundPluginInProgram : public ProgramTest {
protected:
    void SetUp() override
    {
        toolkit::setPluginFolderForTests(pluginFolder());
        tarbo::setSoundOutputMaker([sounds = sounds] {
            auto output = std::make_unique<KeptOutput>();
            output->sounds = sounds;
            return output;
        });
        ProgramTest::SetUp();
        frmKurso->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frmKurso));
        trigger("licoes");
        text = frmLeciono->findChild<QPlainTextEdit *>("Memo1");
        ASSERT_TRUE(QTest::qWaitFor([this] { return !text->toPlainText().isEmpty(); }));
        text->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([this] { return text->hasFocus(); }));
        text->selectAll();
    }
    void TearDown() override
    {
        ProgramTest::TearDown();
        tarbo::setSoundOutputMaker({});
        toolkit::setPluginFolderForTests({});
    }
    virtual QString pluginFolder() const { return QString::fromStdString(deliveryDir().string()); }

    QPlainTextEdit *text = nullptr;
    std::shared_ptr<std::vector<QByteArray>> sounds = std::make_shared<std::vector<QByteArray>>();
};

TEST_F(SoundPluginInProgram, IsLoadedOnTheFirstRequestAndSpeaks)
{
    EXPECT_FALSE(mapped("/libtarbo_sound.so"));
    EXPECT_FALSE(mapped("/libespeak-ng.so"));
    QTest::keySequence(text, text_aids::hearKey());
    EXPECT_TRUE(mapped("/libtarbo_sound.so"));
    EXPECT_TRUE(mapped("/libespeak-ng.so"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !sounds->empty(); }));
    EXPECT_GT(sounds->front().size(), 22050); // more than half a second of the line
    EXPECT_TRUE(recorder->messages().empty());
}

class MissingSoundPlugin : public SoundPluginInProgram {
protected:
    QString pluginFolder() const override { return QString::fromStdString(empty.path().string()); }

    ScratchDir empty;
};

TEST_F(MissingSoundPlugin, TheLearnerIsToldOnceAndTheProgramGoesOn)
{
    for (int i = 0; i < 3; ++i)
        QTest::keySequence(text, i == 1 ? text_aids::hearSlowlyKey() : text_aids::hearKey());
    EXPECT_EQ(recorder->messages(),
        std::vector<QString>{tarbo::missingSound(QStringLiteral("libtarbo_sound.so não foi encontrada"))});
    EXPECT_TRUE(recorder->errorReports().empty());
    EXPECT_TRUE(sounds->empty());

    const QString before = text->toPlainText();
    QRadioButton *lesson = frmLeciono->findChild<toolkit::OptionGroup *>("RadioGroup2")->button(0);
    QTest::mouseClick(lesson, Qt::LeftButton, {}, QPoint(6, lesson->height() / 2));
    EXPECT_TRUE(QTest::qWaitFor([&] { return text->toPlainText() != before; }));
}

TEST_F(MissingSoundPlugin, TheSayCommandFailsAndWritesNothing)
{
    std::ostringstream out;
    std::ostringstream err;
    const QString file = QString::fromStdString((empty.path() / "x.wav").string());
    EXPECT_EQ(
        tarbo::runCommandLine({"tarbo", "--say", "saluton", "--wav", file}, tarbo::programTasks(), out, err),
        1);
    EXPECT_NE(err.str().find("libtarbo_sound.so"), std::string::npos) << err.str();
    EXPECT_FALSE(std::filesystem::exists(empty.path() / "x.wav"));
}

} // namespace
