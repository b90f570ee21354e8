// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/URegistro.h"

#include "ui_registro.h"

#include "app/author_contact.h"
#include "layouts/embedded_files.h"

#include <QTextDocument>
#include <QTextOption>

TfrmRegistro *frmRegistro = nullptr;

namespace {

// Settings of a text area's page that Qt's plain text area does not take
// from a layout, named there as dynamic properties: the lines' alignment
// ("lineAlignment") and the blank edge around the text ("documentMargin",
// narrower than Qt's default so that the lines the layout plans for fit).
void applyPageSettings(QPlainTextEdit *memo)
{
    QTextDocument *page = memo->document();
    const QVariant alignment = memo->property("lineAlignment");
    if (alignment.isValid()) {
        QTextOption option = page->defaultTextOption();
        option.setAlignment(Qt::Alignment(alignment.toInt()));
        page->setDefaultTextOption(option);
    }
    const QVariant margin = memo->property("documentMargin");
    if (margin.isValid())
        page->setDocumentMargin(margin.toReal());
}

// The layout's text leaves the place of the author's address open ("%1").
void fillInAuthorContact(QPlainTextEdit *memo)
{
    memo->setPlainText(memo->toPlainText().arg(authorContact()));
}

} // namespace

TfrmRegistro::TfrmRegistro(QWidget *parent)
    : toolkit::InnerWindow(parent)
    , ui(new Ui::frmRegistro)
{
    auto *content = new QWidget;
    ui->setupUi(content);
    fillInAuthorContact(ui->Memo1);
    applyPageSettings(ui->Memo1);
    applyPageSettings(ui->Memo2);
    adoptLayout(content);
}

TfrmRegistro::~TfrmRegistro()
{
    delete ui;
}

QIcon programIcon()
{
    return QIcon(layouts::embeddedPath(QStringLiteral("tarbo.ico")));
}
