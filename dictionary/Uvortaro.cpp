#include "Uvortaro.h"

#include "ui_vortaro.h"

TfrmVortaro *frmVortaro = nullptr;

TfrmVortaro::TfrmVortaro(QWidget *parent) : toolkit::InnerWindow(parent), ui(new Ui::frmVortaro)
{
    auto *content = new QWidget;
    ui->setupUi(content);
    adoptLayout(content);
}

TfrmVortaro::~TfrmVortaro()
{
    delete ui;
}
