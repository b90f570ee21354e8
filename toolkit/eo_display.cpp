// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/eo_display.h"

#include "course/eo_codec.h"

#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QWidget>

namespace toolkit {

namespace {

struct EoFamily {
    const char *family;
    QStringList standard; // first installed one serves
};

const QList<EoFamily> &eoFamilies()
{
    static const QList<EoFamily> families{
        {"Times New Roman Eo", {"DejaVu Serif", "Liberation Serif", "Noto Serif", "Serif"}},
        {"Tahoma Eo", {"DejaVu Sans", "Liberation Sans", "Noto Sans", "Sans Serif"}},
        {"Courier New Eo", {"DejaVu Sans Mono", "Liberation Mono", "Noto Sans Mono", "Monospace"}},
    };
    return families;
}

// Qt lays out a word longer than a line of the area in time that grows with
// the square of its length. A run of more characters than this without a
// space gets an invisible break opportunity (a zero-width space), so that no
// course file can hold a text area up; no real word comes near it.
constexpr qsizetype kLongestUnbrokenRun = 1024;
constexpr char16_t kZeroWidthSpace = u'\u200B';

void appendBreakingLongRuns(QString &to, const QString &text)
{
    qsizetype run = 0;
    for (QChar ch : text) {
        if (ch.isSpace()) {
            run = 0;
        } else if (++run > kLongestUnbrokenRun) {
            to += kZeroWidthSpace;
            run = 1;
        }
        to += ch;
    }
}

} // namespace

bool isEoFamily(const QString &family)
{
    return family.endsWith(QLatin1String(" Eo"));
}

bool isFontInstalled(const QString &family)
{
    static QHash<QString, bool> known;
    auto it = known.constFind(family);
    if (it == known.constEnd())
        it = known.insert(family, QFontDatabase::families().contains(family, Qt::CaseInsensitive));
    return *it;
}

void installEoFontSubstitutes()
{
    for (const EoFamily &eo : eoFamilies()) {
        const QString family = QString::fromLatin1(eo.family);
        if (!isFontInstalled(family))
            QFont::insertSubstitutions(family, eo.standard);
    }
    // The layouts' dialog font; its widths are close to those of Arial, so
    // captions fit where the layouts place them.
    if (!isFontInstalled(QStringLiteral("MS Sans Serif")))
        QFont::insertSubstitutions(
            QStringLiteral("MS Sans Serif"), {"Liberation Sans", "Arial", "DejaVu Sans"});
}

bool decodesEsperanto(const QWidget *widget)
{
    const QString family = widget->font().family();
    return isEoFamily(family) && !isFontInstalled(family);
}

QString decodeCourseText(const std::string &bytes, bool esperanto)
{
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        const char32_t ch = esperanto ? course::eoByteToUnicode(b) : course::cp1252ByteToUnicode(b);
        text += QChar(static_cast<char16_t>(ch));
    }
    return text;
}

std::string encodeCourseText(const QString &text, bool esperanto)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (QChar ch : text) {
        if (esperanto) {
            const auto byte = course::unicodeToEoByte(ch.unicode());
            bytes += static_cast<char>(byte.value_or('?'));
            continue;
        }
        char found = '?';
        for (unsigned b = 0; b < 256; ++b) {
            if (course::cp1252ByteToUnicode(static_cast<unsigned char>(b)) == ch.unicode()) {
                found = static_cast<char>(b);
                break;
            }
        }
        bytes += found;
    }
    return bytes;
}

QString courseTextFor(const QWidget *widget, const std::string &bytes)
{
    return decodeCourseText(bytes, decodesEsperanto(widget));
}

std::string courseTextOf(const QWidget *widget, const QString &text)
{
    return encodeCourseText(text, decodesEsperanto(widget));
}

PlainTextLines::~PlainTextLines()
{
    flush();
}

void PlainTextLines::clear()
{
    edit_->clear();
    pending_.clear();
    gathered_ = false;
    appended_ = false;
}

void PlainTextLines::appendLine(const course::CourseText &line)
{
    if (gathered_)
        pending_ += u'\n';
    appendBreakingLongRuns(pending_, courseTextFor(edit_, line));
    gathered_ = true;
}

void PlainTextLines::flush()
{
    if (!gathered_)
        return;
    QTextCursor cursor(edit_->document());
    cursor.beginEditBlock();
    cursor.movePosition(QTextCursor::End);
    if (!edit_->document()->isEmpty() || edit_->document()->blockCount() > 1 || appended_)
        cursor.insertBlock();
    // A line feed inside the text starts a new block, as insertBlock() does.
    cursor.insertText(pending_);
    cursor.endEditBlock();
    pending_.clear();
    gathered_ = false;
    appended_ = true;
}

void LineEditField::clear()
{
    edit_->clear();
}

void LineEditField::setText(const course::CourseText &text)
{
    const QString shown = courseTextFor(edit_, text);
    edit_->setText(case_ == Case::Upper ? shown.toUpper() : shown);
}

} // namespace toolkit
