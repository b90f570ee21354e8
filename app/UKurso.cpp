// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/UKurso.h"

#include "ui_kurso.h"

#include "app/URegistro.h"
#include "app/startup_check.h"
#include "dictionary/Uvortaro.h"
#include "exercises/UEkzerco.h"
#include "lessons/ULeciono.h"
#include "toolkit/end_request.h"
#include "toolkit/guard.h"
#include "toolkit/inner_window.h"
#include "toolkit/message_box.h"

#include <QCloseEvent>

TfrmKurso *frmKurso = nullptr;

TfrmKurso::TfrmKurso(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::frmKurso)
{
    ui->setupUi(this);
    move(property("layoutPosition").toPoint());
    // The area behind the inner windows takes the system's dark shadow colour.
    ui->MdiArea->setBackground(palette().color(QPalette::Shadow));

    connect(ui->licoes, &QAction::triggered, this, toolkit::guarded([this] { licoesClick(); }));
    connect(ui->Exerccios1, &QAction::triggered, this, toolkit::guarded([this] { Exerccios1Click(); }));
    connect(ui->EsperantoPortugus1, &QAction::triggered, this,
        toolkit::guarded([this] { EsperantoPortugus1Click(); }));
    connect(ui->PortugusEsperanto1, &QAction::triggered, this,
        toolkit::guarded([this] { PortugusEsperanto1Click(); }));
    connect(ui->Registro1, &QAction::triggered, this, toolkit::guarded([this] { Registro1Click(); }));
    connect(ui->Sair3, &QAction::triggered, this, toolkit::guarded([this] { Sair3Click(); }));

    toolkit::runGuarded([this] { FormCreate(); });
}

TfrmKurso::~TfrmKurso()
{
    delete ui;
}

toolkit::InnerWindowArea *TfrmKurso::innerWindowArea() const
{
    return ui->MdiArea;
}

void TfrmKurso::FormCreate()
{
    tarbo::checkCourseFiles();
}

void TfrmKurso::licoesClick()
{
    frmLeciono->toggle();
}

void TfrmKurso::Exerccios1Click()
{
    frmEkzerco->toggle();
}

void TfrmKurso::EsperantoPortugus1Click()
{
    frmVortaro->toggle();
}

void TfrmKurso::PortugusEsperanto1Click()
{
    toolkit::showMessage(QStringLiteral("As próximas versões do Tarbo incluirá esta opção."));
}

void TfrmKurso::Registro1Click()
{
    frmRegistro->toggle();
}

void TfrmKurso::Sair3Click()
{
    toolkit::EndRequest::request();
}

void TfrmKurso::closeEvent(QCloseEvent *event)
{
    // Closing the main window ends the program as "Sair" does; the window
    // stays until the request is taken up.
    event->ignore();
    toolkit::EndRequest::request();
}
