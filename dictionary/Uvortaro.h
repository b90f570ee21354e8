#pragma once
#include "inner_window.h"

namespace Ui {
class frmVortaro;
}

// The dictionary window.
class TfrmVortaro : public toolkit::InnerWindow {
    Q_OBJECT

public:
    explicit TfrmVortaro(QWidget *parent = nullptr);
    ~TfrmVortaro() override;

private:
    Ui::frmVortaro *ui;
};

extern TfrmVortaro *frmVortaro;
