// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "tests/support/box_recorder.h"
#include "tests/support/scratch_dir.h"

#include <QAction>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// The whole program started as at a real start (all five windows, moved and
// minimised, the main window shown) in a scratch folder that holds the
// delivered course files, with its boxes recorded. The main loop is not run:
// tests drive the windows and let events pass themselves.
class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the program; tests that change the course files first call it
    // later themselves (set startAutomatically to false in their constructor).
    void startProgram();

    // A window, control or menu item by its object name.
    template <typename T> static T *find(const char *name)
    {
        return findObject<T>(QString::fromLatin1(name));
    }
    template <typename T> static T *findObject(const QString &name);

    // Triggers a menu item as a learner's click on it does.
    static void trigger(const char *actionName);

    // Runs `run` (by default the main loop, as the program does); true when
    // it returned by itself because the end was taken up. A timer stops a
    // loop that would run on, so the test fails instead of hanging (with
    // exit(): quit() asks the windows to close, and the main window refuses).
    static bool endsByItself(const std::function<void()> &run = defaultMainLoop);
    static void defaultMainLoop();

    bool startAutomatically = true;
    std::unique_ptr<ScratchDir> folder;
    std::unique_ptr<BoxRecorder> recorder;
};

QObject *findProgramObject(const QString &name);

template <typename T> T *ProgramTest::findObject(const QString &name)
{
    return qobject_cast<T *>(findProgramObject(name));
}
