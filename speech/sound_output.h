// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where spoken sound goes: the default sound device through Qt Multimedia,
// or in tests a stand-in.
#include <QAudio>
#include <QByteArray>
#include <QObject>

#include <functional>
#include <memory>

class QBuffer;
class QIODevice;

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

// What pulls the sound from memory and plays it: QAudioSink on the default
// device in the program. Like QAudioSink it may report a state change, an
// error among them, from inside start().
class Sink : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void start(QIODevice *source) = 0;
    virtual void stop() = 0;
    virtual QAudio::State state() const = 0;
    virtual QAudio::Error error() const = 0;

signals:
    void stateChanged(QAudio::State state);
};

// Makes a sink for 16-bit mono sound at `sampleRate`; null when no device
// takes it.
using SinkMaker = std::function<std::unique_ptr<Sink>(int sampleRate)>;

// A sink on the machine's default audio output, looked up anew on every
// call: a sound server that went away and came back is found again.
std::unique_ptr<Sink> defaultDeviceSink(int sampleRate);

// The default audio output of the machine, through a sink that pulls the
// sound from memory a piece at a time without blocking: the event loop never
// waits for the sound. Every start() makes a new sink, so a request after a
// failure tries the device again.
class DeviceSoundOutput : public SoundOutput {
    Q_OBJECT

public:
    explicit DeviceSoundOutput(SinkMaker makeSink = defaultDeviceSink, QObject *parent = nullptr);
    ~DeviceSoundOutput() override;

    bool start(const QByteArray &pcm, int sampleRate) override;
    void stop() override;

private:
    void sinkStateChanged();

    SinkMaker makeSink_;
    Sink *sink_ = nullptr; // a child; deleted later, as it may be the one calling
    QBuffer *source_ = nullptr;
    bool starting_ = false; // inside sink_->start()
};

} // namespace speech
