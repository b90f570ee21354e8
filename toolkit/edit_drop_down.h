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

private:
    void changed();

    std::function<void()> handler_;
};

} // namespace toolkit
