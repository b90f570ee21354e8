// SPDX-License-Identifier: GPL-3.0-or-later
// A Qt generic plugin that the sound-loading test has Qt load into the real
// program (through QT_QPA_GENERIC_PLUGINS and QT_PLUGIN_PATH), so that the
// program is not changed for it. Once the main window is shown and the
// start is over, it writes which sound libraries the process holds; then it
// asks to hear the lessons text as a learner does (the lessons menu item,
// the text selected, its "Ouvir"), writes them again, and ends the process
// at the first message the program shows, writing its text.
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QGenericPlugin>
#include <QMainWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

void say(const QString &line)
{
    std::fputs(qPrintable(line + u'\n'), stdout);
    std::fflush(stdout);
}

// "espeak=0 multimedia=0 sound=0": whether each library is mapped now.
QString libraries()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return QStringLiteral("maps unreadable");
    const QByteArray text = maps.readAll();
    const auto has = [&text](const char *name) { return QString::number(text.contains(name) ? 1 : 0); };
    return QStringLiteral("espeak=%1 multimedia=%2 sound=%3")
        .arg(has("/libespeak-ng.so"), has("/libQt6Multimedia.so"), has("/libtarbo_sound.so"));
}

template <typename T> T *findNamed(const char *name)
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QLatin1String(name))
            if (auto *found = qobject_cast<T *>(top))
                return found;
        if (auto *found = top->findChild<T *>(QLatin1String(name)))
            return found;
    }
    return nullptr;
}

class SoundWitness : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && !shown_ && qobject_cast<QMainWindow *>(watched)) {
            shown_ = true;
            QTimer::singleShot(0, this, &SoundWitness::started);
        }
        return false;
    }

private:
    void started()
    {
        say(QStringLiteral("start: ") + libraries());
        auto *lessons = findNamed<QAction>("licoes");
        if (!lessons)
            return end(QStringLiteral("no lessons menu item"));
        lessons->trigger();
        poll([] {
            auto *lessonsWindow = findNamed<QWidget>("frmLeciono");
            auto *text = lessonsWindow ? lessonsWindow->findChild<QPlainTextEdit *>(QStringLiteral("Memo1"))
                                       : nullptr;
            if (!text || text->toPlainText().isEmpty())
                return false;
            text->selectAll();
            auto *hear = text->findChild<QAction *>(QStringLiteral("Ouvir"));
            if (!hear)
                return end(QStringLiteral("no Ouvir")), true;
            hear->trigger();
            say(QStringLiteral("heard: ") + libraries());
            return true;
        });
    }

    // Runs `done` every few milliseconds until it is true, and ends the
    // process at the first message box, where the program tells what it
    // could not do (here: no sound device).
    void poll(const std::function<bool()> &done)
    {
        auto *timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [timer, done, finished = false]() mutable {
            if (!finished)
                finished = done();
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                timer->stop();
                end(QStringLiteral("message: ") + box->text());
            }
        });
        timer->start(20);
    }

    static void end(const QString &line)
    {
        say(line);
        std::_Exit(0);
    }

    bool shown_ = false;
};

} // namespace

class SoundWitnessPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "sound_witness.json")

public:
    QObject *create(const QString &, const QString &) override
    {
        auto *witness = new SoundWitness;
        QCoreApplication::instance()->installEventFilter(witness);
        return witness;
    }
};

#include "sound_witness.moc"
