// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "course/course_text.h"
#include "text_aids/hearing.h"
#include "toolkit/inner_window.h"

namespace Ui {
class frmLeciono;
}

// The lessons window: the information item, a lesson and a page choose the
// record of the lesson file that it shows. Whenever it becomes active it
// goes back to the information start page.
class TfrmLeciono : public toolkit::InnerWindow {
    Q_OBJECT

public:
    explicit TfrmLeciono(QWidget *parent = nullptr);
    ~TfrmLeciono() override;

    void RadioGroup2Click();
    void RadioGroup1Click();
    void RadioGroup3Click();

signals:
    // The learner asks for the meaning of a word of the page.
    void wordLookedUp(const course::CourseText &word);

    // The learner asks to hear a word or a passage of the page.
    void hearingAsked(const course::CourseText &text, speech::Pace pace);

    // The learner asks to practise the lesson shown (1..12), or 0 on an
    // information page: today's reviews.
    void lessonPracticeAsked(int lesson);

private:
    void lookUp(const std::string &key);

    Ui::frmLeciono *ui;
    bool activatedBefore_ = false;
};

extern TfrmLeciono *frmLeciono;
