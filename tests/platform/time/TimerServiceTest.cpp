/*
 * Steps a simulated clock by hand and polls timers against it, so the tests can expect exact times
 * without waiting. runFrames moves the clock before each poll, so a callback reads the time of the
 * frame it fires on.
 */
#include <gtest/gtest.h>

#include <vector>

#include "time/Clock.h"
#include "time/TimerService.h"

using namespace tavro;

namespace {
// Advances the simulated clock frame by frame, polling the timers as the runtime does.
void runFrames(SimulatedClock& clock, TimerService& timers, int frames) {
    for (int i = 0; i < frames; ++i) {
        clock.advanceFrame(28);
        timers.poll();
    }
}
}  // namespace

TEST(SimulatedClock, TwentyEightFramesAreOneSecondWithoutDrift) {
    SimulatedClock clock;
    // A frame is 1000/28, about 35.7 ms; cutting each one to 35 would leave these 1680 frames at
    // 58,800 instead of 60,000.
    for (int i = 0; i < 28 * 60; ++i) clock.advanceFrame(28);
    EXPECT_EQ(clock.millis(), 60'000);
    EXPECT_EQ(clock.unixSeconds(), 1'767'225'600 + 60);
    clock.sleep(900);
    EXPECT_EQ(clock.millis(), 960'000);
    EXPECT_EQ(clock.unixSeconds(), 1'767'225'600 + 960);
}

TEST(TimerService, RepeatingAndOneShotTimersFireOnTheClock) {
    SimulatedClock clock;
    TimerService timers(clock);
    std::vector<int64_t> ticks, once;
    timers.start(1000, 0, [&] { ticks.push_back(clock.millis()); });
    TimerId shot = timers.start(3000, 1, [&] { once.push_back(clock.millis()); });
    runFrames(clock, timers, 28 * 5);  // five seconds
    ASSERT_EQ(ticks.size(), 5u);
    EXPECT_GE(ticks[0], 1000);
    EXPECT_LT(ticks[0], 1036);  // within one frame of its due time
    ASSERT_EQ(once.size(), 1u);
    EXPECT_GE(once[0], 3000);
    EXPECT_FALSE(timers.running(shot));
}

TEST(TimerService, StopInsideItsOwnCallbackAndAfterAClockJump) {
    SimulatedClock clock;
    TimerService timers(clock);
    int fired = 0;
    TimerId id = 0;
    id = timers.start(500, 0, [&] {
        // The id is captured by reference because start() returns it only after the lambda is
        // made. Unstopped, three seconds would give six ticks.
        if (++fired == 2) timers.stop(id);
    });
    runFrames(clock, timers, 28 * 3);
    EXPECT_EQ(fired, 2);

    int other = 0;
    timers.start(1000, 0, [&] { ++other; });
    clock.sleep(60);  // away for a minute: one late tick, not sixty
    timers.poll();
    EXPECT_EQ(other, 1);
    // One more second brings one more tick, so the ticks missed in the jump are dropped, not
    // queued.
    runFrames(clock, timers, 28);
    EXPECT_EQ(other, 2);
}
