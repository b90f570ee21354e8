// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QTimer>
#include <functional>

class QComboBox;
class QMessageBox;

// Answers the program's real modal boxes as a learner does: it looks for an
// open message box every few milliseconds and hands it to `answer`, which
// reads it and closes it. A test so runs through the real modal loop
// without blocking in it.
class ModalBoxAnswerer {
public:
    enum class Boxes { First, Every };
    explicit ModalBoxAnswerer(std::function<void(QMessageBox *)> answer, Boxes boxes = Boxes::First);

private:
    std::function<void(QMessageBox *)> answer_;
    Boxes boxes_;
    QTimer look_;
};

// Opens the drop-down's list with a click on its arrow and chooses `row`
// with the keys, as a learner does (the list ignores a click right after
// it has opened).
void chooseListRow(QComboBox *box, int row);
