// SPDX-License-Identifier: GPL-3.0-or-later
// The Esperanto voice into memory: how long and how loud it speaks, and
// that it takes its turns safely. Tested on the sound itself, never by ear.
#include "dictionary/embedded_word_list.h"
#include "speech/speakable_text.h"
#include "speech/voice.h"
#include "speech/wav_file.h"
#include "tests/speech/sound_measure.h"

#include <gtest/gtest.h>

#include <cstring>
#include <thread>

namespace {

using speech::Pace;

// Louder than this is plainly audible speech; silence is far below it.
constexpr double kAudibleDbfs = -35.0;

speech::Pcm spoken(const char *utf8, Pace pace = Pace::Normal)
{
    const auto pcm = speech::synthesize(speech::speakableText(QString::fromUtf8(utf8)).toStdString(), pace);
    EXPECT_TRUE(pcm.has_value()) << "the Esperanto voice of espeak-ng is missing";
    return pcm.value_or(speech::Pcm{});
}

// The voice varies a little from one saying to the next (its pitch
// flutter runs on): the same text gives the same length and loudness within
// a small margin, never the same samples.
void expectSameSound(const speech::Pcm &a, const speech::Pcm &b, const char *what)
{
    EXPECT_NEAR(a.seconds(), b.seconds(), 0.02 * b.seconds() + 0.01) << what;
    EXPECT_NEAR(rmsDbfs(a.samples), rmsDbfs(b.samples), 1.0) << what;
}

struct Utterance {
    const char *text;
    double shortest; // seconds
    double longest;
};

void PrintTo(const Utterance &u, std::ostream *out)
{
    *out << '"' << u.text << '"';
}

class Voice : public ::testing::TestWithParam<Utterance> { };

TEST_P(Voice, SpeaksForAsLongAsTheTextTakesAndAudibly)
{
    const Utterance &u = GetParam();
    const speech::Pcm pcm = spoken(u.text);
    EXPECT_GE(pcm.seconds(), u.shortest);
    EXPECT_LE(pcm.seconds(), u.longest);
    EXPECT_GT(rmsDbfs(pcm.samples), kAudibleDbfs);
}

INSTANTIATE_TEST_SUITE_P(Words, Voice,
    ::testing::Values(Utterance{"aĉ", 0.2, 1.0}, Utterance{"~aĉ", 0.2, 1.0}, Utterance{"ĉu", 0.2, 1.0},
        Utterance{"saluton", 0.4, 1.5}, Utterance{"Esperanto", 0.5, 1.6}, Utterance{"ŝanĝiĝo", 0.4, 1.6},
        Utterance{"sxangxigxo", 0.4, 1.6}));

INSTANTIATE_TEST_SUITE_P(Sentences, Voice,
    ::testing::Values(Utterance{"Ĉu vi parolas Esperanton?", 1.5, 3.0},
        Utterance{"Mi lernas Esperanton ĉar ĝi estas facila kaj bela lingvo.", 2.5, 6.0},
        Utterance{"La hundo de mia amiko manĝas panon en la ĝardeno.", 2.5, 6.0}));

// Numbers are said as words: "12" is "dek du", not silence.
INSTANTIATE_TEST_SUITE_P(Digits, Voice,
    ::testing::Values(Utterance{"12", 0.4, 1.6}, Utterance{"3", 0.2, 1.0}, Utterance{"100", 0.2, 1.0}));

TEST(Voice, TellsItsSampleRate)
{
    EXPECT_TRUE(speech::voiceAvailable());
    EXPECT_GE(speech::voiceSampleRate(), 8000);
    EXPECT_EQ(spoken("saluton").sampleRate, speech::voiceSampleRate());
}

TEST(Voice, ReadsTheXSystemAndMarkupAsTheWordItself)
{
    expectSameSound(spoken("cxu"), spoken("ĉu"), "cxu");
    expectSameSound(spoken("~aĉ"), spoken("aĉ"), "~aĉ");
    expectSameSound(spoken("[suf.]de"), spoken("de"), "[suf.]de");
}

TEST(Voice, SpeaksSlowerAtTheSlowPace)
{
    for (const char *text : {"saluton", "Ĉu vi parolas Esperanton?"}) {
        const double normal = spoken(text).seconds();
        const double slow = spoken(text, Pace::Slow).seconds();
        EXPECT_GT(slow, normal * 1.2) << text;
        EXPECT_LT(slow, normal * 1.8) << text;
        EXPECT_GT(rmsDbfs(spoken(text, Pace::Slow).samples), kAudibleDbfs) << text;
    }
}

TEST(Voice, MakesNoSoundAndNoErrorForNothingToSay)
{
    for (const char *text : {"", "~", "[suf.]", "  "}) {
        const auto pcm
            = speech::synthesize(speech::speakableText(QString::fromUtf8(text)).toStdString(), Pace::Normal);
        ASSERT_TRUE(pcm.has_value()) << text;
        EXPECT_TRUE(pcm->samples.empty()) << text;
    }
}

TEST(Voice, EveryHeadwordOfTheDictionaryIsAudible)
{
    const auto list = dictionary::loadEmbeddedWordList();
    ASSERT_GT(list.rows.size(), 800u);
    for (const dictionary::WordRow &row : list.rows) {
        const QString text = speech::speakableCourseText(row.headword);
        ASSERT_FALSE(text.isEmpty()) << row.headword;
        const auto pcm = speech::synthesize(text.toStdString(), Pace::Normal);
        ASSERT_TRUE(pcm.has_value());
        EXPECT_GT(peak(pcm->samples), 3000) << text.toStdString();
        EXPECT_GT(rmsDbfs(pcm->samples), kAudibleDbfs) << text.toStdString();
    }
}

TEST(Voice, HandsOverTheSoundPieceByPieceAndStopsWhenAsked)
{
    const std::string sentence = "Mi lernas Esperanton ĉar ĝi estas facila kaj bela lingvo.";
    const speech::Pcm whole = spoken(sentence.c_str());

    int pieces = 0;
    std::size_t received = 0;
    const auto all = speech::synthesize(sentence, Pace::Normal, [&](std::span<const std::int16_t> s) {
        ++pieces;
        received += s.size();
        return true;
    });
    EXPECT_EQ(all, speech::Synthesis::Done);
    EXPECT_GT(pieces, 1);
    EXPECT_NEAR(static_cast<double>(received), static_cast<double>(whole.samples.size()),
        0.02 * static_cast<double>(whole.samples.size()));

    received = 0;
    const auto first = speech::synthesize(sentence, Pace::Normal, [&](std::span<const std::int16_t> s) {
        received += s.size();
        return false;
    });
    EXPECT_EQ(first, speech::Synthesis::Stopped);
    EXPECT_GT(received, 0u);
    EXPECT_LT(received, whole.samples.size() / 2);

    // The voice is ready for the next text after a stop.
    expectSameSound(spoken(sentence.c_str()), whole, "after a stop");
}

TEST(Voice, ThreadsTakeTurnsAndEachGetsItsOwnSound)
{
    const char *texts[] = {"Ĉu vi parolas Esperanton?", "saluton", "La hundo manĝas panon.", "aĉ"};
    std::vector<speech::Pcm> alone;
    for (const char *text : texts)
        alone.push_back(spoken(text));

    std::vector<speech::Pcm> together(std::size(texts));
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        threads.emplace_back([&, i] {
            for (int round = 0; round < 5; ++round) {
                const auto pcm = speech::synthesize(
                    speech::speakableText(QString::fromUtf8(texts[i])).toStdString(), Pace::Normal);
                if (pcm && round == 4)
                    together[i] = *pcm;
            }
        });
    }
    for (std::thread &t : threads)
        t.join();
    for (std::size_t i = 0; i < std::size(texts); ++i)
        expectSameSound(together[i], alone[i], texts[i]);
}

TEST(Voice, AReceiverThatFailsStopsTheVoiceAndItsErrorComesThrough)
{
    EXPECT_THROW(speech::synthesize("saluton", Pace::Normal,
                     [](std::span<const std::int16_t>) -> bool { throw std::runtime_error("full"); }),
        std::runtime_error);
    EXPECT_FALSE(spoken("saluton").samples.empty());
}

// A WAV file is its header and the samples, as sound tools read it.
TEST(WavFile, HoldsTheSamplesBehindAStandardHeader)
{
    const speech::Pcm pcm{22050, {0, 1, -1, 32767, -32768}};
    const std::string wav = speech::wavFileBytes(pcm);
    ASSERT_EQ(wav.size(), 44u + 2 * pcm.samples.size());
    const auto u32 = [&](std::size_t at) {
        std::uint32_t v = 0;
        for (int i = 3; i >= 0; --i)
            v = (v << 8) | static_cast<unsigned char>(wav[at + static_cast<std::size_t>(i)]);
        return v;
    };
    const auto u16 = [&](std::size_t at) { return u32(at) & 0xFFFF; };
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    EXPECT_EQ(u32(4), wav.size() - 8);
    EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(u32(16), 16u);
    EXPECT_EQ(u16(20), 1u); // PCM
    EXPECT_EQ(u16(22), 1u); // mono
    EXPECT_EQ(u32(24), 22050u);
    EXPECT_EQ(u32(28), 44100u); // bytes a second
    EXPECT_EQ(u16(32), 2u);
    EXPECT_EQ(u16(34), 16u);
    EXPECT_EQ(wav.substr(36, 4), "data");
    EXPECT_EQ(u32(40), 10u);
    // Little-endian samples.
    EXPECT_EQ(wav.substr(44), std::string("\x00\x00\x01\x00\xFF\xFF\xFF\x7F\x00\x80", 10));
}

// Every field of the header, for the rates and sizes a file may have; a
// stream that cannot go back to put the sizes in says "unknown" in both.
TEST(WavFile, EveryHeaderFieldIsAsTheFormatDefinesIt)
{
    struct Case {
        int rate;
        std::uint32_t dataBytes;
        std::uint32_t riffBytes;
    };
    const Case cases[] = {
        {8000, 0, 36},
        {11025, 1000, 1036},
        {22050, 10, 46},
        {44100, 2, 38},
        {48000, 0xFFFFFFFFu - 36, 0xFFFFFFFFu}, // the largest file
        {22050, speech::kUnknownWavData, 0xFFFFFFFFu},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.rate);
        SCOPED_TRACE(c.dataBytes);
        const std::string header = speech::wavHeader(c.rate, c.dataBytes);
        ASSERT_EQ(header.size(), speech::kWavHeaderBytes);
        const auto number = [&](std::size_t at, int size) {
            std::uint32_t v = 0;
            for (int i = size - 1; i >= 0; --i)
                v = (v << 8) | static_cast<unsigned char>(header[at + static_cast<std::size_t>(i)]);
            return v;
        };
        EXPECT_EQ(header.substr(0, 4), "RIFF"); // chunk id
        EXPECT_EQ(number(4, 4), c.riffBytes); // chunk size: all that follows
        EXPECT_EQ(header.substr(8, 4), "WAVE"); // format
        EXPECT_EQ(header.substr(12, 4), "fmt "); // sub-chunk 1 id
        EXPECT_EQ(number(16, 4), 16u); // its size for PCM
        EXPECT_EQ(number(20, 2), 1u); // audio format: PCM
        EXPECT_EQ(number(22, 2), 1u); // channels
        EXPECT_EQ(number(24, 4), static_cast<std::uint32_t>(c.rate)); // sample rate
        EXPECT_EQ(number(28, 4), static_cast<std::uint32_t>(c.rate) * 1 * 16 / 8); // byte rate
        EXPECT_EQ(number(32, 2), 1u * 16 / 8); // block align
        EXPECT_EQ(number(34, 2), 16u); // bits per sample
        EXPECT_EQ(header.substr(36, 4), "data"); // sub-chunk 2 id
        EXPECT_EQ(number(40, 4), c.dataBytes); // its size
    }
}

} // namespace
