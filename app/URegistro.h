// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "toolkit/inner_window.h"

#include <QIcon>

namespace Ui {
class frmRegistro;
}

// The information window: a fixed page with the picture, the text about the
// course and the font notice. It has no behaviour of its own beyond that of
// every inner window.
class TfrmRegistro : public toolkit::InnerWindow {
    Q_OBJECT

public:
    explicit TfrmRegistro(QWidget *parent = nullptr);
    ~TfrmRegistro() override;

private:
    Ui::frmRegistro *ui;
};

extern TfrmRegistro *frmRegistro;

// The program's icon (32 × 32, 16 colours), kept with the window pictures.
QIcon programIcon();
