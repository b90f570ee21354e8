// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/watchdog.h"

#include <cstdio>
#include <cstdlib>

// Starts a thread that sleeps until the destructor sets the flag or the limit passes, and ends the
// process in the latter case.
Watchdog::Watchdog(std::string what, std::chrono::seconds limit)
    : thread_([this, what = std::move(what), limit] {
        std::unique_lock lock(mutex_);
        // The predicate also catches an end flagged before the wait began, whose notification
        // nobody heard.
        if (ended_.wait_for(lock, limit, [this] { return done_; }))
            return;
        std::fprintf(stderr, "\nFAILED: %s did not end within %lld s; it hangs.\n", what.c_str(),
            static_cast<long long>(limit.count()));
        std::fflush(stderr);
        // The hanging call cannot be interrupted: the test program ends.
        std::_Exit(EXIT_FAILURE);
    })
{
}

Watchdog::~Watchdog()
{
    {
        std::lock_guard lock(mutex_);
        done_ = true;
    }
    ended_.notify_one();
    thread_.join();
}
