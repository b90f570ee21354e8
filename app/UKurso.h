// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QMainWindow>

namespace Ui {
class frmKurso;
}
namespace toolkit {
class InnerWindowArea;
}

// The main window: the frame of the four inner windows, its menu and the
// start-up check of the course files, which is its creation handler.
class TfrmKurso : public QMainWindow {
    Q_OBJECT

public:
    explicit TfrmKurso(QWidget *parent = nullptr);
    ~TfrmKurso() override;

    toolkit::InnerWindowArea *innerWindowArea() const;

    void FormCreate();
    void licoesClick();
    void Exerccios1Click();
    void EsperantoPortugus1Click();
    void PortugusEsperanto1Click();
    void Registro1Click();
    void Sair3Click();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    Ui::frmKurso *ui;
};

extern TfrmKurso *frmKurso;
