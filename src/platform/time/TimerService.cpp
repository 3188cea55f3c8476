#include "time/TimerService.h"

#include <algorithm>
#include <vector>

namespace tavro {

TimerId TimerService::start(int64_t intervalMs, int repeatCount, std::function<void()> fn) {
    if (intervalMs < 1) intervalMs = 1;
    TimerId id = next_++;
    timers_[id] = Timer{intervalMs, repeatCount < 0 ? 0 : repeatCount, clock_.millis() + intervalMs,
                        order_++, std::move(fn)};
    return id;
}

void TimerService::stop(TimerId id) { timers_.erase(id); }

void TimerService::poll() {
    const int64_t now = clock_.millis();
    // Collect what is due first: a callback may start or stop timers.
    std::vector<std::pair<std::pair<int64_t, uint64_t>, TimerId>> due;
    for (auto& [id, t] : timers_)
        if (t.due <= now) due.push_back({{t.due, t.order}, id});
    std::sort(due.begin(), due.end());
    for (auto& [key, id] : due) {
        auto it = timers_.find(id);
        if (it == timers_.end() || it->second.due > now) continue;  // stopped or restarted meanwhile
        Timer& t = it->second;
        auto fn = t.fn;  // the callback may stop this very timer
        if (t.remaining == 1) {
            timers_.erase(it);
        } else {
            if (t.remaining > 1) --t.remaining;
            // Fell behind (a jump of the clock): fire once and go on from now.
            t.due = (now - t.due >= t.interval) ? now + t.interval : t.due + t.interval;
        }
        fn();
    }
}

}  // namespace tavro
