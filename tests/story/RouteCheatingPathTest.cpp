// The cheating route's three tails played headless from their first sections to their ending
// screens: the bar and the three months after (ending 2), the call and her room (ending 3), and
// the new phone (ending 0). None holds a choice; each ending is recorded as cleared, once.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/GameScene.h"
#include "engine/InfoBar.h"
#include "engine/PhonePop.h"
#include "events/FakeLoadPop.h"
#include "events/EndingPop.h"
#include "platform/services/TempDir.h"
#include "support/MainFixture.h"
#include "story/StoryClasses.h"
#include "story/StoryDriver.h"
#include "story/StoryFixture.h"
#include "support/SceneOf.h"
#include "support/RestoreWith.h"

namespace tavro::test {
namespace {

struct Tail {
    const char* name;
    std::vector<int> route;  // from the first section to the one that ends the story
    int endNo;
    int music;  // the track that plays on under the ending screen
    int still;  // the gallery still the route shows
};

void PrintTo(const Tail& t, std::ostream* os) { *os << t.name; }

const std::vector<Tail>& tails() {
    static const std::vector<Tail> all = {
        {"BarThenThreeMonthsOn", {700, 701, 702, 703, 704}, 2, 1, 16},
        {"CallThenHerRoom", {800, 801}, 3, 5, 17},
        {"TheNewPhone", {900}, 0, 5, 18},
        // Continuing a game saved inside a route: the section plays again from its first page.
        {"ResumedThreeMonthsOn", {704}, 2, 1, 16},
        {"ResumedInHerRoom", {801}, 3, 5, 17},
    };
    return all;
}

using RouteCheatingPaths = StoryPathTest<Tail>;

bool endingShown(Main& m) {
    GameScene* g = gameSceneOf(m);
    return g && g->popUp("ending_pop") && g->popUp("ending_pop")->stat == PopUp::STAT_OPENED;
}

TEST_P(RouteCheatingPaths, PlaysToItsEndingScreen) {
    const Tail& tail = GetParam();
    Game game(dir.path(), {}, &classes);
    Main& m = game.m();
    StoryDriver player(game, {});
    player.startAtSection(7, tail.route.front());
    ASSERT_TRUE(player.play([&] { return endingShown(m); })) << player.where();

    EXPECT_EQ(player.route, tail.route);
    EXPECT_EQ(m.state().chapterNo, 7);
    EXPECT_EQ(gameSceneOf(m)->popUp<EndingPop>("ending_pop")->endNo, tail.endNo);
    std::vector<int> cleared(Main::END_NUM, 0);
    cleared[size_t(tail.endNo)] = 1;
    EXPECT_EQ(m.state().endClearFlg, cleared);
    EXPECT_EQ(m.bgmMaster()->mainSoundFlg, tail.music);
    // Every section was saved on entry; the ending itself writes no position.
    ASSERT_GE(m.state().sequenceNo + 1, int(tail.route.size()));
    const auto last = m.state().sequenceArray.begin() + m.state().sequenceNo + 1;
    EXPECT_EQ(std::vector<int>(last - long(tail.route.size()), last), tail.route);
    EXPECT_EQ(m.state().sequenceArray[size_t(m.state().sequenceNo) + 1], -1);
    for (int n : tail.route) EXPECT_EQ(m.state().secInFlgArray[size_t(n)], 1) << n;
    std::vector<int> stills(m.state().stillClearFlg.size(), 0);
    stills[size_t(tail.still)] = 1;
    EXPECT_EQ(m.state().stillClearFlg, stills);

    // The story is over: further taps change nothing.
    for (int i = 0; i < 60; ++i) {
        game.press(320, 880);
        game.frames(1);
        game.release(320, 880);
        game.frames(1);
    }
    EXPECT_EQ(m.state().sectionNo, tail.route.back());
    EXPECT_EQ(m.state().endClearFlg, cleared);
}

INSTANTIATE_TEST_SUITE_P(EveryTail, RouteCheatingPaths, ::testing::ValuesIn(tails()),
                         [](const auto& info) { return std::string(info.param.name); });

using RouteCheatingCall = StoryTest;

// The call of 800 runs on the messenger phone: it rings out, connects, and the player hangs up
// himself, so the hang-up tone stays silent; the phone is closed again before 801.
TEST_F(RouteCheatingCall, RingsConnectsAndHangsUpSilently) {
    Game game(dir.path(), {}, &classes);
    Main& m = game.m();
    StoryDriver player(game, {});
    player.startAtSection(7, 800);
    bool phoneDuringCall = false, phoneIn801 = false;
    ASSERT_TRUE(player.play([&] {
        GameScene* g = gameSceneOf(m);
        if (g && g->currentSection() && g->child<PhonePop>("phone_pop")) {
            if (m.state().sectionNo == 800 && g->currentSection()->nowPageNo == 20)
                phoneDuringCall |= g->child<PhonePop>("phone_pop")->_isActive();
            if (m.state().sectionNo == 801) phoneIn801 |= g->child<PhonePop>("phone_pop")->_isActive();
        }
        return endingShown(m);
    })) << player.where();
    EXPECT_TRUE(phoneDuringCall);
    EXPECT_FALSE(phoneIn801);
    const auto& sounds = m.soundsStarted();
    auto has = [&](const char* id) { return std::find(sounds.begin(), sounds.end(), id) != sounds.end(); };
    EXPECT_TRUE(has("SE_PHONE_CALLTO"));
    EXPECT_TRUE(has("SE_PHONE_BTN"));
    EXPECT_FALSE(has("SE_PHONE_CUT"));
    EXPECT_EQ(sounds.back(), "SE_HORROR");
}

using RouteCheatingReplay = StoryTest;

// A replay of ending 3 follows its list from 609 into the call even when 609's snapshot holds a
// gal gauge that leads to ending 0 in play; it still opens 800's ad break, shows no info bar, and
// ends on a screen without the title button, saving nothing but visits.
TEST_F(RouteCheatingReplay, EndingThreeReplaysTheCallWhateverTheGalGauge) {
    Game game(dir.path(), {}, &classes);
    Main& m = game.m();
    restoreWith(m, [&](GameState& state) { state.gaugePoint[1] = 50; });
    StoryDriver player(game, {});
    player.startAtSection(7, 609);
    ASSERT_TRUE(player.play([&] { return endingShown(m); })) << player.where();
    ASSERT_EQ(player.route, (std::vector<int>{609, 900}));
    const std::vector<int> sequence = m.state().sequenceArray;
    const std::vector<int> cleared = m.state().endClearFlg;

    restoreWith(m, [&](GameState& state) { state.playEndNo = 3; });
    m.moveScene(Main::SCENE_GAME2);
    bool replayStarted = false, barSeen = false, adBreakIn800 = false;
    ASSERT_TRUE(player.play([&] {
        GameScene* g = replaySceneOf(m);
        if (!g || m.nowScene() != m.gameScene2()) return false;
        replayStarted = true;
        barSeen |= g->child<InfoBar>("info_bar") && g->child<InfoBar>("info_bar")->_isActive();
        adBreakIn800 |= m.state().sectionNo == 800 && g->popUp("fakeLoad_pop") && g->popUp("fakeLoad_pop")->_isActive();
        return g->popUp("ending_pop") && g->popUp("ending_pop")->stat == PopUp::STAT_OPENED;
    })) << player.where();
    ASSERT_TRUE(replayStarted);
    EXPECT_EQ(player.route, (std::vector<int>{609, 900, 609, 800, 801}));
    EXPECT_EQ(replaySceneOf(m)->popUp<EndingPop>("ending_pop")->endNo, 3);
    EXPECT_FALSE(barSeen);
    EXPECT_TRUE(adBreakIn800);
    game.frames(EndingPop::FRAME_LAST + 60);
    ASSERT_TRUE(replaySceneOf(m)->popUp<EndingPop>("ending_pop")->title_btn);
    EXPECT_FALSE(replaySceneOf(m)->popUp<EndingPop>("ending_pop")->title_btn->visible())
        << "no way back to the title but the close button";
    EXPECT_EQ(m.state().endClearFlg, cleared);
    EXPECT_EQ(m.state().sequenceArray, sequence);
    EXPECT_EQ(m.state().secInFlgArray[800], 1);
    EXPECT_EQ(m.state().secInFlgArray[801], 1);
}

}  // namespace
}  // namespace tavro::test
