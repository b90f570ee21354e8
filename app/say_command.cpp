// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/say_command.h"

#include "speech/speakable_text.h"
#include "speech/voice.h"
#include "speech/wav_file.h"

#include <QCommandLineParser>
#include <QSaveFile>

namespace tarbo {

namespace {

const QCommandLineOption kSay(QStringLiteral("say"),
    QStringLiteral("Grava em --wav a pronúncia do texto (letras ou sistema x)."), QStringLiteral("texto"));
const QCommandLineOption kWav(
    QStringLiteral("wav"), QStringLiteral("O arquivo WAV que --say grava."), QStringLiteral("arquivo"));
const QCommandLineOption kSlow(
    QStringLiteral("slow"), QStringLiteral("Com --say: mais devagar (cerca de 70 %)."));

const QString kNoVoice = QStringLiteral(
    "tarbo: a voz de Esperanto do eSpeak NG não foi encontrada (pacote espeak-ng-data); nada foi gravado.\n");

// The sound goes to a temporary file beside `path` that takes its name only
// when all of it is written: a failure leaves nothing half-written behind.
bool writeWholly(const QString &path, const std::string &bytes, std::ostream &err)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)
        && file.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size())
        && file.commit())
        return true;
    file.cancelWriting();
    err << (QStringLiteral("tarbo: não foi possível gravar \"") + path + QStringLiteral("\": ")
        + file.errorString() + u'\n')
               .toStdString();
    return false;
}

std::optional<int> say(const QCommandLineParser &parsed, std::ostream &, std::ostream &err)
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

    const QString text = speech::speakableText(parsed.value(kSay));
    const auto pcm = speech::synthesize(
        text.toStdString(), parsed.isSet(kSlow) ? speech::Pace::Slow : speech::Pace::Normal);
    if (!pcm) {
        err << kNoVoice.toStdString();
        return kExitFailed;
    }
    return writeWholly(parsed.value(kWav), speech::wavFileBytes(*pcm), err) ? kExitDone : kExitFailed;
}

} // namespace

CommandLineTask sayCommand()
{
    return {{kSay, kWav, kSlow}, say};
}

} // namespace tarbo
