// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QStringList>
#include <functional>

namespace tarbo {

// The folders that may hold the course files, in the order they are tried:
// the current folder, the program's own folder, the data folder beside the
// program (`dataFromProgram`, "../share/tarbo" in the installed layout) and
// "tarbo" in each of the XDG data folders.
QStringList courseFolderCandidates(const QString &currentFolder, const QString &programFolder,
    const QString &dataFromProgram, const QStringList &dataFolders);

// The first candidate for which `holdsCourseFiles` is true; empty when none.
QString chooseCourseFolder(
    const QStringList &candidates, const std::function<bool(const QString &)> &holdsCourseFiles);

// True when `folder` holds both course files, each a file.
bool holdsCourseFiles(const QString &folder);

// Makes the first folder that holds both course files the working folder,
// where the start-up check and the readers open them by bare name. When no
// folder holds them the program stays where it was started, and the check
// reports the missing file. Needs the application object (for the
// program's folder); runs before any window exists.
void enterCourseFolder();

} // namespace tarbo
