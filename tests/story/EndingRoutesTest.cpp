// Every ending and every bad end is reached from a new game by answering alone: the answers are
// found from the question tables' own points and the story's own forks, then played in the real
// game headless. A small edit of the points that loses an ending (ending 5 needs a full gal gauge
// at the fork with the girlfriend's at 50 or more) fails here.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/services/TempDir.h"
#include "support/MainFixture.h"
#include "story/RouteSolver.h"
#include "story/StoryDriver.h"
#include "story/StoryFixture.h"
#include "support/Sanitized.h"

namespace tavro::test {
namespace {

const std::vector<int> kEveryBadEnd = {0, 1, 2, 3, 4, 5};

// A whole game takes minutes under the sanitizers; there only the tight ending 5 and ending 1,
// whose route passes every bad end, are played; the optimised build plays all six.
bool playedHere(int endNo) { return !kSanitized || endNo == 5 || endNo == 1; }

class EndingRoutes : public StoryTest {
protected:
    // The routes without bad ends and those through every bad end, found on a context of their
    // own so that the game played starts untouched.
    std::pair<std::map<int, EndingRoute>, std::map<int, EndingRoute>> routes() {
        TempDir scratch;
        Game game(scratch.path(), {}, &classes);
        RouteSolver solver(classes, game.m());
        return {solver.routes(false), solver.routes(true)};
    }
};

TEST_F(EndingRoutes, EveryEndingAndEveryBadEndCanBeAnsweredTo) {
    const auto [plain, detours] = routes();
    std::set<int> endings;
    for (const auto& [n, r] : plain) endings.insert(n);
    for (const auto& [n, r] : detours) endings.insert(n);
    EXPECT_EQ(endings, (std::set<int>{0, 1, 2, 3, 4, 5}));
    // Without the evidence of the bad ends the interrogation cannot be won.
    EXPECT_FALSE(plain.count(1) || plain.count(2));
    ASSERT_TRUE(detours.count(1) && detours.count(2));
    for (int n : {1, 2}) {
        std::vector<int> seen = detours.at(n).badEnds;
        std::sort(seen.begin(), seen.end());
        EXPECT_EQ(seen, kEveryBadEnd) << "ending " << n;
    }
    ASSERT_TRUE(plain.count(5));
    EXPECT_GE(plain.at(5).fork[0], 50);
    EXPECT_EQ(plain.at(5).fork[1], Main::GAUGE_MAX);
}

class EndingPlay : public EndingRoutes, public ::testing::WithParamInterface<int> {};

// Plays the route to the ending from the title's new game; the bad ends on the way are retried
// as a player would, and the evidence they give is presented at the final interrogation.
TEST_P(EndingPlay, ANewGameAnswersItsWayToTheEnding) {
    const int endNo = GetParam();
    if (!playedHere(endNo)) GTEST_SKIP() << "played in the optimised build";
    const bool needsEvidence = endNo == 1 || endNo == 2;
    const auto found = needsEvidence ? routes().second : routes().first;
    ASSERT_TRUE(found.count(endNo)) << "no answers lead to ending " << endNo;
    const EndingRoute& r = found.at(endNo);

    Game game(dir.path(), {}, &classes);
    Main& m = game.m();
    StoryDriver player(game, r.answers);
    ASSERT_TRUE(player.play([&] { return endingOpen(m); }, 600000)) << player.where();
    EXPECT_EQ(m.state().endClearFlg, [&] {
        std::vector<int> flags(Main::END_NUM, 0);
        flags[size_t(endNo)] = 1;
        return flags;
    }());
    std::vector<int> badEnds = r.badEnds;
    std::sort(badEnds.begin(), badEnds.end());
    EXPECT_EQ(clearedBadEnds(m), badEnds);
    EXPECT_EQ(m.state().gaugePoint, r.fork) << "nothing after the fork moves a gauge";
    EXPECT_TRUE(player.answers.empty()) << player.answers.size() << " answers left over";
    // Every section the route enters is played, in order, between the bad ends' detours.
    auto next = player.route.begin();
    for (int n : r.sections) {
        next = std::find(next, player.route.end(), n);
        ASSERT_NE(next, player.route.end()) << "section " << n << " not reached";
    }
}

INSTANTIATE_TEST_SUITE_P(Endings, EndingPlay, ::testing::Values(0, 1, 2, 3, 4, 5),
                         [](const ::testing::TestParamInfo<int>& i) { return "Ending" + std::to_string(i.param); });

}  // namespace
}  // namespace tavro::test
