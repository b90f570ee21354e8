// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs the store's helper program as another process and reads its lines.
#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>

class StoreHelper {
public:
    explicit StoreHelper(const QStringList &arguments);
    ~StoreHelper();

    // The next line the helper printed; empty once it has ended.
    QString readLine();
    // Every line until the helper ends; its exit code.
    int finish(QStringList *lines = nullptr);
    // Ends the helper at once, as a crash or power cut would.
    void kill();
    // Closes the helper's input (the lock holder lets go then).
    void closeInput();

private:
    std::unique_ptr<QProcess> process_;
};
