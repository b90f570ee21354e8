// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where spoken sound goes: the default sound device through Qt Multimedia,
// or in tests a stand-in.
#include <QByteArray>
#include <QObject>

class QAudioSink;
class QBuffer;

namespace speech {

class SoundOutput : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Starts playing `pcm` (16-bit mono samples at `sampleRate`, in the
    // machine's byte order) and returns at once. False when no sound device
    // takes it.
    virtual bool start(const QByteArray &pcm, int sampleRate) = 0;
    // Stops what is playing; nothing when nothing is.
    virtual void stop() = 0;

signals:
    // The sound was played to its end.
    void finished();
    // The device failed while playing (it went away, for one).
    void failed();
};

// The default audio output of the machine, through QAudioSink, which pulls
// the sound from memory a piece at a time without blocking: the event loop
// never waits for the sound.
class DeviceSoundOutput : public SoundOutput {
    Q_OBJECT

public:
    using SoundOutput::SoundOutput;
    ~DeviceSoundOutput() override;

    bool start(const QByteArray &pcm, int sampleRate) override;
    void stop() override;

private:
    void sinkStateChanged();

    QAudioSink *sink_ = nullptr;
    QBuffer *source_ = nullptr;
};

} // namespace speech
