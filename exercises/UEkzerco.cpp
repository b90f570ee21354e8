#include "UEkzerco.h"

#include "ui_ekzerco.h"

TfrmEkzerco *frmEkzerco = nullptr;

TfrmEkzerco::TfrmEkzerco(QWidget *parent) : toolkit::InnerWindow(parent), ui(new Ui::frmEkzerco)
{
    auto *content = new QWidget;
    ui->setupUi(content);
    adoptLayout(content);
}

TfrmEkzerco::~TfrmEkzerco()
{
    delete ui;
}
