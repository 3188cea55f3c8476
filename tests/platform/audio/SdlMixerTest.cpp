#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <mutex>

#include "audio/SdlMixer.h"
#include "TestSource.h"

using namespace tavro;
using namespace std::chrono_literals;
using Ms = std::chrono::milliseconds;

namespace {

// A quiet square wave of the given length; rate and channels as given.
SoundPtr soundOf(double ms, int rate = 44100, int channels = 2) {
    auto s = std::make_shared<Sound>();
    s->sampleRate = rate;
    s->channels = channels;
    size_t frames = size_t(ms * rate / 1000);
    for (size_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c) s->samples.push_back((i / 50) % 2 ? 3000 : -3000);
    return s;
}

// Polls as the main loop would until done() holds or the time is up. Generous limits: a slow
// sanitiser build must not make this flaky, and a passing run returns as soon as it is done.
bool pollUntil(AudioMixer& mixer, const std::function<bool()>& done, Ms limit = 5000ms) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        mixer.poll();
        if (done()) return true;
        std::this_thread::sleep_for(2ms);
    }
    return false;
}

void pollFor(AudioMixer& mixer, Ms time) {
    pollUntil(mixer, [] { return false; }, time);
}

// Sets an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (old_.empty())
            ::unsetenv(name_);
        else
            ::setenv(name_, old_.c_str(), 1);
    }

private:
    const char* name_;
    std::string old_;
};

class SdlMixerTest : public ::testing::Test {
protected:
    // Never the real sound card, even when the runner left the driver unset.
    static void SetUpTestSuite() { ::setenv("SDL_AUDIODRIVER", "dummy", 0); }
};

TEST_F(SdlMixerTest, OpensOnTheDummyDriverAndReportsOnceAfterTheLastPass) {
    SdlMixer mixer;
    EXPECT_FALSE(mixer.silent()) << "the dummy driver should open";
    int calls = 0;
    auto began = std::chrono::steady_clock::now();
    ChannelId ch = mixer.play(soundOf(200), 100, 3, 1.0, [&] { ++calls; });
    ASSERT_NE(ch, 0);
    double lowest = 1e9, highest = -1;
    ASSERT_TRUE(pollUntil(mixer, [&] {
        if (mixer.playing(ch)) {
            lowest = std::min(lowest, mixer.position(ch));
            highest = std::max(highest, mixer.position(ch));
        }
        return calls > 0;
    }));
    // The dummy device plays in real time: three passes of 100 ms, less a mixing buffer or two.
    EXPECT_GE(std::chrono::steady_clock::now() - began, 250ms);
    EXPECT_GE(lowest, 100);
    EXPECT_LE(highest, 200);
    EXPECT_FALSE(mixer.playing(ch));
    pollFor(mixer, 200ms);
    EXPECT_EQ(calls, 1);
}

// Records the extremes of what the device is sent, after all channels are mixed.
class OutputProbe {
public:
    OutputProbe() { Mix_SetPostMix(&OutputProbe::hook, this); }
    ~OutputProbe() { Mix_SetPostMix(nullptr, nullptr); }
    int low() const { return low_; }
    int high() const { return high_; }

private:
    static void hook(void* self, Uint8* stream, int len) {
        auto* p = static_cast<OutputProbe*>(self);
        const auto* s = reinterpret_cast<const int16_t*>(stream);
        for (int i = 0; i < len / 2; ++i) {
            p->low_ = std::min<int>(p->low_, s[i]);
            p->high_ = std::max<int>(p->high_, s[i]);
        }
    }
    std::atomic<int> low_{0}, high_{0};
};

TEST_F(SdlMixerTest, EveryPassStartsAtTheOffsetAndGainAboveOneClips) {
    SdlMixer mixer;
    ASSERT_FALSE(mixer.silent());
    // 100 ms loud, then 100 ms soft: played from 100 ms, only the soft part may sound.
    auto sound = std::make_shared<Sound>();
    sound->samples.assign(4410 * 2, 20000);
    sound->samples.resize(8820 * 2, 1000);
    bool done = false;
    {
        OutputProbe probe;
        mixer.play(sound, 100, 3, 2.5, [&] { done = true; });
        ASSERT_TRUE(pollUntil(mixer, [&] { return done; }));
        EXPECT_EQ(probe.high(), 2500);
        EXPECT_EQ(probe.low(), 0);
    }
    done = false;
    {
        OutputProbe probe;
        mixer.play(sound, 0, 1, 2.5, [&] { done = true; });
        ASSERT_TRUE(pollUntil(mixer, [&] { return done; }));
        EXPECT_EQ(probe.high(), 32767);
        EXPECT_EQ(probe.low(), 0);  // a wrapped 20000 x 2.5 would go negative
    }
}

TEST_F(SdlMixerTest, StoppedChannelNeverReports) {
    SdlMixer mixer;
    std::vector<std::string> reports;
    ChannelId a = mixer.play(soundOf(150), 0, 1, 1.0, [&] { reports.push_back("a"); });
    mixer.play(soundOf(150), 0, 1, 1.0, [&] { reports.push_back("b"); });
    mixer.stop(a);
    EXPECT_FALSE(mixer.playing(a));
    ASSERT_TRUE(pollUntil(mixer, [&] { return !reports.empty(); }));
    pollFor(mixer, 200ms);
    EXPECT_EQ(reports, std::vector<std::string>{"b"});
}

TEST_F(SdlMixerTest, ManyChannelsAtOnceEachReportAndTakeTheirOwnVolume) {
    SdlMixer mixer;
    auto sound = soundOf(100);
    std::set<ChannelId> ids;
    int reports = 0;
    for (int i = 0; i < 40; ++i) {  // more than the mixing channels first allocated
        ChannelId ch = mixer.play(sound, 0, 1, 1.0, [&] { ++reports; });
        ASSERT_NE(ch, 0) << i;
        ids.insert(ch);
    }
    ASSERT_EQ(ids.size(), 40u);
    ChannelId loud = *ids.begin();
    mixer.setVolume(loud, 2.5);
    EXPECT_DOUBLE_EQ(mixer.volume(loud), 2.5);
    EXPECT_DOUBLE_EQ(mixer.volume(*ids.rbegin()), 1.0);
    ASSERT_TRUE(pollUntil(mixer, [&] { return reports == 40; }));
    for (ChannelId id : ids) EXPECT_FALSE(mixer.playing(id));
}

TEST_F(SdlMixerTest, PauseHoldsChannelsAndOnesStartedWhilePaused) {
    SdlMixer mixer;
    int calls = 0;
    mixer.play(soundOf(1000), 0, 1, 1.0, [&] { ++calls; });
    mixer.setPaused(true);
    ChannelId waiting = mixer.play(soundOf(100), 50, 1, 1.0, [&] { ++calls; });
    ASSERT_NE(waiting, 0);
    pollFor(mixer, 1500ms);  // longer than either sound
    EXPECT_EQ(calls, 0);
    EXPECT_DOUBLE_EQ(mixer.position(waiting), 50);
    mixer.setPaused(false);
    ASSERT_TRUE(pollUntil(mixer, [&] { return calls == 2; }));
}

TEST_F(SdlMixerTest, SoundsInOtherFormatsAreConvertedToPlay) {
    SdlMixer mixer;
    bool done = false;
    ChannelId ch = mixer.play(soundOf(100, 22050, 1), 0, 2, 1.0, [&] { done = true; });
    ASSERT_NE(ch, 0);
    EXPECT_TRUE(pollUntil(mixer, [&] { return done; }));
}

TEST_F(SdlMixerTest, WithoutADeviceItIsSilentButKeepsTime) {
    std::unique_ptr<SdlMixer> mixer;
    {
        ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
        mixer = std::make_unique<SdlMixer>();
    }
    ASSERT_TRUE(mixer->silent());
    int calls = 0;
    auto began = std::chrono::steady_clock::now();
    ChannelId ch = mixer->play(soundOf(300), 100, 2, 2.5, [&] { ++calls; });
    ASSERT_NE(ch, 0);
    EXPECT_DOUBLE_EQ(mixer->volume(ch), 2.5);
    ASSERT_TRUE(pollUntil(*mixer, [&] { return calls > 0; }));
    // The fallback runs on the real clock: two passes of 200 ms cannot end sooner.
    EXPECT_GE(std::chrono::steady_clock::now() - began, 400ms);
    pollFor(*mixer, 100ms);
    EXPECT_EQ(calls, 1);
}

TEST_F(SdlMixerTest, OnlyOneMixerHoldsTheDevice) {
    SdlMixer first;
    SdlMixer second;
    EXPECT_FALSE(first.silent());
    EXPECT_TRUE(second.silent());
}

// Everything the device is sent, after all channels and streams are mixed.
class OutputRecorder {
public:
    OutputRecorder() { Mix_SetPostMix(&OutputRecorder::hook, this); }
    ~OutputRecorder() { Mix_SetPostMix(nullptr, nullptr); }
    std::vector<int16_t> samples() const {
        std::lock_guard lock(mutex_);
        return samples_;
    }

private:
    static void hook(void* self, Uint8* stream, int len) {
        auto* r = static_cast<OutputRecorder*>(self);
        const auto* s = reinterpret_cast<const int16_t*>(stream);
        std::lock_guard lock(r->mutex_);
        r->samples_.insert(r->samples_.end(), s, s + len / 2);
    }
    mutable std::mutex mutex_;
    std::vector<int16_t> samples_;
};

// Whether streamed or made whole by the worker, a sound from a source reaches the device as its
// samples from the start offset, pass after pass, and nothing else.
TEST_F(SdlMixerTest, ASoundFromASourceReachesTheDeviceSampleForSample) {
    SdlMixer mixer;
    ASSERT_FALSE(mixer.silent());
    constexpr size_t kFrames = 4410 + 333, kFrom = 441;  // 107.6 ms, played from 10 ms
    std::vector<int16_t> expected;
    for (int pass = 0; pass < 2; ++pass)
        for (size_t i = kFrom; i < kFrames; ++i) expected.insert(expected.end(), 2, test::TestSource::at(i, 3000));
    for (bool streamed : {true, false}) {
        SCOPED_TRACE(streamed ? "streamed" : "made whole");
        SoundPtr sound = test::soundFrom(std::make_shared<test::TestSource>(kFrames, 3000), streamed);
        if (!streamed) {
            mixer.prefetch(sound);
            pollFor(mixer, 100ms);
        }
        bool done = false;
        OutputRecorder out;
        ASSERT_NE(mixer.play(sound, 10, 2, 1.0, [&] { done = true; }), 0);
        ASSERT_TRUE(pollUntil(mixer, [&] { return done; }));
        pollFor(mixer, 60ms);
        const std::vector<int16_t> got = out.samples();
        auto first = std::find_if(got.begin(), got.end(), [](int16_t v) { return v != 0; });
        ASSERT_GE(got.end() - first, ptrdiff_t(expected.size()));
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), first));
        EXPECT_TRUE(std::all_of(first + ptrdiff_t(expected.size()), got.end(), [](int16_t v) { return v == 0; }));
    }
}

// An effect asked for before the worker has made it is a channel at once; it sounds, whole, as
// soon as it is made, and reports once after its last pass.
TEST_F(SdlMixerTest, AnEffectNotMadeYetPlaysWholeOnceItIsMade) {
    SdlMixer mixer;
    auto source = std::make_shared<test::TestSource>(4410, 5000);
    source->hold();
    SoundPtr sound = test::soundFrom(source);
    int calls = 0;
    OutputProbe probe;
    ChannelId ch = mixer.play(sound, 0, 2, 1.0, [&] { ++calls; });
    ASSERT_NE(ch, 0);
    EXPECT_TRUE(mixer.playing(ch));
    pollFor(mixer, 300ms);  // longer than both passes
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(probe.high(), 0);
    EXPECT_DOUBLE_EQ(mixer.position(ch), 0);
    auto released = std::chrono::steady_clock::now();
    source->release();
    ASSERT_TRUE(pollUntil(mixer, [&] { return calls > 0; }));
    EXPECT_GE(std::chrono::steady_clock::now() - released, 150ms);  // two passes of 100 ms, heard
    EXPECT_EQ(probe.high(), 5000);
    pollFor(mixer, 100ms);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(source->made, 1);

    // One that cannot be made is not a channel.
    auto broken = std::make_shared<test::TestSource>(4410, 5000);
    broken->fails = true;
    SoundPtr bad = test::soundFrom(broken);
    mixer.prefetch(bad);
    pollUntil(mixer, [&] { return broken->made > 0; });
    pollFor(mixer, 20ms);
    EXPECT_EQ(mixer.play(bad, 0, 1, 1.0, nullptr), 0);
}

// Music's volume moves while it plays (the fades), a pause holds it where it is, and a stopped
// stream never reports.
TEST_F(SdlMixerTest, AStreamTakesVolumeChangesPausesAndStops) {
    SdlMixer mixer;
    SoundPtr tune = test::soundFrom(std::make_shared<test::TestSource>(44100, 10000), true);
    int calls = 0;
    ChannelId ch;
    {
        OutputProbe probe;
        ch = mixer.play(tune, 0, 30000, 1.0, [&] { ++calls; });
        ASSERT_NE(ch, 0);
        ASSERT_TRUE(pollUntil(mixer, [&] { return probe.high() == 10000; }));
    }
    mixer.setVolume(ch, 0.25);
    EXPECT_DOUBLE_EQ(mixer.volume(ch), 0.25);
    pollFor(mixer, 100ms);  // the buffer mixed before the change has gone out
    {
        OutputProbe probe;
        pollFor(mixer, 150ms);
        EXPECT_EQ(probe.high(), 2500);
    }
    mixer.setPaused(true);
    pollFor(mixer, 100ms);
    const double held = mixer.position(ch);
    {
        OutputProbe probe;
        pollFor(mixer, 200ms);
        EXPECT_EQ(probe.high(), 0);
    }
    EXPECT_DOUBLE_EQ(mixer.position(ch), held);
    mixer.setPaused(false);
    pollFor(mixer, 150ms);
    EXPECT_GT(mixer.position(ch), held);
    mixer.stop(ch);
    EXPECT_FALSE(mixer.playing(ch));
    {
        OutputProbe probe;
        pollFor(mixer, 150ms);
        EXPECT_EQ(probe.high(), 0);
    }
    EXPECT_EQ(calls, 0);
}

// Closing while a stream plays and the worker is in the middle of an effect a channel waits for:
// nothing reports, nothing is left running.
TEST_F(SdlMixerTest, ClosesCleanlyWhileAStreamPlaysAndTheWorkerIsBusy) {
    auto source = std::make_shared<test::TestSource>(4410, 5000);
    source->hold();
    int calls = 0;
    std::thread opener;
    {
        SdlMixer mixer;
        mixer.play(test::soundFrom(std::make_shared<test::TestSource>(44100, 1000), true), 0, 100, 1.0,
                   [&] { ++calls; });
        mixer.play(test::soundFrom(source), 0, 1, 1.0, [&] { ++calls; });
        while (!source->reached()) std::this_thread::sleep_for(1ms);
        opener = std::thread([&] {
            std::this_thread::sleep_for(50ms);
            source->release();
        });
    }
    opener.join();
    EXPECT_EQ(calls, 0);
}

}  // namespace
