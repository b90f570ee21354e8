// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/course_folder.h"

#include "course/exercise_file.h"
#include "course/lesson_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace tarbo {

QStringList courseFolderCandidates(const QString &currentFolder, const QString &programFolder,
    const QString &dataFromProgram, const QStringList &dataFolders)
{
    QStringList candidates{
        currentFolder, programFolder, QDir::cleanPath(programFolder + QLatin1Char('/') + dataFromProgram)};
    for (const QString &dataFolder : dataFolders)
        candidates.append(dataFolder + QStringLiteral("/tarbo"));
    return candidates;
}

QString chooseCourseFolder(
    const QStringList &candidates, const std::function<bool(const QString &)> &holdsCourseFiles)
{
    for (const QString &candidate : candidates) {
        if (holdsCourseFiles(candidate))
            return candidate;
    }
    return {};
}

bool holdsCourseFiles(const QString &folder)
{
    const QDir dir(folder);
    for (const std::string &name : {course::LessonFileName(), course::ExerciseFileName()}) {
        if (!QFileInfo(dir.filePath(QString::fromStdString(name))).isFile())
            return false;
    }
    return true;
}

void enterCourseFolder()
{
    const QString chosen = chooseCourseFolder(
        courseFolderCandidates(QDir::currentPath(), QCoreApplication::applicationDirPath(),
            QStringLiteral(TARBO_DATA_FROM_PROGRAM),
            QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)),
        holdsCourseFiles);
    if (!chosen.isEmpty())
        QDir::setCurrent(chosen);
}

} // namespace tarbo
