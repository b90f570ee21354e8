// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QComboBox>
#include <functional>

namespace toolkit {

// A drop-down list with an edit box. Its change handler runs (guarded) when
// the learner chooses an item, after the edit text has been set to it, and
// on every change the learner types. Typing never inserts an item; the item
// at index -1 reads as empty.
class EditDropDown : public QComboBox {
    Q_OBJECT

public:
    explicit EditDropDown(QWidget *parent = nullptr);

    void setChangeHandler(std::function<void()> handler) { handler_ = std::move(handler); }

    // Which item typed text selects: `itemNamedBy` gives the index of the
    // item the text names, or -1 for none. Without a rule typing leaves the
    // selection as it is.
    void setTypedTextRule(std::function<int(const QString &typed)> itemNamedBy)
    {
        itemNamedBy_ = std::move(itemNamedBy);
    }

    // Puts `text` into the edit box as typed text: the item the rule names
    // is selected (the text stays as given) and the change handler runs.
    void setTypedText(const QString &text);

protected:
    bool event(QEvent *event) override;

private:
    void typed(const QString &text);
    void selectItemNamedBy(const QString &text);
    void changed();

    std::function<void()> handler_;
    std::function<int(const QString &)> itemNamedBy_;
};

} // namespace toolkit
