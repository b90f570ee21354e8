// SPDX-License-Identifier: GPL-3.0-or-later
// The checker's line widths hold on screen: a line of the widest allowed
// text fits its control without wrapping or being cut.
#include "tests/support/program_fixture.h"
#include "tools/course_lint.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

namespace {

// A line of `width` Esperanto capitals, as wide as course text gets.
QString widestLine(std::size_t width)
{
    return QString(static_cast<qsizetype>(width), QChar(u'Ŝ'));
}

class CourseWidths : public ProgramTest { };

TEST_F(CourseWidths, ALessonLineFitsTheTextAreaWithoutWrapping)
{
    trigger("licoes");
    auto *memo = find<QMdiSubWindow>("frmLeciono")->findChild<QPlainTextEdit *>("Memo1");
    ASSERT_NE(memo, nullptr);
    memo->setPlainText(widestLine(lint::kLessonLineWidth));
    QTest::qWait(0);
    const QTextBlock block = memo->document()->firstBlock();
    ASSERT_NE(block.layout(), nullptr);
    EXPECT_EQ(block.layout()->lineCount(), 1);

    memo->setPlainText(widestLine(lint::kLessonLineWidth + 4)); // the measure bites
    QTest::qWait(0);
    EXPECT_GT(memo->document()->firstBlock().layout()->lineCount(), 1);
}

TEST_F(CourseWidths, ALessonTitleFitsTheTitleField)
{
    auto *title = find<QMdiSubWindow>("frmLeciono")->findChild<QLineEdit *>("Titulo");
    ASSERT_NE(title, nullptr);
    const int room = title->contentsRect().width() - 8; // the field's own text margins
    EXPECT_LE(QFontMetrics(title->font()).horizontalAdvance(widestLine(lint::kLessonTitleWidth)), room);
}

TEST_F(CourseWidths, AQuestionOrAnswerFitsItsField)
{
    auto *window = find<QMdiSubWindow>("frmEkzerco");
    for (const char *name : {"Edit1", "Edit2"}) {
        auto *field = window->findChild<QLineEdit *>(name);
        ASSERT_NE(field, nullptr) << name;
        const int room = field->contentsRect().width() - 8;
        EXPECT_LE(QFontMetrics(field->font()).horizontalAdvance(widestLine(lint::kDrillLineWidth)), room)
            << name;
    }
}

} // namespace
