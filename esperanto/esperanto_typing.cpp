// SPDX-License-Identifier: GPL-3.0-or-later
#include "esperanto/esperanto_typing.h"

#include "esperanto/alphabet.h"

#include <algorithm>

namespace esperanto {

// Respells typed text in one pass from left to right, turning x-system pairs into single letters
// and carrying the cursor from its input index to the matching output index.
QChar xSystemLetter(QChar base)
{
    const auto letter = xSystemLetter(char32_t{base.unicode()});
    return letter ? QChar(static_cast<char16_t>(*letter)) : QChar();
}

bool isEsperantoLetter(QChar ch)
{
    return isAccentedLetter(ch.unicode());
}

TypedText spellEsperanto(const QString &text, int cursor, const LetterForm &form)
{
    TypedText spelt;
    spelt.text.reserve(text.size());
    spelt.cursor = -1;
    const qsizetype n = text.size();
    cursor = static_cast<int>(std::clamp<qsizetype>(cursor, 0, n));
    for (qsizetype i = 0; i < n;) {
        if (i == cursor)
            spelt.cursor = static_cast<int>(spelt.text.size());
        const QChar letter
            = i + 1 < n && isXSystemX(text[i + 1].unicode()) ? xSystemLetter(text[i]) : QChar();
        if (!letter.isNull()) {
            spelt.text += form(letter);
            // The index jumps over the x, so the test above would miss a cursor between the
            // halves: "cxa" with cursor 1 gives 1, after the letter.
            if (cursor == i + 1)
                spelt.cursor = static_cast<int>(spelt.text.size());
            i += 2;
            continue;
        }
        spelt.text += isEsperantoLetter(text[i]) ? form(text[i]) : text[i];
        ++i;
    }
    // Only a cursor at the very end is still unset, because the loop stops before reaching it.
    if (spelt.cursor < 0)
        spelt.cursor = static_cast<int>(spelt.text.size());
    return spelt;
}

} // namespace esperanto
