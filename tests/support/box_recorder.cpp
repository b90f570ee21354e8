// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/box_recorder.h"

#include <optional>

namespace {

std::vector<QString> textsOf(const std::vector<BoxRecorder::Box> &boxes, bool shown,
    std::optional<toolkit::BoxKind> kind = std::nullopt)
{
    std::vector<QString> texts;
    for (const BoxRecorder::Box &box : boxes) {
        if (box.shown == shown && (!kind || box.kind == *kind))
            texts.push_back(box.text);
    }
    return texts;
}

} // namespace

BoxRecorder::BoxRecorder()
{
    toolkit::setBoxInterceptor([this](toolkit::BoxKind kind, const QString &text, bool shown) {
        boxes_.push_back({kind, text, shown});
    });
}

BoxRecorder::~BoxRecorder()
{
    toolkit::setBoxInterceptor({});
}

std::vector<QString> BoxRecorder::errorReports() const
{
    return textsOf(boxes_, true, toolkit::BoxKind::ErrorReport);
}

std::vector<QString> BoxRecorder::messages() const
{
    return textsOf(boxes_, true, toolkit::BoxKind::Message);
}

std::vector<QString> BoxRecorder::closedAtOnce() const
{
    return textsOf(boxes_, false);
}
