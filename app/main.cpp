// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"
#include "app/course_folder.h"
#include "app/display_check.h"
#include "app/practice_command.h"
#include "app/practice_wiring.h"
#include "app/program.h"

#include <QApplication>
#include <iostream>

int main(int argc, char **argv)
{
    // Read before the application object exists: --help and --version need
    // no display.
    const QStringList arguments = tarbo::commandLineArguments(argc, argv);
    if (const std::optional<int> status
        = tarbo::runCommandLine(arguments, tarbo::programTasks(), std::cout, std::cerr))
        return *status;
    if (!tarbo::graphicalDisplayNamed(arguments))
        return tarbo::noDisplay(std::cerr);

    QApplication application(argc, argv);
    // Ties the windows to the desktop entry (its name and icon).
    QGuiApplication::setDesktopFileName(QStringLiteral(TARBO_APP_ID));
    tarbo::enterCourseFolder();
    tarbo::createWindows();
    if (tarbo::practiceAskedAtStart())
        tarbo::openPracticeWhenStarted();
    tarbo::showAndRun();
    tarbo::destroyWindows();
    return 0;
}
