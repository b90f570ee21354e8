// SPDX-License-Identifier: GPL-3.0-or-later
// Saying text aloud without waiting for it: a request replaces the one
// before, problems are told once, the end of the speaker ends its work. The
// sound goes to a stand-in output that a test can refuse to open.
#include "speech/sound_output.h"
#include "speech/speaker.h"
#include "speech/voice.h"
#include "tests/speech/stand_in_output.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

using speech::Pace;
using speech::Speaker;

// Far more than a second of speech: still being made when a test interrupts.
QString longText()
{
    QString text;
    for (int i = 0; i < 400; ++i)
        text += QStringLiteral("Mi lernas Esperanton ĉar ĝi estas facila kaj bela lingvo. ");
    return text;
}

class SpeakerTest : public ::testing::Test {
protected:
    SpeakerTest()
        : log(std::make_shared<OutputLog>())
        , output(new StandInOutput(log))
        , speaker(std::unique_ptr<speech::SoundOutput>(output))
        , problems(&speaker, &Speaker::problem)
        , finished(&speaker, &Speaker::finished)
    {
    }

    bool waitForSounds(std::size_t count)
    {
        // Counts all sounds since the start of the test, so a later request waits for a higher
        // number.
        return QTest::qWaitFor([&] { return log->started.size() >= count; });
    }
    bool waitUntilQuiet()
    {
        return QTest::qWaitFor([&] { return !speaker.busy(); });
    }
    // Unpacks the signal's argument from each recorded emission, in order, so that a test can
    // compare the kind of problem and the number of tellings at once.
    std::vector<Speaker::Problem> problemsTold() const
    {
        std::vector<Speaker::Problem> told;
        for (const QList<QVariant> &args : problems)
            told.push_back(args.at(0).value<Speaker::Problem>());
        return told;
    }

    // The order of these members matters: the output is made with the log, the speaker takes over
    // the output, and the spies watch the speaker. They are destroyed in reverse, so the spies go
    // before the speaker.
    std::shared_ptr<OutputLog> log;
    StandInOutput *output; // owned by the speaker
    Speaker speaker;
    QSignalSpy problems;
    QSignalSpy finished;
};

TEST_F(SpeakerTest, PlaysTheSoundOfTheTextAtTheAskedPace)
{
    speaker.say(QStringLiteral("saluton"), Pace::Normal);
    // Busy from the request on, before there is any sound, and still busy below while it plays.
    EXPECT_TRUE(speaker.busy());
    ASSERT_TRUE(waitForSounds(1));
    EXPECT_TRUE(isTheSoundOf(log->started[0], "saluton"));
    EXPECT_TRUE(speaker.busy());

    output->playToTheEnd();
    // No waiting here: the end of the sound must reach the speaker within the call.
    EXPECT_FALSE(speaker.busy());
    EXPECT_EQ(finished.count(), 1);

    speaker.say(QStringLiteral("saluton"), Pace::Slow);
    ASSERT_TRUE(waitForSounds(2));
    EXPECT_TRUE(isTheSoundOf(log->started[1], "saluton", Pace::Slow));
    // The same word takes more samples at the slow pace, so a pace that was ignored would show.
    EXPECT_GT(log->started[1].size(), log->started[0].size());
    EXPECT_TRUE(problems.isEmpty());
}

TEST_F(SpeakerTest, ANewRequestStopsTheSoundPlaying)
{
    speaker.say(QStringLiteral("Ĉu vi parolas Esperanton?"), Pace::Normal);
    ASSERT_TRUE(waitForSounds(1));
    speaker.say(QStringLiteral("aĉ"), Pace::Normal);
    // Checked before the event loop runs again, so the old sound must be stopped inside say() and
    // not when the new one is ready.
    EXPECT_EQ(log->stoppedWhilePlaying, 1);
    ASSERT_TRUE(waitForSounds(2));
    EXPECT_TRUE(isTheSoundOf(log->started[1], "aĉ"));
}

TEST_F(SpeakerTest, ARequestMadeWhileTheVoiceIsAtWorkReplacesIt)
{
    speaker.say(longText(), Pace::Normal);
    // No events are handled between the two calls, so the long text cannot have been played before
    // it is replaced.
    speaker.say(QStringLiteral("ĉu"), Pace::Normal);
    ASSERT_TRUE(waitForSounds(1));
    speaker.say(QStringLiteral("Esperanto"), Pace::Normal);
    ASSERT_TRUE(waitForSounds(2));
    // The long text was never played, neither before nor between the others.
    EXPECT_TRUE(isTheSoundOf(log->started[0], "ĉu"));
    // A late result of the long text would have taken one of these two places.
    EXPECT_TRUE(isTheSoundOf(log->started[1], "Esperanto"));
}

TEST_F(SpeakerTest, StopEndsTheSoundAndTheVoiceAtWork)
{
    speaker.say(QStringLiteral("saluton"), Pace::Normal);
    ASSERT_TRUE(waitForSounds(1));
    speaker.stop();
    EXPECT_FALSE(log->playing);
    EXPECT_FALSE(speaker.busy());

    speaker.say(longText(), Pace::Normal);
    // Stops a request that has made no sound yet; busy() must turn false at once, without waiting
    // for the voice to finish.
    speaker.stop();
    EXPECT_FALSE(speaker.busy());
    speaker.say(QStringLiteral("aĉ"), Pace::Normal);
    ASSERT_TRUE(waitForSounds(2));
    // The second sound is the short word, so the stopped long text was dropped and not merely
    // delayed.
    EXPECT_TRUE(isTheSoundOf(log->started[1], "aĉ"));
}

TEST_F(SpeakerTest, NothingToSayOnlyStopsTheSound)
{
    speaker.say(QStringLiteral("saluton"), Pace::Normal);
    ASSERT_TRUE(waitForSounds(1));
    // An empty text is a request too: it replaces the sound playing but starts no other and is no
    // problem.
    speaker.say(QString(), Pace::Normal);
    EXPECT_FALSE(log->playing);
    EXPECT_FALSE(speaker.busy());
    EXPECT_TRUE(problems.isEmpty());
}

TEST_F(SpeakerTest, NoSoundDeviceIsToldOnceAndTheSpeakerGoesOn)
{
    log->opens = false;
    for (int i = 0; i < 3; ++i) {
        speaker.say(QStringLiteral("saluton"), Pace::Normal);
        // Each request is left to fail before the next, so three failures stand against the one
        // telling.
        ASSERT_TRUE(waitUntilQuiet());
    }
    EXPECT_EQ(problemsTold(), std::vector{Speaker::Problem::NoSoundDevice});

    // A device that comes later is used.
    log->opens = true;
    speaker.say(QStringLiteral("saluton"), Pace::Normal);
    ASSERT_TRUE(waitForSounds(1));
    // Still the one from before; playing again tells nothing.
    EXPECT_EQ(problems.count(), 1);
}

TEST_F(SpeakerTest, ADeviceThatFailsWhilePlayingIsToldOnce)
{
    // The second round shows that the speaker opens the output again after a breakdown, and that
    // the same problem is not told twice.
    for (int i = 0; i < 2; ++i) {
        speaker.say(QStringLiteral("saluton"), Pace::Normal);
        ASSERT_TRUE(waitForSounds(static_cast<std::size_t>(i) + 1));
        output->breakDown();
        EXPECT_FALSE(speaker.busy());
    }
    EXPECT_EQ(problemsTold(), std::vector{Speaker::Problem::NoSoundDevice});
    // A sound cut off by a failure does not count as finished.
    EXPECT_EQ(finished.count(), 0);
}

// A sound server that goes away as the sound starts reports it from inside
// start(), whatever start() then says; once it is back, sound comes back.
TEST_F(SpeakerTest, AFailureReportedFromInsideStartIsToldOnceAndTheNextRequestTriesAgain)
{
    QSignalSpy playing(&speaker, &Speaker::playing);
    log->failsInsideStart = true;
    // The middle round has start() report the failure and still return true. The speaker must
    // believe the failure, or it would stay busy with a sound that never ends.
    for (const bool claimsStarted : {false, true, false}) {
        log->claimsStartedAfterFailing = claimsStarted;
        // The tries are compared with the count before the request, which proves that an earlier
        // failure does not keep the speaker from asking the device again.
        const int triesBefore = log->tries;
        speaker.say(QStringLiteral("saluton"), Pace::Normal);
        ASSERT_TRUE(waitUntilQuiet());
        // The device was tried again; nothing counts as playing.
        EXPECT_EQ(log->tries, triesBefore + 1);
        EXPECT_EQ(playing.count(), 0) << claimsStarted;
    }
    EXPECT_EQ(problemsTold(), std::vector{Speaker::Problem::NoSoundDevice});

    log->failsInsideStart = false;
    speaker.say(QStringLiteral("saluton"), Pace::Normal);
    ASSERT_TRUE(waitForSounds(1));
    EXPECT_TRUE(isTheSoundOf(log->started[0], "saluton"));
    // The first announcement of playing in this test, as the failed rounds gave none.
    EXPECT_EQ(playing.count(), 1);
    output->playToTheEnd();
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(problems.count(), 1);
}

TEST(SpeakerEnd, EndingTheSpeakerEndsItsWorkAndPlaysNothing)
{
    auto log = std::make_shared<OutputLog>();
    {
        Speaker speaker(std::make_unique<StandInOutput>(log));
        // The block ends with the voice still at work, so the speaker's destructor has to deal
        // with a request under way.
        speaker.say(longText(), Pace::Normal);
    }
    // Gives a result that was still queued the chance to arrive; without this the empty log would
    // prove less.
    QCoreApplication::processEvents();
    EXPECT_TRUE(log->started.empty());

    {
        Speaker speaker(std::make_unique<StandInOutput>(log));
        speaker.say(QStringLiteral("saluton"), Pace::Normal);
        // This time the sound must have started, so that the end of the block meets a playing
        // output.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !log->started.empty(); }));
    }
    // The log outlives the speaker and its output, so it can tell that the sound was stopped on
    // the way out.
    EXPECT_FALSE(log->playing);
}

} // namespace
