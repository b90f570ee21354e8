// SPDX-License-Identifier: GPL-3.0-or-later
// The dictionary window in the whole program: where start-up leaves it, the
// menu command that brings it up, and that minimising keeps what it shows.
#include "app/UKurso.h"
#include "tests/dictionary/learner.h"
#include "tests/support/program_fixture.h"
#include "tests/support/qstring_printer.h"
#include "toolkit/inner_window.h"

#include <QTest>

class DictionaryInProgram : public ProgramTest, protected DictionaryLearner {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        if (HasFatalFailure())
            return;
        auto *dictionary = find<TfrmVortaro>("frmVortaro");
        ASSERT_NE(dictionary, nullptr);
        attach(frmKurso, dictionary);
    }

    void TearDown() override
    {
        EXPECT_TRUE(recorder->boxes().empty()) << recorder->boxes().front().text.toStdString();
        ProgramTest::TearDown();
    }

    // The menu command "Esperanto-Português".
    void toggleFromMenu() { trigger("EsperantoPortugus1"); }
};

TEST_F(DictionaryInProgram, StartsMinimisedAndTheMenuBringsItUp)
{
    EXPECT_TRUE(window->isMinimized());
    toggleFromMenu();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->isVisible() && !window->isMinimized(); }));
    EXPECT_EQ(frmKurso->innerWindowArea()->activeSubWindow(), window);
    EXPECT_EQ(window->frameGeometry(), QRect(300, 300, 205, 89));
    EXPECT_EQ(words->currentText(), QStringLiteral("lingvo"));
    EXPECT_EQ(words->currentIndex(), -1);
    EXPECT_EQ(meaning->text(), QStringLiteral("língua, idioma"));
}

TEST_F(DictionaryInProgram, MinimisingAndRestoringKeepsTheChoice)
{
    toggleFromMenu();
    chooseByMouse(48);
    ASSERT_EQ(meaning->text(), QStringLiteral("na frente de"));

    toggleFromMenu();
    EXPECT_TRUE(window->isMinimized());
    toggleFromMenu();
    EXPECT_FALSE(window->isMinimized());
    // Closing the window only minimises it.
    window->close();
    EXPECT_TRUE(window->isMinimized());
    toggleFromMenu();

    EXPECT_EQ(words->currentIndex(), 47);
    EXPECT_EQ(words->currentText(), headwordShown(48));
    EXPECT_EQ(meaning->text(), QStringLiteral("na frente de"));
    EXPECT_EQ(window->frameGeometry().size(), QSize(205, 89));
}

TEST_F(DictionaryInProgram, TypingFindsAWord)
{
    toggleFromMenu();
    startTypingWord();
    type(QStringLiteral("sxlosi"));
    press(Qt::Key_Escape);
    press(Qt::Key_Return);
    EXPECT_EQ(words->currentIndex(), 669);
    EXPECT_EQ(meaning->text(), QStringLiteral("fechar"));
}
