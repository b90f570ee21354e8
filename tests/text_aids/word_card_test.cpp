// SPDX-License-Identifier: GPL-3.0-or-later
// "Explicar palavra" in the whole program: the card comes up beside the
// word of a lesson page, an exercise or the dictionary's word field, says
// its form, meaning and parts, can say it aloud, and goes away with Esc or
// a click elsewhere, while the window the learner reads in keeps its page
// and the activation.
#include "app/UKurso.h"
#include "course/exercise_file.h"
#include "dictionary/Uvortaro.h"
#include "exercises/UEkzerco.h"
#include "lessons/ULeciono.h"
#include "tests/support/learner_actions.h"
#include "tests/support/program_fixture.h"
#include "tests/support/qstring_printer.h"
#include "text_aids/word_card.h"
#include "text_aids/word_explanation.h"
#include "text_aids/word_look_up.h"
#include "toolkit/inner_window.h"
#include "toolkit/option_group.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

namespace {

// Drives the running program with synthetic mouse and key events and reads the results from its
// widgets, which are looked up by object name. The usual path is to open a page, turn a word into
// a point of the main window, right-click there, choose the menu entry and wait for the card;
// other tests put the cursor or the focus in a text and press the key. Since windows, menus and
// focus change through the event loop, steps wait for a condition before the next one relies on
// it. What the card must not disturb is compared with a copy of the page's text taken before it
// opened.
const char *const kExplain = "ExplicarPalavra";

// Adds to the program fixture an active main window, which key presses and focus checks depend on,
// and helpers that act through the controls as a learner would. The assertions inside the helpers
// leave just the helper, not the test that called it.
class WordCardInProgram : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // A fatal failure in the base set-up returns from that function alone; without this check
        // the next line could use a main window that was never made.
        if (HasFatalFailure())
            return;
        frmKurso->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frmKurso));
    }

    void TearDown() override
    {
        // A message box that a test did not expect fails it here. The text after the check is
        // evaluated just on failure, so front() is not called on an empty list.
        EXPECT_TRUE(recorder->boxes().empty()) << recorder->boxes().front().text.toStdString();
        ProgramTest::TearDown();
    }

    // Searches all descendants of the window and gives null when none has both the type and the
    // name.
    template <typename T> static T *in(QWidget *window, const char *name)
    {
        return window->findChild<T *>(QString::fromLatin1(name));
    }

    static text_aids::WordCard *card() { return find<text_aids::WordCard>("CartaoPalavra"); }
    // Covers both ways of having no card on screen: not created yet, or created earlier and hidden
    // since.
    static bool cardShown() { return card() && card()->isVisible(); }

    // Clicks near the left edge, at half height: a radio button reacts on its indicator and label,
    // and the middle of a wide button with a short label may lie outside both.
    static void click(QWidget *window, const char *groupName, int item)
    {
        QRadioButton *button = in<toolkit::OptionGroup>(window, groupName)->button(item);
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }

    // Lessons and pages are counted from one here and the groups' items from zero, so lesson 3,
    // page 1 clicks items 2 and 0.
    static void openLessonPage(int lesson, int page)
    {
        trigger("licoes");
        ASSERT_TRUE(QTest::qWaitFor([] { return !frmLeciono->isMinimized(); }));
        click(frmLeciono, "RadioGroup2", lesson - 1);
        click(frmLeciono, "RadioGroup1", page - 1);
    }

    static QPlainTextEdit *lessonText() { return in<QPlainTextEdit>(frmLeciono, "Memo1"); }

    // Gives the point of a word in the main window's coordinates, scrolling the text until the
    // word can be clicked. The search respects case and whole words, so "legis" is not found
    // inside a longer word. The place is taken one letter in, between "l" and "e", and moved two
    // pixels to the right, which keeps the click off the word's edge.
    static QPoint pointAtWord(QPlainTextEdit *area, const QString &word)
    {
        const QTextCursor found = area->document()->find(
            word, 0, QTextDocument::FindWholeWords | QTextDocument::FindCaseSensitively);
        EXPECT_FALSE(found.isNull()) << "the page no longer holds \"" << word.toStdString() << "\"";
        QTextCursor letter(area->document());
        letter.setPosition(found.selectionStart() + 1);
        QScrollBar *bar = area->verticalScrollBar();
        bar->setValue(bar->minimum());
        // Goes down from the top one step at a time until the letter's whole cursor rectangle is
        // in view; the test against the maximum ends the loop where that never happens.
        while (!area->viewport()->rect().contains(area->cursorRect(letter)) && bar->value() < bar->maximum())
            bar->setValue(bar->value() + 1);
        return area->viewport()->mapTo(frmKurso, area->cursorRect(letter).center() + QPoint(2, 0));
    }

    // Sends the click to the native window, so that Qt finds the control under the point itself,
    // as with a real mouse. The result can be null when no menu appears; callers check it or pass
    // it to choose(), which does.
    static QMenu *rightClick(const QPoint &point)
    {
        QTest::mouseClick(frmKurso->windowHandle(), Qt::RightButton, {}, point);
        QMenu *menu = nullptr;
        EXPECT_TRUE(QTest::qWaitFor([&] {
            menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            return menu && menu->isVisible();
        }));
        return menu;
    }

    // Finds the entry by object name, so a new caption or position does not matter, and clicks in
    // the middle of its area. Waiting for the menu to close keeps the open popup from catching the
    // next click.
    static void choose(QMenu *menu, const char *name)
    {
        ASSERT_NE(menu, nullptr);
        QAction *chosen = nullptr;
        for (QAction *action : menu->actions()) {
            if (action->objectName() == QLatin1String(name))
                chosen = action;
        }
        ASSERT_NE(chosen, nullptr) << name;
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
        EXPECT_TRUE(QTest::qWaitFor([menu] { return !menu->isVisible(); }));
    }

    // Lesson 3, page 1 as the learner left it: the page, the window active.
    void expectLessonPageStays(const QString &page)
    {
        EXPECT_EQ(frmKurso->innerWindowArea()->activeSubWindow(), frmLeciono);
        EXPECT_EQ(in<toolkit::OptionGroup>(frmLeciono, "RadioGroup2")->itemIndex(), 2);
        EXPECT_EQ(in<toolkit::OptionGroup>(frmLeciono, "RadioGroup1")->itemIndex(), 0);
        EXPECT_EQ(lessonText()->toPlainText(), page);
    }
};

TEST_F(WordCardInProgram, ExplainsAWordOfALessonBesideItAndClosesWithEscKeepingThePage)
{
    // Nothing of the card exists before a learner asks for it.
    EXPECT_EQ(card(), nullptr);
    openLessonPage(3, 1);
    // Kept for comparison: the page must read the same with the card open, after Esc and after a
    // further click.
    const QString page = lessonText()->toPlainText();
    const QPoint point = pointAtWord(lessonText(), QStringLiteral("legis"));

    QMenu *menu = rightClick(point);
    ASSERT_NE(menu, nullptr);
    // After the look-up, in the same menu.
    QStringList names;
    for (QAction *action : menu->actions())
        names << action->objectName();
    ASSERT_TRUE(names.contains(QLatin1String(kExplain)));
    EXPECT_GT(names.indexOf(QLatin1String(kExplain)), names.indexOf(QStringLiteral("ProcurarNoDicionario")));
    choose(menu, kExplain);

    ASSERT_TRUE(QTest::qWaitFor(cardShown));
    EXPECT_EQ(in<QLabel>(card(), "CartaoPalavraTitulo")->text(), QStringLiteral("legis"));
    EXPECT_EQ(card()->text(),
        QStringLiteral("legis → legi: verbo, passado\n"
                       "Significado: ler (dicionário)\n"
                       "leg·is: leg- ler · -is verbo, passado"));
    // A window of its own beside the word, owned by the main window.
    EXPECT_TRUE(card()->isWindow());
    EXPECT_EQ(card()->parentWidget(), frmKurso);
    // A box of 400 by 200 pixels centred on the click: the card's top left corner may be up to
    // about 200 pixels to either side and 100 above or below.
    const QRect beside(frmKurso->mapToGlobal(point) - QPoint(200, 100), QSize(400, 200));
    EXPECT_TRUE(beside.contains(card()->geometry().topLeft())) << card()->geometry().topLeft().x();
    expectLessonPageStays(page);

    // Goes to whichever widget has the focus, as a typed key would, so the test also depends on
    // the card's opening having left the focus where Esc closes it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([] { return !cardShown(); }));
    expectLessonPageStays(page);
    // Back in the text, the learner reads on: no activation to take.
    QTest::mouseClick(lessonText()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    expectLessonPageStays(page);
}

TEST_F(WordCardInProgram, TheKeyExplainsTheWordAtTheCursorAndAClickElsewhereClosesTheCard)
{
    openLessonPage(3, 1);
    const QString page = lessonText()->toPlainText();
    lessonText()->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([] { return lessonText()->hasFocus(); }));
    QTextCursor cursor = lessonText()->document()->find(QStringLiteral("infanoj"));
    ASSERT_FALSE(cursor.isNull());
    // The search returns the word selected; setPosition moves the anchor too, so the cursor stands
    // after "in" with no selection, and the key has to find the word's bounds from there.
    cursor.setPosition(cursor.selectionStart() + 2);
    lessonText()->setTextCursor(cursor);

    // Sent to the main window's handle and not to the text area, so the key passes through Qt's
    // shortcut handling on its way to the control with the focus.
    QTest::keySequence(frmKurso->windowHandle(), text_aids::wordExplanationKey());
    ASSERT_TRUE(QTest::qWaitFor(cardShown));
    EXPECT_TRUE(card()->text().startsWith(QStringLiteral("infanoj → infano: substantivo, plural\n")))
        << card()->text().toStdString();
    expectLessonPageStays(page);

    // A click on the main window, away from the card.
    QTest::mouseClick(frmKurso->windowHandle(), Qt::LeftButton, {}, QPoint(5, frmKurso->height() - 5));
    ASSERT_TRUE(QTest::qWaitFor([] { return !cardShown(); }));
    expectLessonPageStays(page);
}

TEST_F(WordCardInProgram, TheCardsButtonAsksToHearTheWord)
{
    openLessonPage(3, 1);
    choose(rightClick(pointAtWord(lessonText(), QStringLiteral("legis"))), kExplain);
    ASSERT_TRUE(QTest::qWaitFor(cardShown));
    // Collected in a list so that the final comparison checks the count as well: one click must
    // give exactly one request.
    std::vector<course::CourseText> heard;
    QObject::connect(card(), &text_aids::WordCard::hearingAsked, card(),
        [&](const course::CourseText &text, speech::Pace pace) {
            heard.push_back(text);
            EXPECT_EQ(pace, speech::Pace::Normal);
        });
    auto *hear = in<QPushButton>(card(), "CartaoPalavraOuvir");
    ASSERT_NE(hear, nullptr);
    EXPECT_EQ(hear->accessibleName(), QStringLiteral("Ouvir a palavra"));
    QTest::mouseClick(hear, Qt::LeftButton);
    EXPECT_EQ(heard, std::vector<course::CourseText>{"legis"});
}

// Covers the look-up entry, not the explaining one: for a word without a headword the card opens
// by itself, giving the reason, then an empty line, then the usual explanation.
TEST_F(WordCardInProgram, ALookUpWithoutAHeadwordSaysWhyAndTheDictionaryShowsTheWordAsBefore)
{
    openLessonPage(5, 2);
    choose(rightClick(pointAtWord(lessonText(), QStringLiteral("pluvos"))), "ProcurarNoDicionario");
    ASSERT_TRUE(QTest::qWaitFor(cardShown));
    EXPECT_TRUE(card()->text().startsWith(
        QStringLiteral("'pluvos' não está no dicionário: é uma forma de 'pluvi' (glossário do curso)\n\n"
                       "pluvos → pluvi: verbo, futuro\n")))
        << card()->text().toStdString();
    // The dictionary as it always was: the word as found, no meaning.
    auto *words = in<QComboBox>(frmVortaro, "CB2");
    // An editable combo box can show text that matches no entry: the index is -1 while the field
    // holds the word.
    EXPECT_EQ(words->currentIndex(), -1);
    EXPECT_EQ(words->currentText(), QStringLiteral("pluvos"));
    EXPECT_EQ(in<QLineEdit>(frmVortaro, "edit1")->text(), QString());
    EXPECT_EQ(frmKurso->innerWindowArea()->activeSubWindow(), frmLeciono);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([] { return !cardShown(); }));

    // A word with a headword brings no card.
    choose(rightClick(pointAtWord(lessonText(), QStringLiteral("morgaŭ"))), "ProcurarNoDicionario");
    // Lets pending events run first, so that a card wrongly on its way would have had its chance
    // to appear.
    QApplication::processEvents();
    EXPECT_FALSE(cardShown());
}

TEST_F(WordCardInProgram, TheDictionarysWordFieldExplainsItsEntry)
{
    trigger("EsperantoPortugus1");
    ASSERT_TRUE(QTest::qWaitFor([] { return !frmVortaro->isMinimized(); }));
    auto *words = in<QComboBox>(frmVortaro, "CB2");
    // The number is a position in the word list, so adding or removing an entry before it means
    // changing it here.
    words->setCurrentIndex(471); // libro
    QTest::mouseClick(words->lineEdit(), Qt::LeftButton, {}, QPoint(8, words->lineEdit()->height() / 2));
    // The combo box is asked, not its line edit, because the line edit hands its focus on to the
    // box that owns it.
    ASSERT_TRUE(QTest::qWaitFor([words] { return words->hasFocus(); }));
    QTest::keySequence(frmKurso->windowHandle(), text_aids::wordExplanationKey());
    ASSERT_TRUE(QTest::qWaitFor(cardShown));
    EXPECT_TRUE(
        card()->text().startsWith(QStringLiteral("libro: substantivo\nSignificado: livro (dicionário)\n")))
        << card()->text().toStdString();
    EXPECT_EQ(frmKurso->innerWindowArea()->activeSubWindow(), frmVortaro);
}

TEST_F(WordCardInProgram, AnExerciseExplainsItsQuestionButNeverAHiddenAnswer)
{
    // Written before the exercise window is opened, so that the question and its answer are known.
    // Row 3 and the first button below lead to this sequence, which the check of the question's
    // text confirms.
    folder->write(course::ExerciseFileName(),
        "*0401\r\n*D\r\n--Demandoj\r\nKiun libron vi legis?\r\nMi legis la libron de Ana.\r\n@@\r\n");
    trigger("Exerccios1");
    ASSERT_TRUE(QTest::qWaitFor([] { return !frmEkzerco->isMinimized(); }));
    chooseListRow(in<QComboBox>(frmEkzerco, "ComboBox1"), 3);
    QRadioButton *first = in<toolkit::OptionGroup>(frmEkzerco, "RadioGroup1")->button(0);
    QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(6, first->height() / 2));
    auto *question = in<QLineEdit>(frmEkzerco, "Edit1");
    auto *answer = in<QLineEdit>(frmEkzerco, "Edit2");
    ASSERT_EQ(question->text(), QStringLiteral("Kiun libron vi legis?"));

    answer->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([answer] { return answer->hasFocus(); }));
    // With the field focused and its content selected, the key has the best chance of explaining
    // something; still no card may come, as that could give the answer away.
    answer->selectAll();
    QTest::keySequence(frmKurso->windowHandle(), text_aids::wordExplanationKey());
    QApplication::processEvents();
    EXPECT_FALSE(cardShown());

    // The question from its menu, at its first word.
    const int x = question->fontMetrics().horizontalAdvance(question->text().left(1));
    choose(rightClick(question->mapTo(
               frmKurso, QPoint(question->contentsRect().left() + 3 + x, question->height() / 2))),
        kExplain);
    ASSERT_TRUE(QTest::qWaitFor(cardShown));
    EXPECT_TRUE(card()->text().startsWith(QStringLiteral("Kiun → kiu: correlativo, objeto direto\n")))
        << card()->text().toStdString();
    EXPECT_EQ(frmKurso->innerWindowArea()->activeSubWindow(), frmEkzerco);
}

// Looks for rivals of the key in two places: the shortcuts of the main window's actions, and the
// controls themselves, which can claim a key for editing before any shortcut sees it.
TEST_F(WordCardInProgram, TheExplanationKeyIsNoKeyOfTheWindows)
{
    const QKeySequence key = text_aids::wordExplanationKey();
    for (QAction *action : frmKurso->findChildren<QAction *>()) {
        if (action->objectName() != QLatin1String(kExplain)) {
            EXPECT_FALSE(action->shortcuts().contains(key)) << action->objectName().toStdString();
        }
    }
    for (QWidget *control : frmKurso->findChildren<QWidget *>()) {
        if (control->focusPolicy() == Qt::NoFocus)
            continue;
        // Qt sends this event to ask a control whether it wants the key for itself, and accepting
        // means yes. The combination is written out here, so it must be changed along with
        // wordExplanationKey().
        QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_E, Qt::ControlModifier, QStringLiteral("\x05"));
        // A new event starts out accepted; without this, a control that takes no notice of it
        // would look as if it had claimed the key.
        override.ignore();
        QApplication::sendEvent(control, &override);
        EXPECT_FALSE(override.isAccepted()) << control->objectName().toStdString();
    }
}

} // namespace
