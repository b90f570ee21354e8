#pragma once
#include "message_box.h"

#include <QString>
#include <vector>

// Takes the program's message boxes and error reports instead of showing
// them, and keeps what they said, in order.
class BoxRecorder {
public:
    struct Box {
        toolkit::BoxKind kind;
        QString text;
    };

    BoxRecorder();
    ~BoxRecorder();
    BoxRecorder(const BoxRecorder &) = delete;
    BoxRecorder &operator=(const BoxRecorder &) = delete;

    const std::vector<Box> &boxes() const { return boxes_; }
    std::vector<QString> errorReports() const;
    std::vector<QString> messages() const;
    void clear() { boxes_.clear(); }

private:
    std::vector<Box> boxes_;
};
