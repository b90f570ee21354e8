// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Practice in the program: the windows' requests to practise reach the
// practice window, which is made when first asked for and closes with the
// main window; what it asks to hear goes to the program's voice. Where
// practice cannot be loaded, each request tells the learner so in one
// message, and the program goes on.
#include <QString>

namespace practice {
class PracticeWindowInterface;
}

namespace tarbo {

class Pronunciation;

// Connects the lessons and exercises windows' practice requests; `voice`
// says what the practice window asks to hear.
void wirePractice(Pronunciation *voice);

// The practice window, made on first use; null while there is no main
// window, or when practice cannot be loaded (the learner has been told).
practice::PracticeWindowInterface *practiceWindow();

// What the learner is told when practice cannot be loaded.
QString practiceUnavailable(const QString &why);

// Opens the practice window with today's reviews once the start-up is over
// (the start-up check may have asked the program to end: then nothing opens).
void openPracticeWhenStarted();

} // namespace tarbo
