#include <gtest/gtest.h>

#include "audio/HeadlessMixer.h"
#include "runtime/DeferredMixer.h"
#include "time/Clock.h"

#include <vector>

using namespace tavro;

namespace {
struct Opening {
    SimulatedClock clock;
    int opens = 0;
    DeferredMixer mixer{[this] {
        ++opens;
        return std::make_unique<HeadlessMixer>(clock);
    }};
    SoundPtr tone(double ms) {
        auto s = std::make_shared<Sound>();
        s->samples.assign(size_t(ms * 44.1) * 2, 0);
        return s;
    }
};
}  // namespace

TEST(DeferredMixer, OpensTheDeviceOnTheSecondFrameNotBeforeTheFirstIsDrawn) {
    Opening o;
    o.mixer.setPaused(true);
    o.mixer.poll();  // frame 1, before its draw
    EXPECT_EQ(o.opens, 0);
    EXPECT_FALSE(o.mixer.opened());
    o.mixer.poll();  // frame 2
    EXPECT_EQ(o.opens, 1);
    // The pause asked for before the device opened holds on it.
    ChannelId ch = o.mixer.play(o.tone(100), 0, 1, 1, nullptr);
    for (int i = 0; i < 28; ++i) o.clock.advanceFrame(28);
    o.mixer.poll();
    EXPECT_TRUE(o.mixer.playing(ch));
    o.mixer.poll();
    EXPECT_EQ(o.opens, 1);
}

TEST(DeferredMixer, ASoundAskedForEarlyOpensTheDeviceAtOnce) {
    Opening o;
    EXPECT_FALSE(o.mixer.playing(1));
    o.mixer.stop(1);  // nothing to stop yet, and no device opened for it
    EXPECT_EQ(o.opens, 0);
    bool done = false;
    ChannelId ch = o.mixer.play(o.tone(100), 0, 1, 2.5, [&] { done = true; });
    EXPECT_EQ(o.opens, 1);
    EXPECT_DOUBLE_EQ(o.mixer.volume(ch), 2.5);
    for (int i = 0; i < 5; ++i) o.clock.advanceFrame(28);
    o.mixer.poll();
    EXPECT_TRUE(done);
}

// Effects registered before the device opens are handed to it, in order, when it opens; later
// ones go straight through.
TEST(DeferredMixer, SoundsToMakeAheadWaitForTheDevice) {
    struct Noting : HeadlessMixer {
        using HeadlessMixer::HeadlessMixer;
        void prefetch(const SoundPtr& s) override { asked->push_back(s.get()); }
        std::vector<const Sound*>* asked;
    };
    SimulatedClock clock;
    std::vector<const Sound*> asked;
    DeferredMixer mixer([&] {
        auto m = std::make_unique<Noting>(clock);
        m->asked = &asked;
        return m;
    });
    Opening o;
    SoundPtr a = o.tone(10), b = o.tone(20), c = o.tone(30);
    mixer.prefetch(a);
    mixer.prefetch(b);
    mixer.poll();
    EXPECT_TRUE(asked.empty());
    mixer.poll();  // frame 2: the device opens
    EXPECT_EQ(asked, (std::vector<const Sound*>{a.get(), b.get()}));
    mixer.prefetch(c);
    EXPECT_EQ(asked.back(), c.get());
}
