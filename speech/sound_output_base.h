// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where spoken sound goes, as the speaker sees it: the machine's sound
// device (speech/sound_output.h) or, in tests, a stand-in.
#include <QByteArray>
#include <QObject>

namespace speech {

class SoundOutput : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Starts playing `pcm` (16-bit mono samples at `sampleRate`, in the
    // machine's byte order) and returns at once. False when no sound device
    // takes it. An output may also report failed() from inside start().
    virtual bool start(const QByteArray &pcm, int sampleRate) = 0;
    // Stops what is playing; nothing when nothing is.
    virtual void stop() = 0;

signals:
    // The sound was played to its end.
    void finished();
    // The device failed while playing (it went away, for one).
    void failed();
};

} // namespace speech
