// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the voice is given to read, prepared from text as the course and the
// learner write it.
#include <QString>
#include <string_view>

namespace speech {

// `text` as the voice reads it: the dictionary's markup dropped (tags such as
// "[suf.]" and the "~" that shows where an affix joins a word), x-system
// pairs read as the letters they stand for ("cxu" is "ĉu"). Empty when no
// letter or digit is left, so that there is nothing to say.
QString speakableText(const QString &text);

// The same for course text in the "Eo" byte encoding.
QString speakableCourseText(std::string_view bytes);

} // namespace speech
