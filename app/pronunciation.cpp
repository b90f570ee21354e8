// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/pronunciation.h"

#include "speech/sound_output.h"
#include "speech/speakable_text.h"
#include "toolkit/guard.h"
#include "toolkit/message_box.h"

namespace tarbo {

namespace {

std::function<std::unique_ptr<speech::SoundOutput>()> &soundOutputMaker()
{
    static std::function<std::unique_ptr<speech::SoundOutput>()> make;
    return make;
}

} // namespace

Pronunciation::Pronunciation(std::unique_ptr<speech::SoundOutput> output, QObject *parent)
    : QObject(parent)
    , speaker_(std::move(output))
{
    connect(&speaker_, &speech::Speaker::problem, this, [](speech::Speaker::Problem problem) {
        toolkit::runGuarded([problem] { toolkit::showMessage(missingForSpeech(problem)); });
    });
}

void Pronunciation::hear(const course::CourseText &text, speech::Pace pace)
{
    speaker_.say(speech::speakableCourseText(text), pace);
}

QString missingForSpeech(speech::Speaker::Problem problem)
{
    switch (problem) {
    case speech::Speaker::Problem::NoVoice:
        return QStringLiteral("Não é possível ouvir a pronúncia: a voz de Esperanto do eSpeak NG não foi "
                              "encontrada (pacote espeak-ng-data). O curso continua sem som.");
    case speech::Speaker::Problem::NoSoundDevice:
        break;
    }
    return QStringLiteral("Não é possível ouvir a pronúncia: nenhum dispositivo de som está disponível. "
                          "O curso continua sem som.");
}

std::unique_ptr<speech::SoundOutput> makeSoundOutput()
{
    if (soundOutputMaker())
        return soundOutputMaker()();
    return std::make_unique<speech::DeviceSoundOutput>();
}

void setSoundOutputMaker(std::function<std::unique_ptr<speech::SoundOutput>()> make)
{
    soundOutputMaker() = std::move(make);
}

} // namespace tarbo
