// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Says text aloud: the voice makes the sound on a worker thread, a sound
// output plays it; the caller's event loop never waits for either.
#include "speech/sound_output_base.h"
#include "speech/speaking.h"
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

class Speaker : public Speaking {
    Q_OBJECT

public:
    explicit Speaker(std::unique_ptr<SoundOutput> output, QObject *parent = nullptr);
    // Stops what is playing and waits for a voice still at work (it stops at
    // its next piece of sound).
    ~Speaker() override;

    void say(const QString &speakable, Pace pace) override;
    void stop() override;
    bool busy() const override { return current_ != 0; }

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
