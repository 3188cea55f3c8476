// The epilogue played headless from its first section: the fork on the girlfriend gauge, the
// final interrogation with the evidence held, missing or shown wrong, and each way out of it to
// the first section of an ending route, or to ending 1 inside 608.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/ATGauge.h"
#include "engine/GameScene.h"
#include "engine/InfoBar.h"
#include "events/ATClearPop.h"
#include "events/ATFailPop.h"
#include "events/ATStartPop.h"
#include "events/EndingPop.h"
#include "events/ItemPro.h"
#include "platform/services/TempDir.h"
#include "shell/ItemManager.h"
#include "support/MainFixture.h"
#include "story/StoryClasses.h"
#include "story/StoryDriver.h"
#include "story/StoryFixture.h"
#include "support/RestoreWith.h"

namespace tavro::test {
namespace {

constexpr int SS = ItemPro::ITEM_SS, ID = ItemPro::ITEM_IDCARD, SOCKS = ItemPro::ITEM_SOCKS,
              GOMI = ItemPro::ITEM_GOMI, BOX = ItemPro::ITEM_KOBAKO, TICKET = ItemPro::ITEM_TICKET;
const std::vector<int> kAllFive = {SS, ID, SOCKS, GOMI, BOX};
constexpr int NO_ENDING = -1;


class FinalePlay : public StoryTest {
protected:
    // A game at the start of the epilogue with these gauges and these items gained, in order.
    Game& newGame(int kano, int gal, const std::vector<int>& items) {
        game.emplace(dir.path(), Device{}, &classes);
        restoreWith(game->m(), [&](GameState& state) { state.gaugePoint = {kano, gal}; });
        for (int n : items) ItemManager::getInstance().addItem(n);
        return *game;
    }

    std::optional<Game> game;
};

bool entered(Main& m, int sectionNo) {
    GameScene* g = sceneOf(m);
    return g && g->currentSection() && m.state().sectionNo == sectionNo &&
           m.state().secInFlgArray[size_t(sectionNo)] == 1;
}

// ---------------------------------------------------------------------------------------------
// The fork

struct Fork {
    int kano;
    int next;
};

class FinaleFork : public FinalePlay, public ::testing::WithParamInterface<Fork> {};

TEST_P(FinaleFork, TheGirlfriendGaugePicksTheRoute) {
    const Fork f = GetParam();
    Game& g = newGame(f.kano, 1, {});
    Main& m = g.m();
    restoreWith(m, [&](GameState& state) {
        state.gaugeAddPoint = {60, 0};  // pending points do not count
    });
    StoryDriver player(g, {});
    player.startAtChapter(7);
    bool barIn1300 = false;
    ASSERT_TRUE(player.play([&] {
        GameScene* s = sceneOf(m);
        // The ad break of page 0 goes before the bar; until then 1300 opens none.
        if (s && s->currentSection() && m.state().sectionNo == 1300 && s->currentSection()->nowPageNo == 0 &&
            s->child<InfoBar>("info_bar") && s->child<InfoBar>("info_bar")->_isActive())
            barIn1300 = true;
        return entered(m, f.next);
    })) << player.where();
    EXPECT_EQ(player.route, (std::vector<int>{1300, f.next}));
    EXPECT_FALSE(barIn1300);
    EXPECT_EQ(m.flagManager()->getObjStat("Section1300"), 0) << "1300 records no choice";
    EXPECT_EQ(m.state().chapterNo, 7);
}

INSTANTIATE_TEST_SUITE_P(Gauge, FinaleFork,
                         ::testing::Values(Fork{0, 600}, Fork{49, 600}, Fork{50, 1000}, Fork{100, 1000}),
                         [](const auto& info) { return "Kano" + std::to_string(info.param.kano); });

// ---------------------------------------------------------------------------------------------
// The interrogation and its outcomes

struct Interrogation {
    const char* name;
    int gal;
    std::vector<int> items;    // gained in this order
    std::vector<int> present;  // the item shown at each question whose popup opens
    std::vector<int> route;
    int cellsLeft;  // on the interrogation gauge at 606, or when the fail banner opens
    int ending;     // NO_ENDING: play stops on entering the last section of the route
};

void PrintTo(const Interrogation& r, std::ostream* os) { *os << r.name; }

const std::vector<int> kToThe606 = {1300, 600, 601, 602, 603, 604, 605, 606, 607, 608};
std::vector<int> then(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::vector<Interrogation>& runs() {
    static const std::vector<Interrogation> all = {
        {"FlawlessEndsWithEndingOne", 79, kAllFive, kAllFive, kToThe606, 0, 1},
        {"FlawlessOnToTheGal", 80, kAllFive, kAllFive, then(kToThe606, {700}), 0, NO_ENDING},
        // Gained in another order, with a keepsake among them: the carousel is searched.
        {"FlawlessFromAShuffledPocket", 0, {BOX, TICKET, GOMI, SOCKS, ID, SS}, kAllFive, kToThe606, 0, 1},
        {"NothingHeld", 1, {}, {}, {1300, 600, 601, 615, 609, 800}, 5, NO_ENDING},
        {"OnlyTheBoxMissing", 10, {SS, ID, SOCKS, GOMI}, {SS, ID, SOCKS, GOMI},
         {1300, 600, 601, 602, 603, 604, 605, 619, 609, 900}, 1, NO_ENDING},
        {"SecondMissing", 9, {SS, SOCKS, GOMI, BOX}, {SS}, {1300, 600, 601, 602, 616, 609, 800}, 4, NO_ENDING},
        {"WrongAtTheFirst", 9, kAllFive, {ID}, {1300, 600, 601, 610, 620, 609, 800}, 5, NO_ENDING},
        {"WrongAtTheLast", 100, kAllFive, {SS, ID, SOCKS, GOMI, SS},
         {1300, 600, 601, 602, 603, 604, 605, 614, 620, 609, 900}, 1, NO_ENDING},
    };
    return all;
}

class FinaleRuns : public FinalePlay, public ::testing::WithParamInterface<Interrogation> {};

TEST_P(FinaleRuns, PlaysTheInterrogationToItsEnd) {
    const Interrogation& r = GetParam();
    Game& g = newGame(20, r.gal, r.items);
    Main& m = g.m();
    StoryDriver player(g, r.present);
    player.startAtChapter(7);
    const int last = r.route.back();
    int cellsAt606 = -1, cellsAtFail = -1;
    std::map<int, int> dayShown;  // section -> the day picture while the bar is in
    ASSERT_TRUE(player.play([&] {
        GameScene* s = sceneOf(m);
        if (s && s->child<ATGauge>("at_gauge") && m.state().sectionNo == 606 && cellsAt606 < 0)
            cellsAt606 = s->child<ATGauge>("at_gauge")->point;
        if (s && s->child<ATGauge>("at_gauge") && s->popUp("atFail_pop") && s->popUp("atFail_pop")->_isActive() &&
            cellsAtFail < 0)
            cellsAtFail = s->child<ATGauge>("at_gauge")->point;
        if (s && s->child<InfoBar>("info_bar") && s->child<InfoBar>("info_bar")->stat == InfoBar::STAT_OPENED)
            if (auto* day = s->child<InfoBar>("info_bar")->child<Clip>("day_mc"))
                dayShown[m.state().sectionNo] = day->currentFrame();
        return r.ending == NO_ENDING ? entered(m, last) : endingOpen(m);
    })) << player.where();
    GameScene& s = *sceneOf(m);

    EXPECT_EQ(player.route, r.route);
    EXPECT_TRUE(player.answers.empty()) << "items left to present";
    EXPECT_EQ(heldItems(), r.items) << "no item question uses up an item";

    const bool flawless = std::find(r.route.begin(), r.route.end(), 606) != r.route.end();
    EXPECT_EQ(s.popUp("atFail_pop") != nullptr, !flawless) << "the fail banner opens on every lost run, and only then";
    EXPECT_EQ(s.popUp("atClear_pop") != nullptr, flawless) << "the clear banner opens at 608, and only there";
    EXPECT_EQ(flawless ? cellsAt606 : cellsAtFail, r.cellsLeft);
    EXPECT_EQ(dayShown[600], 7) << "day 6";
    // From the start banner on the bar stays out until the run's last banner is closed.
    for (int n = 602; n <= (flawless ? 607 : 605); ++n) EXPECT_EQ(dayShown.count(n), 0u) << n;
    if (flawless) EXPECT_EQ(dayShown[608], 1) << "day 0 once the clear banner is closed";
    else EXPECT_EQ(dayShown[609], 7);

    // The interrogation sections are counted in the play order but never written: a continue
    // during the run starts again at 600.
    for (int n = 601; n <= 605; ++n)
        EXPECT_EQ(std::count(m.state().sequenceArray.begin(), m.state().sequenceArray.end(), n), 0) << n;
    for (int n : r.route)
        if (n < 601 || n > 605) {
            EXPECT_EQ(std::count(m.state().sequenceArray.begin(), m.state().sequenceArray.end(), n), 1) << n;
        }

    if (r.ending != NO_ENDING) {
        EXPECT_EQ(s.popUp<EndingPop>("ending_pop")->endNo, r.ending);
        EXPECT_EQ(m.state().endClearFlg[size_t(r.ending)], 1);
        EXPECT_EQ(m.state().sequenceArray[size_t(m.state().sequenceNo)], 608) << "the saved position stays at the ending's section";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWay, FinaleRuns, ::testing::ValuesIn(runs()),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// Continuing a saved game

// The run's sections are never the saved position: leaving during it and continuing starts the
// confrontation again, with the run idle until the first advance in 601.
TEST_F(FinalePlay, LeavingDuringTheRunContinuesAtTheConfrontation) {
    {
        Game& g = newGame(20, 1, kAllFive);
        ItemManager::getInstance().saveItem(g.record());
        StoryDriver player(g, {SS, ID});
        player.startAtChapter(7);
        ASSERT_TRUE(player.play([&] { return entered(g.m(), 603); })) << player.where();
    }
    game.reset();
    game.emplace(dir.path(), Device{}, &classes);
    Main& m = game->m();
    StoryDriver again(*game, {});
    bool bannerIn600 = false;
    ASSERT_TRUE(again.play([&] {
        GameScene* s = sceneOf(m);
        if (s && m.state().sectionNo == 600 && s->popUp("atStart_pop") && s->popUp("atStart_pop")->_isActive())
            bannerIn600 = true;
        return s && m.state().sectionNo == 601 && s->popUp("atStart_pop") && s->popUp("atStart_pop")->_isActive();
    })) << again.where();
    EXPECT_EQ(again.route, (std::vector<int>{600, 601}));
    EXPECT_FALSE(bannerIn600);
    EXPECT_EQ(sceneOf(m)->flow().atTimeFlg, 1) << "the run starts again at the first advance in 601";
    EXPECT_EQ(heldItems(), kAllFive);
}

struct Resume {
    const char* name;
    int sectionNo;
    int gal;
    std::vector<int> route;
    int ending;
};

void PrintTo(const Resume& r, std::ostream* os) { *os << r.name; }

class FinaleResume : public FinalePlay, public ::testing::WithParamInterface<Resume> {};

// A new scene starts with the run idle: no gauge, no banner, the bar with the section's day.
TEST_P(FinaleResume, ContinuesWithNoInterrogationState) {
    const Resume& r = GetParam();
    Game& g = newGame(20, r.gal, {});
    Main& m = g.m();
    StoryDriver player(g, {});
    player.startAtSection(7, r.sectionNo);
    std::map<int, int> dayShown;
    bool gaugeSeen = false;
    ASSERT_TRUE(player.play([&] {
        GameScene* s = sceneOf(m);
        if (s && s->child<ATGauge>("at_gauge") && s->child<ATGauge>("at_gauge")->_isActive()) gaugeSeen = true;
        if (s && s->child<InfoBar>("info_bar") && s->child<InfoBar>("info_bar")->stat == InfoBar::STAT_OPENED)
            if (auto* day = s->child<InfoBar>("info_bar")->child<Clip>("day_mc"))
                dayShown[m.state().sectionNo] = day->currentFrame();
        return r.ending == NO_ENDING ? entered(m, r.route.back()) : endingOpen(m);
    })) << player.where();
    GameScene& s = *sceneOf(m);
    EXPECT_EQ(player.route, r.route);
    EXPECT_FALSE(gaugeSeen);
    EXPECT_EQ(s.popUp("atClear_pop"), nullptr);
    EXPECT_EQ(s.popUp("atFail_pop"), nullptr);
    EXPECT_EQ(dayShown[r.sectionNo], 7) << "day 6";
    if (r.ending != NO_ENDING) {
        EXPECT_EQ(dayShown[608], 1) << "day 0";
        EXPECT_EQ(s.popUp<EndingPop>("ending_pop")->endNo, r.ending);
    }
}

INSTANTIATE_TEST_SUITE_P(Saved, FinaleResume,
                         ::testing::Values(Resume{"At606", 606, 50, {606, 607, 608}, 1},
                                           Resume{"At612", 612, 50, {612, 620, 609, 900}, NO_ENDING}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// Replays of the endings whose lists start in this chapter

struct Replay {
    const char* name;
    int endNo;
    int from;  // the list's first section, whose snapshot holds this gal gauge
    int gal;
    std::vector<int> route;
    int endingShown;  // NO_ENDING: stops on entering the last section of the route
};

void PrintTo(const Replay& r, std::ostream* os) { *os << r.name; }

class FinaleReplay : public FinalePlay, public ::testing::WithParamInterface<Replay> {};

// 608 decides by the snapshot's gal gauge; at 609 the list decides. A replay records nothing,
// opens no bar and shows no run.
TEST_P(FinaleReplay, FollowsItsListAndRecordsNothing) {
    const Replay& r = GetParam();
    Game& g = newGame(20, r.gal, {});
    Main& m = g.m();
    restoreWith(m, [&](GameState& state) {
        state.chapterNo = 7;
        state.sectionNo = r.from;
    });
    ASSERT_TRUE(m.savePlayData(0));
    restoreWith(m, [&](GameState& state) { state.gaugePoint = {50, 1}; });
    const std::vector<int> history = m.state().sequenceArray;
    StoryDriver player(g, {});
    player.startReplay(r.endNo);
    bool barSeen = false;
    ASSERT_TRUE(player.play([&] {
        GameScene* s = sceneOf(m);
        if (s && s->child<InfoBar>("info_bar") && s->child<InfoBar>("info_bar")->_isActive()) barSeen = true;
        return r.endingShown == NO_ENDING ? entered(m, r.route.back()) : endingOpen(m);
    })) << player.where();
    GameScene& s = *sceneOf(m);
    EXPECT_EQ(s.getPlayMode(), GameScene::PLAYMODE_REPLAY);
    EXPECT_EQ(player.route, r.route);
    EXPECT_FALSE(barSeen);
    EXPECT_EQ(s.popUp("atClear_pop"), nullptr);
    EXPECT_EQ(m.state().sequenceArray, history);
    EXPECT_EQ(m.state().endClearFlg, std::vector<int>(Main::END_NUM, 0)) << "a replay records no ending";
    if (r.endingShown != NO_ENDING) {
        EXPECT_EQ(s.popUp<EndingPop>("ending_pop")->endNo, r.endingShown);
        const DisplayObject* title = s.popUp<EndingPop>("ending_pop")->child("title_btn");
        EXPECT_TRUE(!title || !title->visible()) << "no way back to the title but the close button";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lists, FinaleReplay,
    ::testing::Values(Replay{"EndingOneAt79", 1, 606, 79, {606, 607, 608}, 1},
                      Replay{"EndingTwoAt80", 2, 606, 80, {606, 607, 608, 700}, NO_ENDING},
                      // The gauge points away from the list: the replay keeps to its own list
                      // and ending, whether 608 names another successor or none.
                      Replay{"EndingOneAt80", 1, 606, 80, {606, 607, 608}, 1},
                      Replay{"EndingTwoAt79", 2, 606, 79, {606, 607, 608, 700, 701, 702, 703, 704}, 2},
                      Replay{"EndingZeroWhateverTheGauge", 0, 609, 5, {609, 900}, NO_ENDING},
                      Replay{"EndingThreeWhateverTheGauge", 3, 609, 50, {609, 800}, NO_ENDING}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavro::test
