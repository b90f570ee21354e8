// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/sound_output.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>

namespace speech {

namespace {

class AudioDeviceSink : public Sink {
public:
    AudioDeviceSink(const QAudioDevice &device, const QAudioFormat &format)
        : sink_(new QAudioSink(device, format, this))
    {
        connect(sink_, &QAudioSink::stateChanged, this, &Sink::stateChanged);
    }

    void start(QIODevice *source) override { sink_->start(source); }
    void stop() override { sink_->stop(); }
    QAudio::State state() const override { return sink_->state(); }
    QAudio::Error error() const override { return sink_->error(); }

private:
    QAudioSink *sink_;
};

} // namespace

std::unique_ptr<Sink> defaultDeviceSink(int sampleRate)
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return nullptr;
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format))
        return nullptr;
    return std::make_unique<AudioDeviceSink>(device, format);
}

DeviceSoundOutput::DeviceSoundOutput(SinkMaker makeSink, QObject *parent)
    : SoundOutput(parent)
    , makeSink_(std::move(makeSink))
{
}

DeviceSoundOutput::~DeviceSoundOutput()
{
    stop();
}

bool DeviceSoundOutput::start(const QByteArray &pcm, int sampleRate)
{
    stop();
    std::unique_ptr<Sink> made = makeSink_ ? makeSink_(sampleRate) : nullptr;
    if (!made)
        return false;
    sink_ = made.release();
    sink_->setParent(this);
    source_ = new QBuffer(this);
    source_->setData(pcm);
    source_->open(QIODevice::ReadOnly);
    connect(sink_, &Sink::stateChanged, this, &DeviceSoundOutput::sinkStateChanged);

    // A sink whose server has gone reports the error from inside start():
    // its state is looked at here, once start() has returned, so that the
    // failure is this request's answer and nothing is torn down under it.
    starting_ = true;
    Sink *const sink = sink_;
    sink->start(source_);
    starting_ = false;
    if (sink->error() != QAudio::NoError || sink->state() == QAudio::StoppedState) {
        stop();
        return false;
    }
    if (sink->state() == QAudio::IdleState) // all played already: told from the event loop
        QMetaObject::invokeMethod(this, &DeviceSoundOutput::sinkStateChanged, Qt::QueuedConnection);
    return true;
}

void DeviceSoundOutput::stop()
{
    if (sink_ != nullptr) {
        // Stopping reports a state change, which must not come back here.
        sink_->disconnect(this);
        sink_->stop();
        sink_->deleteLater();
        sink_ = nullptr;
    }
    if (source_ != nullptr) {
        source_->deleteLater();
        source_ = nullptr;
    }
}

void DeviceSoundOutput::sinkStateChanged()
{
    if (sink_ == nullptr || starting_)
        return;
    const QAudio::State state = sink_->state();
    const QAudio::Error error = sink_->error();
    // The sink goes idle when its source has no more to give.
    if (state == QAudio::IdleState && source_->atEnd()) {
        stop();
        emit finished();
    } else if (state == QAudio::StoppedState && error != QAudio::NoError) {
        stop();
        emit failed();
    }
}

} // namespace speech
