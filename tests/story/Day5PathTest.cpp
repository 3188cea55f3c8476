// Day 5 played headless from its first section by every way through its questions, its two turning
// points, the call that finds the pay slip and the five-question run, to its chapter end and the
// start of chapter 6 (a day-6 game scene, or the title while day 6 has no sections).
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/GameScene.h"
#include "engine/PhonePop.h"
#include "engine/PhoneTalkPage.h"
#include "engine/Smapho.h"
#include "events/ATClearPop.h"
#include "events/ATFailPop.h"
#include "events/ATStartPop.h"
#include "events/ATTimeoutPop.h"
#include "events/ItemPro.h"
#include "platform/services/TempDir.h"
#include "support/MainFixture.h"
#include "story/StoryClasses.h"
#include "story/StoryDriver.h"
#include "story/StoryFixture.h"
#include "title/TitleScene.h"
#include "support/SceneOf.h"

namespace tavro::test {
namespace {

constexpr int T = StoryDriver::TIMEOUT;
constexpr int MEISAI = ItemPro::ITEM_MEISAI, KOBAKO = ItemPro::ITEM_KOBAKO;

struct Path {
    const char* name;
    std::vector<int> answers;  // in the order the choices come
    std::vector<int> route;
    std::vector<int> items;
    std::vector<int> badEnds;
    std::vector<std::string> banners;  // "section:banner" as each interrogation banner opens
    std::array<int, 2> gauges;         // girlfriend, gal, as the day ends
};

void PrintTo(const Path& p, std::ostream* os) { *os << p.name; }

std::vector<int> join(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// The stretches every way shares.
const std::vector<int> kMorning = {400, 401};
const std::vector<int> kAfternoon = {403, 404, 405};
const std::vector<int> kEvening = {407, 408, 409};
const std::vector<int> kNight = {411, 412, 413, 414};
const std::vector<int> kFollow = {426, 416};
const std::vector<int> kRunWon = {428, 430, 432, 434, 436, 438, 439, 440};

// The way through the day to the run: the first answers of each question, then the left turn.
std::vector<int> toRun(int q0 = 0, int q1 = 0, int q2 = 0) { return {q0, q1, q2, 0, 1}; }
std::vector<int> withRun(std::vector<int> a, std::initializer_list<int> run, std::initializer_list<int> rest) {
    a.insert(a.end(), run);
    a.insert(a.end(), rest);
    return a;
}
const std::vector<int> kToRunRoute = join({kMorning, {420}, kAfternoon, {406}, kEvening, {410}, kNight, kFollow});
const std::vector<int> kAfterRun = {417, 441, 418, 419, 500};

const std::vector<Path>& paths() {
    static const std::vector<Path> all = {
        {"CallsHerAndFindsThePaySlip", {0, 0, 0, 1, 0},
         join({kMorning, {420}, kAfternoon, {406}, kEvening, {410}, kNight, {415, 444, 441, 418, 419, 500}}), {MEISAI}, {},
         {}, {52, 9}},
        {"WaitsAndGreetsHer", {1, 1, 1, 0, 0, 1},
         join({kMorning, {421}, kAfternoon, {423}, kEvening, {424}, kNight, kFollow, {427, 417, 441, 443, 419, 500}}), {},
         {}, {}, {48, 3}},
        {"GivesUpAtTheFirst", withRun(toRun(2, 2, 2), {0}, {2}),
         join({kMorning, {402}, kAfternoon, {422}, kEvening, {425}, kNight, kFollow, {428, 429, 417, 441, 442, 419, 500}}),
         {}, {}, {"428:start", "429:fail"}, {50, 21}},
        {"GivesUpAtTheSecond", withRun(toRun(), {1, 0}, {0}), join({kToRunRoute, {428, 430, 431}, kAfterRun}), {}, {},
         {"428:start", "431:fail"}, {52, 9}},
        {"GivesUpAtTheThird", withRun(toRun(), {1, 1, 1}, {0}), join({kToRunRoute, {428, 430, 432, 433}, kAfterRun}), {},
         {}, {"428:start", "433:fail"}, {52, 9}},
        {"GivesUpAtTheFourth", withRun(toRun(), {1, 1, 0, 1}, {0}),
         join({kToRunRoute, {428, 430, 432, 434, 435}, kAfterRun}), {}, {}, {"428:start", "435:fail"}, {52, 9}},
        {"GivesUpAtTheLast", withRun(toRun(), {1, 1, 0, 0, 1}, {0}),
         join({kToRunRoute, {428, 430, 432, 434, 436, 437}, kAfterRun}), {}, {}, {"428:start", "437:fail"}, {52, 9}},
        {"TimeRunsOutAtTheFirst", withRun(toRun(), {T}, {0}), join({kToRunRoute, {428, 445}, kAfterRun}), {}, {},
         {"428:start", "445:timeout"}, {52, 9}},
        {"TimeRunsOutAtTheFourth", withRun(toRun(), {1, 1, 0, T}, {0}),
         join({kToRunRoute, {428, 430, 432, 434, 445}, kAfterRun}), {}, {}, {"428:start", "445:timeout"}, {52, 9}},
        // Retrying bad end 5 replays 416 with the gauges it was entered with; the box stays.
        {"WinsTheRunThenRetriesAndGreetsHer", withRun(toRun(), {1, 1, 0, 0, 0}, {0, 0}),
         join({kToRunRoute, kRunWon, {416, 427}, kAfterRun}), {KOBAKO}, {5}, {"428:start", "438:clear"}, {52, 9}},
        {"WinsTheRunTwiceAndKeepsOneBox", withRun(toRun(), {1, 1, 0, 0, 0}, {1, 1, 1, 0, 0, 0, 0, 0}),
         join({kToRunRoute, kRunWon, {416}, kRunWon, {416, 427}, kAfterRun}), {KOBAKO}, {5},
         {"428:start", "438:clear", "428:start", "438:clear"}, {52, 9}},
    };
    return all;
}

// Notes each interrogation banner as it opens, with the section it opens over.
class Banners {
public:
    void watch(Main& m) {
        GameScene* g = gameSceneOf(m);
        if (!g) return;
        note(m, "start", g->popUp<ATStartPop>("atStart_pop"), 0);
        note(m, "fail", g->popUp<ATFailPop>("atFail_pop"), 1);
        note(m, "timeout", g->popUp<ATTimeoutPop>("atTimeout_pop"), 2);
        note(m, "clear", g->popUp<ATClearPop>("atClear_pop"), 3);
    }
    std::vector<std::string> seen;

private:
    void note(Main& m, const char* kind, const PopUp* p, int i) {
        const bool now = p && p->_isActive();
        if (now && !was_[size_t(i)]) seen.push_back(std::to_string(m.state().sectionNo) + ":" + kind);
        was_[size_t(i)] = now;
    }
    std::array<bool, 4> was_{};
};

using Day5Paths = StoryPathTest<Path>;

TEST_P(Day5Paths, PlaysFromDayFiveIntoDaySix) {
    const Path& path = GetParam();
    Game game(dir.path(), {}, &classes);
    Main& m = game.m();
    StoryDriver player(game, path.answers);
    player.startAtChapter(5);
    Banners banners;
    int builtAtEnd = -1;
    std::array<int, 2> gaugesAtEnd{};
    ASSERT_TRUE(player.play([&] {
        banners.watch(m);
        if (m.state().sectionNo == 419) builtAtEnd = game.counts.gamesBuilt, gaugesAtEnd = {m.state().gaugePoint[0], m.state().gaugePoint[1]};
        // Chapter 6 has begun in its own game scene.
        const bool next = m.nowScene() && m.nowScene() == m.gameScene() && game.counts.gamesBuilt > builtAtEnd;
        return builtAtEnd >= 0 && m.state().chapterNo == 6 && m.state().sectionNo == 500 && next && !m.loadingMC();
    }, 80000)) << player.where();
    EXPECT_EQ(player.route, path.route);
    EXPECT_TRUE(player.answers.empty()) << "choices left over";
    EXPECT_EQ(heldItems(), path.items);
    EXPECT_EQ(clearedBadEnds(m), path.badEnds);
    EXPECT_EQ(banners.seen, path.banners);
    EXPECT_EQ(gaugesAtEnd, path.gauges);
}

INSTANTIATE_TEST_SUITE_P(EveryWay, Day5Paths, ::testing::ValuesIn(paths()),
                         [](const auto& info) { return std::string(info.param.name); });

// Played on from a save in an answer section, the phone opens on the gal's chat on its first page,
// as it stands open there in play straight through.
TEST(Day5Resume, AnswerSectionsOpenTheChatTheyContinue) {
    for (int start : {425, 442}) {
        SCOPED_TRACE("Section" + std::to_string(start));
        SectionClasses classes;
        StoryClasses::registerAll(classes);
        TempDir dir;
        Game game(dir.path(), {}, &classes);
        Main& m = game.m();
        StoryDriver player(game, {});
        player.startAtSection(5, start);
        bool openOnGal = false;
        ASSERT_TRUE(player.play([&] {
            GameScene* g = gameSceneOf(m);
            if (g && g->currentSection() && m.state().sectionNo == start && g->currentSection()->nowPageNo == 0 &&
                g->child<PhonePop>("phone_pop") && g->child<PhonePop>("phone_pop")->stat != PhonePop::STAT_CLOSED &&
                g->child<PhonePop>("phone_pop")->smapho &&
                g->child<PhonePop>("phone_pop")->smapho->pageNo == Smapho::PAGE_TALK &&
                g->child<PhonePop>("phone_pop")->smapho->talk_page &&
                g->child<PhonePop>("phone_pop")->smapho->talk_page->getPageCharaNo() == Smapho::CHARA_GAL)
                openOnGal = true;
            return m.state().sectionNo == (start == 425 ? 411 : 419);
        })) << player.where();
        EXPECT_TRUE(openOnGal);
    }
}

using Day5Call = StoryTest;

// The call of 444 rings for the whole of its 3 s pause, is answered and ends with her hang-up
// tone; the phone is put away before the cafe, where the pay slip is found.
TEST_F(Day5Call, RingsIsAnsweredAndEndsWithHerHangingUp) {
    Game game(dir.path(), {}, &classes);
    Main& m = game.m();
    StoryDriver player(game, {});
    player.startAtSection(5, 444);
    int ringingFrames = 0;
    bool phoneOnAtCafe = false;
    ASSERT_TRUE(player.play([&] {
        GameScene* g = gameSceneOf(m);
        if (g && g->currentSection() && m.state().sectionNo == 444) {
            if (g->currentSection()->nowPageNo == 11) ++ringingFrames;
            if (g->currentSection()->nowPageNo == 24 && g->child<PhonePop>("phone_pop"))
                phoneOnAtCafe |= g->child<PhonePop>("phone_pop")->_isActive();
        }
        return m.state().sectionNo == 441;
    })) << player.where();
    EXPECT_GE(ringingFrames, 84);
    EXPECT_FALSE(phoneOnAtCafe);
    const auto& sounds = m.soundsStarted();
    const auto ring = std::find(sounds.begin(), sounds.end(), "SE_PHONE_CALLTO");
    ASSERT_NE(ring, sounds.end());
    EXPECT_NE(std::find(ring, sounds.end(), "SE_PHONE_CUT"), sounds.end());
    EXPECT_EQ(heldItems(), (std::vector<int>{MEISAI}));
}

}  // namespace
}  // namespace tavro::test
