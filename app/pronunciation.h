// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's voice: says what the learner asks to hear in the windows,
// and when it cannot, tells once what is missing; the program goes on.
// Nothing of the sound is loaded or made before the first request.
#include "course/course_text.h"
#include "speech/sound_output_base.h"
#include "speech/speaker.h"
#include "speech/speaking.h"
#include "text_aids/hearing.h"

#include <QObject>
#include <functional>
#include <memory>

namespace tarbo {

class Pronunciation : public QObject {
    Q_OBJECT

public:
    explicit Pronunciation(QObject *parent = nullptr);
    ~Pronunciation() override;

    // Says the course text `text`; a new request stops the one before.
    void hear(const course::CourseText &text, speech::Pace pace);

    // The speaker, once a request has made it (tests look at it).
    const speech::Speaker &speaker() const;

private:
    bool makeSpeaker();

    std::unique_ptr<speech::Speaking> speaker_;
    bool toldMissingSound_ = false;
};

// The message that says what is missing.
QString missingForSpeech(speech::Speaking::Problem problem);
// The same when the sound itself could not be loaded, `why` in the loader's
// words.
QString missingSound(const QString &why);

// Where the program's voice is heard: the machine's sound device (null: the
// sound's own), unless a test gives a stand-in (an empty function restores
// the device).
std::unique_ptr<speech::SoundOutput> makeSoundOutput();
void setSoundOutputMaker(std::function<std::unique_ptr<speech::SoundOutput>()> make);

} // namespace tarbo
