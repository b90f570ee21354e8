// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fails a test within seconds where a regression would make it wait
// forever (a FIFO opened without the no-wait flag, a device read to its
// end): when the guarded part outlasts its limit, the test program says
// what hung and ends with a failure, long before the test runner's timeout.
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

class Watchdog {
public:
    explicit Watchdog(std::string what, std::chrono::seconds limit = std::chrono::seconds(10));
    // The guarded part ended in time.
    ~Watchdog();
    Watchdog(const Watchdog &) = delete;
    Watchdog &operator=(const Watchdog &) = delete;

private:
    std::mutex mutex_;
    std::condition_variable ended_;
    bool done_ = false;
    std::thread thread_;
};
