// The prologue and day 1 played headless from a new game, by every way through their choices:
// the sections each path passes and where it ends.
#include <gtest/gtest.h>

#include "engine/ATGauge.h"
#include "engine/GameScene.h"
#include "events/ItemPro.h"
#include "platform/services/TempDir.h"
#include "shell/FlagManager.h"
#include "shell/ItemManager.h"
#include "support/MainFixture.h"
#include "story/StoryClasses.h"
#include "story/StoryDriver.h"
#include "story/StoryFixture.h"
#include "support/SceneOf.h"

namespace tavro::test {
namespace {

constexpr int T = StoryDriver::TIMEOUT;

struct Path {
    const char* name;
    // In the order the choices come: the prologue's question and turning point, then day 1's
    // question, turning point, timed questions and its three last questions.
    std::vector<int> answers;
    std::vector<int> route;
    int section35Flag;
    std::vector<int> items;
    std::vector<int> badEnds;  // bad ends recorded
};

void PrintTo(const Path& p, std::ostream* os) { *os << p.name; }

const std::vector<Path>& paths() {
    static const std::vector<Path> all = {
        {"NoReplyThenHomeAlone", {0, 0, 0, 1},
         {0, 23, 26, 36, 1, 2, 3, 34, 4, 5, 13, 100}, 0, {}, {}},
        {"BadEndZeroRetriedThenFailFirstTimedQuestion", {1, 1, 0, 1, 0, 0, 0, 0, 0},
         {0, 24, 26, 12, 26, 36, 1, 22, 3, 38, 4, 5, 14, 39, 6, 7, 8, 9, 31, 10, 32, 35, 100}, 1, {}, {0}},
        {"FailSecondTimedQuestionAndLeave", {2, 0, 0, 0, 1, 1, 1, 1, 1},
         {0, 25, 26, 36, 1, 22, 3, 34, 4, 5, 14, 15, 16, 6, 27, 8, 29, 31, 10, 33, 100}, 0, {}, {}},
        {"FailThirdTimedQuestionAndLookAtHerPhone", {0, 0, 1, 0, 1, 0, 1, 2, 2, 2},
         {0, 23, 26, 36, 1, 2, 3, 38, 4, 5, 14, 15, 17, 18, 6, 28, 8, 30, 31, 10, 11, 35, 100}, 1, {}, {}},
        {"TimeRunsOut", {0, 0, 0, 0, T},
         {0, 23, 26, 36, 1, 2, 3, 34, 4, 5, 14, 37, 100}, 0, {}, {}},
        {"RunWonTwiceThenHomeAlone", {0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 1},
         {0, 23, 26, 36, 1, 2, 3, 34, 4, 5, 14, 15, 17, 19, 20, 21, 5, 14, 15, 17, 19, 20, 21, 5, 13, 100}, 0,
         {ItemPro::ITEM_SS}, {1}},
    };
    return all;
}

using Day1Paths = StoryPathTest<Path>;

TEST_P(Day1Paths, PlaysFromSectionZeroToDayTwo) {
    const Path& path = GetParam();
    Game game(dir.path(), {}, &classes);
    StoryDriver player(game, path.answers);
    ASSERT_TRUE(player.playUntilStarted(100)) << player.where();
    EXPECT_EQ(player.route, path.route);
    EXPECT_TRUE(player.answers.empty()) << "choices left over";
    Main& m = game.m();
    EXPECT_EQ(m.state().chapterNo, 2);
    EXPECT_EQ(FlagManager::getInstance().getObjStat("Section35"), path.section35Flag);
    EXPECT_EQ(heldItems(), path.items);
    EXPECT_EQ(clearedBadEnds(m), path.badEnds);
    for (int sec : path.route) EXPECT_EQ(m.state().secInFlgArray[size_t(sec)], 1) << sec;
}

using Day1Run = StoryTest;

// The three strikes of a won run empty the interrogation gauge, which stays up into section 19.
TEST_F(Day1Run, ThreeStrikesEmptyTheGauge) {
    Game game(dir.path(), {}, &classes);
    StoryDriver player(game, {0, 0, 0, 0, 1, 0, 0});
    Main& m = game.m();
    ASSERT_TRUE(player.play([&] { return m.state().sectionNo == 19; })) << player.where();
    game.frames(20);
    ASSERT_TRUE(m.gameScene() && gameSceneOf(m)->child<ATGauge>("at_gauge"));
    EXPECT_EQ(gameSceneOf(m)->child<ATGauge>("at_gauge")->pointMax, 3);
    EXPECT_EQ(gameSceneOf(m)->child<ATGauge>("at_gauge")->point, 0);
    EXPECT_TRUE(gameSceneOf(m)->child<ATGauge>("at_gauge")->_isActive());
}

// The retry of bad end 1 goes back to section 5: quitting there and launching again continues in
// section 5, not inside the bad end.
TEST_F(Day1Run, AContinueAfterABadEndRetryStartsWhereTheRetryWent) {
    {
        Game game(dir.path(), {}, &classes);
        StoryDriver player(game, {0, 0, 0, 0, 1, 0, 0});
        Main& m = game.m();
        bool inBadEnd = false;
        ASSERT_TRUE(player.play([&] {
            if (m.state().sectionNo == 21) inBadEnd = true;
            return inBadEnd && m.state().sectionNo == 5 && m.gameScene() && gameSceneOf(m)->currentSection();
        })) << player.where();
    }
    Game again(dir.path(), {}, &classes);
    EXPECT_EQ(again.m().state().sectionNo, 5);
}

INSTANTIATE_TEST_SUITE_P(EveryWay, Day1Paths, ::testing::ValuesIn(paths()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavro::test
