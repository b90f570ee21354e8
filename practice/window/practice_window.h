// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The practice window: one round of items, each cue answered by typing and
// checked at once, then a summary; and the learner's progress beside it.
// A top-level window of its own, owned by the main window.
#include <QDateTime>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "practice/practice_item.h"
#include "practice/window/answer_view.h"
#include "practice/window/practice_plugin.h"

namespace Ui {
class frmPratica;
}

namespace practice {

class PracticeRound;
class ProgressStore;
class Scheduler;

class PracticeWindow : public QWidget, public PracticeWindowInterface {
    Q_OBJECT

public:
    using Clock = std::function<QDateTime()>;

    // Keeps the progress in the store at `storePath`; `owner` (the main
    // window) closes it with itself.
    PracticeWindow(const QString &storePath, QWidget *owner, Clock clock = {});
    ~PracticeWindow() override;

    // Each starts a new round, shows the window and puts the focus on the
    // answer field.
    void practiseSequence(int lesson, int sequence) override;
    void practiseLesson(int lesson) override;
    void practiseTodaysReviews() override;

    QWidget *widget() override { return this; }

    // Shows the progress view (the table and the chart).
    void showProgress();

signals:
    // The learner asks to hear Esperanto (real letters).
    void hearingAsked(const QString &esperanto);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Step { Answering, Checked, Finished };

    void startRound(std::unique_ptr<PracticeRound> round);
    void showCue();
    void checkTyped();
    void goOn();
    void countAsRight();
    void showResult();
    void sayAnswer();
    void showSummary();
    void refreshProgress();
    void tellOnceWhenNotSaving();
    void comeForward();
    void placeOverOwner();
    QDateTime now() const;
    const QList<PracticeItem> &items();

    std::unique_ptr<Ui::frmPratica> ui;
    Clock clock_;
    std::unique_ptr<ProgressStore> store_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<PracticeRound> round_;
    std::optional<QList<PracticeItem>> items_;
    Step step_ = Step::Finished;
    AnswerToShow lastShown_; // the answer checked last, as shown
    bool toldNotSaving_ = false;
    bool placed_ = false;
};

} // namespace practice
