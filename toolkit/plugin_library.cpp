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

QMutex &pluginsMutex()
{
    static QMutex mutex;
    return mutex;
}

// Plugins whose code the program has linked in, by name.
QMap<QString, void *> &linkedIn()
{
    static QMap<QString, void *> entries;
    return entries;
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
    // (a voice on its thread) when the last user lets go. They are known by
    // their path, so a test that names another folder finds what lies there.
    static QMap<QString, QLibrary *> loaded;
    const QMutexLocker lock(&pluginsMutex());
    if (void *entry = linkedIn().value(name))
        return entry;

    QLibrary *library = nullptr;
    QString failures;
    for (const QString &folder : pluginFolders()) {
        const QString path = folder + QStringLiteral("/lib") + name + QStringLiteral(".so");
        library = loaded.value(path);
        if (library)
            break;
        if (!QFileInfo(path).isFile())
            continue;
        auto candidate = new QLibrary(path);
        if (candidate->load()) {
            library = candidate;
            loaded.insert(path, library);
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
    void *entry = reinterpret_cast<void *>(library->resolve(entryName));
    if (!entry && why)
        *why = library->errorString();
    return entry;
}

void linkPluginIn(const QString &name, void *entry)
{
    const QMutexLocker lock(&pluginsMutex());
    if (entry)
        linkedIn().insert(name, entry);
    else
        linkedIn().remove(name);
}

void setPluginFolderForTests(const QString &folder)
{
    folderForTests() = folder;
}

} // namespace toolkit
