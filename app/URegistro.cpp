#include "URegistro.h"

#include "ui_registro.h"

TfrmRegistro *frmRegistro = nullptr;

TfrmRegistro::TfrmRegistro(QWidget *parent) : toolkit::InnerWindow(parent), ui(new Ui::frmRegistro)
{
    auto *content = new QWidget;
    ui->setupUi(content);
    adoptLayout(content);
}

TfrmRegistro::~TfrmRegistro()
{
    delete ui;
}
