// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/dictionary/learner.h"

#include "dictionary/embedded_word_list.h"
#include "toolkit/eo_display.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

const dictionary::WordList &wordList()
{
    static const dictionary::WordList list = dictionary::loadEmbeddedWordList();
    return list;
}

const dictionary::WordRow &wordRow(int row)
{
    return wordList().rows.at(static_cast<std::size_t>(row - 1));
}

} // namespace

void DictionaryLearner::attach(QWidget *topLevelWindow, TfrmVortaro *dictionary)
{
    topLevel = topLevelWindow;
    window = dictionary;
    words = window->findChild<toolkit::EditDropDown *>(QStringLiteral("CB2"));
    meaning = window->findChild<QLineEdit *>(QStringLiteral("edit1"));
    meanings = window->findChild<toolkit::EditDropDown *>(QStringLiteral("CB1"));
    ASSERT_TRUE(words && meaning && meanings);
}

void DictionaryLearner::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(topLevel->windowHandle(), key, modifiers);
}

void DictionaryLearner::type(const QString &text)
{
    for (QChar ch : text) {
        QTest::sendKeyEvent(QTest::Click, topLevel->windowHandle(), Qt::Key(ch.toUpper().unicode()),
            QString(ch), Qt::NoModifier);
    }
}

void DictionaryLearner::startTypingWord()
{
    QTest::mouseClick(words->lineEdit(), Qt::LeftButton);
    words->lineEdit()->selectAll();
}

void DictionaryLearner::openWordListByMouse()
{
    QStyleOptionComboBox option;
    option.initFrom(words);
    option.editable = true;
    option.subControls = QStyle::SC_All;
    const QRect arrow
        = words->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, words);
    QTest::mouseClick(words, Qt::LeftButton, Qt::NoModifier, arrow.center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return words->view()->isVisible(); }));
}

void DictionaryLearner::pointAtAndClick(QAbstractItemView *list, const QModelIndex &item)
{
    const QPoint centre = list->visualRect(item).center();
    QTest::mouseMove(list->viewport(), QPoint(1, centre.y()));
    QTest::mouseMove(list->viewport(), centre);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
}

void DictionaryLearner::chooseByMouse(int row)
{
    openWordListByMouse();
    QAbstractItemView *list = words->view();
    const QModelIndex item = list->model()->index(row - 1, 0);
    list->scrollTo(item);
    pointAtAndClick(list, item);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !list->isVisible(); }));
}

void DictionaryLearner::chooseByKeyboard(int row)
{
    words->setFocus(Qt::TabFocusReason);
    press(Qt::Key_F4);
    ASSERT_TRUE(QTest::qWaitFor([&] { return words->view()->isVisible(); }));
    press(Qt::Key_Home);
    for (int i = 1; i < row; ++i)
        press(Qt::Key_Down);
    press(Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !words->view()->isVisible(); }));
}

QAbstractItemView *DictionaryLearner::completions() const
{
    return words->completer()->popup();
}

QString DictionaryLearner::headwordShown(int row) const
{
    return toolkit::courseTextFor(words, wordRow(row).headword);
}

QString DictionaryLearner::meaningShown(int row) const
{
    return toolkit::courseTextFor(meaning, wordRow(row).meaning);
}
