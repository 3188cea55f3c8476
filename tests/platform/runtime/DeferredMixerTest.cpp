#include <gtest/gtest.h>

#include "audio/HeadlessMixer.h"
#include "runtime/DeferredMixer.h"
#include "time/Clock.h"

#include <atomic>
#include <chrono>
#include <future>
#include <thread>
#include <vector>

using namespace tavro;

namespace {
// The opener waits at the gate until the test opens it, as a slow device would.
struct Opening {
    SimulatedClock clock;
    std::atomic<int> opens = 0;
    std::promise<void> gate;
    std::shared_future<void> gateOpen = gate.get_future().share();
    DeferredMixer mixer{[this] {
        gateOpen.wait();
        ++opens;
        return std::make_unique<HeadlessMixer>(clock);
    }};
    // Frames go on until the device has been taken over (a few seconds at the most).
    void pollUntilOpened() {
        for (int i = 0; i < 5000 && !mixer.opened(); ++i) {
            mixer.poll();
            if (!mixer.opened()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    SoundPtr tone(double ms) {
        auto s = std::make_shared<Sound>();
        s->samples.assign(size_t(ms * 44.1) * 2, 0);
        return s;
    }
};
}  // namespace

TEST(DeferredMixer, OpensTheDeviceFromTheSecondFrameOnWithoutHoldingAFrame) {
    Opening o;
    o.gate.set_value();
    o.mixer.setPaused(true);
    o.mixer.poll();  // frame 1, before its draw
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(o.opens.load(), 0);
    EXPECT_FALSE(o.mixer.opened());
    o.pollUntilOpened();  // from frame 2
    ASSERT_TRUE(o.mixer.opened());
    EXPECT_EQ(o.opens.load(), 1);
    // The pause asked for before the device opened holds on it.
    ChannelId ch = o.mixer.play(o.tone(100), 0, 1, 1, nullptr);
    for (int i = 0; i < 28; ++i) o.clock.advanceFrame(28);
    o.mixer.poll();
    EXPECT_TRUE(o.mixer.playing(ch));
    o.mixer.poll();
    EXPECT_EQ(o.opens.load(), 1);
}

TEST(DeferredMixer, ASlowDeviceHoldsNoFrameUntilASoundIsAskedFor) {
    Opening o;
    o.mixer.poll();
    for (int frame = 2; frame < 10; ++frame) o.mixer.poll();  // none of them waits for the open
    EXPECT_FALSE(o.mixer.opened());
    EXPECT_EQ(o.opens.load(), 0);
    auto asking = std::async(std::launch::async, [&] { return o.mixer.play(o.tone(100), 0, 1, 1, nullptr); });
    EXPECT_EQ(asking.wait_for(std::chrono::milliseconds(20)), std::future_status::timeout);  // it waits for the device
    o.gate.set_value();
    ChannelId ch = asking.get();
    EXPECT_TRUE(o.mixer.opened());
    EXPECT_EQ(o.opens.load(), 1);
    EXPECT_TRUE(o.mixer.playing(ch));
}

TEST(DeferredMixer, ASoundAskedForEarlyOpensTheDeviceAtOnce) {
    Opening o;
    o.gate.set_value();
    EXPECT_FALSE(o.mixer.playing(1));
    o.mixer.stop(1);  // nothing to stop yet, and no device opened for it
    EXPECT_EQ(o.opens.load(), 0);
    bool done = false;
    ChannelId ch = o.mixer.play(o.tone(100), 0, 1, 2.5, [&] { done = true; });
    EXPECT_EQ(o.opens.load(), 1);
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
    mixer.poll();  // frame 2: the device opens on its thread
    for (int i = 0; i < 5000 && !mixer.opened(); ++i) {
        EXPECT_TRUE(asked.empty());  // handed over on the game's thread, not the opener's
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        mixer.poll();
    }
    ASSERT_TRUE(mixer.opened());
    EXPECT_EQ(asked, (std::vector<const Sound*>{a.get(), b.get()}));
    mixer.prefetch(c);
    EXPECT_EQ(asked.back(), c.get());
}
