// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A data folder of the test's own ($XDG_DATA_HOME) while the object lives:
// the learner's progress file lies there, never in the real one.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

class PrivateDataFolder {
public:
    PrivateDataFolder();
    ~PrivateDataFolder();
    PrivateDataFolder(const PrivateDataFolder &) = delete;
    PrivateDataFolder &operator=(const PrivateDataFolder &) = delete;

    QString path() const { return folder_.path(); }
    // Where the program keeps the progress, inside this folder.
    QString storePath() const;

private:
    QTemporaryDir folder_;
    QByteArray previous_;
    bool hadPrevious_;
};
