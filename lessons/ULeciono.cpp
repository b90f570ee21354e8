// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/ULeciono.h"

#include "ui_leciono.h"

#include <QRadioButton>

#include "course/lesson_file.h"
#include "lessons/lesson_key.h"
#include "text_aids/hearing.h"
#include "text_aids/practice_actions.h"
#include "text_aids/word_look_up.h"
#include "toolkit/eo_display.h"
#include "toolkit/guard.h"
#include "toolkit/tab_keeper.h"

TfrmLeciono *frmLeciono = nullptr;

namespace {
const course::CourseText kInformationStartPage = "*I000";
}

TfrmLeciono::TfrmLeciono(QWidget *parent)
    : toolkit::InnerWindow(parent)
    , ui(new Ui::frmLeciono)
{
    auto *content = new QWidget;
    ui->setupUi(content);
    adoptLayout(content);
    toolkit::keepTabKey(ui->Memo1);
    // The layout gives the focus to the information item, not to the text.
    setFirstControl(ui->RadioGroup3->button(0));
    text_aids::offerWordLookUp(
        ui->Memo1, [this](const course::CourseText &word) { emit wordLookedUp(word); });
    text_aids::offerHearing(ui->Memo1,
        [this](const course::CourseText &text, speech::Pace pace) { emit hearingAsked(text, pace); });
    text_aids::offerLessonPractice(
        ui->Memo1, [this] { emit lessonPracticeAsked(ui->RadioGroup2->itemIndex() + 1); });

    ui->RadioGroup2->setClickHandler([this] { RadioGroup2Click(); });
    ui->RadioGroup1->setClickHandler([this] { RadioGroup1Click(); });
    ui->RadioGroup3->setClickHandler([this] { RadioGroup3Click(); });
    connect(this, &InnerWindow::activated, this, toolkit::guarded([this] {
        // The learner meets the information item first.
        if (!activatedBefore_) {
            activatedBefore_ = true;
            if (QWidget *first = ui->RadioGroup3->button(0))
                first->setFocus(Qt::OtherFocusReason);
        }
        RadioGroup3Click();
    }));
}

TfrmLeciono::~TfrmLeciono()
{
    delete ui;
}

void TfrmLeciono::lookUp(const std::string &key)
{
    toolkit::PlainTextLines text(ui->Memo1);
    toolkit::LineEditField title(ui->Titulo, toolkit::LineEditField::Case::Upper);
    course::LoadLessonRecord(text, title, key);
}

void TfrmLeciono::RadioGroup2Click()
{
    ui->RadioGroup3->setItemIndex(-1);
    lookUp(lessons::MakeLessonKey(-1, ui->RadioGroup2->itemIndex(), lessons::kMenuPageIndex));
    ui->RadioGroup1->setItemIndex(-1);
}

void TfrmLeciono::RadioGroup1Click()
{
    lookUp(lessons::MakeLessonKey(
        ui->RadioGroup3->itemIndex(), ui->RadioGroup2->itemIndex(), ui->RadioGroup1->itemIndex()));
}

void TfrmLeciono::RadioGroup3Click()
{
    // Selecting the item runs this handler once more, nested, when it was
    // not selected; that run finds it selected and goes no deeper.
    ui->RadioGroup3->setItemIndex(0);
    ui->RadioGroup2->setItemIndex(-1);
    ui->RadioGroup1->setItemIndex(-1);
    lookUp(kInformationStartPage);
}
