#include "box_recorder.h"

BoxRecorder::BoxRecorder()
{
    toolkit::setBoxInterceptor([this](toolkit::BoxKind kind, const QString &text) {
        boxes_.push_back({kind, text});
    });
}

BoxRecorder::~BoxRecorder()
{
    toolkit::setBoxInterceptor({});
}

std::vector<QString> BoxRecorder::errorReports() const
{
    std::vector<QString> texts;
    for (const Box &box : boxes_) {
        if (box.kind == toolkit::BoxKind::ErrorReport)
            texts.push_back(box.text);
    }
    return texts;
}

std::vector<QString> BoxRecorder::messages() const
{
    std::vector<QString> texts;
    for (const Box &box : boxes_) {
        if (box.kind == toolkit::BoxKind::Message)
            texts.push_back(box.text);
    }
    return texts;
}
