// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/pronunciation.h"

#include "app/sound_source.h"
#include "speech/speakable_text.h"
#include "toolkit/guard.h"
#include "toolkit/message_box.h"

namespace tarbo {

namespace {

// Holds the one maker that setSoundOutputMaker() fills and makeSoundOutput() reads. It starts
// empty, and the reference lets an assignment replace it.
std::function<std::unique_ptr<speech::SoundOutput>()> &soundOutputMaker()
{
    static std::function<std::unique_ptr<speech::SoundOutput>()> make;
    return make;
}

void tell(const QString &message)
{
    toolkit::runGuarded([message] { toolkit::showMessage(message); });
}

} // namespace

Pronunciation::Pronunciation(QObject *parent)
    : QObject(parent)
{
}

Pronunciation::~Pronunciation() = default;

// The speaker is made by the first request that succeeds and kept for later ones. When
// makeSpeaker() fails, the request is dropped and the next one tries again.
void Pronunciation::hear(const course::CourseText &text, speech::Pace pace)
{
    if (speaker_ || makeSpeaker())
        speaker_->say(speech::speakableCourseText(text), pace);
}

// Call only after a hear() has made the speaker: Q_ASSERT checks nothing in a release build, and
// the cast is unchecked.
const speech::Speaker &Pronunciation::speaker() const
{
    Q_ASSERT(speaker_);
    // The sound's speakers are all Speakers; the program knows them only by
    // their face, which needs no sound library.
    return static_cast<const speech::Speaker &>(*speaker_);
}

bool Pronunciation::makeSpeaker()
{
    // Tried again at each request, told once: a sound that could not be
    // loaded says so the first time only.
    QString why;
    const speech::Sound *sound = loadSound(&why);
    if (!sound) {
        // exchange() returns the old flag and sets it: the first failure gets false and tells,
        // later ones get true and stay silent.
        if (!std::exchange(toldMissingSound_, true))
            tell(missingSound(why));
        return false;
    }
    speaker_ = sound->makeSpeaker(makeSoundOutput());
    // Connected before hear() calls say(), so a problem with the very first text is told too. With
    // `this` as context, the connection ends with this object.
    connect(speaker_.get(), &speech::Speaking::problem, this,
        [](speech::Speaking::Problem problem) { tell(missingForSpeech(problem)); });
    return true;
}

QString missingForSpeech(speech::Speaking::Problem problem)
{
    // NoSoundDevice leaves the switch for the last return, which gives a message for any other
    // value too.
    switch (problem) {
    case speech::Speaking::Problem::NoVoice:
        return QStringLiteral("Não é possível ouvir a pronúncia: a voz de Esperanto do eSpeak NG não foi "
                              "encontrada (pacote espeak-ng-data). O curso continua sem som.");
    case speech::Speaking::Problem::NoSoundDevice:
        break;
    }
    return QStringLiteral("Não é possível ouvir a pronúncia: nenhum dispositivo de som está disponível. "
                          "O curso continua sem som.");
}

QString missingSound(const QString &why)
{
    return QStringLiteral("Não é possível ouvir a pronúncia: o som do Tarbo não pôde ser carregado (%1). "
                          "O curso continua sem som.")
        .arg(why);
}

std::unique_ptr<speech::SoundOutput> makeSoundOutput()
{
    if (soundOutputMaker())
        return soundOutputMaker()();
    return nullptr;
}

// Only speakers made afterwards use the new maker; one already made keeps its output.
void setSoundOutputMaker(std::function<std::unique_ptr<speech::SoundOutput>()> make)
{
    soundOutputMaker() = std::move(make);
}

} // namespace tarbo
