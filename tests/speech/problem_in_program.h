// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole program on a machine where speech cannot work: the learner asks
// to hear a lesson line three times and is told once; the program goes on.
#include "app/UKurso.h"
#include "app/pronunciation.h"
#include "lessons/ULeciono.h"
#include "speech/speaker.h"
#include "tests/support/program_fixture.h"
#include "tests/support/qstring_printer.h"
#include "text_aids/hearing.h"
#include "toolkit/option_group.h"

#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

// Takes the running program through one set of steps for whatever problem the derived test names,
// so that different causes are held to the same behaviour. It selects a lesson's text, asks for it
// three times, compares the recorded messages with the one expected text and then changes the
// page. Nothing here brings the problem about: the environment of the test run has to do that.
class SpeechProblemInProgram : public ProgramTest {
protected:
    void expectToldOnceWhileTheProgramGoesOn(speech::Speaker::Problem problem)
    {
        frmKurso->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frmKurso));
        trigger("licoes");
        auto *text = frmLeciono->findChild<QPlainTextEdit *>("Memo1");
        ASSERT_TRUE(QTest::qWaitFor([text] { return !text->toPlainText().isEmpty(); }));
        text->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([text] { return text->hasFocus(); }));
        text->selectAll();
        const auto *voice = find<tarbo::Pronunciation>("Pronunciation");
        for (int i = 0; i < 3; ++i) {
            // The second request uses the slow key, so being told once covers both paces together.
            QTest::keySequence(text, i == 1 ? text_aids::hearSlowlyKey() : text_aids::hearKey());
            // A request still at work would be replaced by the next and might never report its
            // failure.
            ASSERT_TRUE(QTest::qWaitFor([voice] { return !voice->speaker().busy(); }));
        }
        // Equality with a list of one checks both the wording and that nothing else was told.
        EXPECT_EQ(recorder->messages(), std::vector<QString>{tarbo::missingForSpeech(problem)});
        EXPECT_TRUE(recorder->errorReports().empty());

        const QString before = text->toPlainText();
        QRadioButton *lesson = frmLeciono->findChild<toolkit::OptionGroup *>("RadioGroup2")->button(0);
        // Near the left edge, where the button's mark is; a click in the empty part of a wide
        // button does nothing.
        QTest::mouseClick(lesson, Qt::LeftButton, {}, QPoint(6, lesson->height() / 2));
        EXPECT_TRUE(QTest::qWaitFor([&] { return text->toPlainText() != before; }));
    }
};
