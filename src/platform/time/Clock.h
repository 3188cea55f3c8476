#pragma once
// The two clocks the game reads: milliseconds since launch and wall-clock Unix seconds.
#include <cstdint>

namespace tavro {

class Clock {
public:
    virtual ~Clock() = default;
    virtual int64_t millis() const = 0;       // since launch
    virtual int64_t unixSeconds() const = 0;  // wall clock
};

// The desktop's clock: steady time since construction, and the system's wall clock.
class SystemClock : public Clock {
public:
    SystemClock();
    int64_t millis() const override;
    int64_t unixSeconds() const override;

private:
    int64_t startNs_;
};

// The headless clock: moves only when told, one frame's time per frame. Frame time is kept as a
// double sum of exact per-frame lengths and rounded once when read, so it does not drift.
class SimulatedClock : public Clock {
public:
    explicit SimulatedClock(int64_t unixStart = 1'767'225'600);  // 2026-01-01 00:00:00 UTC
    int64_t millis() const override { return micros() / 1000; }
    int64_t unixSeconds() const override { return unixStart_ + micros() / 1'000'000; }
    int64_t micros() const;
    void advanceFrame(double fps);   // one frame at this rate (28 when fps is 0)
    void sleep(double seconds);      // both clocks jump forward

private:
    int64_t unixStart_;
    double frameUs_ = 0;      // accumulated frame time, in us
    int64_t jumpedUs_ = 0;    // sleeps
};

}  // namespace tavro
