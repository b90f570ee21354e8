// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/speech/stand_in_output.h"

#include "speech/voice.h"

#include <cmath>
#include <gtest/gtest.h>

StandInOutput::StandInOutput(std::shared_ptr<OutputLog> log)
    : log_(std::move(log))
{
}

bool StandInOutput::start(const QByteArray &pcm, int sampleRate)
{
    EXPECT_FALSE(log_->playing) << "a new sound starts only after the last one stopped";
    EXPECT_EQ(sampleRate, speech::voiceSampleRate());
    ++log_->tries;
    if (!log_->opens)
        return false;
    if (log_->failsInsideStart) {
        emit failed();
        return log_->claimsStartedAfterFailing;
    }
    log_->started.push_back(pcm);
    log_->playing = true;
    return true;
}

void StandInOutput::stop()
{
    if (log_->playing)
        ++log_->stoppedWhilePlaying;
    log_->playing = false;
}

void StandInOutput::playToTheEnd()
{
    log_->playing = false;
    emit finished();
}

void StandInOutput::breakDown()
{
    log_->playing = false;
    emit failed();
}

bool isTheSoundOf(const QByteArray &sound, const char *text, speech::Pace pace)
{
    const auto pcm = speech::synthesize(text, pace);
    const double expected = pcm ? static_cast<double>(pcm->samples.size() * 2) : -1;
    return std::abs(static_cast<double>(sound.size()) - expected) <= 0.05 * expected;
}
