// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/voice.h"

#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <string>
#include <utility>

namespace speech {

namespace {

// Milliseconds of sound the library hands over at a time: small pieces let
// playback and measurement see the first sound early.
constexpr int kPieceMilliseconds = 50;
constexpr int kSlowRate = espeakRATE_NORMAL * 7 / 10;
// A word the voice must say audibly to count as present: with its
// dictionary file missing, the library still accepts the voice and then
// makes only silence.
constexpr const char *kProbeWord = "saluton";
constexpr int kAudiblePeak = 1000;

struct Engine {
    std::mutex turn;
    bool setUp = false;
    int sampleRate = 0; // 0: no voice
    const PcmReceiver *receiver = nullptr; // of the synthesis under way
    bool stopped = false;
    std::exception_ptr failure; // raised by the receiver, kept past the C library
};

Engine &engine()
{
    static Engine instance;
    return instance;
}

int receivePiece(short *wav, int count, espeak_EVENT *)
{
    Engine &e = engine();
    if (wav == nullptr || count <= 0 || e.receiver == nullptr)
        return 0;
    bool goOn = false;
    try {
        goOn = (*e.receiver)(std::span<const std::int16_t>(wav, static_cast<std::size_t>(count)));
    } catch (...) {
        e.failure = std::current_exception();
    }
    if (!goOn)
        e.stopped = true;
    return goOn ? 0 : 1; // 1 stops the synthesis
}

// With the turn held.
Synthesis speak(Engine &e, std::string_view utf8, Pace pace, const PcmReceiver &receive)
{
    if (utf8.empty())
        return Synthesis::Done;
    const std::string text(utf8); // the library reads up to the terminating zero
    espeak_SetParameter(espeakRATE, pace == Pace::Slow ? kSlowRate : espeakRATE_NORMAL, 0);
    e.receiver = &receive;
    e.stopped = false;
    e.failure = nullptr;
    // A sentence pause at the end, as the espeak-ng program adds.
    const espeak_ERROR result = espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0,
        espeakCHARS_UTF8 | espeakENDPAUSE, nullptr, nullptr);
    e.receiver = nullptr;
    if (e.failure)
        std::rethrow_exception(std::exchange(e.failure, nullptr));
    if (e.stopped)
        return Synthesis::Stopped;
    return result == EE_OK ? Synthesis::Done : Synthesis::NoVoice;
}

bool speaksAudibly(Engine &e)
{
    int peak = 0;
    const PcmReceiver measure = [&peak](std::span<const std::int16_t> samples) {
        for (std::int16_t s : samples)
            peak = std::max(peak, std::abs(static_cast<int>(s)));
        return true;
    };
    return speak(e, kProbeWord, Pace::Normal, measure) == Synthesis::Done && peak >= kAudiblePeak;
}

// With the turn held: sets the library up on the first call only.
void setUp(Engine &e)
{
    if (e.setUp)
        return;
    e.setUp = true;
    // Without the option a missing data folder would end the program.
    const int rate = espeak_Initialize(
        AUDIO_OUTPUT_SYNCHRONOUS, kPieceMilliseconds, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (rate <= 0 || espeak_SetVoiceByName("eo") != EE_OK)
        return;
    espeak_SetSynthCallback(receivePiece);
    if (speaksAudibly(e))
        e.sampleRate = rate;
}

} // namespace

double Pcm::seconds() const
{
    return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0;
}

bool voiceAvailable()
{
    return voiceSampleRate() > 0;
}

int voiceSampleRate()
{
    Engine &e = engine();
    std::lock_guard lock(e.turn);
    setUp(e);
    return e.sampleRate;
}

Synthesis synthesize(std::string_view utf8, Pace pace, const PcmReceiver &receive)
{
    Engine &e = engine();
    std::lock_guard lock(e.turn);
    setUp(e);
    if (e.sampleRate <= 0)
        return Synthesis::NoVoice;
    return speak(e, utf8, pace, receive);
}

std::optional<Pcm> synthesize(std::string_view utf8, Pace pace)
{
    Pcm pcm;
    const PcmReceiver append = [&pcm](std::span<const std::int16_t> samples) {
        pcm.samples.insert(pcm.samples.end(), samples.begin(), samples.end());
        return true;
    };
    if (synthesize(utf8, pace, append) == Synthesis::NoVoice)
        return std::nullopt;
    pcm.sampleRate = voiceSampleRate();
    return pcm;
}

} // namespace speech
