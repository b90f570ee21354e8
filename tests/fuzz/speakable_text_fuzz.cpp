// SPDX-License-Identifier: GPL-3.0-or-later
// The voice's text preparation over any text, as the learner selects it or
// types it after --say (UTF-8, valid or not) and as course bytes: what the
// voice is given holds no markup, no blanks at its ends, is never longer
// than the text, and is empty exactly when nothing is left to say.
#include "speech/speakable_text.h"
#include "tests/fuzz/private_input_file.h"

namespace {

bool holdsLetterOrDigit(const QString &text)
{
    for (QChar ch : text) {
        if (ch.isLetterOrNumber())
            return true;
    }
    return false;
}

void expectSpeakable(const QString &text, const QString &spoken)
{
    expectSame(!spoken.contains(u'~') && !spoken.contains(u'[') && !spoken.contains(u']'), "no markup");
    expectSame(spoken == spoken.trimmed(), "no blanks at the ends");
    expectSame(spoken.size() <= text.size(), "never longer than the text");
    expectSame(spoken.isEmpty() != holdsLetterOrDigit(spoken), "empty only with nothing to say");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes = inputBytes(data, size);
    const QString text = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    const QString spoken = speech::speakableText(text);
    expectSpeakable(text, spoken);
    // What is prepared once is ready: preparing it again changes nothing.
    expectSame(speech::speakableText(spoken) == spoken, "prepared text prepared again");

    const QString course = speech::speakableCourseText(bytes);
    expectSame(!course.contains(u'~') && !course.contains(u'[') && course == course.trimmed(),
        "course text: no markup, no blanks at the ends");
    return 0;
}
