// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/guard.h"

#include "toolkit/message_box.h"

#include <QString>
#include <exception>

namespace toolkit {

void runGuarded(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const std::exception &error) {
        showErrorReport(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        showErrorReport(QStringLiteral("Unknown error"));
    }
}

} // namespace toolkit
