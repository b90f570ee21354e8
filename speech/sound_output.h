// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Spoken sound on the default sound device, through Qt Multimedia.
#include "speech/sound_output_base.h"

#include <QAudio>
#include <QByteArray>
#include <QObject>

#include <functional>
#include <memory>

class QBuffer;
class QIODevice;

namespace speech {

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
