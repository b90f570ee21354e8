// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "course/course_text.h"
#include "text_aids/hearing.h"
#include "toolkit/inner_window.h"

#include <QStringList>
#include <memory>

namespace Ui {
class frmVortaro;
}

namespace dictionary {
struct WordList;
class DictionaryForms;
} // namespace dictionary

// The dictionary window: the learner chooses an Esperanto headword in the
// word field and the meaning field shows its Portuguese meaning. The word
// list is built in; the hidden meaning list holds the meanings row by row.
class TfrmVortaro : public toolkit::InnerWindow {
    Q_OBJECT

public:
    explicit TfrmVortaro(QWidget *parent = nullptr);
    ~TfrmVortaro() override;

    void CB2Change();

    // A word met in a text: the word field shows its headword, its row
    // chosen as the learner chooses one, or, when no headword fits, the
    // word as found with no row chosen. The window comes up beside the text
    // without taking the activation.
    void lookUp(const course::CourseText &word);

signals:
    // The learner asks to hear the headword of the word field.
    void hearingAsked(const course::CourseText &text, speech::Pace pace);

private:
    void fillWordLists(const dictionary::WordList &list);
    void setUpWordSearch();
    // The row that text in the word field names, by the rule typing and
    // Enter share; -1 for none.
    int rowNamedBy(const QString &text) const;
    void selectTypedHeadword();

    Ui::frmVortaro *ui;
    QStringList headwords_; // as the word field shows them
    std::unique_ptr<dictionary::DictionaryForms> forms_;
};

extern TfrmVortaro *frmVortaro;
