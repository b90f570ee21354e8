// SPDX-License-Identifier: GPL-3.0-or-later
// The dictionary window driven as a learner drives it: choosing a word from
// the list by mouse and by keyboard, typing to find a word with either
// spelling, and what the fields show.
#include "dictionary/Uvortaro.h"
#include "dictionary/embedded_word_list.h"
#include "tests/dictionary/expected_word_list.h"
#include "tests/dictionary/learner.h"
#include "tests/support/box_recorder.h"
#include "tests/support/qstring_printer.h"
#include "toolkit/edit_drop_down.h"
#include "toolkit/eo_display.h"
#include "toolkit/inner_window.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QLineEdit>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

#include <cctype>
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

class DictionaryWindow : public ::testing::Test, protected DictionaryLearner {
protected:
    void SetUp() override
    {
        toolkit::installEoFontSubstitutes();
        area = std::make_unique<toolkit::InnerWindowArea>();
        area->resize(640, 480);
        auto *dictionary = new TfrmVortaro;
        area->addSubWindow(dictionary);
        dictionary->show();
        area->show();
        area->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(area.get()));
        area->setActiveSubWindow(dictionary);
        attach(area.get(), dictionary);
    }

    void TearDown() override
    {
        EXPECT_TRUE(boxes.boxes().empty()) << boxes.boxes().front().text.toStdString();
    }

    BoxRecorder boxes;
    std::unique_ptr<toolkit::InnerWindowArea> area;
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

TEST_F(DictionaryWindow, PointerRestingOnTheWordFieldShowsItsHint)
{
    QTest::mouseMove(meaning, meaning->rect().center());
    QTest::mouseMove(words->lineEdit(), words->lineEdit()->rect().center());
    ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Clique aqui para escolher a palavra"));
    QToolTip::hideText();
    // No other part of the window has a hint.
    EXPECT_TRUE(meaning->toolTip().isEmpty());
    EXPECT_TRUE(window->widget()->toolTip().isEmpty());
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

void PrintTo(Way way, std::ostream *out)
{
    *out << (way == Way::Mouse ? "by mouse" : "by keyboard");
}

class ChoosingAWord : public DictionaryWindow, public ::testing::WithParamInterface<std::tuple<int, Way>> { };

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
        return "Row" + std::to_string(std::get<0>(info.param))
            + (std::get<1>(info.param) == Way::Mouse ? "ByMouse" : "ByKeyboard");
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

// Typing after a choice: the meaning beside the word field is always that of
// the word typed there, or none.
struct TypedAfterChoice {
    int chosen; // row chosen first
    const char *typed;
    int row; // row the typed text selects, 0 for none
};

void PrintTo(const TypedAfterChoice &c, std::ostream *out)
{
    *out << "row " << c.chosen << ", then \"" << c.typed << "\" -> row " << c.row;
}

class TypingAfterAChoice : public DictionaryWindow,
                           public ::testing::WithParamInterface<TypedAfterChoice> { };

TEST_P(TypingAfterAChoice, SelectsTheRowOfTheTypedWordOrNone)
{
    const TypedAfterChoice &c = GetParam();
    chooseByMouse(c.chosen);
    startTypingWord();
    type(QString::fromUtf8(c.typed));
    const QString typed = words->currentText();
    EXPECT_EQ(words->currentIndex(), c.row - 1);
    EXPECT_EQ(meaning->text(), c.row > 0 ? meaningShown(c.row) : QString());
    press(Qt::Key_Escape); // the completions, where there are any
    EXPECT_EQ(words->currentText(), typed); // as typed, until Enter
    EXPECT_EQ(words->count(), 833);
}

INSTANTIATE_TEST_SUITE_P(Typed, TypingAfterAChoice,
    ::testing::Values(TypedAfterChoice{120, "hundo", 0}, TypedAfterChoice{668, "auxto", 0},
        TypedAfterChoice{130, "libroj", 0}, TypedAfterChoice{487, "chevalo", 0},
        TypedAfterChoice{44, "zzz", 0}, TypedAfterChoice{120, "cxevalo", 130},
        TypedAfterChoice{1, "zorgi", 833}, TypedAfterChoice{1, "eŭropo", 244},
        TypedAfterChoice{1, "inter", 350}, TypedAfterChoice{833, "antaux", 44}));

TEST_F(DictionaryWindow, ALongMeaningShowsFromItsFirstCharacter)
{
    // Where the field draws its text cursor once painted: at the left
    // margin when the text shows from its first character.
    const auto cursorDrawnAt = [this] {
        meaning->grab();
        return meaning->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    };
    const int row = 463; // laŭ
    const QString shown = meaningShown(row);
    ASSERT_GT(meaning->fontMetrics().horizontalAdvance(shown), meaning->contentsRect().width());
    meaning->setText(shown);
    meaning->setCursorPosition(0);
    const int firstCharacterAt = cursorDrawnAt();
    meaning->clear();

    chooseByMouse(row);
    EXPECT_EQ(meaning->text(), shown);
    EXPECT_EQ(cursorDrawnAt(), firstCharacterAt);

    chooseByMouse(1);
    startTypingWord();
    type(QStringLiteral("laux"));
    press(Qt::Key_Escape);
    EXPECT_EQ(meaning->text(), shown);
    EXPECT_EQ(cursorDrawnAt(), firstCharacterAt);
}

// Typing a word, with real letters or in the x-system, then taking the
// completion that the field offers.
class TypingAWord : public DictionaryWindow, public ::testing::WithParamInterface<const char *> { };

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
    ::testing::Values("ĉambro", "cxambro", "cXambro", "ĉamb", "cxamb", "CXAMB", "Ĉamb", "Cxambr"));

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

void PrintTo(const EnterCase &c, std::ostream *out)
{
    *out << '"' << c.typed << "\" -> row " << c.row;
}

class EnterOnATypedWord : public DictionaryWindow, public ::testing::WithParamInterface<EnterCase> { };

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
    ::testing::Values(EnterCase{"zorgi", 833}, EnterCase{"antaŭ", 44}, EnterCase{"antaux", 44},
        EnterCase{"inter", 350}, EnterCase{"~a", 1}, EnterCase{"dio", 182}, EnterCase{"euxropo", 244},
        EnterCase{"n", 520}),
    [](const auto &info) {
        std::string name;
        for (char c : std::string(info.param.typed))
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name + "_" + std::to_string(info.index);
    });

TEST_F(DictionaryWindow, EnterKeepsTheChosenOfTwoEqualHeadwords)
{
    chooseByMouse(48);
    words->lineEdit()->setFocus();
    press(Qt::Key_Return);
    EXPECT_EQ(words->currentIndex(), 47);
    EXPECT_EQ(meaning->text(), QStringLiteral("na frente de"));
}

// Enter on another spelling of the word already chosen gives the field back
// the word as the list spells it.
class EnterOnTheChosenWord : public DictionaryWindow, public ::testing::WithParamInterface<EnterCase> { };

TEST_P(EnterOnTheChosenWord, RestoresItsSpelling)
{
    const EnterCase &c = GetParam();
    chooseByMouse(c.row);
    startTypingWord();
    type(QString::fromUtf8(c.typed));
    press(Qt::Key_Escape); // the completions, where there are any
    ASSERT_EQ(words->currentIndex(), c.row - 1);
    ASSERT_NE(words->currentText(), headwordShown(c.row));

    press(Qt::Key_Return);

    EXPECT_EQ(words->currentIndex(), c.row - 1);
    EXPECT_EQ(words->currentText(), headwordShown(c.row));
    EXPECT_EQ(meaning->text(), meaningShown(c.row));
}

INSTANTIATE_TEST_SUITE_P(Typed, EnterOnTheChosenWord,
    ::testing::Values(
        EnterCase{"inter", 350}, EnterCase{"euxropo", 244}, EnterCase{"ZORGI", 833}, EnterCase{"n", 520}),
    [](const auto &info) { return "Row" + std::to_string(info.param.row); });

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
