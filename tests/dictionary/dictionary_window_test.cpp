// The dictionary window driven as a learner drives it: choosing a word from
// the list by mouse and by keyboard, typing to find a word with either
// spelling, and what the fields show.
#include "Uvortaro.h"
#include "box_recorder.h"
#include "edit_drop_down.h"
#include "embedded_word_list.h"
#include "eo_display.h"
#include "expected_word_list.h"
#include "inner_window.h"
#include "qstring_printer.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <memory>

namespace {

const ExpectedMeaning &given(int row)
{
    for (const ExpectedMeaning &m : expectedMeanings()) {
        if (m.row == row)
            return m;
    }
    throw std::out_of_range("no given meaning for row " + std::to_string(row));
}

const dictionary::WordList &wordList()
{
    static const dictionary::WordList list = dictionary::loadEmbeddedWordList();
    return list;
}

} // namespace

class DictionaryWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        toolkit::installEoFontSubstitutes();
        area = std::make_unique<toolkit::InnerWindowArea>();
        area->resize(640, 480);
        window = new TfrmVortaro;
        area->addSubWindow(window);
        window->show();
        area->show();
        area->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(area.get()));
        area->setActiveSubWindow(window);
        words = window->findChild<toolkit::EditDropDown *>(QStringLiteral("CB2"));
        meaning = window->findChild<QLineEdit *>(QStringLiteral("edit1"));
        meanings = window->findChild<toolkit::EditDropDown *>(QStringLiteral("CB1"));
        ASSERT_TRUE(words && meaning && meanings);
    }

    void TearDown() override
    {
        EXPECT_TRUE(boxes.boxes().empty()) << boxes.boxes().front().text.toStdString();
    }

    // Keys reach the program as the windowing system hands them over: to an
    // open list first, else to the control with the focus.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(area->windowHandle(), key, modifiers);
    }

    void type(const QString &text)
    {
        for (QChar ch : text) {
            QTest::sendKeyEvent(QTest::Click, area->windowHandle(), Qt::Key(ch.toUpper().unicode()),
                                QString(ch), Qt::NoModifier);
        }
    }

    // Clicks into the word field's edit box and selects what it holds, as a
    // learner does before typing a new word.
    void startTypingWord()
    {
        QTest::mouseClick(words->lineEdit(), Qt::LeftButton);
        words->lineEdit()->selectAll();
    }

    void openWordListByMouse()
    {
        QStyleOptionComboBox option;
        option.initFrom(words);
        option.editable = true;
        option.subControls = QStyle::SC_All;
        const QRect arrow = words->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                           QStyle::SC_ComboBoxArrow, words);
        QTest::mouseClick(words, Qt::LeftButton, Qt::NoModifier, arrow.center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return words->view()->isVisible(); }));
    }

    // The pointer comes in from the list's left edge to the item and clicks
    // it. (An open list takes a click only after the pointer has moved in
    // it, so that the click that opened it chooses nothing.)
    static void pointAtAndClick(QAbstractItemView *list, const QModelIndex &item)
    {
        const QPoint centre = list->visualRect(item).center();
        QTest::mouseMove(list->viewport(), QPoint(1, centre.y()));
        QTest::mouseMove(list->viewport(), centre);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    }

    // Row counted from 1: scrolls the open list to it and clicks it.
    void clickListRow(int row)
    {
        QAbstractItemView *list = words->view();
        const QModelIndex item = list->model()->index(row - 1, 0);
        list->scrollTo(item);
        pointAtAndClick(list, item);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !list->isVisible(); }));
    }

    void chooseByMouse(int row)
    {
        openWordListByMouse();
        clickListRow(row);
    }

    // F4 opens the list; Home, Down to the row, Enter.
    void chooseByKeyboard(int row)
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

    QAbstractItemView *completions() const { return words->completer()->popup(); }

    QString headwordShown(int row) const
    {
        return toolkit::courseTextFor(words, wordList().rows.at(static_cast<std::size_t>(row - 1)).headword);
    }
    QString meaningShown(int row) const
    {
        return toolkit::courseTextFor(meaning, wordList().rows.at(static_cast<std::size_t>(row - 1)).meaning);
    }

    BoxRecorder boxes;
    std::unique_ptr<toolkit::InnerWindowArea> area;
    TfrmVortaro *window = nullptr;
    toolkit::EditDropDown *words = nullptr;
    QLineEdit *meaning = nullptr;
    toolkit::EditDropDown *meanings = nullptr;
};

TEST_F(DictionaryWindow, StartsWithLingvoUnselectedAndItsMeaning)
{
    EXPECT_EQ(words->currentText(), QStringLiteral("lingvo"));
    EXPECT_EQ(words->currentIndex(), -1);
    EXPECT_EQ(meaning->text(), QStringLiteral("língua, idioma"));
    EXPECT_EQ(meaning->text(), meaningShown(474)); // lingvo's own meaning
    EXPECT_FALSE(meaning->isReadOnly());
    EXPECT_FALSE(meanings->isVisible());
    EXPECT_EQ(meanings->currentText(), QStringLiteral("CB1"));
    EXPECT_EQ(meanings->currentIndex(), -1);
}

TEST_F(DictionaryWindow, ListsHoldTheWordListRowByRow)
{
    ASSERT_EQ(wordList().rows.size(), 833u);
    ASSERT_EQ(words->count(), 833);
    ASSERT_EQ(meanings->count(), 833);
    for (int i = 0; i < 833; ++i) {
        const auto &row = wordList().rows[static_cast<std::size_t>(i)];
        EXPECT_EQ(words->itemText(i), toolkit::courseTextFor(words, row.headword)) << "row " << i + 1;
        EXPECT_EQ(meanings->itemText(i), toolkit::courseTextFor(meanings, row.meaning)) << "row " << i + 1;
    }
    // Where no "Eo" font is installed the headwords show real letters.
    if (toolkit::decodesEsperanto(words)) {
        EXPECT_EQ(words->itemText(119), QStringLiteral("ĉambro"));
    }
}

TEST_F(DictionaryWindow, LayoutAsDesigned)
{
    EXPECT_EQ(window->objectName(), QStringLiteral("frmVortaro"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Vortaro Esperanto-Portugala"));
    EXPECT_EQ(window->frameGeometry().size(), QSize(205, 89));
    EXPECT_EQ(window->widget()->palette().color(QPalette::Window), QColor(128, 128, 0));
    EXPECT_TRUE(window->widget()->autoFillBackground());

    const struct {
        QWidget *control;
        QRect geometry;
        const char *family;
    } controls[] = {
        {words, {8, 8, 177, 24}, "Tahoma Eo"},
        {meaning, {8, 32, 177, 24}, "Tahoma Eo"},
        {meanings, {42, 64, 145, 24}, "MS Sans Serif"},
    };
    for (const auto &c : controls) {
        EXPECT_EQ(c.control->geometry(), c.geometry) << c.control->objectName().toStdString();
        EXPECT_EQ(c.control->font().family(), QString::fromLatin1(c.family));
        EXPECT_EQ(c.control->font().pointSize(), 10);
    }
    EXPECT_EQ(words->toolTip(), QStringLiteral("Clique aqui para escolher a palavra"));
    EXPECT_EQ(words->maxVisibleItems(), 8);
    EXPECT_EQ(words->insertPolicy(), QComboBox::NoInsert);
    EXPECT_EQ(words->lineEdit()->maxLength(), 255);
    EXPECT_EQ(words->nextInFocusChain(), words->lineEdit());
    EXPECT_EQ(words->lineEdit()->nextInFocusChain(), meaning);
}

TEST_F(DictionaryWindow, OpenListShowsEightRows)
{
    openWordListByMouse();
    QAbstractItemView *list = words->view();
    const int rowHeight = list->visualRect(list->model()->index(0, 0)).height();
    ASSERT_GT(rowHeight, 0);
    EXPECT_EQ(list->viewport()->height() / rowHeight, 8);
    press(Qt::Key_Escape);
}

// Rows the course names, chosen by mouse and by keyboard.
enum class Way { Mouse, Keyboard };

class ChoosingAWord : public DictionaryWindow,
                      public ::testing::WithParamInterface<std::tuple<int, Way>> {};

TEST_P(ChoosingAWord, ShowsTheHeadwordAndItsMeaning)
{
    const auto [row, way] = GetParam();
    if (way == Way::Mouse)
        chooseByMouse(row);
    else
        chooseByKeyboard(row);

    EXPECT_EQ(words->currentIndex(), row - 1);
    EXPECT_EQ(words->currentText(), toolkit::courseTextFor(words, courseBytes(given(row).headword)));
    EXPECT_EQ(meaning->text(), toolkit::courseTextFor(meaning, courseBytes(given(row).meaning)));
}

INSTANTIATE_TEST_SUITE_P(Rows, ChoosingAWord,
                         ::testing::Combine(::testing::Values(1, 20, 44, 48, 57, 162, 720, 742, 833),
                                            ::testing::Values(Way::Mouse, Way::Keyboard)),
                         [](const auto &info) {
                             return "Row" + std::to_string(std::get<0>(info.param)) +
                                    (std::get<1>(info.param) == Way::Mouse ? "ByMouse" : "ByKeyboard");
                         });

TEST_F(DictionaryWindow, SpacesOfTheEntriesAreShown)
{
    chooseByMouse(20);
    EXPECT_TRUE(words->currentText().endsWith(u' '));
    chooseByMouse(57);
    EXPECT_EQ(meaning->text(), QStringLiteral(" [suf.] coletivo"));
    chooseByKeyboard(162);
    EXPECT_EQ(meaning->text(), QStringLiteral("de "));
}

TEST_F(DictionaryWindow, WithNoRowSelectedTheMeaningIsEmptied)
{
    // At the start no row is selected: the first typed change empties it.
    startTypingWord();
    type(QStringLiteral("q"));
    EXPECT_EQ(words->currentIndex(), -1);
    EXPECT_EQ(meaning->text(), QString());

    // The handler itself, run with the selection taken away.
    chooseByMouse(833);
    ASSERT_EQ(meaning->text(), QStringLiteral("cuidar"));
    words->setCurrentIndex(-1);
    window->CB2Change();
    EXPECT_EQ(meaning->text(), QString());
}

TEST_F(DictionaryWindow, TypingAfterAChoiceKeepsTheChosenMeaning)
{
    // The meaning follows the selection, not the typed text.
    chooseByMouse(44);
    startTypingWord();
    type(QStringLiteral("zzz"));
    EXPECT_EQ(words->currentIndex(), 43);
    EXPECT_EQ(meaning->text(), QStringLiteral("antes, diante"));
}

// Typing a word, with real letters or in the x-system, then taking the
// completion that the field offers.
class TypingAWord : public DictionaryWindow, public ::testing::WithParamInterface<const char *> {};

TEST_P(TypingAWord, FindsItWithEitherSpelling)
{
    const QString typed = QString::fromUtf8(GetParam());
    const int row = 120; // ĉambro
    startTypingWord();
    type(typed);
    EXPECT_TRUE(words->currentText().startsWith(QStringLiteral("ĉamb"), Qt::CaseInsensitive))
        << words->currentText().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return completions()->isVisible(); }));
    ASSERT_EQ(completions()->model()->rowCount(), 1);
    EXPECT_EQ(completions()->model()->index(0, 0).data().toString(), headwordShown(row));

    press(Qt::Key_Down);
    press(Qt::Key_Return);

    EXPECT_FALSE(completions()->isVisible());
    EXPECT_EQ(words->currentIndex(), row - 1);
    EXPECT_EQ(words->currentText(), headwordShown(row));
    EXPECT_EQ(meaning->text(), meaningShown(row));
    EXPECT_EQ(words->count(), 833);
}

INSTANTIATE_TEST_SUITE_P(Spellings, TypingAWord,
                         ::testing::Values("ĉambro", "cxambro", "cXambro", "ĉamb", "cxamb", "CXAMB",
                                           "Ĉamb", "Cxambr"));

TEST_F(DictionaryWindow, ClickingACompletionChoosesItsRow)
{
    // The two "antaŭ" rows stay apart: the second completion is row 48.
    startTypingWord();
    type(QStringLiteral("antaux"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return completions()->isVisible(); }));
    ASSERT_EQ(completions()->model()->rowCount(), 2);
    pointAtAndClick(completions(), completions()->model()->index(1, 0));

    EXPECT_EQ(words->currentIndex(), 47);
    EXPECT_EQ(meaning->text(), QStringLiteral("na frente de"));
}

TEST_F(DictionaryWindow, XSystemLettersAreSpeltWhereTheCursorIs)
{
    startTypingWord();
    type(QStringLiteral("cambro"));
    press(Qt::Key_Escape); // the completions
    press(Qt::Key_Home);
    press(Qt::Key_Right);
    type(QStringLiteral("x"));
    EXPECT_EQ(words->currentText(), QStringLiteral("ĉambro"));
    EXPECT_EQ(words->lineEdit()->cursorPosition(), 1);
    press(Qt::Key_End);
    type(QStringLiteral(" sx"));
    EXPECT_EQ(words->currentText(), QStringLiteral("ĉambro ŝ"));
    EXPECT_EQ(words->lineEdit()->cursorPosition(), 8);
}

// Enter on typed text that names a headword selects its row.
struct EnterCase {
    const char *typed;
    int row;
};

class EnterOnATypedWord : public DictionaryWindow, public ::testing::WithParamInterface<EnterCase> {};

TEST_P(EnterOnATypedWord, SelectsTheRowItNames)
{
    const EnterCase &c = GetParam();
    startTypingWord();
    type(QString::fromUtf8(c.typed));
    press(Qt::Key_Escape); // the completions, where there are any
    press(Qt::Key_Return);
    EXPECT_EQ(words->currentIndex(), c.row - 1);
    EXPECT_EQ(words->currentText(), headwordShown(c.row));
    EXPECT_EQ(meaning->text(), meaningShown(c.row));
}

INSTANTIATE_TEST_SUITE_P(Typed, EnterOnATypedWord,
                         ::testing::Values(EnterCase{"zorgi", 833}, EnterCase{"antaŭ", 44},
                                           EnterCase{"antaux", 44}, EnterCase{"inter", 350},
                                           EnterCase{"~a", 1}, EnterCase{"dio", 182},
                                           EnterCase{"euxropo", 244}, EnterCase{"n", 520}),
                         [](const auto &info) { return "case" + std::to_string(info.index); });

TEST_F(DictionaryWindow, EnterKeepsTheChosenOfTwoEqualHeadwords)
{
    chooseByMouse(48);
    words->lineEdit()->setFocus();
    press(Qt::Key_Return);
    EXPECT_EQ(words->currentIndex(), 47);
    EXPECT_EQ(meaning->text(), QStringLiteral("na frente de"));
}

TEST_F(DictionaryWindow, TextThatNamesNoWordChangesNothing)
{
    chooseByMouse(162);
    startTypingWord();
    type(QStringLiteral("qwxyz"));
    press(Qt::Key_Return);
    press(Qt::Key_Down);
    press(Qt::Key_Escape);
    startTypingWord();
    type(QStringLiteral("de"));
    press(Qt::Key_Escape);
    type(QStringLiteral("zzz"));
    press(Qt::Key_Return);
    EXPECT_EQ(words->count(), 833);
    EXPECT_EQ(meanings->count(), 833);
    EXPECT_EQ(words->findText(QStringLiteral("dezzz")), -1);
    EXPECT_EQ(words->currentText(), QStringLiteral("dezzz"));
}

TEST_F(DictionaryWindow, TypedTextStopsAt255Characters)
{
    startTypingWord();
    type(QString(300, u'q'));
    EXPECT_EQ(words->currentText(), QString(255, u'q'));
    press(Qt::Key_Return);
    EXPECT_EQ(words->count(), 833);
}

TEST_F(DictionaryWindow, TypedMeaningStaysUntilTheWordChanges)
{
    chooseByMouse(1);
    QTest::mouseClick(meaning, Qt::LeftButton);
    meaning->selectAll();
    type(QStringLiteral("minha nota"));
    EXPECT_EQ(meaning->text(), QStringLiteral("minha nota"));
    EXPECT_EQ(words->currentIndex(), 0);
    press(Qt::Key_Tab);
    EXPECT_EQ(meaning->text(), QStringLiteral("minha nota"));

    chooseByKeyboard(833);
    EXPECT_EQ(meaning->text(), QStringLiteral("cuidar"));
}

TEST_F(DictionaryWindow, CompletionsShowInTheWordFieldsFont)
{
    EXPECT_EQ(completions()->font(), words->font());
    EXPECT_EQ(words->completer()->caseSensitivity(), Qt::CaseInsensitive);
    EXPECT_EQ(words->completer()->completionMode(), QCompleter::PopupCompletion);
}
