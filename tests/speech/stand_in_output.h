// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A sound output for tests: it keeps what it was given to play instead of
// playing it, and can refuse to open as a machine without sound does.
#include "speech/sound_output.h"
#include "speech/voice.h"

#include <QByteArray>
#include <memory>
#include <vector>

// What the stand-in was asked to do; it outlives the output.
struct OutputLog {
    bool opens = true; // false: as if there were no sound device
    // As a sound server that goes away: the failure is reported from inside
    // start(), which then claims `claimsStartedAfterFailing`.
    bool failsInsideStart = false;
    bool claimsStartedAfterFailing = false;
    int tries = 0; // calls of start()
    std::vector<QByteArray> started;
    bool playing = false;
    int stoppedWhilePlaying = 0;
};

class StandInOutput : public speech::SoundOutput {
public:
    explicit StandInOutput(std::shared_ptr<OutputLog> log);

    bool start(const QByteArray &pcm, int sampleRate) override;
    void stop() override;

    // What a device does at the end of the sound, or when it fails.
    void playToTheEnd();
    void breakDown();

private:
    std::shared_ptr<OutputLog> log_;
};

// True when `sound` is as long as what the voice makes for the UTF-8 `text`
// (the voice varies by a few samples from one saying to the next).
bool isTheSoundOf(const QByteArray &sound, const char *text, speech::Pace pace = speech::Pace::Normal);
