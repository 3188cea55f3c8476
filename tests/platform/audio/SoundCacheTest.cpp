#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "audio/SoundCache.h"
#include "TestSource.h"

using namespace tavro;
using namespace std::chrono_literals;
using tavro::test::soundFrom;
using tavro::test::TestSource;

namespace {

constexpr size_t kFrames = 1000;           // 4,000 bytes of PCM each
constexpr size_t kBytes = kFrames * 4;

// Waits until the cache holds the sound (the worker makes it in the background).
SoundPtr ready(SoundCache& cache, const SoundPtr& s) { return cache.get(s, 5000ms); }

TEST(SoundCache, MakesAheadAndHoldsUpToItsBoundPushingOutTheLeastRecentlyUsed) {
    SoundCache cache(kBytes * 5 / 2);  // room for two
    auto srcA = std::make_shared<TestSource>(kFrames, 1000);
    auto srcB = std::make_shared<TestSource>(kFrames, 2000);
    SoundPtr a = soundFrom(srcA), b = soundFrom(srcB), c = soundFrom(std::make_shared<TestSource>(kFrames, 3000));
    cache.prefetch(a);
    cache.prefetch(b);
    SoundPtr pcmA = ready(cache, a);
    ASSERT_TRUE(pcmA);
    EXPECT_EQ(pcmA->samples.size(), kFrames * 2);
    EXPECT_EQ(pcmA->samples[2 * 3], TestSource::at(3, 1000));
    ASSERT_TRUE(ready(cache, b));
    pcmA.reset();
    ASSERT_TRUE(ready(cache, a));  // a is now used more recently than b
    EXPECT_EQ(cache.bytes(), 2 * kBytes);

    cache.prefetch(c);
    ASSERT_TRUE(ready(cache, c));
    EXPECT_TRUE(cache.holds(a));
    EXPECT_FALSE(cache.holds(b));
    EXPECT_TRUE(cache.holds(c));
    EXPECT_EQ(cache.bytes(), 2 * kBytes);

    // Asked for again, a sound pushed out is made again, and the least recently used goes.
    ASSERT_TRUE(ready(cache, b));
    EXPECT_FALSE(cache.holds(a));
    EXPECT_TRUE(cache.holds(c));
    EXPECT_EQ(srcA->made, 1);
    EXPECT_EQ(srcB->made, 2);

    // Prefetching a held sound (a section about to play it) makes it the most recently used.
    cache.prefetch(c);
    SoundPtr d = soundFrom(std::make_shared<TestSource>(kFrames, 4000));
    ASSERT_TRUE(ready(cache, d));
    EXPECT_TRUE(cache.holds(c));
    EXPECT_FALSE(cache.holds(b));
}

// A channel playing a sound holds its PCM: the cache does not drop it, stands over its bound
// meanwhile, and drops it at the next sound made once the channel lets go.
TEST(SoundCache, APlayingSoundIsNeverDropped) {
    SoundCache cache(kBytes * 3 / 2);  // room for one
    SoundPtr a = soundFrom(std::make_shared<TestSource>(kFrames, 1000)),
             b = soundFrom(std::make_shared<TestSource>(kFrames, 2000)),
             c = soundFrom(std::make_shared<TestSource>(kFrames, 3000));
    SoundPtr playing = ready(cache, a);
    ASSERT_TRUE(playing);
    ASSERT_TRUE(ready(cache, b));  // b is the newest: a goes first, but it plays
    EXPECT_TRUE(cache.holds(a));
    EXPECT_TRUE(cache.holds(b));
    EXPECT_EQ(cache.bytes(), 2 * kBytes);
    EXPECT_EQ(playing->samples[0], TestSource::at(0, 1000));

    playing.reset();
    ASSERT_TRUE(ready(cache, c));
    EXPECT_FALSE(cache.holds(a));
    EXPECT_FALSE(cache.holds(b));
    EXPECT_EQ(cache.bytes(), kBytes);
}

TEST(SoundCache, ASoundAskedForGoesFirstInLineAndOneThatFailsIsNotTriedAgain) {
    SoundCache cache(kBytes * 10);
    auto gate = std::make_shared<TestSource>(kFrames, 1000);
    auto later = std::make_shared<TestSource>(kFrames, 2000), wanted = std::make_shared<TestSource>(kFrames, 3000);
    auto broken = std::make_shared<TestSource>(kFrames, 4000);
    broken->fails = true;
    gate->hold();
    later->hold();  // were it made first, the worker would stop at it and w would never be made
    SoundPtr g = soundFrom(gate), l = soundFrom(later), w = soundFrom(wanted), x = soundFrom(broken);
    cache.prefetch(g);
    while (!gate->reached()) std::this_thread::sleep_for(1ms);
    cache.prefetch(l);
    EXPECT_FALSE(cache.get(w));  // not made: queued ahead of l
    gate->release();
    ASSERT_TRUE(ready(cache, w));
    EXPECT_EQ(later->made, 0);
    later->release();
    ASSERT_TRUE(ready(cache, l));

    EXPECT_FALSE(ready(cache, x));
    EXPECT_TRUE(cache.failed(x));
    EXPECT_FALSE(cache.get(x, 50ms));
    EXPECT_EQ(broken->made, 1);
    EXPECT_FALSE(cache.failed(l));
}

// Going away while its worker is in the middle of a sound and more are queued: the one being
// made is finished, the rest are dropped, and nothing is left running.
TEST(SoundCache, GoesAwayCleanlyWhileItsWorkerIsBusy) {
    auto gate = std::make_shared<TestSource>(kFrames, 1000), queued = std::make_shared<TestSource>(kFrames, 2000);
    gate->hold();
    std::thread opener;
    {
        SoundCache cache(kBytes * 10);
        cache.prefetch(soundFrom(gate));
        cache.prefetch(soundFrom(queued));
        while (!gate->reached()) std::this_thread::sleep_for(1ms);
        opener = std::thread([&] {
            std::this_thread::sleep_for(50ms);
            gate->release();
        });
    }
    opener.join();
    EXPECT_EQ(gate->made, 1);
    EXPECT_EQ(queued->made, 0);
}

}  // namespace
