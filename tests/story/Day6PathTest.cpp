// Day 6 played headless from its day card through its chain of seven questions, by several ways
// of answering, to its chapter end and the start of the epilogue at section 1300. Each answer's
// points are committed once, in its own answer section, and held within 0..100; the gauges that
// leave the day are saved with the epilogue's first position.
#include <gtest/gtest.h>

#include "engine/GameScene.h"
#include "shell/TalkData.h"
#include "events/DayStartPop.h"
#include "events/FakeLoadPop.h"
#include "events/GaugePop.h"
#include "platform/services/Record.h"
#include "platform/services/TempDir.h"
#include "shell/FlagManager.h"
#include "support/MainFixture.h"
#include "story/StoryClasses.h"
#include "story/StoryDriver.h"
#include "story/StoryFixture.h"
#include "support/SceneOf.h"
#include "support/RestoreWith.h"

namespace tavro::test {
namespace {

constexpr std::array<int, 7> kQuestionSections = {502, 506, 511, 517, 521, 526, 532};

struct Path {
    const char* name;
    std::vector<int> answers;     // questions 0 to 6 in turn
    std::array<int, 2> start;     // girlfriend, gal on entering the day
    std::vector<int> answerSecs;  // the answer section of each question
    std::array<int, 2> end;       // the gauges that leave the day
};

void PrintTo(const Path& p, std::ostream* os) { *os << p.name; }

// The fixed sections of the chain with the seven answer sections put in their places.
std::vector<int> routeOf(const std::vector<int>& a) {
    return {500, 501, 502, a[0], 506, a[1], 511, a[2], 516, 517, a[3], 521, a[4], 525,
            526, a[5], 530, 531, 532, a[6], 536, 1300};
}

const std::vector<Path>& paths() {
    static const std::vector<Path> all = {
        {"FirstAnswers", {0, 0, 0, 0, 0, 0, 0}, {50, 20}, {505, 508, 515, 518, 522, 527, 533}, {50, 68}},
        {"SecondAnswers", {1, 1, 1, 1, 1, 1, 1}, {50, 20}, {504, 509, 513, 519, 524, 528, 534}, {58, 56}},
        // The gal's gauge hits 0 at the fourth answer and climbs back from there, not from -13.
        {"ThirdAnswersSinkHer", {2, 2, 2, 2, 2, 2, 2}, {50, 20}, {503, 510, 512, 520, 523, 529, 535}, {40, 5}},
        // Two answers that would pass 100 stop there.
        {"MixedFromTheTop", {1, 2, 0, 2, 1, 0, 2}, {50, 95}, {504, 510, 515, 520, 524, 527, 535}, {32, 95}},
    };
    return all;
}

using Day6Paths = StoryPathTest<Path>;

// Counts the times a popup of the current game scene opens; a new scene brings new popups.
struct OpenCount {
    const PopUp* seen = nullptr;
    bool wasActive = false;
    int count = 0;
    void watch(const PopUp* p) {
        if (p != seen) seen = p, wasActive = false;
        const bool active = p && p->_isActive();
        if (active && !wasActive) ++count;
        wasActive = active;
    }
};

std::vector<std::pair<int, std::string>> lastMessages(const std::vector<TalkData>& chat, size_t n) {
    std::vector<std::pair<int, std::string>> out;
    for (size_t i = chat.size() >= n ? chat.size() - n : 0; i < chat.size(); ++i) out.push_back({chat[i].charaNo, chat[i].msg});
    return out;
}

TEST_P(Day6Paths, PlaysTheChainIntoTheEpilogue) {
    const Path& path = GetParam();
    Game game(dir.path(), {}, &classes);
    Main& m = game.m();
    restoreWith(m, [&](GameState& state) {
        state.gaugePoint = path.start;
        state.gaugeModeStat = state.smaphoModeStat = Main::CHARA_NO_GAL;
    });
    StoryDriver player(game, path.answers);
    player.startAtChapter(6);
    OpenCount dayCards, gaugeResults, adBreaks;
    std::array<int, 2> pendingAt536{-1, -1};
    ASSERT_TRUE(player.play([&] {
        GameScene* g = gameSceneOf(m);
        if (g) {
            dayCards.watch(g->popUp<DayStartPop>("dayStart_pop"));
            gaugeResults.watch(g->popUp<GaugePop>("gauge_pop"));
            // 1300 opens on an ad break of its own.
            if (m.state().sectionNo != 1300) adBreaks.watch(g->popUp<FakeLoadPop>("fakeLoad_pop"));
        }
        if (m.state().sectionNo == 536 && pendingAt536[0] < 0) pendingAt536 = m.state().gaugeAddPoint;
        // A fresh scene has loaded the epilogue's first section and started it.
        return g && g->hasStarted() && g->currentSection() && m.state().sectionNo == 1300 &&
               m.state().secInFlgArray[1300] == 1 && !m.loadingMC();
    })) << player.where();

    std::vector<int> expected = routeOf(path.answerSecs);
    EXPECT_EQ(player.route, expected);
    EXPECT_TRUE(player.answers.empty()) << "choices left over";
    for (size_t q = 0; q < kQuestionSections.size(); ++q)
        EXPECT_EQ(m.flagManager()->getObjStat("Section" + std::to_string(kQuestionSections[q])), path.answers[q]) << q;

    EXPECT_EQ(dayCards.count, 1) << "the day card at 500 only";
    EXPECT_EQ(gaugeResults.count, 7) << "one gauge result an answer";
    EXPECT_EQ(adBreaks.count, 6);
    EXPECT_EQ(pendingAt536, (std::array<int, 2>{0, 0})) << "every answer committed before the chapter end";
    EXPECT_EQ(m.state().gaugePoint, path.end);
    EXPECT_EQ(m.state().chapterNo, 7);
    EXPECT_EQ(m.state().secInFlgArray[507] + m.state().secInFlgArray[514], 0);

    // The epilogue's first position was saved with the gauges the day left.
    const Record* epilogue = m.saveStore().sectionRecord(1300);
    ASSERT_TRUE(epilogue);
    EXPECT_EQ(epilogue->get("chapterNo"), 7);
    EXPECT_EQ(epilogue->get("sectionNo"), 1300);
    EXPECT_EQ(epilogue->get("gaugePoint"), nlohmann::json(path.end));
    // Records exist for the two unreached scenes, and play never writes them.
    for (int n : {507, 514}) {
        ASSERT_TRUE(m.saveStore().sectionRecord(n)) << n;
        EXPECT_FALSE(m.saveStore().sectionRecord(n)->has("chapterNo")) << n;
    }

    // The day's chats: the gal's in the morning, then the girlfriend's before karaoke.
    using Msgs = std::vector<std::pair<int, std::string>>;
    EXPECT_EQ(lastMessages(m.state().talkDataArray2, 3),
              (Msgs{{2, "早安～☆\n今天有空吗？"}, {0, "有空。怎么了？"}, {2, "那陪我出去一趟！\n十点，车站前见♪"}}));
    EXPECT_EQ(lastMessages(m.state().talkDataArray1, 3),
              (Msgs{{0, "今天在做什么？"}, {1, "在和朋友逛街哦～"}, {1, "晚上给你打电话♪"}}));
    EXPECT_EQ(m.state().gaugeModeStat, Main::CHARA_NO_GAL);
}

INSTANTIATE_TEST_SUITE_P(Answers, Day6Paths, ::testing::ValuesIn(paths()),
                         [](const auto& info) { return std::string(info.param.name); });

// Started by other means, an unreached scene plays its pages and goes on to the section after it.
using Day6Unreached = StoryPathTest<std::pair<int, int>>;

TEST_P(Day6Unreached, FallsThroughToTheNextNumber) {
    const auto [from, to] = GetParam();
    Game game(dir.path(), {}, &classes);
    Main& m = game.m();
    StoryDriver player(game, {});
    player.startAtSection(6, from);
    ASSERT_TRUE(player.play([&] {
        GameScene* g = gameSceneOf(m);
        return g && g->currentSection() && m.state().sectionNo == to && m.state().secInFlgArray[size_t(to)] == 1;
    })) << player.where();
    EXPECT_EQ(player.route, (std::vector<int>{from, to}));
}

INSTANTIATE_TEST_SUITE_P(Scenes, Day6Unreached, ::testing::Values(std::pair{507, 508}, std::pair{514, 515}),
                         [](const auto& info) { return "Section" + std::to_string(info.param.first); });

}  // namespace
}  // namespace tavro::test
