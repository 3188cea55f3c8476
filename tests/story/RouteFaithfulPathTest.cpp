// The faithful route played headless from its first section, as a continue at 1000 starts it,
// to each of its two endings: below a full gal gauge the birthday at the bar and ending 4, with
// it the evening that goes on into day 7, its card, the gal's chat and ending 5.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/GameScene.h"
#include "engine/InfoBar.h"
#include "engine/Section.h"
#include "events/DayStartPop.h"
#include "events/EndingPop.h"
#include "platform/services/TempDir.h"
#include "support/MainFixture.h"
#include "story/StoryClasses.h"
#include "story/StoryDriver.h"
#include "story/StoryFixture.h"
#include "support/RestoreWith.h"

namespace tavro::test {
namespace {

// The bar's day picture shows day d on frame d + 1.
constexpr int DAY0 = 1, DAY6 = 7, DAY7 = 8;

// The two gauge numbers go into the state before the play starts: gal is the committed value,
// galPending the points still waiting to be added.
struct Ending {
    const char* name;
    int gal, galPending;
    std::vector<int> route;
    int endNo;
    std::map<int, int> days;  // section -> the day picture once its bar is in
};

// GoogleTest finds this through the namespace of its argument, so it has to stay beside the
// struct. Without it a failing case would be printed as raw bytes.
void PrintTo(const Ending& e, std::ostream* os) { *os << e.name; }

// Both endings share these four sections, and the fork comes after 1003: to 1100 below a full
// gauge, to 1200 with it.
const std::vector<int> kTruth = {1000, 1001, 1002, 1003};
// The first list is taken by value, so the shared opening is copied and not lengthened:
// then(kTruth, {1100, 1101}) gives a list of six and leaves kTruth at four.
std::vector<int> then(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::vector<Ending>& endings() {
    // The first row holds 95 with 10 pending. Together they would pass 100, yet the route must
    // still turn to 1100, which shows that pending points do not count at the fork. Sections
    // missing from a days map, such as 1204, are simply not checked for their day picture.
    static const std::vector<Ending> all = {
        {"AlmostFullGalGaugeEndsAtTheBirthday", 95, 10, then(kTruth, {1100, 1101}), 4,
         {{1000, DAY6}, {1001, DAY6}, {1002, DAY6}, {1003, DAY6}, {1100, DAY0}, {1101, DAY0}}},
        {"FullGalGaugeGoesOnIntoDaySeven", 100, 0, then(kTruth, {1200, 1201, 1202, 1203, 1204, 1205, 1206, 1207}), 5,
         {{1000, DAY6}, {1003, DAY6}, {1200, DAY0}, {1201, DAY0}, {1202, DAY7}, {1203, DAY7}, {1206, DAY7},
          {1207, DAY0}}},
    };
    return all;
}

bool cardUp(GameScene& s) { return s.popUp("dayStart_pop") && s.popUp("dayStart_pop")->_isActive(); }

// A section has started once its first page has been applied, which fetches its successor row.
bool started(GameScene& s, Main& m, int sectionNo) {
    return s.currentSection() && m.state().sectionNo == sectionNo && s.currentSection()->hasNextSecNoArray;
}

using RouteFaithfulPlay = StoryTest;

class RouteFaithfulPaths : public RouteFaithfulPlay, public ::testing::WithParamInterface<Ending> {};

TEST_P(RouteFaithfulPaths, PlaysFromTheTruthToItsEnding) {
    const Ending& e = GetParam();
    Game game(dir.path(), {}, &classes);
    Main& m = game.m();
    // The gauge is set before the story starts, since it decides where 1003 leads.
    restoreWith(m, [&](GameState& state) {
        state.gaugePoint = {60, e.gal};
        state.gaugeAddPoint = {0, e.galPending};
    });
    StoryDriver player(game, {});
    player.startAtSection(7, 1000);

    std::map<int, int> days;
    std::set<int> cardsAt;
    // frame counts the calls of the condition below, and the other three hold the count at which
    // something was first seen in 1202, with -1 for not yet.
    int frame = 0, loaded1202 = -1, started1202 = -1, cardGone1202 = -1;
    bool paged1202UnderCard = false, cardOutside1202 = false, interrogation = false;
    ASSERT_TRUE(player.play(
        [&] {
            ++frame;
            GameScene* s = sceneOf(m);
            if (!s || !s->currentSection()) return false;
            // A bar still on its way in is ignored. Later frames overwrite earlier ones, so each
            // section keeps the last picture seen with its bar open.
            if (s->child<InfoBar>("info_bar") && s->child<InfoBar>("info_bar")->stat == InfoBar::STAT_OPENED)
                if (auto* day = s->child<InfoBar>("info_bar")->child<Clip>("day_mc"))
                    days[m.state().sectionNo] = day->currentFrame();
            if (cardUp(*s) && m.state().sectionNo != 1202) cardOutside1202 = true;
            if (m.state().sectionNo == 1202 && loaded1202 < 0) loaded1202 = frame;
            if (m.state().sectionNo == 1202 && cardUp(*s) && s->currentSection()->hasNextSecNoArray)
                paged1202UnderCard = true;
            // This also fires if 1202 is met without its card, which would put the mark at the
            // moment of loading. The checks after the play would then fail, as they want the
            // section to start at this mark and about 101 frames after loading.
            if (m.state().sectionNo == 1202 && !cardUp(*s) && cardGone1202 < 0) cardGone1202 = frame;
            if (started(*s, m, 1202) && started1202 < 0) started1202 = frame;
            // It is enough for one of these to exist, open or not, to count as an interrogation.
            if (s->popUp("atStart_pop") || s->popUp("atFail_pop") || s->popUp("atClear_pop")) interrogation = true;
            return endingOpen(m);
        },
        60000))
        << player.where();
    GameScene& s = *sceneOf(m);

    EXPECT_EQ(player.route, e.route);
    EXPECT_EQ(m.state().chapterNo, 7) << "the epilogue's chapter up to the ending";
    EXPECT_EQ(s.popUp<EndingPop>("ending_pop")->endNo, e.endNo);
    // All six flags are read, so an ending recorded by mistake beside the right one fails as well.
    for (int n = 0; n < 6; ++n) EXPECT_EQ(m.state().endClearFlg[size_t(n)], n == e.endNo ? 1 : 0) << "ending " << n;
    EXPECT_EQ(m.state().sequenceArray[size_t(m.state().sequenceNo)], e.route.back()) << "the saved position stays at the last section";
    for (int n : e.route) EXPECT_EQ(std::count(m.state().sequenceArray.begin(), m.state().sequenceArray.end(), n), 1) << n;
    // A section whose bar was not seen open reads as 0 here, which matches none of the expected
    // frames (1, 7 and 8), so a missing bar fails too.
    for (const auto& [n, day] : e.days) EXPECT_EQ(days[n], day) << "day picture in " << n;
    EXPECT_FALSE(interrogation) << "no interrogation on this route";
    EXPECT_FALSE(cardOutside1202);
    EXPECT_EQ(m.state().gaugePoint, (std::array<int, 2>{60, e.gal})) << "the route commits nothing";
    EXPECT_EQ(m.flagManager()->getObjStat("Section1003"), 0);

    if (e.endNo == 5) {
        // The card of day 7 holds 1202 back for its 3.6 s, and its closing starts it.
        ASSERT_GE(loaded1202, 0);
        ASSERT_GE(started1202, 0);
        EXPECT_FALSE(paged1202UnderCard);
        EXPECT_EQ(started1202, cardGone1202);
        // 101 frames for 3.6 s is about 28 frames a second; 100 to 102 pass.
        EXPECT_NEAR(started1202 - loaded1202, 101, 1);
        // Eight messages in 1202 and her five characters in 1206, in order.
        std::vector<int> from;
        for (const TalkData& t : m.state().talkDataArray2) from.push_back(t.charaNo);
        // Nine entries: eight from 1202, and the five characters of 1206 as one last message from
        // character 2.
        EXPECT_EQ(from, (std::vector<int>{2, 0, 0, 2, 2, 0, 2, 0, 2}));
        // The comparison above lets the test go on after a failure, so this stops it before back()
        // is called on an empty list.
        ASSERT_FALSE(m.state().talkDataArray2.empty());
        EXPECT_EQ(m.state().talkDataArray2.back().msg, "我喜欢你。");
        EXPECT_TRUE(m.state().talkDataArray1.empty()) << "the girlfriend's chat is untouched";
    } else {
        // The mark still at its starting value means the story did not enter 1202.
        EXPECT_EQ(loaded1202, -1);
        EXPECT_TRUE(m.state().talkDataArray2.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(BothEndings, RouteFaithfulPaths, ::testing::ValuesIn(endings()),
                         [](const auto& info) { return std::string(info.param.name); });

// A replay takes each next section from its ending's list: whatever gal gauge the snapshot of
// 1000 holds, ending 5 passes 1200 and the card of day 7 and ending 4 passes 1100. It shows no
// info bar, saves nothing but the visits, and its ending screen offers no way to the title.
struct Replay {
    // Each case crosses the two lists: the gauge of the first play leads to one ending and the
    // replay asks for the other, so a replay that followed the gauge would take the wrong branch.
    const char* name;
    int playedGal;  // the gauge of the play that wrote the snapshot of 1000
    int endNo;
    std::vector<int> played, replayed;
};

void PrintTo(const Replay& r, std::ostream* os) { *os << r.name; }

class RouteFaithfulReplays : public RouteFaithfulPlay, public ::testing::WithParamInterface<Replay> {};

// The test plays the story once to its ending, which leaves the snapshots, then asks for the other
// ending and replays from there with the same driver.
TEST_P(RouteFaithfulReplays, FollowTheirListWhateverTheGalGauge) {
    const Replay& r = GetParam();
    Game game(dir.path(), {}, &classes);
    Main& m = game.m();
    restoreWith(m, [&](GameState& state) { state.gaugePoint = {60, r.playedGal}; });
    StoryDriver player(game, {});
    player.startAtSection(7, 1000);
    ASSERT_TRUE(player.play([&] { return endingOpen(m); }, 60000)) << player.where();
    ASSERT_EQ(player.route, r.played);
    // These are copies, taken before the replay, to compare with the state after it.
    const std::vector<int> sequence = m.state().sequenceArray;
    const std::vector<int> cleared = m.state().endClearFlg;
    // The first play has already marked 1000 to 1003 as visited. Clearing the marks means that
    // those found at the end were set by the replay.
    restoreWith(m, [&](GameState& state) { for (int n : r.replayed) state.secInFlgArray[size_t(n)] = 0; });

    // The ending number goes in before the scene change, so that it is in place when the replay
    // scene picks its list.
    restoreWith(m, [&](GameState& state) { state.playEndNo = r.endNo; });
    m.moveScene(Main::SCENE_GAME2);
    bool replaying = false, barSeen = false, cardSeen = false;
    ASSERT_TRUE(player.play(
        [&] {
            GameScene* s = sceneOf(m);
            // The first play stopped with its ending screen open. Without this check that screen
            // could be taken for the end of the replay before it has begun.
            if (!s || s->getPlayMode() != GameScene::PLAYMODE_REPLAY) return false;
            replaying = true;
            barSeen |= s->child<InfoBar>("info_bar") && s->child<InfoBar>("info_bar")->_isActive();
            cardSeen |= m.state().sectionNo == 1202 && cardUp(*s);
            return s->popUp("ending_pop") && s->popUp("ending_pop")->stat == PopUp::STAT_OPENED;
        },
        60000))
        << player.where();
    ASSERT_TRUE(replaying);
    // The driver's route runs on through both plays, so the first play's part is cut off: after
    // six sections at gauge 95, the replay's twelve start at index 6. The earlier check of the
    // route makes that offset valid.
    EXPECT_EQ(std::vector<int>(player.route.begin() + long(r.played.size()), player.route.end()), r.replayed);
    GameScene& s = *sceneOf(m);
    EXPECT_EQ(s.popUp<EndingPop>("ending_pop")->endNo, r.endNo);
    EXPECT_FALSE(barSeen);
    // The check works both ways: ending 5 has to show the card, and ending 4 must not.
    EXPECT_EQ(cardSeen, r.endNo == 5);
    // The ending runs past its last frame first, so that a title button that came in late would be
    // noticed.
    game.frames(EndingPop::FRAME_LAST + 60);
    ASSERT_TRUE(s.popUp<EndingPop>("ending_pop")->title_btn);
    EXPECT_FALSE(s.popUp<EndingPop>("ending_pop")->title_btn->visible());
    EXPECT_EQ(m.state().endClearFlg, cleared) << "a replay records no ending";
    EXPECT_EQ(m.state().sequenceArray, sequence);
    for (int n : r.replayed) EXPECT_EQ(m.state().secInFlgArray[size_t(n)], 1) << n << " is still marked visited";
}

INSTANTIATE_TEST_SUITE_P(BothEndings, RouteFaithfulReplays,
                         ::testing::Values(Replay{"EndingFiveFromAGaugeShortOfFull", 95, 5, then(kTruth, {1100, 1101}),
                                                  then(kTruth, {1200, 1201, 1202, 1203, 1204, 1205, 1206, 1207})},
                                           Replay{"EndingFourFromAFullGauge", 100, 4,
                                                  then(kTruth, {1200, 1201, 1202, 1203, 1204, 1205, 1206, 1207}),
                                                  then(kTruth, {1100, 1101})}),
                         [](const auto& info) { return std::string(info.param.name); });

// A game continued at 1202 opens with the card too, and the section waits for it.
TEST_F(RouteFaithfulPlay, AContinueAtDaySevenWaitsForItsCard) {
    Game game(dir.path(), {}, &classes);
    Main& m = game.m();
    restoreWith(m, [&](GameState& state) { state.gaugePoint = {60, 100}; });
    StoryDriver player(game, {});
    player.startAtSection(7, 1202);
    // Both marks start at -1, so a section that started with no card fails the first check below.
    int frame = 0, cardSeen = -1, startedAt = -1;
    ASSERT_TRUE(player.play([&] {
        ++frame;
        GameScene* s = sceneOf(m);
        if (!s || !s->currentSection() || !s->hasStarted()) return false;
        if (cardUp(*s) && cardSeen < 0) cardSeen = frame;
        if (started(*s, m, 1202)) startedAt = frame;
        return startedAt >= 0;
    })) << player.where();
    ASSERT_GE(cardSeen, 0) << "the card opens before the section";
    // Here the count runs from the first frame with the card up, and just a lower bound is set.
    EXPECT_GE(startedAt - cardSeen, 100);
    EXPECT_EQ(player.route, (std::vector<int>{1202}));
    // The play stops at the first sign of a start, so the section must still be on its first page.
    EXPECT_EQ(sceneOf(m)->currentSection()->nowPageNo, 0);
}

}  // namespace
}  // namespace tavro::test
