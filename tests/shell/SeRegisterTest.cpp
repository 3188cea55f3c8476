/*
 * Holds the table of sound effects against a full list of expected rows, and checks what
 * registration does with them. The tests go through kExpected row by row: first against the plain
 * entries, then against a master after regist, where an identifier must lead to the library's
 * sound and to the transform of its level. Another test uses a mixer that records prefetch
 * requests, to show that registration leaves the PCM unmade and asks for it in table order. Order
 * therefore matters: a new effect needs its row at the same place in both tables.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "shell/EffectsFixture.h"
#include "shell/SeRegister.h"

using namespace tavro;
using tavro::test::EffectsFixture;

namespace {

// One effect: the identifier it is played by, the name of its sound in the asset library, and its
// SeMaster level, which selects a transform and is not itself a volume factor.
struct Row {
    const char* soundId;
    const char* librarySound;
    int level;
};

// The game's effects as the sound list gives them, in registration order.
const Row kExpected[] = {
    {"SE_CLICK", "ClickSound", SeMaster::VOLUME_CLICK},
    {"SE_CLICK2", "ClickSound2", SeMaster::VOLUME_50},
    {"SE_CLICK3", "ClickSound3", SeMaster::VOLUME_200},
    {"SE_POP_CLOSE", "PopCloseSound", SeMaster::VOLUME_100},
    {"SE_POP_OPEN", "PopOpenSound", SeMaster::VOLUME_100},
    {"SE_CANCEL", "CancelSound", SeMaster::VOLUME_100},
    {"SE_SELECT", "SelectSound", SeMaster::VOLUME_100},
    {"SE_WARNING", "WarningSound", SeMaster::VOLUME_100},
    {"SE_ITEM_GET", "ItemGetSound", SeMaster::VOLUME_100},
    {"SE_ITEM_USE", "ItemUseSound", SeMaster::VOLUME_100},
    {"SE_ITEM_CLOSE", "ItemPopCloseSound", SeMaster::VOLUME_100},
    {"SE_ITEM_OPEN", "ItemPopOpenSound", SeMaster::VOLUME_100},
    {"SE_LIMQ_BAD", "LimQBadSound", SeMaster::VOLUME_50},
    {"SE_LIMQ_BEST", "LimQBestSound", SeMaster::VOLUME_100},
    {"SE_AT_CLEAR", "ATClearSound", SeMaster::VOLUME_250},
    {"SE_AT_FAIL", "ATFailSound", SeMaster::VOLUME_30},
    {"SE_AT_GAUGE", "ATGaugeSound", SeMaster::VOLUME_30},
    {"SE_AT_COUNT", "ATCountSound", SeMaster::VOLUME_50},
    {"SE_TP1", "TP1Sound", SeMaster::VOLUME_100},
    {"SE_TP2", "TP2Sound", SeMaster::VOLUME_100},
    {"SE_KAIHI", "KaihiSound", SeMaster::VOLUME_100},
    {"SE_BEEP", "BeepSound", SeMaster::VOLUME_100},
    {"SE_GAUGE_EFF1", "GaugeEff1Sound", SeMaster::VOLUME_200},
    {"SE_GAUGE_EFF2", "GaugeEff2Sound", SeMaster::VOLUME_200},
    {"SE_PHONE_VIB", "PhoneVibSound", SeMaster::VOLUME_100},
    {"SE_PHONE_CALLTO", "PhoneCallToSound", SeMaster::VOLUME_70},
    {"SE_PHONE_CALLFROM", "PhoneCallFromSound", SeMaster::VOLUME_50},
    {"SE_PHONE_BTN", "PhoneBtnSound", SeMaster::VOLUME_150},
    {"SE_PHONE_CRASH", "PhoneCrashSound", SeMaster::VOLUME_100},
    {"SE_PHONE_CUT", "PhoneCutSound", SeMaster::VOLUME_50},
    {"SE_LIME", "LimeSound", SeMaster::VOLUME_100},
    {"SE_LIME2", "Lime2Sound", SeMaster::VOLUME_100},
    {"SE_DASH0", "Dash0Sound", SeMaster::VOLUME_200},
    {"SE_DASH1", "Dash1Sound", SeMaster::VOLUME_200},
    {"SE_WALK_W", "WalkWSound", SeMaster::VOLUME_250},
    {"SE_WALK_M", "WalkMSound", SeMaster::VOLUME_150},
    {"SE_SLIDE_DOOR", "SlideDoorSound", SeMaster::VOLUME_200},
    {"SE_DOOR_OPEN", "DoorOpenSound", SeMaster::VOLUME_200},
    {"SE_DOOR_CLOSE", "DoorCloseSound", SeMaster::VOLUME_200},
    {"SE_DOOR_CLOSE_LAUGH", "DoorCloseLaughSound", SeMaster::VOLUME_200},
    {"SE_DOOR_OPEN_LAUGH", "DoorOpenLaughSound", SeMaster::VOLUME_200},
    {"SE_BELL_DOOR", "BellDoorSound", SeMaster::VOLUME_50},
    {"SE_DON1", "Don1Sound", SeMaster::VOLUME_100},
    {"SE_DON2", "Don2Sound", SeMaster::VOLUME_100},
    {"SE_TRAIN1", "Train1Sound", SeMaster::VOLUME_100},
    {"SE_TRAIN2", "Train2Sound", SeMaster::VOLUME_30},
    {"SE_TRAIN3", "Train3Sound", SeMaster::VOLUME_100},
    {"SE_SHOCK", "ShockSound", SeMaster::VOLUME_100},
    {"SE_SHOCK2", "Shock2Sound", SeMaster::VOLUME_100},
    {"SE_GIWAKU1", "Giwaku1Sound", SeMaster::VOLUME_100},
    {"SE_GIWAKU2", "Giwaku2Sound", SeMaster::VOLUME_100},
    {"SE_INTERPHONE", "InterphoneSound", SeMaster::VOLUME_100},
    {"SE_CAT", "CatSound", SeMaster::VOLUME_100},
    {"SE_CATCH", "CatchSound", SeMaster::VOLUME_100},
    {"SE_KUSHA", "KushaSound", SeMaster::VOLUME_100},
    {"SE_PAGE", "PageSound", SeMaster::VOLUME_100},
    {"SE_PHONE_CALL_KANO", "PhoneCallKanoSound", SeMaster::VOLUME_30},
    {"SE_BUZZER", "BuzzerSound", SeMaster::VOLUME_100},
    {"SE_SUZU", "SuzuSound", SeMaster::VOLUME_50},
    {"SE_KOTO", "KotoSound", SeMaster::VOLUME_100},
    {"SE_HOLD", "HoldSound", SeMaster::VOLUME_200},
    {"SE_HOLD2", "Hold2Sound", SeMaster::VOLUME_100},
    {"SE_BINTA", "BintaSound", SeMaster::VOLUME_100},
    {"SE_FINGER", "FingerSound", SeMaster::VOLUME_250},
    {"SE_KANPAI", "KanpaiSound", SeMaster::VOLUME_100},
    {"SE_KISS", "KissSound", SeMaster::VOLUME_50},
    {"SE_YABURU", "YaburuSound", SeMaster::VOLUME_200},
    {"SE_HORROR", "HorrorSound", SeMaster::VOLUME_150},
    {"SE_COOK1", "Cook1Sound", SeMaster::VOLUME_100},
    {"SE_COOK2", "Cook2Sound", SeMaster::VOLUME_100},
    {"SE_COOK3", "Cook3Sound", SeMaster::VOLUME_100},
};

class SeRegisterTest : public EffectsFixture {
protected:
    void SetUp() override {
        EffectsFixture::SetUp();
        library = AssetLibrary::load(TAVRO_ASSET_DIR);
    }
    std::unique_ptr<AssetLibrary> library;
};

TEST_F(SeRegisterTest, TheTableHoldsTheGamesEffectsInOrder) {
    const auto entries = SeRegister::mainEntries();
    // Has to stop the test on a mismatch, since the loop uses one index for both tables.
    ASSERT_EQ(entries.size(), std::size(kExpected));
    for (size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(kExpected[i].soundId);
        EXPECT_EQ(entries[i].soundId, kExpected[i].soundId);
        EXPECT_EQ(entries[i].librarySound, kExpected[i].librarySound);
        EXPECT_EQ(entries[i].volume, kExpected[i].level);
    }
    // Each identifier's text is its own name.
    EXPECT_EQ(SeRegister::SE_CLICK, "SE_CLICK");
    EXPECT_EQ(SeRegister::SE_ITEM_USE, "SE_ITEM_USE");
    EXPECT_EQ(SeRegister::SE_COOK3, "SE_COOK3");
}

TEST_F(SeRegisterTest, RegistrationGivesEveryEffectItsLibrarySoundAndLevel) {
    SeMaster& m = makeMaster(library.get());
    SeRegister::regist(m, SeRegister::GROUP_MAIN);
    // Registering an identifier twice replaces the first effect, so a repeated identifier would
    // leave this count short.
    EXPECT_EQ(m.seList.size(), std::size(kExpected));
    for (const Row& row : kExpected) {
        SCOPED_TRACE(row.soundId);
        SeSound* se = m.getSeSound(row.soundId);
        ASSERT_NE(se, nullptr);
        EXPECT_EQ(se->soundId, row.soundId);
        // Compares pointers: the effect must hold the object the library hands out under that
        // name, not an equal one.
        EXPECT_EQ(se->sound, library->sound(row.librarySound));
        EXPECT_GT(se->sound->lengthMs(), 0);
        // Compares addresses, because volumes can't tell the levels apart: the click level and
        // level 100 both play at factor 1, yet have separate transforms.
        EXPECT_EQ(&se->stf, &m.levelTransform(row.level));
    }
}

TEST_F(SeRegisterTest, PlaceholderEffectsAreShortAndDistinct) {
    std::set<std::vector<int16_t>> seen;
    for (const Row& row : kExpected) {
        SCOPED_TRACE(row.librarySound);
        const SoundPtr s = library->sound(row.librarySound);
        EXPECT_LE(s->lengthMs(), 2100);  // the longest are phone rings, made to loop
        // The set holds whole sample vectors, so insert reports false when an earlier row has
        // produced exactly the same PCM; a difference of one sample is enough to pass. The samples
        // come from make() because the sound's own may still be empty.
        EXPECT_TRUE(seen.insert(s->source->make().samples).second) << "sounds like another effect";
    }
}

// A headless mixer that notes what it is asked to make ahead.
class PrefetchLog : public HeadlessMixer {
public:
    using HeadlessMixer::HeadlessMixer;
    // Records the request without passing it to the base class, so nothing is made ahead here.
    // Plain pointers are enough, since they are compared for identity.
    void prefetch(const SoundPtr& sound) override { asked.push_back(sound.get()); }
    std::vector<const Sound*> asked;
};

// Registration makes no PCM itself: it asks the mixer to make every effect ahead, in
// registration order (the interface's own sounds first). The effect plays for its sound's
// length, which is known without the PCM.
TEST_F(SeRegisterTest, RegistrationAsksTheMixerToMakeEveryEffectAhead) {
    // Declared before the master that uses it, so that it is destroyed after it. The master is
    // built here directly to get this log as its mixer.
    PrefetchLog log(clock);
    SeMaster m(nullptr, mainRecord(), log, *library);
    SeRegister::regist(m, SeRegister::GROUP_MAIN);
    std::vector<const Sound*> expected;
    for (const Row& row : kExpected) {
        SeSound* se = m.getSeSound(row.soundId);
        EXPECT_TRUE(se->sound->samples.empty()) << row.soundId;
        expected.push_back(se->sound.get());
    }
    // Comparing the vectors whole also catches a sound asked for twice, left out or out of order.
    EXPECT_EQ(log.asked, expected);

    SeSound* click = m.getSeSound(SeRegister::SE_CLICK);
    m.playSound(SeRegister::SE_CLICK);
    ASSERT_EQ(click->getPlayingNum(), 1);
    const auto ms = int64_t(click->sound->lengthMs());
    // Goes in steps of 28 to at least 100 past the length: with a length of 50, six rounds take t
    // to 168, beyond 150. The margin also covers the fraction the cast cuts off. The log is polled
    // here because it is not the fixture's own mixer.
    for (int64_t t = 0; t < ms + 100; t += 28) {
        clock.advanceFrame(28);
        log.poll();
    }
    EXPECT_EQ(click->getPlayingNum(), 0);
}

TEST_F(SeRegisterTest, OtherGroupsRegisterNothing) {
    SeMaster& m = makeMaster(library.get());
    SeRegister::regist(m, SeRegister::GROUP_CH0);
    // The named group and the bare number are both passed over without an error. One check after
    // the two calls is enough, since an effect registered by either would still be listed.
    SeRegister::regist(m, 5);
    EXPECT_TRUE(m.seList.empty());
}

}  // namespace
