// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/practice/store_helper_client.h"

#include <gtest/gtest.h>

#include <csignal>

namespace {
// Starts a helper process and turns its output into trimmed lines and its ending into an exit
// code, with each wait bounded by this limit in milliseconds.
constexpr int kWaitMs = 60'000;
}

StoreHelper::StoreHelper(const QStringList &arguments)
    : process_(std::make_unique<QProcess>())
{
    process_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_->start(QStringLiteral(PRACTICE_STORE_HELPER), arguments);
    if (!process_->waitForStarted(kWaitMs))
        ADD_FAILURE() << "the store helper did not start";
}

StoreHelper::~StoreHelper()
{
    if (process_->state() != QProcess::NotRunning) {
        process_->kill();
        process_->waitForFinished(kWaitMs);
    }
}

QString StoreHelper::readLine()
{
    while (!process_->canReadLine()) {
        // A last line without a newline never satisfies canReadLine, so whatever is buffered is
        // returned once the helper has ended or the wait fails.
        if (process_->state() == QProcess::NotRunning || !process_->waitForReadyRead(kWaitMs))
            return QString::fromUtf8(process_->readAll()).trimmed();
    }
    return QString::fromUtf8(process_->readLine()).trimmed();
}

int StoreHelper::finish(QStringList *lines)
{
    process_->waitForFinished(kWaitMs);
    const QStringList rest
        = QString::fromUtf8(process_->readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (lines)
        *lines += rest;
    // A helper ended by a signal has no exit code of its own, so it counts as -1, as after kill().
    return process_->exitStatus() == QProcess::NormalExit ? process_->exitCode() : -1;
}

void StoreHelper::kill()
{
    // SIGKILL: no handler, no flush, no clean-up of any kind.
    ::kill(static_cast<pid_t>(process_->processId()), SIGKILL);
    process_->waitForFinished(kWaitMs);
}

void StoreHelper::closeInput()
{
    process_->closeWriteChannel();
}
