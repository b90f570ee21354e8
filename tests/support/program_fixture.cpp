// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/program_fixture.h"

#include "app/UKurso.h"
#include "app/program.h"
#include "toolkit/end_request.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

void ProgramTest::SetUp()
{
    folder = std::make_unique<ScratchDir>();
    folder->copyDeliveredCourseFiles();
    recorder = std::make_unique<BoxRecorder>();
    toolkit::EndRequest::reset();
    if (startAutomatically)
        startProgram();
}

void ProgramTest::TearDown()
{
    tarbo::destroyWindows();
    QCoreApplication::processEvents();
    toolkit::EndRequest::reset();
    recorder.reset();
    folder.reset();
}

void ProgramTest::startProgram()
{
    tarbo::createWindows();
    tarbo::showMainWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frmKurso));
}

QObject *findProgramObject(const QString &name)
{
    if (!frmKurso)
        return nullptr;
    if (frmKurso->objectName() == name)
        return frmKurso;
    return frmKurso->findChild<QObject *>(name);
}

bool ProgramTest::endsByItself(const std::function<void()> &run)
{
    bool stopped = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&stopped] {
        stopped = true;
        QCoreApplication::exit(1);
    });
    guard.start(10'000);
    run();
    return !stopped && toolkit::EndRequest::isTaken();
}

void ProgramTest::defaultMainLoop()
{
    toolkit::EndRequest::runMainLoop();
}

void ProgramTest::trigger(const char *actionName)
{
    auto *action = find<QAction>(actionName);
    ASSERT_NE(action, nullptr) << actionName;
    action->trigger();
}
