// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's voice: says what the learner asks to hear in the windows,
// and when it cannot, tells once what is missing; the program goes on.
#include "course/course_text.h"
#include "speech/sound_output.h"
#include "speech/speaker.h"
#include "text_aids/hearing.h"

#include <QObject>
#include <functional>
#include <memory>

namespace tarbo {

class Pronunciation : public QObject {
    Q_OBJECT

public:
    explicit Pronunciation(std::unique_ptr<speech::SoundOutput> output, QObject *parent = nullptr);

    // Says the course text `text`; a new request stops the one before.
    void hear(const course::CourseText &text, speech::Pace pace);

    const speech::Speaker &speaker() const { return speaker_; }

private:
    speech::Speaker speaker_;
};

// The message that says what is missing.
QString missingForSpeech(speech::Speaker::Problem problem);

// Where the program's voice is heard: the machine's sound device, unless a
// test gives a stand-in (an empty function restores the device).
std::unique_ptr<speech::SoundOutput> makeSoundOutput();
void setSoundOutputMaker(std::function<std::unique_ptr<speech::SoundOutput>()> make);

} // namespace tarbo
