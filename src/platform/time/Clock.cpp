/*
 * Measures elapsed time on the steady clock, which changes to the system date don't move, and
 * takes only Unix seconds from the system clock. The simulated clock derives both readings from
 * one microsecond count.
 */
#include "time/Clock.h"

#include <chrono>

namespace tavro {

namespace {
int64_t steadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
}  // namespace

SystemClock::SystemClock() : startNs_(steadyNs()) {}

int64_t SystemClock::millis() const { return (steadyNs() - startNs_) / 1'000'000; }

int64_t SystemClock::unixSeconds() const {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

SimulatedClock::SimulatedClock(int64_t unixStart) : unixStart_(unixStart) {}

// Three frames at 30 fps read as 100000 us; rounding each frame would give 99999.
int64_t SimulatedClock::micros() const { return int64_t(frameUs_ + 0.5) + jumpedUs_; }

// A rate that isn't positive counts as 28.
void SimulatedClock::advanceFrame(double fps) { frameUs_ += 1'000'000.0 / (fps > 0 ? fps : 28.0); }

void SimulatedClock::sleep(double seconds) {
    if (seconds > 0) jumpedUs_ += int64_t(seconds * 1'000'000.0 + 0.5);
}

}  // namespace tavro
