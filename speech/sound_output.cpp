// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/sound_output.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>

namespace speech {

DeviceSoundOutput::~DeviceSoundOutput()
{
    stop();
}

bool DeviceSoundOutput::start(const QByteArray &pcm, int sampleRate)
{
    stop();
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return false;
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format))
        return false;

    source_ = new QBuffer(this);
    source_->setData(pcm);
    source_->open(QIODevice::ReadOnly);
    sink_ = new QAudioSink(device, format, this);
    connect(sink_, &QAudioSink::stateChanged, this, &DeviceSoundOutput::sinkStateChanged);
    sink_->start(source_);
    if (sink_->error() != QAudio::NoError) {
        stop();
        return false;
    }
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
    if (sink_ == nullptr)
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
