// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the program asks of a speaker: say, stop, and word of how it went.
// The speaker itself (speech/speaker.h) comes with the voice and the sound
// output, which the program loads only when the learner first asks to
// hear something; this face needs neither.
#include "speech/pace.h"

#include <QObject>
#include <QString>

namespace speech {

class Speaking : public QObject {
    Q_OBJECT

public:
    enum class Problem {
        NoVoice, // the Esperanto voice or its data is missing
        NoSoundDevice, // no sound device takes the sound
    };
    Q_ENUM(Problem)

    using QObject::QObject;

    // Says `speakable` (prepared by speakableText) at `pace`. A new request
    // stops the one before; empty text only stops it.
    virtual void say(const QString &speakable, Pace pace) = 0;
    virtual void stop() = 0;

    // Making or playing sound.
    virtual bool busy() const = 0;

signals:
    void playing();
    void finished();
    // A problem is reported once for the life of the speaker; requests go on
    // being tried, quietly.
    void problem(speech::Speaking::Problem what);
};

} // namespace speech
