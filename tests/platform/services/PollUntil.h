#pragma once
// Runs a frame's poll until a condition holds or the time is up, as the runtime's loop would.
#include <chrono>
#include <functional>
#include <thread>

namespace tavro::test {

inline bool pollUntil(const std::function<void()>& poll, const std::function<bool()>& done, int timeoutMs = 5000) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace tavro::test
