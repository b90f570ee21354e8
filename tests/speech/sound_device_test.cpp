// SPDX-License-Identifier: GPL-3.0-or-later
// The real sound output run where no sound server can be reached
// (PULSE_SERVER names none), as on a build machine: it says so at once and
// the speaker tells it once.
#include "app/UKurso.h"
#include "app/pronunciation.h"
#include "lessons/ULeciono.h"
#include "tests/speech/problem_in_program.h"
#include "tests/support/program_fixture.h"
#include "tests/support/qstring_printer.h"
#include "text_aids/hearing.h"
#include "toolkit/option_group.h"

#include "speech/sound_output.h"
#include "speech/speaker.h"
#include <QPlainTextEdit>
#include <QRadioButton>

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(NoSoundDevice, TheDeviceOutputRefusesAtOnce)
{
    speech::DeviceSoundOutput output;
    QSignalSpy finished(&output, &speech::SoundOutput::finished);
    const QByteArray second(2 * 22050, '\0');
    EXPECT_FALSE(output.start(second, 22050));
    output.stop();
    EXPECT_EQ(finished.count(), 0);
}

TEST(NoSoundDevice, TheSpeakerTellsItOnceAndGoesOn)
{
    speech::Speaker speaker(std::make_unique<speech::DeviceSoundOutput>());
    QSignalSpy problems(&speaker, &speech::Speaker::problem);
    for (int i = 0; i < 3; ++i) {
        speaker.say(QStringLiteral("saluton"), speech::Pace::Normal);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !speaker.busy(); }));
    }
    ASSERT_EQ(problems.count(), 1);
    EXPECT_EQ(
        problems.at(0).at(0).value<speech::Speaker::Problem>(), speech::Speaker::Problem::NoSoundDevice);
}

class NoSoundDeviceInProgram : public SpeechProblemInProgram { };

TEST_F(NoSoundDeviceInProgram, TheLearnerIsToldOnceAndTheProgramGoesOn)
{
    expectToldOnceWhileTheProgramGoesOn(speech::Speaker::Problem::NoSoundDevice);
}

} // namespace
