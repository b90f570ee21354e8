// SPDX-License-Identifier: GPL-3.0-or-later
// "Procurar no dicionário" in the whole program: a word of a lesson page or
// an exercise looked up from its context menu or by its key comes up in the
// dictionary, while the window the learner reads in keeps the activation
// and what it shows.
#include "app/UKurso.h"
#include "course/exercise_file.h"
#include "exercises/UEkzerco.h"
#include "lessons/ULeciono.h"
#include "tests/dictionary/learner.h"
#include "tests/support/learner_actions.h"
#include "tests/support/program_fixture.h"
#include "tests/support/qstring_printer.h"
#include "text_aids/word_look_up.h"
#include "toolkit/inner_window.h"
#include "toolkit/option_group.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

namespace {

const char *const kLookUp = "ProcurarNoDicionario";

class WordLookUp : public ProgramTest, protected DictionaryLearner {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        if (HasFatalFailure())
            return;
        attach(frmKurso, frmVortaro);
        frmKurso->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frmKurso));
    }

    void TearDown() override
    {
        EXPECT_TRUE(recorder->boxes().empty()) << recorder->boxes().front().text.toStdString();
        ProgramTest::TearDown();
    }

    template <typename T> static T *in(QWidget *window, const char *name)
    {
        return window->findChild<T *>(QString::fromLatin1(name));
    }

    static void click(QWidget *window, const char *groupName, int item)
    {
        QRadioButton *button = in<toolkit::OptionGroup>(window, groupName)->button(item);
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }

    // Lesson 3, page 1, from the menu, as a learner gets there.
    static void openLessonPage(int lesson, int page)
    {
        trigger("licoes");
        ASSERT_TRUE(QTest::qWaitFor([] { return !frmLeciono->isMinimized(); }));
        click(frmLeciono, "RadioGroup2", lesson - 1);
        click(frmLeciono, "RadioGroup1", page - 1);
    }

    static QPlainTextEdit *lessonText() { return in<QPlainTextEdit>(frmLeciono, "Memo1"); }

    // Scrolls the text area, as the learner does with its scroll bar, until
    // `word` is in sight; the place of one of its letters, in the
    // main window's coordinates.
    static QPoint pointAtWord(QPlainTextEdit *area, const QString &word)
    {
        const QTextCursor found = area->document()->find(
            word, 0, QTextDocument::FindWholeWords | QTextDocument::FindCaseSensitively);
        EXPECT_FALSE(found.isNull()) << "the page no longer holds \"" << word.toStdString() << "\"";
        QTextCursor letter(area->document());
        letter.setPosition(found.selectionStart() + 1);
        QScrollBar *bar = area->verticalScrollBar();
        bar->setValue(bar->minimum());
        while (!area->viewport()->rect().contains(area->cursorRect(letter)) && bar->value() < bar->maximum())
            bar->setValue(bar->value() + 1);
        const QRect rect = area->cursorRect(letter);
        EXPECT_TRUE(area->viewport()->rect().contains(rect)) << word.toStdString();
        return area->viewport()->mapTo(frmKurso, rect.center() + QPoint(2, 0));
    }

    static QPoint pointInField(QLineEdit *field, int position)
    {
        const int x = field->fontMetrics().horizontalAdvance(field->text().left(position));
        return field->mapTo(frmKurso, QPoint(field->contentsRect().left() + 3 + x, field->height() / 2));
    }

    // A right click as the window system hands it over, then the menu.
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

    static QAction *entry(QMenu *menu, const char *name)
    {
        for (QAction *action : menu->actions()) {
            if (action->objectName() == QLatin1String(name))
                return action;
        }
        return nullptr;
    }

    static void chooseLookUp(QMenu *menu)
    {
        ASSERT_NE(menu, nullptr);
        QAction *lookUp = entry(menu, kLookUp);
        ASSERT_NE(lookUp, nullptr);
        EXPECT_EQ(lookUp->text(), QStringLiteral("Procurar no dicionário"));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(lookUp).center());
        EXPECT_TRUE(QTest::qWaitFor([menu] { return !menu->isVisible(); }));
    }

    void expectDictionaryShows(int row)
    {
        EXPECT_TRUE(window->isVisible());
        EXPECT_FALSE(window->isMinimized());
        EXPECT_FALSE(window->isMaximized());
        EXPECT_EQ(words->currentIndex(), row - 1);
        EXPECT_EQ(words->currentText(), headwordShown(row));
        EXPECT_EQ(meaning->text(), meaningShown(row));
        // Beside the text, on top of the other inner windows.
        EXPECT_EQ(frmKurso->innerWindowArea()->subWindowList(QMdiArea::StackingOrder).last(), window);
    }

    static void expectLessonPageStays(const QString &page)
    {
        EXPECT_EQ(frmKurso->innerWindowArea()->activeSubWindow(), frmLeciono);
        EXPECT_EQ(in<toolkit::OptionGroup>(frmLeciono, "RadioGroup2")->itemIndex(), 2);
        EXPECT_EQ(in<toolkit::OptionGroup>(frmLeciono, "RadioGroup1")->itemIndex(), 0);
        EXPECT_EQ(lessonText()->toPlainText(), page);
    }
};

TEST_F(WordLookUp, FromALessonPageAPluralAnAccusativeAPastVerbAndACorrelativeShowTheirHeadwords)
{
    openLessonPage(3, 1);
    const QString page = lessonText()->toPlainText();
    ASSERT_TRUE(window->isMinimized());

    struct Look {
        const char *word;
        int row;
    };
    const Look looks[] = {
        {"infanoj", 343}, // infano
        {"libron", 472}, // libro
        {"legis", 465}, // legi
        {"Kion", 402}, // kio
    };
    for (const Look &look : looks) {
        SCOPED_TRACE(look.word);
        chooseLookUp(rightClick(pointAtWord(lessonText(), QString::fromUtf8(look.word))));
        expectDictionaryShows(look.row);
        expectLessonPageStays(page);
        // The learner goes on reading where the pointer is.
        EXPECT_TRUE(lessonText()->hasFocus());
    }
    // Back in the lessons window the page is still there: it never lost the
    // activation, so it has none to take again.
    QTest::mouseClick(lessonText()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    expectLessonPageStays(page);
}

TEST_F(WordLookUp, TheKeyLooksUpTheWordAtTheTextCursor)
{
    openLessonPage(3, 1);
    const QString page = lessonText()->toPlainText();
    lessonText()->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([] { return lessonText()->hasFocus(); }));
    QTextCursor cursor = lessonText()->document()->find("morgaŭ");
    ASSERT_FALSE(cursor.isNull());
    cursor.setPosition(cursor.selectionStart() + 2);
    lessonText()->setTextCursor(cursor);

    QTest::keySequence(frmKurso->windowHandle(), text_aids::wordLookUpKey());
    expectDictionaryShows(517); // morgaŭ
    expectLessonPageStays(page);
}

TEST_F(WordLookUp, AWordWithoutAHeadwordShowsAsFoundWithAnEmptyMeaning)
{
    openLessonPage(3, 1);
    chooseLookUp(rightClick(pointAtWord(lessonText(), QStringLiteral("Paŭlo"))));
    EXPECT_FALSE(window->isMinimized());
    EXPECT_EQ(words->currentIndex(), -1);
    EXPECT_EQ(words->currentText(), QStringLiteral("Paŭlo"));
    EXPECT_EQ(meaning->text(), QString());
    EXPECT_EQ(frmKurso->innerWindowArea()->activeSubWindow(), frmLeciono);
}

TEST_F(WordLookUp, ADictionaryAlreadyUpStaysNormalAndTakesTheNewWord)
{
    trigger("EsperantoPortugus1");
    chooseByMouse(48);
    openLessonPage(3, 1);
    ASSERT_EQ(frmKurso->innerWindowArea()->activeSubWindow(), frmLeciono);
    const QRect place = window->geometry();

    chooseLookUp(rightClick(pointAtWord(lessonText(), QStringLiteral("estis"))));
    expectDictionaryShows(237); // esti
    EXPECT_EQ(window->geometry(), place);
    EXPECT_EQ(frmKurso->innerWindowArea()->activeSubWindow(), frmLeciono);
}

TEST_F(WordLookUp, TheHeadwordReplacesTypedTextAlsoWhenItsRowWasChosenBefore)
{
    trigger("EsperantoPortugus1");
    chooseByMouse(472); // libro
    startTypingWord();
    type(QStringLiteral("xyz"));
    ASSERT_EQ(words->currentText(), QStringLiteral("xyz"));
    openLessonPage(3, 1);

    chooseLookUp(rightClick(pointAtWord(lessonText(), QStringLiteral("libron"))));
    expectDictionaryShows(472);
}

class WordLookUpInExercises : public WordLookUp {
protected:
    void SetUp() override
    {
        WordLookUp::SetUp();
        if (HasFatalFailure())
            return;
        // The program has checked the delivered files; the window reads
        // this drill from now on.
        folder->write(course::ExerciseFileName(),
            "*0401\r\n*D\r\n--Demandoj\r\nKiun libron vi legis?\r\nMi legis la libron de Ana.\r\n@@\r\n");
        trigger("Exerccios1");
        ASSERT_TRUE(QTest::qWaitFor([] { return !frmEkzerco->isMinimized(); }));
        chooseListRow(in<QComboBox>(frmEkzerco, "ComboBox1"), 3);
        QRadioButton *first = in<toolkit::OptionGroup>(frmEkzerco, "RadioGroup1")->button(0);
        QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(6, first->height() / 2));
        ASSERT_EQ(question()->text(), QStringLiteral("Kiun libron vi legis?"));
    }

    static QLineEdit *question() { return in<QLineEdit>(frmEkzerco, "Edit1"); }
    static QLineEdit *answer() { return in<QLineEdit>(frmEkzerco, "Edit2"); }

    static void pressLookUpKeyIn(QLineEdit *field)
    {
        field->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([field] { return field->hasFocus(); }));
        QTest::keySequence(frmKurso->windowHandle(), text_aids::wordLookUpKey());
    }
};

TEST_F(WordLookUpInExercises, TheQuestionIsLookedUpAndTheExercisesWindowStaysActive)
{
    chooseLookUp(rightClick(pointInField(question(), 1)));
    expectDictionaryShows(404); // kiu
    EXPECT_EQ(frmKurso->innerWindowArea()->activeSubWindow(), frmEkzerco);
}

TEST_F(WordLookUpInExercises, AHiddenAnswerIsNeverLookedUp)
{
    const QString wordBefore = words->currentText();

    // Its menu offers the look-up disabled; the key does nothing, even
    // with the whole hidden answer selected.
    QMenu *menu = rightClick(pointInField(answer(), 1));
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(entry(menu, kLookUp), nullptr);
    EXPECT_FALSE(entry(menu, kLookUp)->isEnabled());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry(menu, kLookUp)).center());
    menu->close();
    answer()->selectAll();
    pressLookUpKeyIn(answer());
    EXPECT_TRUE(window->isMinimized());
    EXPECT_EQ(words->currentText(), wordBefore);

    // Asked for, the answer is there to look up.
    QTest::mouseClick(in<QPushButton>(frmEkzerco, "btResp"), Qt::LeftButton);
    answer()->setCursorPosition(1);
    pressLookUpKeyIn(answer());
    expectDictionaryShows(504); // mi

    // The next question hides it again.
    QTest::mouseClick(in<QPushButton>(frmEkzerco, "btOutra"), Qt::LeftButton);
    answer()->setCursorPosition(4);
    pressLookUpKeyIn(answer());
    EXPECT_EQ(words->currentIndex(), 503);
}

TEST_F(WordLookUp, TheLookUpKeyIsNoKeyOfTheWindows)
{
    const QKeySequence key = text_aids::wordLookUpKey();
    // No menu item or other action of the program has it.
    for (QAction *action : frmKurso->findChildren<QAction *>()) {
        if (action->objectName() != QLatin1String(kLookUp)) {
            EXPECT_FALSE(action->shortcuts().contains(key)) << action->objectName().toStdString();
        }
    }
    // No control takes it for itself before the shortcuts are asked.
    for (QWidget *control : frmKurso->findChildren<QWidget *>()) {
        if (control->focusPolicy() == Qt::NoFocus)
            continue;
        QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_D, Qt::ControlModifier, QStringLiteral("\x04"));
        override.ignore();
        QApplication::sendEvent(control, &override);
        EXPECT_FALSE(override.isAccepted()) << control->objectName().toStdString();
    }
}

} // namespace
