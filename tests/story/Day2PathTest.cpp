// Day 2 played headless from its first section, after either end of day 1, by every way
// through its ladder, its run and its last question, to day 3's first section.
#include <gtest/gtest.h>

#include "events/ItemPro.h"
#include "platform/services/TempDir.h"
#include "shell/FlagManager.h"
#include "shell/ItemManager.h"
#include "support/MainFixture.h"
#include "story/StoryClasses.h"
#include "story/StoryDriver.h"
#include "story/StoryFixture.h"

namespace tavro::test {
namespace {

// Stands among the answers for letting a timed question run out; in TimeRunsOut it leads from
// section 120 to 134.
constexpr int T = StoryDriver::TIMEOUT;
constexpr int TICKET = ItemPro::ITEM_TICKET, CARD = ItemPro::ITEM_IDCARD;

struct Path {
    const char* name;
    // With 0, section 100 leads to 101; with 1 it leads to 102 and 103, whose choice then takes
    // the first answer.
    int section35;             // how day 1 ended
    std::vector<int> answers;  // in the order the choices come
    std::vector<int> route;
    std::vector<int> items;
    std::vector<int> badEnds;
};

// gtest finds this by argument-dependent lookup, so it must stay in Path's namespace; failures
// then print the name instead of raw bytes.
void PrintTo(const Path& p, std::ostream* os) { *os << p.name; }

const std::vector<Path>& paths() {
    // In RunWonThenRetryWaits, 1, 0, 0, 1, 0 lead to section 118 and the next 0 to 120; then 1, 0,
    // 0 win the run through 122 and 124 to 126. The retry goes from 127 back to 118, where the
    // last answer, 1, leads to 119. The card is still held after the retry, beside the ticket.
    static const std::vector<Path> all = {
        {"GivesUpAtOnce", 0, {0}, {100, 101, 107, 108, 133, 200}, {}, {}},
        {"WalksInAndSaysPassingBy", 1, {0, 1, 1, 0}, {100, 102, 103, 104, 107, 109, 110, 111, 128, 129, 131, 133, 200}, {}, {}},
        {"LosesThemAndOwnsUp", 1, {1, 1, 0, 1, 1}, {100, 102, 103, 105, 107, 109, 110, 112, 113, 128, 129, 132, 133, 200}, {}, {}},
        {"SaysNothingHeard", 1, {0, 1, 1, 2}, {100, 102, 103, 104, 107, 109, 110, 111, 128, 129, 130, 133, 200}, {}, {}},
        {"LeavesTheCinema", 1, {2, 1, 0, 0, 0}, {100, 102, 103, 106, 107, 109, 110, 112, 114, 115, 133, 200}, {}, {}},
        {"StopsAtTheCorner", 0, {1, 0, 0, 1, 1}, {100, 101, 107, 109, 110, 112, 114, 116, 117, 133, 200}, {}, {}},
        {"WaitsForHerAndGetsATicket", 0, {1, 0, 0, 1, 0, 1}, {100, 101, 107, 109, 110, 112, 114, 116, 118, 119, 133, 200},
         {TICKET}, {}},
        {"BelievesHerFirstAnswer", 0, {1, 0, 0, 1, 0, 0, 0}, {100, 101, 107, 109, 110, 112, 114, 116, 118, 120, 121, 133, 200},
         {}, {}},
        {"BacksOffAtTheSecond", 0, {1, 0, 0, 1, 0, 0, 1, 1},
         {100, 101, 107, 109, 110, 112, 114, 116, 118, 120, 122, 123, 133, 200}, {}, {}},
        {"StopsPressingAtTheLast", 0, {1, 0, 0, 1, 0, 0, 1, 0, 1},
         {100, 101, 107, 109, 110, 112, 114, 116, 118, 120, 122, 124, 125, 133, 200}, {}, {}},
        {"TimeRunsOut", 0, {1, 0, 0, 1, 0, 0, T}, {100, 101, 107, 109, 110, 112, 114, 116, 118, 120, 134, 133, 200}, {}, {}},
        {"RunWonThenRetryWaits", 0, {1, 0, 0, 1, 0, 0, 1, 0, 0, 1},
         {100, 101, 107, 109, 110, 112, 114, 116, 118, 120, 122, 124, 126, 127, 118, 119, 133, 200}, {CARD, TICKET}, {2}},
    };
    return all;
}

using Day2Paths = StoryPathTest<Path>;

TEST_P(Day2Paths, PlaysFromDayTwoToDayThree) {
    const Path& path = GetParam();
    Game game(dir.path(), {}, &classes);
    // Set before the chapter starts, because the way on from section 100 depends on it.
    if (path.section35) FlagManager::getInstance().setObjStat("Section35", 1);
    StoryDriver player(game, path.answers);
    player.startAtChapter(2);
    ASSERT_TRUE(player.playUntilStarted(200)) << player.where();
    EXPECT_EQ(player.route, path.route);
    // The route can match with answers to spare, so leftovers need their own check.
    EXPECT_TRUE(player.answers.empty()) << "choices left over";
    Main& m = game.m();
    EXPECT_EQ(m.state().chapterNo, 3);
    // Vectors compare in order, so a row lists its items as heldItems gives them.
    EXPECT_EQ(heldItems(), path.items);
    EXPECT_EQ(clearedBadEnds(m), path.badEnds);
}

// The row names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(EveryWay, Day2Paths, ::testing::ValuesIn(paths()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavro::test
