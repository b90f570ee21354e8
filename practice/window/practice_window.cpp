// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/window/practice_window.h"

#include "ui_pratica.h"

#include "course/exercise_file.h"
#include "dictionary/embedded_word_list.h"
#include "practice/answer_check.h"
#include "practice/fsrs.h"
#include "practice/practice_round.h"
#include "practice/progress_store.h"
#include "practice/window/answer_view.h"
#include "practice/window/core_adapter.h"
#include "practice/window/progress_view.h"
#include "toolkit/esperanto_spelling.h"
#include "toolkit/guard.h"
#include "toolkit/message_box.h"

#include <QKeyEvent>
#include <QLocale>
#include <QScreen>
#include <QShortcut>
#include <QTabBar>

namespace practice {

namespace {

// The answer field shows what the learner types in the x-system as the
// letters themselves, as the dictionary does.
QChar realLetter(QChar letter)
{
    return letter;
}

// Qt reports the main key as Key_Return and the one on the keypad as Key_Enter.
bool isEnter(const QKeyEvent *key)
{
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

// Days are compared as local calendar dates, not as spans of 24 hours: at 23:00, an item due at
// 00:30 is "amanhã às 00:30".
QString whenDue(const QDateTime &due, const QDateTime &now)
{
    if (!due.isValid())
        return QStringLiteral("nenhuma revisão marcada");
    const QDateTime local = due.toLocalTime();
    const QDate today = now.toLocalTime().date();
    const QString time = local.time().toString(QStringLiteral("HH:mm"));
    // This comes before the date tests; otherwise an item due earlier today would be announced
    // with an hour already past.
    if (local <= now.toLocalTime())
        return QStringLiteral("agora");
    if (local.date() == today)
        return QStringLiteral("hoje às %1").arg(time);
    if (local.date() == today.addDays(1))
        return QStringLiteral("amanhã às %1").arg(time);
    return QStringLiteral("em %1 às %2").arg(local.date().toString(QStringLiteral("dd/MM/yyyy")), time);
}

} // namespace

PracticeWindow::PracticeWindow(const QString &storePath, QWidget *owner, Clock clock)
    : QWidget(owner, Qt::Window)
    , ui(std::make_unique<Ui::frmPratica>())
    , clock_(std::move(clock))
    , store_(std::make_unique<ProgressStore>(ProgressStore::open(storePath)))
    , scheduler_(std::make_unique<Scheduler>())
{
    ui->setupUi(this);
    ui->edResposta->setValidator(new toolkit::EsperantoSpelling(realLetter, ui->edResposta));
    // The filter sees Enter before the field does, which lets one key both check an answer and go
    // on.
    ui->edResposta->installEventFilter(this);
    ui->pnFim->hide();
    ui->tabPratica->tabBar()->setAccessibleName(QStringLiteral("Páginas da prática"));

    auto *hear = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_O), this);
    hear->setObjectName(QStringLiteral("OuvirResposta"));
    connect(hear, &QShortcut::activated, this, toolkit::guarded([this] { sayAnswer(); }));
    auto *close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
    connect(ui->btFechar, &QPushButton::clicked, this, &QWidget::close);
    connect(
        ui->btRevisoes, &QPushButton::clicked, this, toolkit::guarded([this] { practiseTodaysReviews(); }));
    // Connected after setupUi, so building the pages does not trigger it. The figures are read
    // again whenever the learner turns to the progress page.
    connect(ui->tabPratica, &QTabWidget::currentChanged, this, toolkit::guarded([this] {
        if (ui->tabPratica->currentWidget() == ui->pgProgresso)
            refreshProgress();
    }));
}

PracticeWindow::~PracticeWindow() = default;

QDateTime PracticeWindow::now() const
{
    // Without a clock given to the constructor, the system time in UTC is used. Rounds call back
    // into this method, so due dates and summaries follow the same clock.
    return clock_ ? clock_() : QDateTime::currentDateTimeUtc();
}

void PracticeWindow::practiseSequence(int lesson, int sequence)
{
    // The round works with this window's store, scheduler and clock, and its lambda captures this,
    // so it must not outlive the window.
    startRound(std::make_unique<PracticeRound>(
        PracticeRound::sequence(items(), lesson, sequence, *store_, *scheduler_, [this] { return now(); })));
}

void PracticeWindow::practiseLesson(int lesson)
{
    startRound(std::make_unique<PracticeRound>(
        PracticeRound::lesson(items(), lesson, *store_, *scheduler_, [this] { return now(); })));
}

void PracticeWindow::practiseTodaysReviews()
{
    startRound(std::make_unique<PracticeRound>(
        PracticeRound::todaysReviews(items(), *store_, *scheduler_, [this] { return now(); })));
}

// The course's drill items and the dictionary's words, read when first needed.
const QList<PracticeItem> &PracticeWindow::items()
{
    if (!items_) {
        // The list is completed before it is stored. If loading throws, items_ stays empty and the
        // next request tries again.
        QList<PracticeItem> all = loadDrillItems(course::ExerciseFileName());
        all.append(wordItems(dictionary::loadEmbeddedWordList()));
        items_ = std::move(all);
    }
    return *items_;
}

void PracticeWindow::showProgress()
{
    comeForward();
    ui->tabPratica->setCurrentWidget(ui->pgProgresso);
    // Selecting a page that is already current emits no signal, so the refresh is called here as
    // well.
    refreshProgress();
}

void PracticeWindow::startRound(std::unique_ptr<PracticeRound> round)
{
    // Replacing the round drops the former one, along with any cue still unanswered.
    round_ = std::move(round);
    ui->tabPratica->setCurrentWidget(ui->pgPraticar);
    comeForward();
    tellOnceWhenNotSaving();
    // A round may be empty from the start, for instance when no reviews are due. showCue needs a
    // current item, so such a round goes straight to the summary.
    if (round_->atEnd()) {
        showSummary();
        return;
    }
    showCue();
}

void PracticeWindow::comeForward()
{
    // Placed only once, so that later requests leave the window where the learner moved it.
    if (!placed_) {
        placed_ = true;
        placeOverOwner();
    }
    show();
    // Only the minimized flag is cleared; a maximized window stays maximized.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
}

// First shown over the middle of the main window, whole on its screen.
void PracticeWindow::placeOverOwner()
{
    QWidget *owner = parentWidget();
    if (!owner)
        return;
    const QScreen *screen = owner->screen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    QRect frame(QPoint(), size());
    frame.moveCenter(owner->frameGeometry().center());
    if (available.isValid()) {
        // Right and bottom are limited first, left and top last, so the top left corner wins when
        // the window is larger than the screen. With a screen from 0 to 1279 and a width of 1400,
        // the right edge moves to 1279, which puts the left at -120, and then the left is brought
        // back to 0.
        frame.moveRight(std::min(frame.right(), available.right()));
        frame.moveBottom(std::min(frame.bottom(), available.bottom() - 30));
        frame.moveLeft(std::max(frame.left(), available.left()));
        frame.moveTop(std::max(frame.top(), available.top()));
    }
    move(frame.topLeft());
}

void PracticeWindow::showCue()
{
    step_ = Step::Answering;
    // Valid only while the round is not at its end; startRound and goOn both test that before
    // calling here.
    const PracticeItem &item = round_->current();
    ui->lbTitulo->setText(
        QStringLiteral("%1 · %2 de %3").arg(round_->title()).arg(round_->position()).arg(round_->count()));
    ui->edPergunta->setText(item.cue);
    // Shows a long cue from its beginning rather than its end.
    ui->edPergunta->setCursorPosition(0);
    ui->edPergunta->setAccessibleDescription(item.heading);
    ui->edPergunta->setToolTip(item.heading);
    // Undoes the disabling done by showSummary, and the next line the read-only state set by
    // checkTyped. This must precede setFocus, as a disabled field cannot take the focus.
    ui->edResposta->setEnabled(true);
    ui->edResposta->setReadOnly(false);
    ui->edResposta->clear();
    ui->lbResultado->clear();
    ui->lbResultado->setAccessibleDescription(QString());
    ui->pnFim->hide();
    ui->edResposta->setFocus(Qt::OtherFocusReason);
}

void PracticeWindow::checkTyped()
{
    const QString typed = ui->edResposta->text();
    const CheckResult result = round_->check(typed);
    // Changed only after the check has returned. If it throws, the step is still Answering and
    // Enter can try again.
    step_ = Step::Checked;
    // Read-only rather than disabled: the field keeps the focus, so the next Enter still reaches
    // eventFilter and moves on.
    ui->edResposta->setReadOnly(true);
    lastShown_ = answerToShow(typed, result);
    showResult();
    tellOnceWhenNotSaving();
}

void PracticeWindow::countAsRight()
{
    // An override needs a checked answer that was not right, and works once per answer. Ctrl+Enter
    // before the check or a second time does nothing, so the round is not told twice.
    if (step_ != Step::Checked || lastShown_.verdict == ShownVerdict::Right || lastShown_.countedAsRight)
        return;
    round_->countAsRight();
    lastShown_.countedAsRight = true;
    showResult();
    tellOnceWhenNotSaving();
}

void PracticeWindow::showResult()
{
    ui->lbResultado->setText(answerHtml(lastShown_));
    const QString words = answerWords(lastShown_);
    ui->lbResultado->setAccessibleDescription(words);
    // The focus stays in the answer field after a check, so the result is described there too.
    ui->edResposta->setAccessibleDescription(words);
}

void PracticeWindow::goOn()
{
    round_->next();
    if (round_->atEnd())
        showSummary();
    else
        showCue();
}

void PracticeWindow::sayAnswer()
{
    // There is no current item before the first round or after the last item, and the shortcut
    // works in both situations.
    if (!round_ || step_ == Step::Finished)
        return;
    const PracticeItem &item = round_->current();
    // Before the check only an Esperanto cue is said: the answer would give
    // itself away.
    if (step_ == Step::Checked && item.answerIsEsperanto)
        emit hearingAsked(lastShown_.rightAnswer);
    else if (!item.answerIsEsperanto)
        emit hearingAsked(item.cue);
}

void PracticeWindow::showSummary()
{
    step_ = Step::Finished;
    const PracticeRound::Summary summary = round_->summary();
    ui->lbTitulo->setText(QStringLiteral("%1 · fim").arg(round_->title()));
    ui->edPergunta->clear();
    ui->edResposta->clear();
    ui->edResposta->setEnabled(false);
    // All three counts at zero means nothing was answered, as in a round that was empty from the
    // start, so the text speaks of nothing to practise instead of a finished round.
    const bool nothing = summary.right + summary.almost + summary.wrong == 0;
    const QString text = nothing
        ? QStringLiteral("Nada para praticar agora. Próxima revisão: %1.")
              .arg(whenDue(summary.nextDue, now()))
        : QStringLiteral("Fim da rodada. Certas: %1 · Quase: %2 · Erradas: %3. Próxima revisão: %4.")
              .arg(summary.right)
              .arg(summary.almost)
              .arg(summary.wrong)
              .arg(whenDue(summary.nextDue, now()));
    ui->lbResultado->setText(text.toHtmlEscaped());
    ui->lbResultado->setAccessibleDescription(text);
    ui->pnFim->show();
    // The answer field has just been disabled, so the focus goes to the button for today's
    // reviews.
    ui->btRevisoes->setFocus(Qt::OtherFocusReason);
    refreshProgress();
}

void PracticeWindow::refreshProgress()
{
    showLessonFigures(ui->tbProgresso, lessonFigures(*store_, now()));
    showReviewChart(ui->chProgresso, reviewFigures(*store_, now()));
}

// A store that cannot save is told once; practice goes on in memory.
void PracticeWindow::tellOnceWhenNotSaving()
{
    if (toldNotSaving_ || store_->isSaving())
        return;
    // Set before the message is shown, so a call arriving while it is open stays quiet.
    toldNotSaving_ = true;
    toolkit::showMessage(store_->problem());
}

bool PracticeWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Everything except key presses in the answer field takes the normal path. The test of the
    // type also makes the cast below valid.
    if (watched != ui->edResposta || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (!isEnter(key) || !round_)
        return QWidget::eventFilter(watched, event);
    // Ctrl+Enter asks for the override in any step. Plain Enter checks the answer first and goes
    // to the next item when pressed again.
    const bool control = key->modifiers().testFlag(Qt::ControlModifier);
    toolkit::runGuarded([&] {
        if (control)
            countAsRight();
        else if (step_ == Step::Answering)
            checkTyped();
        else if (step_ == Step::Checked)
            goOn();
    });
    // Enter is consumed even when no branch applied, so neither the field nor the window acts on
    // it again.
    return true;
}

} // namespace practice
