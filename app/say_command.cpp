// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/say_command.h"

#include "app/sound_source.h"
#include "course/output_file.h"
#include "speech/speakable_text.h"
#include "speech/wav_file.h"

#include <QCommandLineParser>

#include <algorithm>
#include <csignal>
#include <span>

namespace tarbo {

namespace {

const QCommandLineOption kSay(QStringLiteral("say"),
    QStringLiteral("Grava em --wav a pronúncia do texto (letras ou sistema x)."), QStringLiteral("texto"));
const QCommandLineOption kWav(
    QStringLiteral("wav"), QStringLiteral("O arquivo WAV que --say grava."), QStringLiteral("arquivo"));
const QCommandLineOption kSlow(
    QStringLiteral("slow"), QStringLiteral("Com --say: mais devagar (cerca de 70 %)."));

const std::string kNoVoice = "tarbo: a voz de Esperanto do eSpeak NG não foi encontrada (pacote "
                             "espeak-ng-data); nada foi gravado.\n";
const std::string kTooLong = "o som passaria de 4 GiB, o limite do formato WAV; diga um texto mais curto";

// Sound bytes are written in pieces of about this size.
constexpr std::size_t kWriteBytes = 64 * 1024;
// Far more sound than the voice makes for any one character, slowly: a
// text this short cannot reach the WAV limit and needs no counting first.
// (The longest seen are signs the voice reads as words, about 60 kB each.)
constexpr std::uint64_t kMostBytesPerCharacter = 1024 * 1024;

// Ends the voice when the sound would pass the WAV limit.
class TooLong { };
// Ends the command when the voice is not there after all.
class VoiceMissing { };

bool mayPassTheLimit(const QString &text, std::uint64_t largestSound)
{
    return static_cast<std::uint64_t>(text.size()) * kMostBytesPerCharacter > largestSound;
}

// Says `utf8` without keeping the sound: true when it stays within
// `largestSound` bytes. Stops as soon as it would not.
bool fits(const speech::Sound &sound, const std::string &utf8, speech::Pace pace, std::uint64_t largestSound)
{
    std::uint64_t bytes = 0;
    const speech::Synthesis result
        = sound.synthesize(utf8, pace, [&bytes, largestSound](std::span<const std::int16_t> samples) {
              bytes += samples.size_bytes();
              return bytes <= largestSound;
          });
    if (result == speech::Synthesis::NoVoice)
        throw VoiceMissing();
    return result == speech::Synthesis::Done;
}

// Writes the WAV of `utf8` as the voice makes it, a piece at a time; the
// header's sizes are put in at the end where the output can be written
// over, else they say "as long as the stream".
void writeSound(const speech::Sound &sound, course::OutputFile &output, const std::string &utf8,
    speech::Pace pace, std::uint64_t largestSound)
{
    const int rate = sound.voiceSampleRate();
    output.write(speech::wavHeader(rate, output.canRewrite() ? 0 : speech::kUnknownWavData));
    std::uint64_t dataBytes = 0;
    std::string pending;
    pending.reserve(kWriteBytes + 4096);
    const speech::Synthesis result = sound.synthesize(utf8, pace, [&](std::span<const std::int16_t> samples) {
        dataBytes += samples.size_bytes();
        if (dataBytes > largestSound)
            throw TooLong();
        speech::appendWavSamples(pending, samples);
        if (pending.size() >= kWriteBytes) {
            output.write(pending);
            pending.clear();
        }
        return true;
    });
    if (result == speech::Synthesis::NoVoice)
        throw VoiceMissing();
    output.write(pending);
    if (output.canRewrite())
        output.rewrite(0, speech::wavHeader(rate, static_cast<std::uint32_t>(dataBytes)));
}

std::optional<int> say(
    const QCommandLineParser &parsed, int standardOutput, std::uint64_t largestSound, std::ostream &err)
{
    const bool saying = parsed.isSet(kSay);
    const bool writing = parsed.isSet(kWav);
    if (!saying && !writing && !parsed.isSet(kSlow))
        return std::nullopt;
    if (!saying)
        return usageError(err, QStringLiteral("falta a opção --say com o texto a pronunciar"));
    if (!writing)
        return usageError(err, QStringLiteral("falta a opção --wav com o arquivo a gravar"));
    if (parsed.value(kWav).isEmpty())
        return usageError(err, QStringLiteral("falta o nome do arquivo de --wav"));

    // A file that would pass the size the system allows fails its write
    // with a cause to tell, instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    const QString text = speech::speakableText(parsed.value(kSay));
    const std::string utf8 = text.toStdString();
    const speech::Pace pace = parsed.isSet(kSlow) ? speech::Pace::Slow : speech::Pace::Normal;
    const std::string path = parsed.value(kWav).toStdString();
    QString why;
    const speech::Sound *sound = loadSound(&why);
    if (!sound) {
        err << "tarbo: o som do Tarbo não pôde ser carregado (" << why.toStdString()
            << "); nada foi gravado.\n";
        return kExitFailed;
    }
    try {
        if (!sound->voiceAvailable())
            throw VoiceMissing();
        course::OutputFile output(path, standardOutput);
        // Known before anything is written: standard output cannot take
        // back what it was given.
        if (mayPassTheLimit(text, largestSound) && !fits(*sound, utf8, pace, largestSound))
            output.fail(kTooLong);
        try {
            writeSound(*sound, output, utf8, pace, largestSound);
        } catch (const TooLong &) {
            // The voice varies by a few samples from one saying to the next.
            output.fail(kTooLong);
        }
        output.commit();
    } catch (const course::OutputError &error) {
        err << "tarbo: " << error.what() << ".\n";
        return kExitFailed;
    } catch (const VoiceMissing &) {
        err << kNoVoice;
        return kExitFailed;
    }
    return kExitDone;
}

} // namespace

CommandLineTask sayCommand(int standardOutput, std::uint64_t largestSound)
{
    largestSound = std::min(largestSound, speech::kLargestWavData);
    return {{kSay, kWav, kSlow},
        [standardOutput, largestSound](const QCommandLineParser &parsed, std::ostream &, std::ostream &err) {
            return say(parsed, standardOutput, largestSound, err);
        }};
}

} // namespace tarbo
