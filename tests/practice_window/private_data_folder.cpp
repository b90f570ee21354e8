// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/practice_window/private_data_folder.h"

#include "practice/window/practice_store_path.h"

// Saves XDG_DATA_HOME, points it at a temporary folder and restores it on destruction; storePath
// asks the program itself, so its answer follows the variable.
PrivateDataFolder::PrivateDataFolder()
    : previous_(qgetenv("XDG_DATA_HOME"))
    , hadPrevious_(qEnvironmentVariableIsSet("XDG_DATA_HOME"))
{
    qputenv("XDG_DATA_HOME", folder_.path().toLocal8Bit());
}

PrivateDataFolder::~PrivateDataFolder()
{
    // An unset variable and an empty one both read back as an empty array; the flag tells them
    // apart.
    if (hadPrevious_)
        qputenv("XDG_DATA_HOME", previous_);
    else
        qunsetenv("XDG_DATA_HOME");
}

QString PrivateDataFolder::storePath() const
{
    return practice::progressStorePath();
}
