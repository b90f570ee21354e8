// SPDX-License-Identifier: GPL-3.0-or-later
// Run with the voice data out of reach (ESPEAK_DATA_PATH names an empty
// folder): the voice says it is missing, nothing fails or hangs, and the
// speaker tells it once.
#include "app/UKurso.h"
#include "app/command_line.h"
#include "app/pronunciation.h"
#include "lessons/ULeciono.h"
#include "tests/speech/problem_in_program.h"
#include "tests/support/program_fixture.h"
#include "tests/support/qstring_printer.h"
#include "text_aids/hearing.h"
#include "toolkit/option_group.h"

#include "speech/sound_output.h"
#include "speech/speaker.h"
#include "speech/voice.h"
#include <QPlainTextEdit>
#include <QRadioButton>

#include <QSignalSpy>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// Follows a missing voice from the synthesis functions through the speaker and the running program
// to the command line, and expects a reported problem at each level. SilentOutput sits behind the
// speaker and fails the test when start() is reached, so the speaker must find the voice missing
// before it opens any output. The program test hands over to steps shared with other speech
// problems and only names the problem it expects.
class SilentOutput : public speech::SoundOutput {
public:
    bool start(const QByteArray &, int) override
    {
        ADD_FAILURE() << "nothing to play without a voice";
        return true;
    }
    void stop() override { }
};

TEST(MissingVoice, IsReportedAndMakesNoSound)
{
    EXPECT_FALSE(speech::voiceAvailable());
    // A rate of 0 goes with a missing voice, so it must not be used as a divisor before the voice
    // is known to be there.
    EXPECT_EQ(speech::voiceSampleRate(), 0);
    EXPECT_FALSE(speech::synthesize("saluton", speech::Pace::Normal).has_value());
    int pieces = 0;
    // The form that delivers in pieces reports the reason as its result. The comma expression
    // counts a piece and then returns true, so a single delivered piece would show in the count.
    EXPECT_EQ(speech::synthesize("saluton", speech::Pace::Slow,
                  [&](std::span<const std::int16_t>) { return ++pieces, true; }),
        speech::Synthesis::NoVoice);
    EXPECT_EQ(pieces, 0);
}

TEST(MissingVoice, TheSpeakerTellsItOnce)
{
    speech::Speaker speaker(std::make_unique<SilentOutput>());
    QSignalSpy problems(&speaker, &speech::Speaker::problem);
    for (int i = 0; i < 3; ++i) {
        speaker.say(QStringLiteral("saluton"), speech::Pace::Normal);
        // Lets each request fail by itself; a following one would replace it.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !speaker.busy(); }));
    }
    ASSERT_EQ(problems.count(), 1);
    EXPECT_EQ(problems.at(0).at(0).value<speech::Speaker::Problem>(), speech::Speaker::Problem::NoVoice);
}

class MissingVoiceInProgram : public SpeechProblemInProgram { };

TEST_F(MissingVoiceInProgram, TheLearnerIsToldOnceAndTheProgramGoesOn)
{
    expectToldOnceWhileTheProgramGoesOn(speech::Speaker::Problem::NoVoice);
}

// The command line says what is missing and writes nothing.
TEST(MissingVoice, TheSayCommandFailsAndWritesNothing)
{
    // A fresh folder, so a file found at the end can only come from the command.
    ScratchDir folder;
    std::ostringstream out;
    std::ostringstream err;
    const QString file = QString::fromStdString((folder.path() / "x.wav").string());
    EXPECT_EQ(
        tarbo::runCommandLine({"tarbo", "--say", "saluton", "--wav", file}, tarbo::programTasks(), out, err),
        1);
    EXPECT_NE(err.str().find("espeak-ng-data"), std::string::npos) << err.str();
    // Even an empty file would fail here, so the voice has to be checked before the file is
    // created.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "x.wav"));
}

} // namespace
