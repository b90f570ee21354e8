// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "toolkit/message_box.h"

#include <QString>
#include <vector>

// Takes the program's message boxes and error reports instead of showing
// them, and keeps what they said, in order. A box that the end of the
// program closes at once is kept too, marked as not shown.
class BoxRecorder {
public:
    struct Box {
        toolkit::BoxKind kind;
        QString text;
        bool shown;
    };

    BoxRecorder();
    ~BoxRecorder();
    BoxRecorder(const BoxRecorder &) = delete;
    BoxRecorder &operator=(const BoxRecorder &) = delete;

    const std::vector<Box> &boxes() const { return boxes_; }
    // What the learner saw.
    std::vector<QString> errorReports() const;
    std::vector<QString> messages() const;
    // Boxes asked for after the end was taken up: closed before being seen.
    std::vector<QString> closedAtOnce() const;
    void clear() { boxes_.clear(); }

private:
    std::vector<Box> boxes_;
};
