// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "course/exercise_file.h"
#include "text_aids/hearing.h"
#include "toolkit/eo_display.h"
#include "toolkit/inner_window.h"

#include <QKeySequence>
#include <QList>
#include <QPalette>
#include <optional>

class QAction;
class QPushButton;

namespace Ui {
class frmEkzerco;
}

// The exercises window: a lesson from the drop-down and a sequence from the
// option group choose the record of the exercise file that it shows, either
// a drill, one question at a time with its answer hidden until asked for,
// or a reading text. The drill lives in variables of this unit, shared by
// the handlers, from the window's creation to the end of the program.
class TfrmEkzerco : public toolkit::InnerWindow, private course::ExerciseReceiver {
    Q_OBJECT

public:
    explicit TfrmEkzerco(QWidget *parent = nullptr);
    ~TfrmEkzerco() override;

    void ComboBox1Change();
    void btOutraClick();
    void btRespClick();
    void RadioGroup1Click();
    void FormCreate();

    // True once the learner has asked for the answer of the question shown
    // ("Resp"); false while it is hidden. Whatever reads the answer field
    // (speech, look-up) leaves a hidden answer alone.
    bool answerShown() const;

signals:
    // The learner asks for the meaning of a word of a question, a shown
    // answer or a reading text.
    void wordLookedUp(const course::CourseText &word);

    // The learner asks to hear a question, a shown answer or a passage of a
    // reading text.
    void hearingAsked(const course::CourseText &text, speech::Pace pace);

    // The learner asks to practise the drill shown: sequence 1..10 of
    // lesson 1..12.
    void sequencePracticeAsked(int lesson, int sequence);

private:
    // What the exercise reader reports while a sequence is read.
    void readingBegins() override;
    void blockRead(const course::ExerciseBlock &block) override;

    void showDrill(const course::ExerciseBlock &block);
    void showReadingText(const course::ExerciseBlock &block);
    void showQuestion();
    void showHeading(const course::CourseText &heading);
    void showDrillView(bool drill);
    void hideAnswer();
    void offerWordLookUps();
    void offerHearing();
    void offerDrillKeys();
    QAction *pressByKey(QPushButton *button, const QString &objectName, const QString &caption,
        const QList<QKeySequence> &keys);
    void offerPractice();
    void showPracticeOffer(bool drillLoaded);
    int chosenLesson() const;
    void dropListChoiceWhenTyped();

    Ui::frmEkzerco *ui;
    std::optional<toolkit::PlainTextLines> readingText_;
    QPalette standardSelection_; // the answer field's selection colours when shown
    // The drill that practice takes: the lesson and sequence it was read for.
    int drillLesson_ = 0;
    int drillSequence_ = 0;
    int requestedLesson_ = 0;
    int requestedSequence_ = 0;
};

extern TfrmEkzerco *frmEkzerco;
