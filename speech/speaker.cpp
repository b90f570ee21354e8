// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/speaker.h"

#include "speech/sound_output.h"

#include <QtConcurrent/QtConcurrentRun>

#include <utility>

namespace speech {

// Turns each request to speak into samples on a worker thread, then plays them through the output
// from the speaker's own thread. say() cancels the request before, numbers the new one and starts
// the voice work; the result comes back through the event loop to synthesised(), which hands it to
// the output. current_ ties these steps together: a result whose number no longer matches it is
// dropped.
Speaker::Speaker(std::unique_ptr<SoundOutput> output, QObject *parent)
    : Speaking(parent)
    , output_(std::move(output))
{
    connect(output_.get(), &SoundOutput::finished, this, [this] {
        // Cleared before the signal, so that a slot that calls say() at once keeps its new request
        // number.
        current_ = 0;
        emit finished();
    });
    connect(output_.get(), &SoundOutput::failed, this, [this] {
        current_ = 0;
        report(Problem::NoSoundDevice);
    });
}

Speaker::~Speaker()
{
    stop();
    // The work uses this object, so it must end before the members go.
    waitForVoice();
}

void Speaker::say(const QString &speakable, Pace pace)
{
    stop();
    if (speakable.isEmpty())
        return;
    voiceWork_.removeIf([](const QFuture<void> &work) { return work.isFinished(); });

    const unsigned request = ++requests_;
    current_ = request;
    // A fresh flag for each request: the worker holds its own share, so the reset in stop() cannot
    // take it away.
    cancel_ = std::make_shared<std::atomic<bool>>(false);
    voiceWork_.append(
        QtConcurrent::run([this, request, cancel = cancel_, text = speakable.toStdString(), pace] {
            Pcm pcm;
            const PcmReceiver append = [&pcm, &cancel](std::span<const std::int16_t> samples) {
                pcm.samples.insert(pcm.samples.end(), samples.begin(), samples.end());
                return !cancel->load();
            };
            const Synthesis result = synthesize(text, pace, append);
            if (result == Synthesis::Stopped)
                return;
            // Stays empty when the voice is missing, which synthesised() reports as NoVoice.
            std::optional<Pcm> made;
            if (result == Synthesis::Done) {
                pcm.sampleRate = voiceSampleRate();
                made = std::move(pcm);
            }
            // Delivered on the speaker's thread; dropped with the speaker,
            // which outlives this work.
            QMetaObject::invokeMethod(
                this, [this, request, made = std::move(made)] { synthesised(request, made); },
                Qt::QueuedConnection);
        }));
}

void Speaker::stop()
{
    // The flag ends a synthesis still running at its next piece; clearing current_ also discards a
    // result already queued.
    if (cancel_)
        cancel_->store(true);
    cancel_.reset();
    current_ = 0;
    output_->stop();
}

void Speaker::synthesised(unsigned request, const std::optional<Pcm> &pcm)
{
    if (request != current_)
        return; // a later request or a stop came first
    if (!pcm) {
        current_ = 0;
        report(Problem::NoVoice);
        return;
    }
    const QByteArray bytes(reinterpret_cast<const char *>(pcm->samples.data()),
        static_cast<qsizetype>(pcm->samples.size() * sizeof(std::int16_t)));
    const bool started = output_->start(bytes, pcm->sampleRate);
    // An output may report its failure from inside start(): the failure
    // handler has ended the request and told it then.
    if (request != current_)
        return;
    if (!started) {
        current_ = 0;
        report(Problem::NoSoundDevice);
        return;
    }
    emit playing();
}

void Speaker::report(Problem what)
{
    if (reported_.insert(what).second)
        emit problem(what);
}

void Speaker::waitForVoice()
{
    for (QFuture<void> &work : voiceWork_)
        work.waitForFinished();
    voiceWork_.clear();
}

} // namespace speech
