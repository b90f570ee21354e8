// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QCommandLineOption>
#include <QList>
#include <QStringList>
#include <functional>
#include <optional>
#include <ostream>
#include <vector>

class QCommandLineParser;

namespace tarbo {

// Exit statuses of the command line's work.
enum ExitStatus : int { kExitDone = 0, kExitFailed = 1, kExitUsage = 2 };

// Work the command line can ask for instead of the windows: its options, and
// what it does. `run` sees the parsed command line; it returns nothing when
// none of its options was given (the next task, or the windows, take over),
// else the exit status. Tasks run before any application object exists.
struct CommandLineTask {
    QList<QCommandLineOption> options;
    std::function<std::optional<int>(const QCommandLineParser &parsed, std::ostream &out, std::ostream &err)>
        run;
};

// The program's tasks beyond --help and --version, tried in their order.
std::vector<CommandLineTask> programTasks();

// Reads the command line (the program's name first). Returns the exit status
// when the command line did the program's work: --help and --version print
// and give 0, a usage error goes to `err` and gives 2, a task gives its own.
// Returns nothing when the windows are to start as usual. Qt's own options
// (-platform, -style, -session …) are let through for the application
// object, which takes them up afterwards.
std::optional<int> runCommandLine(const QStringList &arguments, const std::vector<CommandLineTask> &tasks,
    std::ostream &out, std::ostream &err);

// Tells `err` what is wrong with the command line and how to get help;
// gives the usage exit status.
int usageError(std::ostream &err, const QString &complaint);

// The program's command line from main()'s arguments.
QStringList commandLineArguments(int argc, char **argv);

} // namespace tarbo
