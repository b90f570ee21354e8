#pragma once
#include "inner_window.h"

namespace Ui {
class frmEkzerco;
}

// The exercises window.
class TfrmEkzerco : public toolkit::InnerWindow {
    Q_OBJECT

public:
    explicit TfrmEkzerco(QWidget *parent = nullptr);
    ~TfrmEkzerco() override;

private:
    Ui::frmEkzerco *ui;
};

extern TfrmEkzerco *frmEkzerco;
