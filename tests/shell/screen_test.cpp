// SPDX-License-Identifier: GPL-3.0-or-later
// What the learner meets on screen across the windows: where the keyboard
// focus goes when the menu brings a window up, scroll bars of the inner-
// window area, captions drawn whole, and the names a screen reader reads.
#include "app/UKurso.h"
#include "app/URegistro.h"
#include "dictionary/Uvortaro.h"
#include "exercises/UEkzerco.h"
#include "lessons/ULeciono.h"
#include "tests/support/program_fixture.h"
#include "toolkit/inner_window.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <cmath>
#include <vector>

namespace {

class Screen : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        frmKurso->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frmKurso));
    }

    static bool scrollBarShown()
    {
        QCoreApplication::processEvents();
        const QMdiArea *area = frmKurso->innerWindowArea();
        return area->horizontalScrollBar()->isVisible() || area->verticalScrollBar()->isVisible();
    }

    // Every inner window in the normal state, as the menu brings them up.
    void bringAllUp()
    {
        for (const char *action : {"licoes", "Exerccios1", "EsperantoPortugus1"})
            trigger(action);
        ASSERT_FALSE(frmRegistro->isMinimized());
    }
};

TEST_F(Screen, TheMenuGivesTheKeyboardFocusToTheWindowsFirstControl)
{
    struct Case {
        const char *action;
        toolkit::InnerWindow *window;
        const char *control;
    };
    trigger("Registro1"); // put away, so that the menu brings it up again below
    for (const Case &c :
        {Case{"EsperantoPortugus1", frmVortaro, "CB2"}, Case{"Exerccios1", frmEkzerco, "ComboBox1"},
            Case{"licoes", frmLeciono, "RadioGroup3Item0"}, Case{"Registro1", frmRegistro, "Memo1"}}) {
        trigger(c.action);
        ASSERT_FALSE(c.window->isMinimized()) << c.action;
        QWidget *focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr) << c.action;
        EXPECT_EQ(focus, c.window->findChild<QWidget *>(c.control))
            << c.action << " gave the focus to " << focus->objectName().toStdString();
    }

    // The learner types a word at once.
    trigger("EsperantoPortugus1"); // away
    trigger("EsperantoPortugus1"); // up again
    QTest::keyClicks(QApplication::focusWidget(), "hundo");
    EXPECT_EQ(frmVortaro->findChild<QComboBox *>("CB2")->currentText(), "hundo");
}

TEST_F(Screen, TheInnerWindowAreaShowsNoScrollBarUnlessAWindowLiesOutsideIt)
{
    EXPECT_FALSE(scrollBarShown()) << "at start-up";
    for (const char *action : {"licoes", "Exerccios1", "EsperantoPortugus1", "Registro1", "Registro1"}) {
        trigger(action);
        EXPECT_FALSE(scrollBarShown()) << action;
    }
    // A window the learner moves partly outside still brings its scroll bar.
    const QWidget *viewport = frmKurso->innerWindowArea()->viewport();
    frmVortaro->move(viewport->width() - frmVortaro->width() / 2, frmVortaro->y());
    EXPECT_TRUE(scrollBarShown());
}

// A caption and the room it is drawn in, in the control's coordinates.
struct Caption {
    QWidget *control;
    QString text;
    QRectF room;
};

// The room a button's caption is drawn in, clipped by the button and by the
// frame of the group it stands in.
QRectF buttonCaptionRoom(QAbstractButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const bool radio = qobject_cast<QRadioButton *>(button) != nullptr;
    QRect room = button->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonContents : QStyle::SE_PushButtonContents, &option, button);
    room &= button->rect();
    if (auto *group = qobject_cast<QGroupBox *>(button->parentWidget()))
        room &= group->contentsRect().translated(-button->pos());
    return room;
}

QRectF groupCaptionRoom(QGroupBox *group)
{
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    option.textAlignment = group->alignment();
    const QRect label
        = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
    return label & group->rect();
}

std::vector<Caption> captionsOf(QWidget *window)
{
    std::vector<Caption> captions;
    for (auto *button : window->findChildren<QAbstractButton *>()) {
        if (!button->text().isEmpty() && button->isVisible())
            captions.push_back({button, button->text(), buttonCaptionRoom(button)});
    }
    for (auto *group : window->findChildren<QGroupBox *>()) {
        if (!group->title().isEmpty() && group->isVisible())
            captions.push_back({group, group->title(), groupCaptionRoom(group)});
    }
    for (auto *label : window->findChildren<QLabel *>()) {
        if (!label->text().isEmpty() && label->isVisible() && !label->wordWrap())
            captions.push_back({label, label->text(), label->contentsRect() & label->rect()});
    }
    return captions;
}

TEST_F(Screen, EveryCaptionIsDrawnWhole)
{
    bringAllUp();
    std::size_t checked = 0;
    for (toolkit::InnerWindow *window : {static_cast<toolkit::InnerWindow *>(frmLeciono),
             static_cast<toolkit::InnerWindow *>(frmEkzerco), static_cast<toolkit::InnerWindow *>(frmVortaro),
             static_cast<toolkit::InnerWindow *>(frmRegistro)}) {
        for (const Caption &caption : captionsOf(window)) {
            const qreal needed = QFontMetricsF(caption.control->font()).horizontalAdvance(caption.text);
            EXPECT_GE(caption.room.width(), std::ceil(needed))
                << window->objectName().toStdString() << " " << caption.control->objectName().toStdString()
                << " \"" << caption.text.toStdString() << "\"";
            ++checked;
        }
    }
    EXPECT_GE(checked, 39u); // 34 options, 2 buttons, 3 option group captions
}

// A screen reader's view of a window: every accessible object below it.
void walkAccessible(QAccessibleInterface *node, std::vector<QAccessibleInterface *> &seen)
{
    if (!node || !node->isValid())
        return;
    seen.push_back(node);
    for (int i = 0; i < node->childCount(); ++i)
        walkAccessible(node->child(i), seen);
}

TEST_F(Screen, EveryFocusableControlHasAnAccessibleName)
{
    bringAllUp();
    std::vector<QAccessibleInterface *> seen;
    walkAccessible(QAccessible::queryAccessibleInterface(frmKurso), seen);
    std::size_t focusable = 0;
    for (QAccessibleInterface *node : seen) {
        if (!node->state().focusable || node->state().invisible)
            continue;
        ++focusable;
        const QObject *object = node->object();
        EXPECT_FALSE(node->text(QAccessible::Name).trimmed().isEmpty())
            << (object ? object->objectName().toStdString() : "?") << " ("
            << (object ? object->metaObject()->className() : "?") << ")";
    }
    EXPECT_GT(focusable, 40u);
}

TEST_F(Screen, ControlsCarryTheirPortugueseNames)
{
    struct Case {
        QWidget *window;
        const char *control;
        const char *name;
    };
    for (const Case &c : {Case{frmEkzerco, "btOutra", "Próxima pergunta"},
             Case{frmEkzerco, "btResp", "Mostrar resposta"}, Case{frmEkzerco, "Edit1", "Pergunta"},
             Case{frmEkzerco, "Edit2", "Resposta"}, Case{frmEkzerco, "ComboBox1", "Lição"},
             Case{frmEkzerco, "RadioGroup1", "Seqüencia de Exercícios"},
             Case{frmLeciono, "RadioGroup1", "Pág."}, Case{frmLeciono, "RadioGroup2", "Lição"},
             Case{frmLeciono, "RadioGroup3", "Informações"}, Case{frmLeciono, "Titulo", "Título"},
             Case{frmVortaro, "CB2", "Palavra"}, Case{frmVortaro, "edit1", "Significado"},
             Case{frmEkzerco, "Memo1", "Texto de leitura"}}) {
        QWidget *control = c.window->findChild<QWidget *>(c.control);
        ASSERT_NE(control, nullptr) << c.control;
        QAccessibleInterface *node = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(node, nullptr) << c.control;
        // On Unix Qt names a drop-down by its text (and a label that names
        // it); its own name goes to its parts.
        const QString name = node->role() == QAccessible::ComboBox ? control->accessibleName()
                                                                   : node->text(QAccessible::Name);
        EXPECT_EQ(name, QString::fromUtf8(c.name))
            << c.window->objectName().toStdString() << " " << c.control;
    }
}

} // namespace
