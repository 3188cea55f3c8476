#pragma once
// Interval timers on a clock. A timer fires every interval ms, repeatCount times (0: until
// stopped); poll() runs the timers that are due, in the order of their due time, on the main
// thread between ticks. A timer that fell behind (the clock jumped) fires once, not once per
// missed interval, and is rescheduled from now.
#include <cstdint>
#include <functional>
#include <map>

#include "time/Clock.h"

namespace tavro {

using TimerId = int64_t;

class TimerService {
public:
    explicit TimerService(const Clock& clock) : clock_(clock) {}
    TimerId start(int64_t intervalMs, int repeatCount, std::function<void()> fn);
    void stop(TimerId id);
    bool running(TimerId id) const { return timers_.count(id) > 0; }
    void poll();
    size_t count() const { return timers_.size(); }

private:
    struct Timer {
        int64_t interval;
        int remaining;  // 0: forever
        int64_t due;
        uint64_t order;
        std::function<void()> fn;
    };
    const Clock& clock_;
    std::map<TimerId, Timer> timers_;
    TimerId next_ = 1;
    uint64_t order_ = 0;
};

}  // namespace tavro
