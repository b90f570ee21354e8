#pragma once
#include "inner_window.h"

namespace Ui {
class frmRegistro;
}

// The information window.
class TfrmRegistro : public toolkit::InnerWindow {
    Q_OBJECT

public:
    explicit TfrmRegistro(QWidget *parent = nullptr);
    ~TfrmRegistro() override;

private:
    Ui::frmRegistro *ui;
};

extern TfrmRegistro *frmRegistro;
