// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/learner_actions.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QTest>
#include <gtest/gtest.h>

ModalBoxAnswerer::ModalBoxAnswerer(std::function<void(QMessageBox *)> answer, Boxes boxes)
    : answer_(std::move(answer))
    , boxes_(boxes)
{
    QObject::connect(&look_, &QTimer::timeout, [this] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        if (boxes_ == Boxes::First)
            look_.stop();
        answer_(box);
    });
    look_.start(10);
}

void chooseListRow(QComboBox *box, int row)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 6, box->height() / 2));
    QAbstractItemView *list = box->view();
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->isVisible(); }));
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = 0; i < row; ++i)
        QTest::keyClick(list, Qt::Key_Down);
    ASSERT_EQ(list->currentIndex().row(), row);
    QTest::keyClick(list, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([list] { return !list->isVisible(); }));
}
