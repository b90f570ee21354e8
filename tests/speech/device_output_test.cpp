// SPDX-License-Identifier: GPL-3.0-or-later
// The device output over a sink that behaves as QAudioSink does when the
// sound server comes and goes: an error reported from inside start(), a
// failure while playing, and a server that is back for the next request.
#include "speech/sound_output.h"

#include <QBuffer>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <QPointer>

#include <deque>
#include <memory>
#include <optional>

namespace {

enum class Server { Up, GoneAtStart };

class FakeSink : public speech::Sink {
public:
    explicit FakeSink(Server server)
        : server_(server)
    {
    }

    void start(QIODevice *source) override
    {
        source_ = source;
        set(QAudio::ActiveState, QAudio::NoError);
        if (server_ == Server::GoneAtStart)
            set(QAudio::StoppedState, QAudio::OpenError);
    }
    void stop() override
    {
        if (state_ != QAudio::StoppedState)
            set(QAudio::StoppedState, error_);
    }
    QAudio::State state() const override { return state_; }
    QAudio::Error error() const override { return error_; }

    // What a sink does at the end of its source, or when its server goes.
    void playAll()
    {
        played += source_->readAll();
        set(QAudio::IdleState, QAudio::NoError);
    }
    void loseTheServer() { set(QAudio::StoppedState, QAudio::IOError); }

    QByteArray played;

private:
    void set(QAudio::State state, QAudio::Error error)
    {
        state_ = state;
        error_ = error;
        emit stateChanged(state);
    }

    Server server_;
    QIODevice *source_ = nullptr;
    QAudio::State state_ = QAudio::StoppedState;
    QAudio::Error error_ = QAudio::NoError;
};

// Hands out sinks for the servers planned, none when no device is there.
struct Sinks {
    std::deque<std::optional<Server>> planned;
    int made = 0;
    QPointer<FakeSink> last;

    speech::SinkMaker maker()
    {
        return [this](int) -> std::unique_ptr<speech::Sink> {
            ++made;
            std::optional<Server> server = planned.empty() ? Server::Up : planned.front();
            if (!planned.empty())
                planned.pop_front();
            if (!server)
                return nullptr;
            auto sink = std::make_unique<FakeSink>(*server);
            last = sink.get();
            return sink;
        };
    }
};

const QByteArray kSound(4410, '\x11');

TEST(DeviceSoundOutput, AnErrorFromInsideStartFailsTheRequestAndTheNextOneTriesAgain)
{
    Sinks sinks;
    sinks.planned = {Server::GoneAtStart, std::nullopt, Server::GoneAtStart, Server::Up};
    speech::DeviceSoundOutput output(sinks.maker());
    QSignalSpy finished(&output, &speech::SoundOutput::finished);
    QSignalSpy failed(&output, &speech::SoundOutput::failed);

    EXPECT_FALSE(output.start(kSound, 22050)); // the server went as the sound started
    EXPECT_FALSE(output.start(kSound, 22050)); // no device at all
    EXPECT_FALSE(output.start(kSound, 22050));
    // The answer was start()'s: no failure comes after it.
    QCoreApplication::processEvents();
    EXPECT_EQ(failed.count(), 0);

    // The server is back: the sound plays to its end.
    ASSERT_TRUE(output.start(kSound, 22050));
    EXPECT_EQ(sinks.made, 4);
    ASSERT_TRUE(sinks.last);
    sinks.last->playAll();
    EXPECT_EQ(sinks.last->played, kSound);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(failed.count(), 0);
}

TEST(DeviceSoundOutput, AServerLostWhilePlayingFailsOnceAndTheNextRequestPlays)
{
    Sinks sinks;
    speech::DeviceSoundOutput output(sinks.maker());
    QSignalSpy finished(&output, &speech::SoundOutput::finished);
    QSignalSpy failed(&output, &speech::SoundOutput::failed);

    ASSERT_TRUE(output.start(kSound, 22050));
    ASSERT_TRUE(sinks.last);
    sinks.last->loseTheServer();
    EXPECT_EQ(failed.count(), 1);
    output.stop(); // after a failure, as after anything
    // The failed sink is let go, not used again.
    EXPECT_TRUE(QTest::qWaitFor([&] { return sinks.last.isNull(); }));

    ASSERT_TRUE(output.start(kSound, 22050));
    ASSERT_TRUE(sinks.last);
    sinks.last->playAll();
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(failed.count(), 1);
    EXPECT_EQ(sinks.made, 2);
}

TEST(DeviceSoundOutput, ANewSoundStopsTheOneBeforeWithoutASignal)
{
    Sinks sinks;
    speech::DeviceSoundOutput output(sinks.maker());
    QSignalSpy finished(&output, &speech::SoundOutput::finished);
    QSignalSpy failed(&output, &speech::SoundOutput::failed);
    ASSERT_TRUE(output.start(kSound, 22050));
    QPointer<FakeSink> first = sinks.last;
    ASSERT_TRUE(output.start(kSound, 22050));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->state(), QAudio::StoppedState);
    EXPECT_EQ(finished.count() + failed.count(), 0);
}

} // namespace
