// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QGroupBox>
#include <QStringList>
#include <functional>

class QButtonGroup;
class QRadioButton;

namespace toolkit {

// A framed group of options with one selected index (-1 for none).
// - A learner's choice of an unselected item selects it and runs the click
//   handler (guarded); choosing the selected item runs nothing.
// - setItemIndex(-1) from code runs nothing; setting an unselected item runs
//   the handler at once, nested, and lets its errors pass to the caller.
// The items are radio buttons, children in item order, spread evenly over
// the frame column by column.
class OptionGroup : public QGroupBox {
    Q_OBJECT
    Q_PROPERTY(QStringList items READ items WRITE setItems)
    Q_PROPERTY(int columns READ columns WRITE setColumns)
    Q_PROPERTY(int itemIndex READ itemIndex WRITE setItemIndex)

public:
    explicit OptionGroup(QWidget *parent = nullptr);

    QStringList items() const;
    void setItems(const QStringList &items);
    int columns() const { return columns_; }
    void setColumns(int columns);

    int itemIndex() const { return index_; }
    void setItemIndex(int index);

    void setClickHandler(std::function<void()> handler) { handler_ = std::move(handler); }

    QRadioButton *button(int index) const;
    int count() const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;

private:
    void chosenByLearner(int index);
    void arrangeButtons();
    void showSelection();

    QButtonGroup *buttons_;
    std::function<void()> handler_;
    int columns_ = 1;
    int index_ = -1;
};

} // namespace toolkit
