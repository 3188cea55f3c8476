// Day 3 played headless from its first section by every way through its calls, its run and the
// gal's two questions, to its chapter end and the start of day 4.
#include <gtest/gtest.h>

#include "engine/GameScene.h"
#include "events/ItemPro.h"
#include "platform/services/TempDir.h"
#include "shell/ItemManager.h"
#include "support/MainFixture.h"
#include "story/StoryClasses.h"
#include "story/StoryDriver.h"
#include "story/StoryFixture.h"
#include "support/SceneOf.h"

namespace tavro::test {
namespace {

// In an answer list this lets a timed choice run out. TimeRunsOut uses it at 231, which then leads
// to 230 instead of 212 or 211.
constexpr int T = StoryDriver::TIMEOUT;

struct Path {
    const char* name;
    // One entry is used up per choice met on the way, so its meaning depends on the answers before
    // it. A section without a choice takes none.
    std::vector<int> answers;  // in the order the choices come
    std::vector<int> route;
    std::vector<int> items;
    std::vector<int> badEnds;
};

// GoogleTest finds this by the type's namespace, so it must stay beside Path; failures then show
// the name.
void PrintTo(const Path& p, std::ostream* os) { *os << p.name; }

// In the first path, 0 at 200 leads to 201, 1 at 205 to 206, 0 at 219 to 220 and 0 at 224 to 225.
// Answers do not always follow section order: at 224, answer 1 goes to 227 and answer 2 to 226.
// The last path wins with 1, 0, 1 at 231, 212 and 214, then returns from 218 to 208 without using
// an answer.
const std::vector<Path>& paths() {
    static const std::vector<Path> all = {
        {"NapsDeclinesAndGreetsPolitely", {0, 1, 0, 0}, {200, 201, 204, 205, 206, 219, 220, 223, 224, 225, 228, 229, 300}, {}, {}},
        {"WatchesTvAnswersAndStays", {1, 0, 1, 1, 1}, {200, 202, 204, 205, 207, 232, 219, 221, 223, 224, 227, 228, 229, 300}, {}, {}},
        {"ChatsCallsBackAndLetsItGo", {2, 0, 0, 0, 2, 2},
         {200, 203, 204, 205, 207, 208, 209, 219, 222, 223, 224, 226, 228, 229, 300}, {}, {}},
        {"BelievesHerAtTheDoor", {0, 0, 0, 1, 0, 0, 0},
         {200, 201, 204, 205, 207, 208, 210, 231, 211, 219, 220, 223, 224, 225, 228, 229, 300}, {}, {}},
        {"ApologisesAtTheSecond", {0, 0, 0, 1, 1, 1, 0, 0},
         {200, 201, 204, 205, 207, 208, 210, 231, 212, 213, 219, 220, 223, 224, 225, 228, 229, 300}, {}, {}},
        {"LeavesAtTheThird", {0, 0, 0, 1, 1, 0, 0, 0, 0},
         {200, 201, 204, 205, 207, 208, 210, 231, 212, 214, 215, 219, 220, 223, 224, 225, 228, 229, 300}, {}, {}},
        {"TimeRunsOut", {0, 0, 0, 1, T, 0, 0},
         {200, 201, 204, 205, 207, 208, 210, 231, 230, 219, 220, 223, 224, 225, 228, 229, 300}, {}, {}},
        {"RunWonThenRetryLetsItGo", {0, 0, 0, 1, 1, 0, 1, 0, 0, 0},
         {200, 201, 204, 205, 207, 208, 210, 231, 212, 214, 216, 217, 218, 208, 209, 219, 220, 223, 224, 225, 228, 229, 300},
         {ItemPro::ITEM_SOCKS}, {3}},
    };
    return all;
}

using Day3Paths = StoryPathTest<Path>;

TEST_P(Day3Paths, PlaysFromDayThreeToItsEnd) {
    const Path& path = GetParam();
    Game game(dir.path(), {}, &classes);
    Main& m = game.m();
    StoryDriver player(game, path.answers);
    player.startAtChapter(3);
    // Taken while 224 is playing, a section on every route, because the final check alone could
    // not tell when the mode changed.
    int modeAt224 = 0;
    ASSERT_TRUE(player.play([&] {
        if (m.state().sectionNo == 224 && !modeAt224) modeAt224 = m.state().gaugeModeStat;
        // The scene pointer is tested first, since there may be none between chapters. Waiting
        // until 300 has been entered makes it part of the recorded route.
        const bool dayFour = m.gameScene() && gameSceneOf(m)->hasStarted() && m.state().sectionNo == 300 &&
                             m.state().secInFlgArray[300] == 1;
        return m.state().chapterNo == 4 && !m.loadingMC() && dayFour;
    })) << player.where();
    EXPECT_EQ(player.route, path.route);
    // Leftover answers mean that a choice expected by the path never came up, even if the route
    // matches.
    EXPECT_TRUE(player.answers.empty()) << "choices left over";
    EXPECT_EQ(modeAt224, Main::CHARA_NO_GAL) << "both gauges from section 223 on";
    EXPECT_EQ(m.state().gaugeModeStat, Main::CHARA_NO_GAL);
    EXPECT_EQ(heldItems(), path.items);
    EXPECT_EQ(clearedBadEnds(m), path.badEnds);
}

// The path names become test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(EveryWay, Day3Paths, ::testing::ValuesIn(paths()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavro::test
