/*
 * Checks when a mixer without a device reports sounds as finished, and what it says of position,
 * volume and pause meanwhile. A simulated clock stands in for real time, so the expected times are
 * exact to the millisecond. Tests start channels, move the clock with at(), which also polls, and
 * then look at the callbacks' effects; reports are expected from poll(), not at the moment they
 * fall due.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/HeadlessMixer.h"
#include "time/Clock.h"

using namespace tavro;

namespace {

// Silence of the given length, at the mixer's format.
SoundPtr soundOf(double ms) {
    auto s = std::make_shared<Sound>();
    // 44.1 frames per millisecond, two samples per frame: 500 ms is 22050 frames, or 44100 zero
    // samples.
    s->samples.resize(size_t(ms * 44.1) * 2);
    return s;
}

class HeadlessMixerTest : public ::testing::Test {
protected:
    // Moves the clock to an exact millisecond and delivers what is due.
    void at(int64_t ms) {
        clock.sleep(double(ms - clock.millis()) / 1000.0);
        // Stops here without polling if the step in seconds did not land on the exact millisecond,
        // since the expected times would then mean nothing.
        ASSERT_EQ(clock.millis(), ms);
        mixer.poll();
    }
    SimulatedClock clock;
    // Declared after clock because it is built from it; members are initialised in this order.
    HeadlessMixer mixer{clock};
    std::vector<std::string> reports;
};

// doneAt is passes times what is left after the offset: 3 x (500 - 100) = 1200. The offset is held
// between 0 and the length, and a pass with nothing left counts as 1 ms, so 30000 empty passes end
// at 30000.
struct CompletionCase {
    const char* what;
    double lengthMs, offsetMs;
    int passes;
    int64_t doneAt;
};

class CompletionTime : public HeadlessMixerTest,
                       public ::testing::WithParamInterface<CompletionCase> {};

TEST_P(CompletionTime, ReportsOnceAtPassesTimesTheRestOfTheSound) {
    const CompletionCase& c = GetParam();
    int calls = 0;
    ChannelId ch = mixer.play(soundOf(c.lengthMs), c.offsetMs, c.passes, 1.0, [&] { ++calls; });
    ASSERT_NE(ch, 0);
    // One millisecond early must still be silent, which pins the end from both sides.
    at(c.doneAt - 1);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(mixer.playing(ch));
    at(c.doneAt);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(mixer.playing(ch));
    at(c.doneAt + 5000);
    EXPECT_EQ(calls, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CompletionTime,
    ::testing::Values(CompletionCase{"ThreePassesFromAnOffset", 500, 100, 3, 1200},
                      CompletionCase{"OnePassWhole", 500, 0, 1, 500},
                      CompletionCase{"EmptyPassCountsOneMs", 500, 500, 30000, 30000},
                      CompletionCase{"OffsetPastTheEnd", 500, 900, 2, 2},
                      CompletionCase{"NegativeOffsetIsTheStart", 300, -50, 2, 600}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(HeadlessMixerTest, PositionIsWithinTheCurrentPassFromTheOffset) {
    ChannelId ch = mixer.play(soundOf(500), 100, 3, 1.0, nullptr);
    EXPECT_DOUBLE_EQ(mixer.position(ch), 100);
    at(50);
    EXPECT_DOUBLE_EQ(mixer.position(ch), 150);
    at(450);  // 50 ms into the second pass, which starts at the offset again
    EXPECT_DOUBLE_EQ(mixer.position(ch), 150);
    // 1199 is 399 ms into the third pass, so 100 + 399.
    at(1199);
    EXPECT_DOUBLE_EQ(mixer.position(ch), 499);
}

TEST_F(HeadlessMixerTest, ReportsAreDeliveredInTimeOrder) {
    mixer.play(soundOf(300), 0, 1, 1.0, [&] { reports.push_back("300"); });
    mixer.play(soundOf(100), 0, 1, 1.0, [&] { reports.push_back("100"); });
    mixer.play(soundOf(100), 0, 2, 1.0, [&] { reports.push_back("200"); });
    // All three are due by this one poll, so the order must come from their due times, not from
    // the order they were started.
    at(1000);
    EXPECT_EQ(reports, (std::vector<std::string>{"100", "200", "300"}));
}

TEST_F(HeadlessMixerTest, StoppedChannelNeverReports) {
    ChannelId a = mixer.play(soundOf(500), 0, 1, 1.0, [&] { reports.push_back("a"); });
    mixer.play(soundOf(500), 0, 1, 1.0, [&] { reports.push_back("b"); });
    at(499);
    mixer.stop(a);
    EXPECT_FALSE(mixer.playing(a));
    at(2000);
    EXPECT_EQ(reports, std::vector<std::string>{"b"});
}

TEST_F(HeadlessMixerTest, ChannelStoppedByAnEarlierReportInTheSamePollDoesNotReport) {
    // Captured by reference, because the first callback is made before the second channel has its
    // id.
    ChannelId later = 0;
    mixer.play(soundOf(100), 0, 1, 1.0, [&] {
        reports.push_back("first");
        mixer.stop(later);
    });
    later = mixer.play(soundOf(200), 0, 1, 1.0, [&] { reports.push_back("later"); });
    at(1000);
    EXPECT_EQ(reports, std::vector<std::string>{"first"});
}

TEST_F(HeadlessMixerTest, ChannelStartedFromAReportRunsFromThen) {
    mixer.play(soundOf(100), 0, 1, 1.0, [&] {
        mixer.play(soundOf(100), 0, 1, 1.0, [&] { reports.push_back("second"); });
    });
    at(150);  // the first reports late, at 150; the second runs 150..250
    EXPECT_TRUE(reports.empty());
    at(249);
    EXPECT_TRUE(reports.empty());
    at(250);
    EXPECT_EQ(reports, std::vector<std::string>{"second"});
}

TEST_F(HeadlessMixerTest, VolumeChangesWhilePlayingAndMayExceedOne) {
    ChannelId ch = mixer.play(soundOf(1000), 0, 1, 0.5, nullptr);
    EXPECT_DOUBLE_EQ(mixer.volume(ch), 0.5);
    at(300);
    mixer.setVolume(ch, 2.5);
    EXPECT_DOUBLE_EQ(mixer.volume(ch), 2.5);
    mixer.setVolume(ch, -1);
    EXPECT_DOUBLE_EQ(mixer.volume(ch), 0.0);
    at(1000);
    EXPECT_DOUBLE_EQ(mixer.volume(ch), 0.0);  // gone
}

TEST_F(HeadlessMixerTest, PausedTimeDoesNotCount) {
    int calls = 0;
    ChannelId ch = mixer.play(soundOf(500), 100, 3, 1.0, [&] { ++calls; });
    // 200 of the 1200 ms are used up here, which leaves position 100 + 200 = 300 and 1000 ms to
    // play after the resume.
    at(200);
    mixer.setPaused(true);
    at(60'000);
    EXPECT_EQ(calls, 0);
    EXPECT_DOUBLE_EQ(mixer.position(ch), 300);
    mixer.setPaused(false);
    at(60'000 + 999);
    EXPECT_EQ(calls, 0);
    at(60'000 + 1000);
    EXPECT_EQ(calls, 1);
}

TEST_F(HeadlessMixerTest, ChannelStartedWhilePausedWaitsForResume) {
    mixer.setPaused(true);
    at(100);
    int calls = 0;
    ChannelId ch = mixer.play(soundOf(200), 0, 1, 1.0, [&] { ++calls; });
    at(5000);
    EXPECT_EQ(calls, 0);
    EXPECT_DOUBLE_EQ(mixer.position(ch), 0);
    // Resumed at 5000 with nothing played yet, so the full 200 ms end at 5200.
    mixer.setPaused(false);
    at(5199);
    EXPECT_EQ(calls, 0);
    at(5200);
    EXPECT_EQ(calls, 1);
}

TEST_F(HeadlessMixerTest, NothingToPlayGivesNoChannel) {
    // Id 0 stands for no channel, given both for a null sound and for zero passes.
    EXPECT_EQ(mixer.play(nullptr, 0, 1, 1.0, nullptr), 0);
    EXPECT_EQ(mixer.play(soundOf(100), 0, 0, 1.0, nullptr), 0);
    EXPECT_FALSE(mixer.playing(0));
}

}  // namespace
