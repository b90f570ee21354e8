// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Says text aloud: the voice makes the sound on a worker thread, a sound
// output plays it; the caller's event loop never waits for either.
#include "speech/sound_output.h"
#include "speech/voice.h"

#include <QFuture>
#include <QList>
#include <QObject>
#include <QString>

#include <atomic>
#include <memory>
#include <optional>
#include <set>

namespace speech {

class Speaker : public QObject {
    Q_OBJECT

public:
    enum class Problem {
        NoVoice, // the Esperanto voice or its data is missing
        NoSoundDevice, // no sound device takes the sound
    };
    Q_ENUM(Problem)

    explicit Speaker(std::unique_ptr<SoundOutput> output, QObject *parent = nullptr);
    // Stops what is playing and waits for a voice still at work (it stops at
    // its next piece of sound).
    ~Speaker() override;

    // Says `speakable` (prepared by speakableText) at `pace`. A new request
    // stops the one before; empty text only stops it.
    void say(const QString &speakable, Pace pace);
    void stop();

    // Making or playing sound.
    bool busy() const { return current_ != 0; }

signals:
    void playing();
    void finished();
    // A problem is reported once for the life of the speaker; requests go on
    // being tried, quietly.
    void problem(Problem what);

private:
    void synthesised(unsigned request, const std::optional<Pcm> &pcm);
    void report(Problem what);
    void waitForVoice();

    std::unique_ptr<SoundOutput> output_;
    unsigned requests_ = 0;
    unsigned current_ = 0; // the request under way, 0 when none
    std::shared_ptr<std::atomic<bool>> cancel_;
    QList<QFuture<void>> voiceWork_;
    std::set<Problem> reported_;
};

} // namespace speech
