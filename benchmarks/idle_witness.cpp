// SPDX-License-Identifier: GPL-3.0-or-later
// A Qt generic plugin that the start-up benchmark loads into every program
// it starts (through Qt's own QT_QPA_GENERIC_PLUGINS and QT_PLUGIN_PATH), so
// that neither the program nor the bare window is changed for it: when the
// first main window is shown, the next turn of the event loop writes "idle"
// and ends the process on the spot, tearing nothing down, so that the
// processor time the benchmark reads of the ended process is the start's.
#include <QCoreApplication>
#include <QEvent>
#include <QGenericPlugin>
#include <QMainWindow>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

class IdleWitness : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && !shown_ && qobject_cast<QMainWindow *>(watched)) {
            shown_ = true;
            QTimer::singleShot(0, this, [] {
                std::fputs("idle\n", stdout);
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    bool shown_ = false;
};

} // namespace

class IdleWitnessPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "idle_witness.json")

public:
    QObject *create(const QString &, const QString &) override
    {
        auto *witness = new IdleWitness;
        QCoreApplication::instance()->installEventFilter(witness);
        return witness;
    }
};

#include "idle_witness.moc"
