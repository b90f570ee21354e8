// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/text_actions.h"

#include "esperanto/alphabet.h"
#include "toolkit/eo_display.h"
#include "toolkit/guard.h"

#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>

namespace toolkit {

namespace {

bool isApostrophe(QChar ch)
{
    return ch == u'\'' || ch == u'\u2019';
}

// A character shown as plain Windows-1252 at whose byte an "Eo" font draws
// an Esperanto letter. The letters' bytes lie above 0x9F, where Windows-1252
// and Unicode agree.
bool isEoLetterByte(QChar ch)
{
    return ch.unicode() <= 0xFF && esperanto::letterAtEoByte(static_cast<unsigned char>(ch.unicode()));
}

// True when `control` shows course bytes as plain Windows-1252 in an "Eo"
// font that is installed.
bool showsEoBytes(const QWidget *control)
{
    return isEoFamily(control->font().family()) && !decodesEsperanto(control);
}

// The field of a single-line control: a line edit, or the edit box of an
// editable drop-down (which hands its menu requests and focus to the drop-down).
QLineEdit *fieldOf(const QWidget *control)
{
    if (auto *box = qobject_cast<const QComboBox *>(control))
        return box->lineEdit();
    return qobject_cast<QLineEdit *>(const_cast<QWidget *>(control));
}

// What one control needs beyond its actions: its menu and whether its text
// may be read now. A child of the control, so it lives as long as it.
class TextActionHost : public QObject {
public:
    explicit TextActionHost(QWidget *control)
        : QObject(control)
        , control_(control)
    {
        control->installEventFilter(this);
        if (auto *area = qobject_cast<QPlainTextEdit *>(control))
            area->viewport()->installEventFilter(this); // the mouse's menu comes there
    }

    static TextActionHost *of(QWidget *control)
    {
        for (QObject *child : control->children()) {
            if (auto *host = dynamic_cast<TextActionHost *>(child))
                return host;
        }
        return new TextActionHost(control);
    }

    static const TextActionHost *find(const QWidget *control)
    {
        for (const QObject *child : control->children()) {
            if (auto *host = dynamic_cast<const TextActionHost *>(child))
                return host;
        }
        return nullptr;
    }

    void add(QAction *action) { actions_.append(action); }
    void addToMenu(QAction *action) { menuActions_.append(action); }
    void setHidden(std::function<bool()> hidden) { hidden_ = std::move(hidden); }
    bool hidden() const { return hidden_ && hidden_(); }
    void setWholeEntry() { wholeEntry_ = true; }
    bool wholeEntry() const { return wholeEntry_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ShortcutOverride)
            return leaveKeyToAction(static_cast<QKeyEvent *>(event)) || QObject::eventFilter(watched, event);
        if (event->type() != QEvent::ContextMenu)
            return QObject::eventFilter(watched, event);
        auto *request = static_cast<QContextMenuEvent *>(event);
        if (request->reason() == QContextMenuEvent::Mouse)
            placeCursorAt(request->globalPos());
        showMenu(request->globalPos());
        return true;
    }

private:
    // A line edit takes some keys for itself on some platforms (on X11,
    // Ctrl+E moves to the end of the line): the key of a text action goes
    // to the action.
    bool leaveKeyToAction(QKeyEvent *key) const
    {
        const QKeySequence pressed(key->keyCombination());
        for (const QPointer<QAction> &action : actions_) {
            if (action && action->isEnabled() && action->shortcut() == pressed) {
                key->ignore();
                return true;
            }
        }
        return false;
    }

    // With nothing selected, the learner means the word under the pointer.
    void placeCursorAt(const QPoint &globalPos)
    {
        if (auto *area = qobject_cast<QPlainTextEdit *>(control_)) {
            if (!area->textCursor().hasSelection())
                area->setTextCursor(area->cursorForPosition(area->viewport()->mapFromGlobal(globalPos)));
        } else if (QLineEdit *field = fieldOf(control_)) {
            if (!field->hasSelectedText())
                field->setCursorPosition(field->cursorPositionAt(field->mapFromGlobal(globalPos)));
        }
    }

    QMenu *standardMenu() const
    {
        if (auto *area = qobject_cast<QPlainTextEdit *>(control_))
            return area->createStandardContextMenu();
        if (QLineEdit *field = fieldOf(control_))
            return field->createStandardContextMenu();
        return new QMenu;
    }

    void showMenu(const QPoint &globalPos)
    {
        QMenu *menu = standardMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->addSeparator();
        const bool enabled = !hidden();
        for (QAction *action : std::as_const(actions_)) {
            if (!action)
                continue;
            action->setEnabled(enabled);
            menu->addAction(action);
        }
        for (QAction *action : std::as_const(menuActions_)) {
            if (action)
                menu->addAction(action);
        }
        // The actions stay usable by their keys once the menu is gone.
        connect(menu, &QObject::destroyed, this, [this] {
            for (QAction *action : std::as_const(actions_)) {
                if (action)
                    action->setEnabled(true);
            }
        });
        menu->popup(globalPos);
    }

    QWidget *control_;
    QList<QPointer<QAction>> actions_;
    QList<QPointer<QAction>> menuActions_;
    std::function<bool()> hidden_;
    bool wholeEntry_ = false;
};

QString selectionOf(const QWidget *control)
{
    if (auto *area = qobject_cast<const QPlainTextEdit *>(control)) {
        QString selected = area->textCursor().selectedText();
        selected.replace(QChar::ParagraphSeparator, u'\n');
        return selected;
    }
    if (const QLineEdit *field = fieldOf(control))
        return field->selectedText();
    return {};
}

QString wordAtCursorOf(const QWidget *control)
{
    const bool eoBytes = showsEoBytes(control);
    if (auto *area = qobject_cast<const QPlainTextEdit *>(control)) {
        const QTextCursor cursor = area->textCursor();
        return wordAt(cursor.block().text(), cursor.positionInBlock(), eoBytes);
    }
    if (const QLineEdit *field = fieldOf(control)) {
        const TextActionHost *host = TextActionHost::find(control);
        if (host && host->wholeEntry())
            return field->text().trimmed();
        return wordAt(field->text(), field->cursorPosition(), eoBytes);
    }
    return {};
}

} // namespace

QAction *addTextAction(QWidget *control, const QString &objectName, const QString &caption,
    const QKeySequence &shortcut, TextActionHandler handler)
{
    TextActionHost *host = TextActionHost::of(control);
    auto *action = new QAction(caption, control);
    action->setObjectName(objectName);
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WidgetShortcut);
    control->addAction(action);
    host->add(action);
    QObject::connect(action, &QAction::triggered, control, guarded([control, handler] {
        const QString text = textToActOn(control);
        if (!text.isEmpty())
            handler(courseTextOf(control, text));
    }));
    return action;
}

void addMenuAction(QWidget *control, QAction *action)
{
    TextActionHost::of(control)->addToMenu(action);
}

void setTextHiddenWhile(QWidget *control, std::function<bool()> hidden)
{
    TextActionHost::of(control)->setHidden(std::move(hidden));
}

void actOnWholeEntry(QWidget *control)
{
    TextActionHost::of(control)->setWholeEntry();
}

bool isTextHidden(const QWidget *control)
{
    const TextActionHost *host = TextActionHost::find(control);
    return host && host->hidden();
}

QString textToActOn(const QWidget *control)
{
    if (isTextHidden(control))
        return {};
    const QString selected = selectionOf(control);
    return selected.isEmpty() ? wordAtCursorOf(control) : selected;
}

QString wordAt(const QString &text, qsizetype position, bool eoBytes)
{
    const qsizetype n = text.size();
    if (position < 0 || position > n)
        return {};
    auto isWordChar = [&](qsizetype i) {
        return i >= 0 && i < n && (text[i].isLetter() || (eoBytes && isEoLetterByte(text[i])));
    };
    auto isApostropheAt = [&](qsizetype i) { return i >= 0 && i < n && isApostrophe(text[i]); };

    // A character of the word the cursor touches, the one after it first.
    qsizetype anchor = -1;
    if (isWordChar(position))
        anchor = position;
    else if (isApostropheAt(position) && isWordChar(position - 1))
        anchor = position - 1;
    else if (isWordChar(position - 1))
        anchor = position - 1;
    else if (isApostropheAt(position - 1) && isWordChar(position - 2))
        anchor = position - 2;
    if (anchor < 0)
        return {};

    qsizetype begin = anchor;
    while (isWordChar(begin - 1))
        --begin;
    qsizetype end = anchor + 1;
    while (isWordChar(end))
        ++end;
    if (isApostropheAt(end))
        ++end;
    return text.mid(begin, end - begin);
}

} // namespace toolkit
