// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_aids/word_card.h"

#include "toolkit/guard.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace text_aids {

namespace {

// Wide enough for a word's parts on a line or two.
constexpr int kCardWidth = 420;

} // namespace

WordCard::WordCard(QWidget *owner)
    : QFrame(owner, Qt::Popup)
    , title_(new QLabel(this))
    , body_(new QLabel(this))
    , hear_(new QPushButton(QStringLiteral("Ouvir"), this))
{
    setObjectName(QStringLiteral("CartaoPalavra"));
    setAccessibleName(QStringLiteral("Explicação da palavra"));
    setFrameShape(QFrame::Box);
    setFixedWidth(kCardWidth);

    title_->setObjectName(QStringLiteral("CartaoPalavraTitulo"));
    QFont bold = title_->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    title_->setFont(bold);
    body_->setObjectName(QStringLiteral("CartaoPalavraTexto"));
    body_->setWordWrap(true);
    body_->setTextFormat(Qt::PlainText);
    body_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    title_->setTextFormat(Qt::PlainText);
    hear_->setObjectName(QStringLiteral("CartaoPalavraOuvir"));
    hear_->setAccessibleName(QStringLiteral("Ouvir a palavra"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(title_);
    layout->addWidget(body_);
    layout->addWidget(hear_, 0, Qt::AlignLeft);

    connect(hear_, &QPushButton::clicked, this,
        toolkit::guarded([this] { emit hearingAsked(words_, speech::Pace::Normal); }));
}

void WordCard::showFor(const course::CourseText &words,
    const std::vector<esperanto::Explanation> &explanations, const QString &note, QWidget *near)
{
    words_ = words;
    QString title;
    for (const esperanto::Explanation &explanation : explanations)
        title
            += (title.isEmpty() ? QString() : QStringLiteral(" ")) + QString::fromStdString(explanation.word);
    title_->setText(title);
    QString body = QString::fromStdString(esperanto::explanationText(explanations));
    if (!note.isEmpty())
        body = note + QStringLiteral("\n\n") + body;
    body_->setText(body);
    setAccessibleDescription(body);
    adjustSize();

    QPoint at = near ? placeBeside(near) : QCursor::pos();
    // Kept on the screen: a word near the edge puts the card above or left.
    if (const QScreen *screen = near ? near->screen() : QGuiApplication::primaryScreen()) {
        const QRect room = screen->availableGeometry();
        at.setX(std::max(room.left(), std::min(at.x(), room.right() - width())));
        if (at.y() + height() > room.bottom())
            at.setY(std::max(room.top(), at.y() - height() - 24));
    }
    move(at);
    show();
    hear_->setFocus();
}

QString WordCard::text() const
{
    return body_->text();
}

void WordCard::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QFrame::keyPressEvent(event);
}

QPoint placeBeside(const QWidget *control)
{
    if (const auto *area = qobject_cast<const QPlainTextEdit *>(control))
        return area->viewport()->mapToGlobal(area->cursorRect().bottomLeft() + QPoint(0, 4));
    return control->mapToGlobal(QPoint(0, control->height() + 2));
}

} // namespace text_aids
