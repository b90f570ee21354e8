// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/qt_texts.h"

#include <QAction>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The menu's captions without the keys Qt writes after a tab.
QStringList captionsOf(const QMenu *menu)
{
    QStringList captions;
    for (const QAction *action : menu->actions())
        captions << action->text().section(u'\t', 0, 0);
    return captions;
}

TEST(QtTexts, StandardMenusSpeakPortuguese)
{
    ASSERT_TRUE(toolkit::usePortugueseQtTexts());
    EXPECT_TRUE(toolkit::usePortugueseQtTexts()); // a second call changes nothing

    QLineEdit field(QStringLiteral("saluton"));
    std::unique_ptr<QMenu> fieldMenu(field.createStandardContextMenu());
    const QStringList fieldCaptions = captionsOf(fieldMenu.get());
    EXPECT_TRUE(fieldCaptions.contains(QStringLiteral("&Copiar"))) << fieldCaptions.join(u',').toStdString();
    EXPECT_TRUE(fieldCaptions.contains(QStringLiteral("Selecionar tudo")))
        << fieldCaptions.join(u',').toStdString();

    QPlainTextEdit area(QStringLiteral("saluton"));
    area.setReadOnly(true);
    std::unique_ptr<QMenu> areaMenu(area.createStandardContextMenu());
    EXPECT_TRUE(captionsOf(areaMenu.get()).contains(QStringLiteral("&Copiar")));

    QMdiArea windows;
    QMdiSubWindow *inner = windows.addSubWindow(new QWidget);
    const QStringList system = captionsOf(inner->systemMenu());
    EXPECT_TRUE(system.contains(QStringLiteral("&Restaurar"))) << system.join(u',').toStdString();
}

} // namespace
