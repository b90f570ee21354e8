// SPDX-License-Identifier: GPL-3.0-or-later
// The practice window as a learner meets it: a round of a drill answered
// with the keyboard (x-system too), each answer checked and its mistakes
// marked, an override, the summary, and the progress table and chart that
// the store feeds; a store that cannot save is told once.
#include "practice/practice_item.h"
#include "practice/progress_store.h"
#include "practice/window/practice_window.h"
#include "practice/window/progress_view.h"
#include "tests/practice_window/private_data_folder.h"
#include "tests/support/box_recorder.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/scratch_dir.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedBarSeries>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {

using practice::PracticeWindow;

// Plays the practice window through its answer field and reads the outcome back from widgets found
// by object name. SetUp maps each drill question to a right answer, so a test can answer whatever
// question comes up. A test calls open first, since the helpers search the window it makes, then
// starts a round; Enter checks an answer and a second Enter goes on. The window's clock stands
// still at noon, and its store lies in a temporary data folder unless a test passes another path.
class PracticeWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The files must be in place before loadDrillItems reads them on the next line.
        folder.copyDeliveredCourseFiles();
        // An answer line may list several answers: "A / B" gives "A", and a line without the
        // separator is taken whole.
        for (const practice::PracticeItem &item : practice::loadDrillItems(course::ExerciseFileName()))
            answers[item.cue] = item.answerLine.section(QStringLiteral(" / "), 0, 0);
    }

    void open(const QString &storePath)
    {
        // Noon today: the round's next review falls on the same day.
        const QDateTime noon(QDate::currentDate(), QTime(12, 0));
        // The clock captures noon by value, so it stays valid after this method returns. The null
        // parent leaves the window owned by the unique_ptr alone.
        window = std::make_unique<PracticeWindow>(storePath, nullptr, [noon] { return noon.toUTC(); });
        spoken = std::make_unique<QSignalSpy>(window.get(), &PracticeWindow::hearingAsked);
    }

    // The search goes through all levels below the window, so moving a widget to another layout or
    // page does not break it. A failed lookup is reported with the name it asked for.
    template <typename T> T *part(const char *name) const
    {
        T *found = window->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    QString title() const { return part<QLabel>("lbTitulo")->text(); }
    QString cue() const { return part<QLineEdit>("edPergunta")->text(); }
    QLineEdit *answerField() const { return part<QLineEdit>("edResposta"); }
    QLabel *result() const { return part<QLabel>("lbResultado"); }
    // The title ends in a position such as "1 de 12" while questions remain, and in "· fim" once
    // the summary shows.
    bool finished() const { return title().endsWith(QStringLiteral("· fim")); }

    void type(const QString &text)
    {
        // Focus may arrive only after the window system has activated the window. A fatal failure
        // here leaves this helper, not the test that called it.
        ASSERT_TRUE(QTest::qWaitFor([this] { return answerField()->hasFocus(); }));
        QTest::keyClicks(answerField(), text);
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Keys go straight to the answer field, wherever the focus is; shortcuts such as Ctrl+O,
        // Ctrl+Enter and Escape are sent the same way.
        QTest::keyClick(answerField(), key, modifiers);
    }
    // Types an answer and checks it with Enter.
    void answer(const QString &text)
    {
        type(text);
        press(Qt::Key_Return);
        // Counted here so that the round's length can be compared with the summary and the chart;
        // a test that types and presses Enter by itself must add its own check.
        ++checks;
    }

    // Members are destroyed in reverse order: the spy and the window go before the box recorder
    // and the folders they work with.
    ScratchDir folder;
    PrivateDataFolder data;
    BoxRecorder boxes;
    std::map<QString, QString> answers; // cue → its first right answer
    std::unique_ptr<PracticeWindow> window;
    std::unique_ptr<QSignalSpy> spoken;
    int checks = 0;
};

TEST_F(PracticeWindowTest, ALearnersRoundOfADrillWithTheKeyboardAlone)
{
    open(data.storePath());
    window->practiseSequence(1, 1);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_EQ(window->objectName(), QStringLiteral("frmPratica"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Prática - Tarbo"));
    EXPECT_EQ(title(), QStringLiteral("Lição 1 · sequência 1 · 1 de 12"));

    // Set at the deliberate miss, so that when the question returns it falls through to the last
    // branch and is answered right.
    bool sawWrongOnce = false;
    while (!finished()) {
        const QString question = cue();
        SCOPED_TRACE(question.toStdString());
        // Fatal, because the lookup below would insert an empty answer for an unknown question.
        ASSERT_EQ(answers.count(question), 1u);
        const QString right = answers[question];
        if (question == QStringLiteral("A mesa é grande?")) {
            // The x-system turns into the letters while the learner types.
            type(QStringLiteral("Cxu la tablo estas granda"));
            EXPECT_EQ(answerField()->text(), QStringLiteral("Ĉu la tablo estas granda"));
            // The closing question mark was left out on purpose: the answer still counts as right,
            // while the spoken sentence below has it.
            press(Qt::Key_Return);
            ++checks;
            EXPECT_TRUE(result()->text().contains(QStringLiteral("Certo!")));
            // Ctrl+O says the right answer once it is shown.
            press(Qt::Key_O, Qt::ControlModifier);
            // Exactly one signal is expected, and taking it leaves the spy empty.
            ASSERT_EQ(spoken->count(), 1);
            EXPECT_EQ(spoken->takeFirst().at(0).toString(), QStringLiteral("Ĉu la tablo estas granda?"));
        } else if (question == QStringLiteral("O livro é novo.")) {
            answer(QStringLiteral("La libro estas malnova."));
            const QString shown = result()->text();
            EXPECT_TRUE(shown.contains(QStringLiteral("Resposta:"))) << shown.toStdString();
            EXPECT_TRUE(shown.contains(QStringLiteral("La libro estas nova."))) << shown.toStdString();
            // The mistake is struck through, not only coloured, and said in
            // brackets to a screen reader.
            EXPECT_TRUE(shown.contains(QStringLiteral("<s"))) << shown.toStdString();
            EXPECT_TRUE(result()->accessibleDescription().contains(QStringLiteral("[")))
                << result()->accessibleDescription().toStdString();
            // The learner knows better.
            press(Qt::Key_Return, Qt::ControlModifier);
            // The override moves this answer to the right ones and keeps the question from coming
            // back; otherwise the round would take 14 checks.
            EXPECT_TRUE(result()->text().contains(QStringLiteral("Contada como certa")));
        } else if (question == QStringLiteral("A criança é boa.")) {
            answer(QStringLiteral("La infano estas bono"));
            // One wrong letter at the end is a near miss: it is underlined, counted apart from
            // right and wrong, and not asked again.
            EXPECT_TRUE(result()->text().contains(QStringLiteral("Quase"))) << result()->text().toStdString();
            EXPECT_TRUE(result()->text().contains(QStringLiteral("<u"))) << result()->text().toStdString();
        } else if (question == QStringLiteral("Os livros são bons.") && !sawWrongOnce) {
            sawWrongOnce = true;
            answer(QStringLiteral("mi ne scias"));
            EXPECT_TRUE(result()->text().contains(QStringLiteral("Resposta:")));
            // Ctrl+Enter counts only a missed answer: this one stays wrong
            // once it has gone on.
        } else {
            answer(right);
            EXPECT_TRUE(result()->text().contains(QStringLiteral("Certo!")))
                << result()->text().toStdString();
        }
        // While the result shows, typing changes nothing; Enter goes on.
        EXPECT_TRUE(answerField()->isReadOnly());
        // This Enter only leaves the result, so it is not added to checks.
        press(Qt::Key_Return);
    }
    EXPECT_TRUE(sawWrongOnce);
    // The wrong answer came back later in the same round.
    EXPECT_EQ(checks, 13);
    // The three counts add up to the 13 checks, not to the 12 questions: the missed question
    // stands once among the wrong and once among the right, and the overridden one is among the
    // 11.
    const QString summary = result()->text();
    EXPECT_TRUE(summary.contains(QStringLiteral("Certas: 11 · Quase: 1 · Erradas: 1")))
        << summary.toStdString();
    EXPECT_TRUE(summary.contains(QStringLiteral("Próxima revisão: hoje às"))) << summary.toStdString();
    // The focus has left the answer field, so the key below goes to the focused widget and reaches
    // the tab widget through its parents.
    EXPECT_TRUE(part<QPushButton>("btRevisoes")->hasFocus());

    // The progress view, by the keyboard.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_EQ(part<QTabWidget>("tabPratica")->currentWidget()->objectName(), QStringLiteral("pgProgresso"));
    auto *table = part<QTableWidget>("tbProgresso");
    ASSERT_EQ(table->rowCount(), 1);
    EXPECT_EQ(table->item(0, 0)->text(), QStringLiteral("Lição 1"));
    // Twelve although there were 13 checks: the repeated question is not counted twice.
    EXPECT_EQ(table->item(0, 1)->text(), QStringLiteral("12"));
    auto *chart = part<QChartView>("chProgresso")->chart();
    ASSERT_EQ(chart->series().size(), 1);
    auto *bars = qobject_cast<QStackedBarSeries *>(chart->series().first());
    ASSERT_NE(bars, nullptr);
    ASSERT_EQ(bars->count(), 2);
    ASSERT_EQ(bars->barSets().at(0)->count(), practice::kDaysBack + practice::kDaysAhead);
    // The days back include today and fill the first slots. With 7 days back, today would be index
    // 6 and the days ahead would start at 7.
    const int today = practice::kDaysBack - 1;
    // The clock never moves, so the whole round falls on one day and yesterday's bar stays at
    // zero.
    EXPECT_EQ(bars->barSets().at(0)->at(today), checks);
    EXPECT_EQ(bars->barSets().at(0)->at(today - 1), 0);
    EXPECT_TRUE(
        part<QChartView>("chProgresso")->accessibleDescription().contains(QStringLiteral("hoje: 13")));
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(PracticeWindowTest, EveryControlHasAPortugueseAccessibleName)
{
    open(data.storePath());
    window->practiseSequence(1, 1);
    // Takes in the widgets Qt creates inside its own controls too; those that cannot take the
    // focus are passed over.
    for (QWidget *control : window->findChildren<QWidget *>()) {
        if (control->focusPolicy() == Qt::NoFocus)
            continue;
        // A scroll area's viewport hands the focus to the area, which is named.
        if (auto *area = qobject_cast<QAbstractScrollArea *>(control->parentWidget());
            area && area->viewport() == control)
            continue;
        EXPECT_FALSE(control->accessibleName().isEmpty())
            << control->metaObject()->className() << " " << control->objectName().toStdString();
    }
}

TEST_F(PracticeWindowTest, AStoreThatCannotSaveIsToldOnceAndPracticeGoesOn)
{
    // A plain file stands where the path needs a folder, so no store can be created below it.
    folder.write("arquivo", "not a folder");
    open(QString::fromStdString((folder.path() / "arquivo" / "progresso.sqlite").string()));
    window->practiseSequence(1, 1);
    // Two saved answers give the window two occasions to complain, yet one message is expected.
    for (int i = 0; i < 2; ++i) {
        answer(answers[cue()]);
        EXPECT_TRUE(result()->text().contains(QStringLiteral("Certo!")));
        press(Qt::Key_Return);
    }
    // Both answers were right, so neither question was put back and the round stands at 1 + 2 = 3.
    EXPECT_EQ(title(), QStringLiteral("Lição 1 · sequência 1 · 3 de 12"));
    ASSERT_EQ(boxes.messages().size(), 1u);
    EXPECT_TRUE(boxes.messages().front().startsWith(QStringLiteral("O progresso não será salvo desta vez: ")))
        << boxes.messages().front().toStdString();
}

TEST_F(PracticeWindowTest, EscapeClosesTheWindow)
{
    open(data.storePath());
    window->practiseTodaysReviews();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // The store is new and holds no history, yet the day's round has 20 questions.
    EXPECT_EQ(title(), QStringLiteral("Revisões de hoje · 1 de 20"));
    press(Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !window->isVisible(); }));
}

} // namespace
