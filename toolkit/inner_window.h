// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace toolkit {

// An inner window of the main window. Closing it only minimises it. Its
// activated() signal comes when the focus passes into it from another inner
// window or when the menu restores it, not when one of the program's own
// boxes closes or the program comes back from another application.
class InnerWindow : public QMdiSubWindow {
    Q_OBJECT

public:
    explicit InnerWindow(QWidget *parent = nullptr);

    // Takes the window's layout: the content widget made from it, whose
    // object name, caption and size are the window's own.
    void adoptLayout(QWidget *content);

    // Normal becomes minimised; minimised or maximised becomes normal and
    // the active inner window, with the keyboard focus on its first control.
    void toggle();

    // The control that takes the keyboard focus when the window is brought
    // up: the first in tab order that is shown and takes the Tab key, unless
    // the window names another.
    QWidget *firstControl() const;
    void setFirstControl(QWidget *control) { firstControl_ = control; }

    // Brings the window up beside the one the learner works in: restored to
    // (or left in) the normal state and raised, while the active inner
    // window and the keyboard focus stay where they are and no activation
    // event comes.
    void showWithoutActivating();

signals:
    void activated();

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void minimise();
    // The default size of a new window is its design size, but no larger
    // than the inner-window area: the area shows no scroll bars for a
    // window just brought up. Settled the first time the window is shown
    // in the normal state in the shown area.
    void fitIntoAreaOnce();

    QPointer<QWidget> firstControl_;
    bool fitted_ = false;
};

// The inner-window area. It turns Qt's activation signal, which also fires
// when the program or a modal box gives the focus back, into the activation
// event of InnerWindow.
class InnerWindowArea : public QMdiArea {
    Q_OBJECT

public:
    explicit InnerWindowArea(QWidget *parent = nullptr);

    // Makes `window` active and lets it take an activation event even when
    // it was the last one activated.
    void activateAfresh(QMdiSubWindow *window);

    // While alive, the activations Qt makes on its own (it activates a
    // window it minimises or restores) raise no activation event.
    class ActivationPause {
    public:
        explicit ActivationPause(InnerWindowArea *area)
            : area_(area)
        {
            ++area_->paused_;
        }
        ~ActivationPause() { --area_->paused_; }
        ActivationPause(const ActivationPause &) = delete;
        ActivationPause &operator=(const ActivationPause &) = delete;

    private:
        InnerWindowArea *area_;
    };

private:
    void subWindowBecameActive(QMdiSubWindow *window);

    QPointer<QMdiSubWindow> lastActivated_;
    int paused_ = 0;
};

} // namespace toolkit
