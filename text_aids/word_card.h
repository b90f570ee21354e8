// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The card that explains a word beside it: the word, its form, its meaning
// and its parts, and a button to hear it. A pop-up of the main window: Esc
// or a click elsewhere closes it, and no inner window takes the activation.
#include "course/course_text.h"
#include "esperanto/word_analysis.h"
#include "speech/pace.h"

#include <QFrame>

class QLabel;
class QPushButton;

namespace text_aids {

class WordCard : public QFrame {
    Q_OBJECT

public:
    // `owner`: the main window, which the card closes with.
    explicit WordCard(QWidget *owner);

    // Shows the explanations of `words` (course text) next to `near`, the
    // control the learner reads in; `note` (may be empty) opens the card.
    void showFor(const course::CourseText &words, const std::vector<esperanto::Explanation> &explanations,
        const QString &note, QWidget *near);

    // What the card says, line by line (as `tarbo --explain` prints it).
    QString text() const;

signals:
    // The learner asks to hear the word the card explains.
    void hearingAsked(const course::CourseText &text, speech::Pace pace);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QLabel *title_;
    QLabel *body_;
    QPushButton *hear_;
    course::CourseText words_;
};

// Where a card goes beside `control`: under its text cursor in a text area,
// under the control otherwise (global coordinates).
QPoint placeBeside(const QWidget *control);

} // namespace text_aids
