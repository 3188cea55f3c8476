/*
 * Drives a BgmMaster against a headless mixer whose time comes from a simulated clock, then reads
 * back the current channel, its volume and its play position. A test builds a master with make(),
 * requests tracks with setMainSound() and then moves on either with tick(), which advances the
 * fades, or with clock.sleep(), which lets sound play on without a music tick. Fades are counted
 * in ticks, 28 to the second, so expected volumes are exact fractions of a track's table volume.
 * The last test needs no master and checks the shipped asset library instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <unistd.h>

#include "assets/AssetLibrary.h"
#include "audio/HeadlessMixer.h"
#include "services/RecordStore.h"
#include "shell/BgmMaster.h"
#include "time/Clock.h"

using namespace tavro;
namespace fs = std::filesystem;

namespace {

constexpr double TRACK_MS = 1000;  // every track of the test library

// A music master on the headless mixer and simulated clock, its main record in a temporary
// store, and a small library of 1 s tracks (track 9 is left out on purpose).
class BgmMasterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name together give each test its own directory, so test
        // processes running side by side do not delete each other's records.
        dir = fs::temp_directory_path() /
              ("tavro-music-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "assets" / "library");
        std::ofstream(dir / "assets" / "library" / "music.json") << libraryJson();
        library = AssetLibrary::load(dir / "assets");
        store = std::make_unique<RecordStore>(dir / "data");
    }
    void TearDown() override {
        // The master works on a record that lives in the store, so it has to go first. The store
        // goes before its directory because its end still writes flushed data to disk.
        master.reset();
        store.reset();
        fs::remove_all(dir);
    }
    static std::string libraryJson() {
        std::string symbols;
        for (int n : {1, 2, 5, 7, 30}) {
            if (!symbols.empty()) symbols += ",";
            symbols += "\"" + BgmMaster::trackName(n) +
                       "\": {\"kind\": \"sound\", \"tone\": {\"ms\": " + std::to_string(int(TRACK_MS)) +
                       "}}";
        }
        return "{\"symbols\": {" + symbols + "}}";
    }
    Record& mainRecord() { return store->open("tavro"); }
    BgmMaster& make() {
        // The new master is built before the assignment destroys the previous one. Clock, mixer,
        // library and store carry over, so a test can call this again and meet the settings an
        // earlier master saved.
        master = std::make_unique<BgmMaster>(nullptr, mainRecord(), mixer, *library);
        return *master;
    }
    // One frame as Main runs it: time passes, reports arrive, then the music tick.
    void tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // The order matters for positions: the clock moves before play_loop() runs, so a track
            // started by this tick still stands exactly at its loop start when the test looks at
            // it.
            clock.advanceFrame(28);
            mixer.poll();
            master->play_loop();
        }
    }
    ChannelId channel() const { return master->mainChannel; }
    double volume() const { return mixer.volume(channel()); }
    double position() const { return mixer.position(channel()); }

    fs::path dir;
    SimulatedClock clock;
    HeadlessMixer mixer{clock};
    std::unique_ptr<AssetLibrary> library;
    std::unique_ptr<RecordStore> store;
    std::unique_ptr<BgmMaster> master;
};

TEST_F(BgmMasterTest, AOneSecondChangeFadesOutThenInTickByTick) {
    BgmMaster& m = make();
    m.setMainSound(2);  // table volume 0.7
    const ChannelId old = channel();
    m.setMainSound(5, 1, 1);  // table volume 1.5, loop start 240
    EXPECT_EQ(m.fadeMode, BgmMaster::FADEMODE_OUT);
    EXPECT_DOUBLE_EQ(mixer.volume(old), 0.7);  // unchanged until the first tick

    struct Step {
        int tick;  // ticks done so far
        int track;
        double volume;
    };
    // One second is 28 ticks each way. After tick 14 track 2 is at 0.7 * 14 / 28 = 0.35. Tick 28
    // both switches tracks and takes the first fade-in step, so track 5 is heard at 1.5 / 28 and
    // reaches its full 1.5 on tick 55, not 56.
    const Step steps[] = {
        {1, 2, 0.7 * 27 / 28},  {14, 2, 0.7 * 14 / 28}, {27, 2, 0.7 * 1 / 28},
        {28, 5, 1.5 * 1 / 28},  {29, 5, 1.5 * 2 / 28},  {54, 5, 1.5 * 27 / 28},
        {55, 5, 1.5},           {60, 5, 1.5},
    };
    int done = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.tick);
        tick(s.tick - done);
        done = s.tick;
        EXPECT_EQ(m.mainSoundFlg, s.track);
        EXPECT_NEAR(volume(), s.volume, 1e-12);
        EXPECT_EQ(mixer.playing(old), s.track == 2);
    }
    EXPECT_EQ(m.fadeMode, BgmMaster::FADEMODE_NONE);
    // A finished change leaves no counts behind that the next one could pick up.
    EXPECT_EQ(m.fadeCnt + m.fadeCntMax + m.fadeOutCnt + m.fadeInCnt, 0);
}

TEST_F(BgmMasterTest, AFadeOutLastsTheWholeFramesOfItsSecondsAlsoFromSilence) {
    struct Case {
        int from;
        double seconds;
        int ticks;  // until the requested track is current
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Seconds times 28, cut down to whole frames: 2.5 gives 70, 0.99 gives 27.72 and so 27, 0.01
    // gives 0.28 and so 0. A length of zero, a negative one and NaN all change the track within
    // the call. Starting from silence (track 0) still waits out the full 28 ticks.
    const Case cases[] = {
        {1, 2.5, 70}, {1, 0.5, 14}, {1, 0.99, 27}, {1, 0.01, 0}, {1, 0, 0},
        {1, -1, 0},   {1, nan, 0},  {0, 1, 28},    {0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.from << ", " << c.seconds << " s");
        BgmMaster& m = make();
        m.setMainSound(c.from);
        const ChannelId old = channel();
        m.setMainSound(2, c.seconds);
        int ticks = 0;
        // The bound of 100 lies above the longest case of 70, so a change that does not come fails
        // the count below instead of hanging the test.
        while (m.mainSoundFlg != 2 && ticks < 100) {
            EXPECT_EQ(channel(), old);
            tick();
            ++ticks;
        }
        EXPECT_EQ(ticks, c.ticks);
        ASSERT_NE(channel(), 0);
        EXPECT_NE(channel(), old);
        EXPECT_FALSE(mixer.playing(old));
        EXPECT_TRUE(mixer.playing(channel()));
        // No fade-in was asked for, so the new track has its full table volume on the very tick
        // that starts it.
        EXPECT_DOUBLE_EQ(volume(), 0.7);
    }
}

TEST_F(BgmMasterTest, EveryPassStartsAtTheLoopOffset) {
    BgmMaster& m = make();
    m.setMainSound(1);  // loop start 180 ms of 1000
    EXPECT_DOUBLE_EQ(position(), 180);
    clock.sleep(0.5);
    EXPECT_DOUBLE_EQ(position(), 680);
    clock.sleep(0.4);  // 900 ms played: past the end of the first pass
    // The first pass lasts 1000 - 180 = 820 ms. After 900 ms played, 80 ms of the second pass are
    // gone, which puts the position at 180 + 80 = 260 and not at 80.
    EXPECT_DOUBLE_EQ(position(), 180 + (900 - (TRACK_MS - 180)));
    clock.sleep(3 * (TRACK_MS - 180) / 1000);  // three passes further: same place
    EXPECT_DOUBLE_EQ(position(), 260);
    mixer.poll();
    EXPECT_TRUE(mixer.playing(channel()));
}

TEST_F(BgmMasterTest, AskingForTheCurrentTrackChangesNothing) {
    BgmMaster& m = make();
    m.setMainSound(1);
    const ChannelId ch = channel();
    tick(10);
    const double pos = position();
    m.setMainSound(1, 1, 1);
    EXPECT_EQ(m.fadeMode, BgmMaster::FADEMODE_NONE);
    // Fifteen ticks are about 536 ms, so the track stands near 716 ms and has not looped yet. That
    // is why a larger position proves it was not restarted.
    tick(5);
    EXPECT_EQ(channel(), ch);
    EXPECT_DOUBLE_EQ(volume(), 1);
    EXPECT_GT(position(), pos);  // kept playing, not restarted

    // A fade-in of the same track goes on rising.
    m.setMainSound(2, 0, 1);
    tick(10);
    // The repeated request brings fade lengths of its own, and they are ignored. The next tick is
    // step 11 of the first fade, not step 1 of a new one.
    m.setMainSound(2, 1, 1);
    tick();
    EXPECT_EQ(m.fadeMode, BgmMaster::FADEMODE_IN);
    EXPECT_NEAR(volume(), 0.7 * 11 / 28, 1e-12);
}

TEST_F(BgmMasterTest, ARequestDuringAFadeOutOnlyChangesWhatComesNext) {
    BgmMaster& m = make();
    m.setMainSound(1);
    const ChannelId first = channel();
    m.setMainSound(5, 1, 0);
    tick(10);
    m.setMainSound(7, 0, 0.5);  // no fade-out of its own: the running one keeps its length
    // Ten ticks are done and these 17 make 27, so one of the original 28 steps is left and the old
    // track is at 1/28.
    tick(17);
    EXPECT_EQ(m.mainSoundFlg, 1);
    EXPECT_EQ(channel(), first);
    EXPECT_NEAR(volume(), 1.0 / 28, 1e-12);
    tick();
    EXPECT_EQ(m.mainSoundFlg, 7);
    // The mixer's ids follow one another, so first + 1 shows that one single channel was opened
    // since.
    EXPECT_EQ(channel(), first + 1);  // track 5 never started
    // The fade-in length comes from the later request: half a second is 14 ticks, and the changing
    // tick is already the first of them. Another 13 complete it.
    EXPECT_NEAR(volume(), 0.7 * 1 / 14, 1e-12);
    tick(13);
    EXPECT_EQ(m.fadeMode, BgmMaster::FADEMODE_NONE);
    EXPECT_DOUBLE_EQ(volume(), 0.7);
}

TEST_F(BgmMasterTest, AskingDuringItsFadeOutForTheFadingTrackRestartsItAfterwards) {
    BgmMaster& m = make();
    m.setMainSound(1);
    const ChannelId first = channel();
    clock.sleep(0.3);
    m.setMainSound(0, 0.5);
    tick(3);
    m.setMainSound(1);
    // Half a second of fade-out is 14 ticks: 3 before the second request and 11 after it. The
    // request neither cancels nor shortens the fade. The track ends and comes back on a new
    // channel.
    tick(11);
    EXPECT_NE(channel(), first);
    EXPECT_FALSE(mixer.playing(first));
    EXPECT_DOUBLE_EQ(position(), 180);
    EXPECT_DOUBLE_EQ(volume(), 1);
}

TEST_F(BgmMasterTest, AFadeOutInterruptingAFadeInStartsFromTheFullVolume) {
    BgmMaster& m = make();
    m.setMainSound(1, 0, 1);
    tick(10);
    EXPECT_NEAR(volume(), 10.0 / 28, 1e-12);
    m.setMainSound(2, 1, 0);
    EXPECT_EQ(m.fadeMode, BgmMaster::FADEMODE_OUT);
    // The fade-in had reached 10/28, but the fade-out counts down from the full table volume. The
    // level therefore jumps up: the first tick gives 27/28, not 9/28.
    m.soundPause();  // a restart before the first tick shows the level the fade-out starts from
    m.soundRestart();
    EXPECT_DOUBLE_EQ(volume(), 1);
    tick();
    EXPECT_NEAR(volume(), 27.0 / 28, 1e-12);
    tick(27);
    EXPECT_EQ(m.mainSoundFlg, 2);
    EXPECT_DOUBLE_EQ(volume(), 0.7);
}

TEST_F(BgmMasterTest, SilenceStopsTheTrackAndLetsARunningFadeInRunOut) {
    BgmMaster& m = make();
    m.setMainSound(1, 0, 1);
    const ChannelId ch = channel();
    tick(5);
    // Without a fade-out the track stops inside the call, yet the fade-in counter is left alone.
    // It has done 5 of 28 ticks and needs the 23 below to run out with nothing playing.
    m.setMainSound(0);
    EXPECT_EQ(m.mainSoundFlg, 0);
    EXPECT_FALSE(mixer.playing(ch));
    EXPECT_EQ(m.fadeMode, BgmMaster::FADEMODE_IN);
    tick(23);
    EXPECT_EQ(m.fadeMode, BgmMaster::FADEMODE_NONE);
    m.soundRestart();  // the stopped channel is still recorded, and silence plays nothing anyway
    EXPECT_FALSE(mixer.playing(channel()));

    // Faded silence: the track fades to nothing, then stops.
    m.setMainSound(30);
    const ChannelId title = channel();
    m.setMainSound(0, 0.5);
    // Thirteen of 14 ticks leave one step, 0.7 * 1 / 14 = 0.05. The fourteenth tick stops the
    // channel.
    tick(13);
    EXPECT_TRUE(mixer.playing(title));
    EXPECT_NEAR(mixer.volume(title), 0.7 / 14, 1e-12);
    tick();
    EXPECT_FALSE(mixer.playing(title));
    EXPECT_EQ(m.mainSoundFlg, 0);
}

TEST_F(BgmMasterTest, ATrackThatIsMissingOrOutOfRangeBecomesCurrentAndPlaysNothing) {
    // Track 9 has a valid number but no entry in the test library, while 32 and -1 lie outside the
    // table. They must behave alike: no exception, the old track stops, and the number is still
    // remembered as current.
    for (int n : {9, 32, -1}) {
        SCOPED_TRACE(n);
        BgmMaster& m = make();
        m.setMainSound(1);
        const ChannelId before = channel();
        EXPECT_NO_THROW(m.setMainSound(n, 0, 1));
        EXPECT_EQ(m.mainSoundFlg, n);
        EXPECT_FALSE(mixer.playing(before));
        EXPECT_FALSE(mixer.playing(channel()));
        // Thirty ticks outlast the 28-tick fade-in, so neither the fade steps nor the restart
        // after them may bring up a sound for the track.
        tick(30);
        m.soundRestart();
        EXPECT_FALSE(mixer.playing(channel()));
        m.setMainSound(2);
        EXPECT_TRUE(mixer.playing(channel()));
    }
}

TEST_F(BgmMasterTest, MusicOffIsStoredFlushedAndKeepsEveryChangeSilent) {
    BgmMaster& m = make();
    m.setMainSound(1);
    // Setting the field alone does not reach the mixer or the record. soundSet() applies it to the
    // running channel and stores it. The channel keeps playing at volume 0, which lets music come
    // back without a restart.
    m.soundNgBGM = 1;
    m.soundSet();
    EXPECT_FALSE(m.isSoundOn());
    EXPECT_TRUE(mixer.playing(channel()));
    EXPECT_DOUBLE_EQ(volume(), 0);

    m.setMainSound(5, 1, 1);
    // Sixty ticks cover the 28 of the fade-out and the fade-in after it, so no step of either may
    // write an audible level.
    for (int i = 0; i < 60; ++i) {
        tick();
        ASSERT_DOUBLE_EQ(volume(), 0) << "tick " << i + 1;
    }
    m.soundPause();
    m.soundRestart();
    EXPECT_TRUE(mixer.playing(channel()));
    EXPECT_DOUBLE_EQ(volume(), 0);

    // The store is closed and opened again so that the value comes from the file and not from the
    // record still in memory.
    master.reset();
    store.reset();  // its end writes what was flushed
    store = std::make_unique<RecordStore>(dir / "data");  // what reached the disk
    EXPECT_EQ(mainRecord().get("soundNgBGM"), 1);
    BgmMaster& again = make();
    EXPECT_EQ(again.soundNgBGM, 1);
    again.setMainSound(5);
    EXPECT_DOUBLE_EQ(volume(), 0);
    again.soundNgBGM = 0;
    again.soundSet();
    EXPECT_DOUBLE_EQ(volume(), 1.5);  // audible at once
    store.reset();  // its end writes what was flushed
    store = std::make_unique<RecordStore>(dir / "data");
    EXPECT_EQ(mainRecord().get("soundNgBGM"), 0);

    // Turned on in the middle of a fade-in: at the fade's present level.
    BgmMaster& fading = make();
    fading.soundNgBGM = 1;
    fading.soundSet();
    fading.setMainSound(1, 0, 1);
    // The fade counts on while muted. After 7 of 28 ticks, turning music on gives 7/28, neither 0
    // nor the full volume.
    tick(7);
    EXPECT_DOUBLE_EQ(volume(), 0);
    fading.soundNgBGM = 0;
    fading.soundSet();
    EXPECT_NEAR(volume(), 7.0 / 28, 1e-12);
}

TEST_F(BgmMasterTest, OnlyAStoredOneMeansMusicOff) {
    struct Case {
        nlohmann::json stored;
        int soundNgBGM;
    };
    // The number 1 counts whether stored as an integer or as 1.0. Other numbers and the text "1"
    // read as music on, and null stands here for a missing key.
    const Case cases[] = {{nullptr, 0}, {0, 0}, {1, 1}, {1.0, 1}, {2, 0}, {"1", 0}, {-1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.dump());
        if (c.stored.is_null())
            mainRecord().remove("soundNgBGM");
        else
            mainRecord().set("soundNgBGM", c.stored);
        EXPECT_EQ(make().soundNgBGM, c.soundNgBGM);
        EXPECT_EQ(mainRecord().get("soundNgBGM"), c.soundNgBGM);  // written back at once
    }
}

TEST_F(BgmMasterTest, PauseDropsTheChannelAndRestartBeginsAgainAtTheLoopStart) {
    BgmMaster& m = make();
    m.setMainSound(30);  // loop start 325
    const ChannelId first = channel();
    clock.sleep(0.4);
    m.soundRestart();  // a channel is recorded: nothing happens
    EXPECT_EQ(channel(), first);
    EXPECT_DOUBLE_EQ(position(), 725);

    m.soundPause();
    EXPECT_EQ(channel(), 0);
    EXPECT_FALSE(mixer.playing(first));
    // The pause forgot the 400 ms already played, so the track begins at its loop start of 325
    // again and not at 725.
    m.soundRestart();
    EXPECT_TRUE(mixer.playing(channel()));
    EXPECT_DOUBLE_EQ(position(), 325);
    EXPECT_DOUBLE_EQ(volume(), 0.7);
}

TEST_F(BgmMasterTest, SuspendSilencesAndResumeRestartsTheTrackFromItsLoopStart) {
    BgmMaster& m = make();
    m.setMainSound(5);
    clock.sleep(0.5);
    // The argument silences the channel without touching the stored setting. The plain soundSet()
    // below then brings back the volume that the player's own setting allows.
    m.soundSet(1);
    EXPECT_DOUBLE_EQ(volume(), 0);
    m.soundPause();
    EXPECT_EQ(mainRecord().get("soundNgBGM"), 0);  // suspending is not turning music off
    m.soundSet();
    m.soundRestart();
    EXPECT_DOUBLE_EQ(position(), 240);
    EXPECT_DOUBLE_EQ(volume(), 1.5);
}

TEST_F(BgmMasterTest, FadesTickOnWhilePausedAndAChangeDuringAPauseStartsAtOnce) {
    BgmMaster& m = make();
    m.setMainSound(1, 0, 1);
    tick(4);
    m.soundPause();
    // Four ticks before the pause and ten during it make 14 of 28, so the restarted track comes in
    // at half volume.
    tick(10);
    m.soundRestart();
    EXPECT_NEAR(volume(), 14.0 / 28, 1e-12);  // at the present level of the fade

    m.soundPause();
    // A change needs no soundRestart() to be heard. It opens a channel at once, at the loop start
    // of track 2, which is 185.
    m.setMainSound(2);
    EXPECT_TRUE(mixer.playing(channel()));
    EXPECT_DOUBLE_EQ(position(), 185);
}

// The shipped library: every track the game can ask for exists, outlasts its loop start and is
// a phrase of its own.
TEST(MusicLibrary, EveryTrackExistsOutlastsItsLoopStartAndIsDistinct) {
    auto library = AssetLibrary::load(TAVRO_ASSET_DIR);
    // Holds the samples of the tracks met so far. A failed insert means that two numbers would
    // play identical music.
    std::set<std::vector<int16_t>> seen;
    for (int n = 1; n <= BgmMaster::TRACK_MAX; ++n) {
        const std::string name = BgmMaster::trackName(n);
        SCOPED_TRACE(name);
        ASSERT_EQ(library->kind(name), AssetLibrary::Kind::Sound);
        const SoundPtr sound = library->music(name);
        EXPECT_TRUE(sound->streamed);
        // At least two seconds must remain after the loop start, since every later pass plays just
        // that part.
        EXPECT_GT(sound->lengthMs(), BgmMaster::MAINSOUND_START_MS[n] + 2000);
        EXPECT_TRUE(seen.insert(sound->source->make().samples).second) << "same as an earlier track";
    }
}

}  // namespace
