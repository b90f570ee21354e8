// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/plugin_library.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QMap>
#include <QMutex>

namespace toolkit {

namespace {

QString &folderForTests()
{
    static QString folder;
    return folder;
}

// The program's folder, known before (and without) an application object:
// the command-line tasks load plugins too.
QString programFolder()
{
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absolutePath();
}

} // namespace

QStringList pluginFolders()
{
    if (!folderForTests().isEmpty())
        return {folderForTests()};
    const QString program = programFolder();
    return {
        QDir::cleanPath(program + QLatin1Char('/') + QStringLiteral(TARBO_PLUGINS_FROM_PROGRAM)), program};
}

void *pluginEntry(const QString &name, const char *entryName, QString *why)
{
    // Loaded libraries stay for the run: their code may still be running
    // (a voice on its thread) when the last user lets go.
    static QMutex mutex;
    static QMap<QString, QLibrary *> loaded;
    const QMutexLocker lock(&mutex);

    QLibrary *library = loaded.value(name);
    if (!library) {
        QString failures;
        for (const QString &folder : pluginFolders()) {
            const QString path = folder + QStringLiteral("/lib") + name + QStringLiteral(".so");
            if (!QFileInfo(path).isFile())
                continue;
            auto candidate = new QLibrary(path);
            if (candidate->load()) {
                library = candidate;
                break;
            }
            failures += candidate->errorString() + QLatin1Char('\n');
            delete candidate;
        }
        if (!library) {
            if (why)
                *why = failures.isEmpty() ? QStringLiteral("lib%1.so não foi encontrada").arg(name)
                                          : failures.trimmed();
            return nullptr;
        }
        loaded.insert(name, library);
    }
    void *entry = reinterpret_cast<void *>(library->resolve(entryName));
    if (!entry && why)
        *why = library->errorString();
    return entry;
}

void setPluginFolderForTests(const QString &folder)
{
    folderForTests() = folder;
}

} // namespace toolkit
