// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>

namespace toolkit {

// Runs an event handler: an error it raises is shown in the error report and
// the program goes on. Every handler runs inside this one guard, so no
// exception ever crosses Qt's event dispatch.
void runGuarded(const std::function<void()> &handler);

// A slot that runs `handler` guarded, whatever the signal's arguments.
template <typename Handler> auto guarded(Handler handler)
{
    return [handler](auto &&...) { runGuarded(handler); };
}

} // namespace toolkit
