// SPDX-License-Identifier: GPL-3.0-or-later
// One first "Ouvir" in a fresh process, for first_sound_benchmark: Qt Widgets
// is up with a window shown, as in the program after its start, the sound
// is not loaded yet. From the request, it loads
// the sound plugin through the program's own loader, asks the voice for a
// short word of the course and stops at the first piece of sound; it writes
// the microseconds that took and, after them, those the loading alone took,
// or "failed: why".
#include "app/sound_source.h"
#include "speech/speakable_text.h"
#include "toolkit/plugin_library.h"

#include <QApplication>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <span>

int main(int argc, char **argv)
{
    const QApplication application(argc, argv);
    QWidget window;
    window.show();
    QApplication::processEvents();
    toolkit::setPluginFolderForTests(QStringLiteral(TARBO_DELIVERY_DIR));
    const std::string word = speech::speakableText(QStringLiteral("saluton")).toStdString();

    const auto asked = std::chrono::steady_clock::now();
    QString why;
    const speech::Sound *sound = tarbo::loadSound(&why);
    if (!sound) {
        std::printf("failed: %s\n", qPrintable(why));
        return 1;
    }
    const auto loaded = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point firstPiece;
    const speech::Synthesis result
        = sound->synthesize(word, speech::Pace::Normal, [&firstPiece](std::span<const std::int16_t> samples) {
              if (samples.empty())
                  return true;
              firstPiece = std::chrono::steady_clock::now();
              return false;
          });
    if (result != speech::Synthesis::Stopped) {
        std::printf("failed: no sound\n");
        return 1;
    }
    const auto micro = [](auto duration) {
        return static_cast<long long>(
            std::chrono::duration_cast<std::chrono::microseconds>(duration).count());
    };
    std::printf("%lld %lld\n", micro(firstPiece - asked), micro(loaded - asked));
    return 0;
}
