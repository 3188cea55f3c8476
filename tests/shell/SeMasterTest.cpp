/*
 * Checks how SeMaster and its SeSound entries drive the mixer: the volume a channel gets, which
 * entries stay listed, and what stop, pause, restart and the stored on/off setting do to them. A
 * test registers short PCM effects, plays them, and compares the channel ids in an effect's list
 * with what the mixer reports for those ids. The two are checked separately because an entry can
 * stay listed with id 0 while nothing sounds. Volumes are live: soundSet changes the master's
 * shared transforms, and channels already playing follow.
 */
#include <gtest/gtest.h>

#include "shell/EffectsFixture.h"
#include "shell/SeSound.h"

using namespace tavro;
using tavro::test::EffectsFixture;

namespace {

constexpr const char* LOOP = "SE_TEST_LOOP";  // 300 ms, level 50
constexpr const char* SHOT = "SE_TEST_SHOT";  // 200 ms, level 100

class SeMasterTest : public EffectsFixture {
protected:
    SeMaster& ready() {
        SeMaster& m = makeMaster();
        m.addSE(LOOP, pcm(300), SeMaster::VOLUME_50);
        m.addSE(SHOT, pcm(200));
        return m;
    }
};

TEST_F(SeMasterTest, EachLevelPlaysAtItsFactorAndAnUnknownLevelSharesLevel100) {
    SeMaster& m = makeMaster();
    struct Case {
        int level;
        double volume;
    };
    const Case cases[] = {
        {SeMaster::VOLUME_CLICK, 1}, {SeMaster::VOLUME_0, 0},   {SeMaster::VOLUME_30, 0.3},
        {SeMaster::VOLUME_50, 0.5},  {SeMaster::VOLUME_70, 0.7}, {SeMaster::VOLUME_100, 1},
        {SeMaster::VOLUME_150, 1.5}, {SeMaster::VOLUME_200, 2},  {SeMaster::VOLUME_250, 2.5},
        {-2, 1},                     {8, 1},                     {1000, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Registering SE_X again replaces the effect, channel list included, so the list holds one
        // entry in each round and index 0 is the channel just started.
        m.addSE("SE_X", pcm(100), c.level);
        m.playSound("SE_X");
        ASSERT_EQ(channels("SE_X").size(), 1u);
        EXPECT_DOUBLE_EQ(mixer.volume(channels("SE_X")[0]), c.volume);
    }
    // An unknown level follows level 100's volume; the click level, equal in factor, does not.
    EXPECT_EQ(&m.levelTransform(8), &m.soundTransform100);
    EXPECT_EQ(&m.levelTransform(-2), &m.soundTransform100);
    EXPECT_NE(&m.levelTransform(SeMaster::VOLUME_CLICK), &m.soundTransform100);
}

TEST_F(SeMasterTest, SwitchingEffectsOffAndOnReachesAPlayingLoopAtOnce) {
    SeMaster& m = ready();
    m.playSound(LOOP, true);
    const ChannelId ch = channels(LOOP)[0];
    EXPECT_DOUBLE_EQ(mixer.volume(ch), 0.5);

    m.soundNgSE = 1;
    m.soundSet();
    // Switching off mutes the channel but must not stop it; a stopped loop could not come back at
    // 0.5 when effects are switched on again.
    EXPECT_TRUE(mixer.playing(ch));
    EXPECT_DOUBLE_EQ(mixer.volume(ch), 0);
    m.playSound(SHOT);  // started while off: silent too
    EXPECT_DOUBLE_EQ(mixer.volume(channels(SHOT)[0]), 0);

    m.soundNgSE = 0;
    m.soundSet();
    EXPECT_DOUBLE_EQ(mixer.volume(ch), 0.5);
    EXPECT_DOUBLE_EQ(mixer.volume(channels(SHOT)[0]), 1);

    m.soundSet(1);  // suspended: silent even with effects on
    EXPECT_DOUBLE_EQ(mixer.volume(ch), 0);
    EXPECT_DOUBLE_EQ(m.clickSoundTransform.volume, 0);
}

TEST_F(SeMasterTest, TheOffSettingIsStoredAndFlushed) {
    SeMaster& m = makeMaster();
    m.soundNgSE = 1;
    m.soundSet();
    master.reset();
    store.reset();  // its end writes what was flushed
    store = std::make_unique<RecordStore>(dir / "data");  // what is on disk, not in memory
    // Read before a new master exists, because construction writes the setting itself and would
    // hide what came from disk.
    EXPECT_EQ(mainRecord().get("soundNgSE"), 1);
    EXPECT_FALSE(makeMaster().isSoundOn());
    EXPECT_DOUBLE_EQ(master->soundTransform100.volume, 0);
}

TEST_F(SeMasterTest, OnlyAStoredOneTurnsEffectsOff) {
    // Runs in step with expected: 2 and -1 leave effects on, while 1.0 equals 1 and turns them
    // off. The null row means that the key is missing, not that null is stored.
    const nlohmann::json stored[] = {nullptr, 0, 1, 2, -1, 1.0};
    const int expected[] = {0, 0, 1, 0, 0, 1};
    for (size_t i = 0; i < std::size(stored); ++i) {
        SCOPED_TRACE(stored[i].dump());
        if (stored[i].is_null())
            mainRecord().remove("soundNgSE");
        else
            mainRecord().set("soundNgSE", stored[i]);
        SeMaster& m = makeMaster();
        EXPECT_EQ(m.soundNgSE, expected[i]);
        // Construction writes the setting back in its clean form.
        EXPECT_EQ(mainRecord().get("soundNgSE"), expected[i]);
    }
}

TEST_F(SeMasterTest, SingleModeRefusesWhileAnEntryIsListed) {
    SeMaster& m = ready();
    m.playSound(LOOP, true, true);
    // Refused, because the earlier call has left an entry. The plain call further down is not held
    // back by it and adds a second, so the check belongs to the call, not to the effect.
    m.playSound(LOOP, true, true);
    EXPECT_EQ(channels(LOOP).size(), 1u);
    m.playSound(LOOP, true);
    EXPECT_EQ(channels(LOOP).size(), 2u);

    m.playSound(SHOT, false, true);
    runMs(250);  // the one-shot has finished and left the list
    EXPECT_TRUE(channels(SHOT).empty());
    m.playSound(SHOT, false, true);
    EXPECT_EQ(channels(SHOT).size(), 1u);
}

TEST_F(SeMasterTest, StopRemovesTheOldestEntry) {
    SeMaster& m = ready();
    m.playSound(LOOP, true);
    m.playSound(LOOP);
    const auto started = channels(LOOP);
    m.stopSound(LOOP);
    EXPECT_FALSE(mixer.playing(started[0]));
    EXPECT_TRUE(mixer.playing(started[1]));
    EXPECT_EQ(channels(LOOP), std::vector<ChannelId>{started[1]});
    // The flag list runs parallel to the channel list; the loop's true has to go with its channel,
    // leaving the one-shot's false.
    EXPECT_EQ(m.getSeSound(LOOP)->loopFlgList, std::vector<bool>{false});
    m.stopSound(LOOP);
    m.stopSound(LOOP);  // nothing left: nothing happens
    EXPECT_TRUE(channels(LOOP).empty());
    EXPECT_FALSE(mixer.playing(started[1]));
}

TEST_F(SeMasterTest, StopAllStopsTheOldestOfEveryEffect) {
    SeMaster& m = ready();
    m.playSound(LOOP, true);
    m.playSound(LOOP, true);
    m.playSound(SHOT);
    const auto loops = channels(LOOP);
    const ChannelId shot = channels(SHOT)[0];
    m.stopAllSound();
    EXPECT_FALSE(mixer.playing(loops[0]));
    EXPECT_TRUE(mixer.playing(loops[1]));
    EXPECT_FALSE(mixer.playing(shot));
    EXPECT_EQ(channels(LOOP), std::vector<ChannelId>{loops[1]});
    EXPECT_TRUE(channels(SHOT).empty());
}

TEST_F(SeMasterTest, ALoopKeepsSoundingWhileAOneShotOfTheSameEffectEnds) {
    SeMaster& m = ready();
    m.playSound(LOOP, true);
    m.playSound(LOOP);
    const ChannelId loop = channels(LOOP)[0];
    // The one-shot ends after 300 ms and must remove its own entry at index 1. Removing the front
    // one, as stopSound does, would drop the loop from the list while its channel sounds on.
    runMs(1000);  // three passes and more of a 300 ms sound
    EXPECT_EQ(channels(LOOP), std::vector<ChannelId>{loop});
    EXPECT_EQ(m.getSeSound(LOOP)->loopFlgList, std::vector<bool>{true});
    EXPECT_TRUE(mixer.playing(loop));
}

TEST_F(SeMasterTest, ALoopPlaysItsPassCountFromTheStart) {
    SeMaster& m = makeMaster();
    m.addSE("SE_TINY", pcm(0.5));  // every pass counts at least 1 ms
    m.playSound("SE_TINY", true);
    const ChannelId ch = channels("SE_TINY")[0];
    // At 1 ms a pass the loop lasts LOOPNUM ms, so it must play 100 ms before that point and be
    // over 100 ms after it. Counted at 0.5 ms a pass, it would end at LOOPNUM / 2 ms.
    runMs(SeSound::LOOPNUM - 100);
    EXPECT_TRUE(mixer.playing(ch));
    runMs(200);
    EXPECT_FALSE(mixer.playing(ch));
    EXPECT_TRUE(channels("SE_TINY").empty());
}

TEST_F(SeMasterTest, PauseEmptiesTheEntriesAndRestartRefillsTheLoopsOnly) {
    SeMaster& m = ready();
    m.playSound(LOOP, true);
    m.playSound(SHOT);
    runMs(100);
    const ChannelId oldLoop = channels(LOOP)[0];

    m.soundPause();
    // Id 0 marks an entry without a channel. The entry is kept, because soundRestart refills the
    // loops and leaves the one-shots at 0.
    EXPECT_EQ(channels(LOOP), std::vector<ChannelId>{0});
    EXPECT_EQ(channels(SHOT), std::vector<ChannelId>{0});
    EXPECT_FALSE(mixer.playing(oldLoop));
    EXPECT_DOUBLE_EQ(m.soundTransform50.volume, 0);

    m.soundRestart();
    const ChannelId newLoop = channels(LOOP)[0];
    EXPECT_NE(newLoop, 0);
    EXPECT_NE(newLoop, oldLoop);
    EXPECT_DOUBLE_EQ(mixer.position(newLoop), 0);  // from the beginning
    EXPECT_DOUBLE_EQ(mixer.volume(newLoop), 0.5);
    EXPECT_EQ(channels(SHOT), std::vector<ChannelId>{0});

    // The cut one-shot's empty entry still counts for single mode until a stop removes it.
    m.playSound(SHOT, false, true);
    EXPECT_EQ(channels(SHOT).size(), 1u);
    m.stopSound(SHOT);
    m.playSound(SHOT, false, true);
    EXPECT_EQ(channels(SHOT).size(), 1u);
    // Had the stop left the empty entry, the list would also hold one; the non-zero id shows that
    // this one is a new channel.
    EXPECT_NE(channels(SHOT)[0], 0);

    // A second restart does not start the loop again.
    m.soundRestart();
    // An entry that already has a channel is left alone; without that, the loop would sound twice.
    EXPECT_EQ(channels(LOOP), std::vector<ChannelId>{newLoop});
}

TEST_F(SeMasterTest, RestartWithEffectsOffLeavesEverythingSilent) {
    SeMaster& m = ready();
    m.playSound(LOOP, true);
    m.soundNgSE = 1;
    // With effects off, the sound is suspended, paused, resumed and restarted in that order. The
    // restart must respect soundNgSE: the loop's entry stays at 0 instead of getting a new
    // channel.
    m.soundSet(1);
    m.soundPause();
    m.soundSet();
    m.soundRestart();
    EXPECT_EQ(channels(LOOP), std::vector<ChannelId>{0});
    EXPECT_DOUBLE_EQ(m.soundTransform50.volume, 0);
    EXPECT_DOUBLE_EQ(m.clickSoundTransform.volume, 0);
}

TEST_F(SeMasterTest, ASecondRegistrationReplacesTheFirst) {
    SeMaster& m = ready();
    m.playSound(LOOP, true);
    const ChannelId first = channels(LOOP)[0];
    const SoundPtr other = pcm(50);
    m.addSE(LOOP, other, SeMaster::VOLUME_200);
    SeSound* se = m.getSeSound(LOOP);
    ASSERT_NE(se, nullptr);
    EXPECT_EQ(se->sound, other);
    EXPECT_EQ(&se->stf, &m.soundTransform200);
    EXPECT_TRUE(se->channelList.empty());
    EXPECT_FALSE(mixer.playing(first));  // out of reach of stops and pauses once replaced
    EXPECT_EQ(m.seList.size(), 2u);
}

TEST_F(SeMasterTest, UnknownIdentifiersAndRefusedChannelsDoNothing) {
    SeMaster& m = ready();
    m.playSound("SE_NONE", true);
    m.stopSound("SE_NONE");
    EXPECT_EQ(m.getSeSound("SE_NONE"), nullptr);
    EXPECT_EQ(m.seList.size(), 2u);

    m.addSE("SE_MUTE", nullptr);  // the mixer refuses a channel for it
    // Registration accepts a null sound, and a play that gets no channel must leave no entry, or
    // single mode would count it as playing.
    m.playSound("SE_MUTE", true);
    EXPECT_TRUE(channels("SE_MUTE").empty());
    m.stopAllSound();
}

}  // namespace
