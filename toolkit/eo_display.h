// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "course/displays.h"

#include <QString>
#include <string>

class QFont;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace toolkit {

// The "Eo" fonts that the layouts name draw the Esperanto letters at
// Windows-1252 positions. Where such a font is not installed, its family is
// served by a standard font of the same kind (serif, sans, monospace) and
// course text is decoded to real Esperanto letters; where it is installed,
// course text is shown as plain Windows-1252 in it.
void installEoFontSubstitutes();

bool isEoFamily(const QString &family);
bool isFontInstalled(const QString &family);

// True when course text in `widget`'s font is decoded by the Esperanto table.
bool decodesEsperanto(const QWidget *widget);

QString decodeCourseText(const std::string &bytes, bool esperanto);
std::string encodeCourseText(const QString &text, bool esperanto);

// Course text for `widget`, decoded as its font needs.
QString courseTextFor(const QWidget *widget, const std::string &bytes);
// The course text bytes of what `widget` shows.
std::string courseTextOf(const QWidget *widget, const QString &text);

// A text area that a reader fills line by line. The lines gather and go to
// the area in one edit when the filling is over (flush(), or the end of the
// writer, also when an error ends the reading), so that a page costs one
// layout instead of one per line. They are written through a cursor of the
// document, so the view stays at the top of the page.
class PlainTextLines : public course::TextLines {
public:
    explicit PlainTextLines(QPlainTextEdit *edit)
        : edit_(edit)
    {
    }
    ~PlainTextLines() override;
    PlainTextLines(const PlainTextLines &) = delete;
    PlainTextLines &operator=(const PlainTextLines &) = delete;

    void clear() override;
    void appendLine(const course::CourseText &line) override;
    // Writes the lines gathered so far to the area.
    void flush();

private:
    QPlainTextEdit *edit_;
    QString pending_; // the gathered lines, a line feed between two
    bool gathered_ = false;
    bool appended_ = false; // an empty first line leaves the document empty
};

// A single-line field that a lookup sets; optionally shown in upper case.
class LineEditField : public course::TextField {
public:
    enum class Case { AsRead, Upper };
    explicit LineEditField(QLineEdit *edit, Case letterCase = Case::AsRead)
        : edit_(edit)
        , case_(letterCase)
    {
    }
    void clear() override;
    void setText(const course::CourseText &text) override;

private:
    QLineEdit *edit_;
    Case case_;
};

} // namespace toolkit
