// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/speakable_text.h"

#include "course/eo_codec.h"
#include "esperanto/esperanto_typing.h"

namespace speech {

namespace {

// A selection across lines holds paragraph separators; the voice reads a
// plain line end as a space and an empty line as a pause, as in the course.
bool isLineBreak(QChar ch)
{
    return ch == QChar::ParagraphSeparator || ch == QChar::LineSeparator;
}

// A tag runs from "[" to the next "]" (or to the end of a text cut short);
// the "~" of an affix only marks where it joins a word.
QString withoutMarkup(const QString &text)
{
    QString plain;
    plain.reserve(text.size());
    bool inTag = false;
    for (QChar ch : text) {
        if (ch == u'[')
            inTag = true;
        else if (ch == u']')
            inTag = false;
        else if (!inTag && ch != u'~')
            plain += isLineBreak(ch) ? QChar(u'\n') : ch;
    }
    return plain;
}

bool hasSomethingToSay(const QString &text)
{
    for (QChar ch : text) {
        if (ch.isLetterOrNumber())
            return true;
    }
    return false;
}

} // namespace

QString speakableText(const QString &text)
{
    const QString plain = withoutMarkup(text);
    if (!hasSomethingToSay(plain))
        return {};
    const auto sameLetter = [](QChar letter) { return letter; };
    return esperanto::spellEsperanto(plain, 0, sameLetter).text.trimmed();
}

QString speakableCourseText(std::string_view bytes)
{
    return speakableText(QString::fromStdString(course::eoBytesToUtf8(bytes)));
}

} // namespace speech
