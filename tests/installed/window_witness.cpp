// SPDX-License-Identifier: GPL-3.0-or-later
// A Qt generic plugin that a test loads into the program it starts (through
// Qt's own QT_QPA_GENERIC_PLUGINS and QT_PLUGIN_PATH): it writes to standard
// output, one line each, every window the program shows and every message
// box with its text, and "running" once the event loop after the main
// window's showing has turned. The program itself is not changed.
#include <QApplication>
#include <QEvent>
#include <QGenericPlugin>
#include <QMainWindow>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>

namespace {

void report(const QString &line)
{
    QString flat = line;
    flat.replace(u'\n', u' ');
    std::fputs(qPrintable(flat + u'\n'), stdout);
    std::fflush(stdout);
}

class WindowWitness : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        if (!widget->isWindow())
            return false;
        if (auto *box = qobject_cast<QMessageBox *>(widget)) {
            const char *kind = box->icon() == QMessageBox::Critical ? "error" : "message";
            report(QStringLiteral("box %1 %2").arg(QLatin1String(kind), box->text()));
        } else {
            report(QStringLiteral("window %1 %2")
                       .arg(QLatin1String(widget->metaObject()->className()), widget->objectName()));
        }
        if (qobject_cast<QMainWindow *>(widget) && !running_) {
            running_ = true;
            QTimer::singleShot(0, this, [] { report(QStringLiteral("running")); });
        }
        return false;
    }

private:
    bool running_ = false;
};

} // namespace

class WindowWitnessPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "window_witness.json")

public:
    QObject *create(const QString &, const QString &) override
    {
        auto *witness = new WindowWitness;
        QCoreApplication::instance()->installEventFilter(witness);
        return witness;
    }
};

#include "window_witness.moc"
