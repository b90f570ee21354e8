// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Practice's window and store come from the plugin libtarbo_practice.so,
// loaded the first time practice is asked for: a start without practice
// does not pay for Qt SQL and Qt Charts.
#include <QString>

namespace practice {
class PracticePlugin;
}

namespace tarbo {

// Practice, loaded on the first call; null when it cannot be, `why` then
// saying why (for the learner).
const practice::PracticePlugin *loadPractice(QString *why);

} // namespace tarbo
