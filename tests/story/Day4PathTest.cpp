// Day 4 played headless from its day card by every way through its ladder, its interrogation run
// and the gal's two questions, to the start of chapter 5; bad end 4 with its item and its retry.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/GameScene.h"
#include "engine/PhonePop.h"
#include "events/ATClearPop.h"
#include "events/ATFailPop.h"
#include "events/ATStartPop.h"
#include "events/ATTimeoutPop.h"
#include "events/DayStartPop.h"
#include "events/HappyEndPop.h"
#include "events/ItemGetPop.h"
#include "events/ItemPro.h"
#include "events/QuestionTable.h"
#include "platform/services/TempDir.h"
#include "shell/ItemManager.h"
#include "support/MainFixture.h"
#include "story/StoryClasses.h"
#include "story/StoryDriver.h"
#include "story/StoryFixture.h"
#include "title/TitleScene.h"
#include "support/SceneOf.h"

namespace tavro::test {
namespace {

constexpr int T = StoryDriver::TIMEOUT;

// What the day shows around its sections: d day card, s start, f failed, t time-out and c cleared
// banners, i an item card, b the bad-end screen; each with the section it came up in.
using Event = std::pair<char, int>;

struct Path {
    const char* name;
    std::vector<int> answers;  // in the order the choices come
    std::vector<int> route;
    std::vector<Event> events;
    std::vector<int> items;
    std::vector<int> badEnds;
    std::vector<int> questions;  // the answers given to questions 0, 1 and 2
};

void PrintTo(const Path& p, std::ostream* os) { *os << p.name; }

std::vector<int> join(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

std::vector<Event> join_events(std::initializer_list<std::vector<Event>> parts) {
    std::vector<Event> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// The evening after the junction, by the answers to questions 1 and 2.
std::vector<int> evening(int q1, int q2) {
    const int first[] = {333, 308, 334}, second[] = {336, 335, 311};
    return {306, 307, first[q1], 309, 310, second[q2], 312, 400};
}
const std::vector<int> kLadder = {303, 315, 317, 318, 320};  // right, right, right
const std::vector<int> kLeadIn = {305, 322, 323, 338};
const std::vector<Event> kLeadInEvents = {{'i', 305}, {'i', 322}, {'s', 338}};

const std::vector<Path>& paths() {
    static const std::vector<Path> all = {
        {"LunchCallsOutToHer", {0, 0, 0, 0}, join({{300, 301, 302, 303, 304}, evening(0, 0)}), {{'d', 300}}, {}, {},
         {0, 0, 0}},
        {"BusyAsksAboutTheSenior", {1, 1, 0, 1, 1}, join({{300, 313, 302, 303, 315, 316}, evening(1, 1)}),
         {{'d', 300}}, {}, {}, {1, 1, 1}},
        {"YesterdayExcuseGoesHome", {2, 1, 1, 0, 2, 2}, join({{300, 314, 302, 303, 315, 317, 318, 319}, evening(2, 2)}),
         {{'d', 300}}, {}, {}, {2, 2, 2}},
        {"LetsItGoAtTheClubRoom", {0, 1, 1, 1, 1, 0, 2}, join({{300, 301, 302}, kLadder, {321}, evening(0, 2)}),
         {{'d', 300}}, {}, {}, {0, 0, 2}},
        {"LosesAtTheFirst", {0, 1, 1, 1, 0, 1, 2, 0},
         join({{300, 301, 302}, kLadder, kLeadIn, {324}, evening(2, 0)}),
         join_events({{{'d', 300}}, kLeadInEvents, {{'f', 324}}}), {ItemPro::ITEM_PHOTO, ItemPro::ITEM_SCHEDULE}, {},
         {0, 2, 0}},
        {"LosesAtTheSecond", {0, 1, 1, 1, 0, 0, 1, 1, 2},
         join({{300, 301, 302}, kLadder, kLeadIn, {325, 326}, evening(1, 2)}),
         join_events({{{'d', 300}}, kLeadInEvents, {{'f', 326}}}), {ItemPro::ITEM_PHOTO, ItemPro::ITEM_SCHEDULE}, {},
         {0, 1, 2}},
        // At the third the run goes on by answer 1; answer 0 falls back.
        {"LosesAtTheThird", {0, 1, 1, 1, 0, 0, 0, 0, 0, 1},
         join({{300, 301, 302}, kLadder, kLeadIn, {325, 327, 328}, evening(0, 1)}),
         join_events({{{'d', 300}}, kLeadInEvents, {{'f', 328}}}), {ItemPro::ITEM_PHOTO, ItemPro::ITEM_SCHEDULE}, {},
         {0, 0, 1}},
        {"TimeRunsOutAtTheFirst", {0, 1, 1, 1, 0, T, 0, 0},
         join({{300, 301, 302}, kLadder, kLeadIn, {337}, evening(0, 0)}),
         join_events({{{'d', 300}}, kLeadInEvents, {{'t', 337}}}), {ItemPro::ITEM_PHOTO, ItemPro::ITEM_SCHEDULE}, {},
         {0, 0, 0}},
        {"TimeRunsOutAtTheThird", {0, 1, 1, 1, 0, 0, 0, T, 0, 0},
         join({{300, 301, 302}, kLadder, kLeadIn, {325, 327, 337}, evening(0, 0)}),
         join_events({{{'d', 300}}, kLeadInEvents, {{'t', 337}}}), {ItemPro::ITEM_PHOTO, ItemPro::ITEM_SCHEDULE}, {},
         {0, 0, 0}},
        // Winning the run leads to bad end 4 and its scraps of paper; the retry at 320 turns away.
        {"WinsThenRetryLetsItGo", {0, 1, 1, 1, 0, 0, 0, 1, 1, 0, 0},
         join({{300, 301, 302}, kLadder, kLeadIn, {325, 327, 329, 330, 331, 332, 320, 321}, evening(0, 0)}),
         join_events({{{'d', 300}}, kLeadInEvents, {{'c', 329}, {'i', 332}, {'b', 332}}}),
         {ItemPro::ITEM_SCHEDULE, ItemPro::ITEM_GOMI}, {4}, {0, 0, 0}},
        // The retry takes the run again: the photo comes back and is used up again, the cards
        // open again, and the items are still held once each.
        {"WinsTwiceThenLosesTheThird", {0, 1, 1, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0},
         join({{300, 301, 302}, kLadder, kLeadIn, {325, 327, 329, 330, 331, 332, 320}, kLeadIn,
               {325, 327, 329, 330, 331, 332, 320}, kLeadIn, {325, 327, 328}, evening(0, 0)}),
         join_events({{{'d', 300}}, kLeadInEvents, {{'c', 329}, {'i', 332}, {'b', 332}}, kLeadInEvents,
                      {{'c', 329}, {'i', 332}, {'b', 332}}, kLeadInEvents, {{'f', 328}}}),
         {ItemPro::ITEM_SCHEDULE, ItemPro::ITEM_GOMI, ItemPro::ITEM_PHOTO}, {4}, {0, 0, 0}},
    };
    return all;
}

using Day4Paths = StoryPathTest<Path>;

// The kind of event a popup stands for; 0 for the rest.
char kindOf(const PopUp* p) {
    if (dynamic_cast<const DayStartPop*>(p)) return 'd';
    if (dynamic_cast<const ATStartPop*>(p)) return 's';
    if (dynamic_cast<const ATFailPop*>(p)) return 'f';
    if (dynamic_cast<const ATTimeoutPop*>(p)) return 't';
    if (dynamic_cast<const ATClearPop*>(p)) return 'c';
    if (dynamic_cast<const ItemGetPop*>(p)) return 'i';
    if (dynamic_cast<const HappyEndPop*>(p)) return 'b';
    return 0;
}

// Watches the scene's popups each frame and notes each one of the kinds above as it comes up.
class EventLog {
public:
    explicit EventLog(Main& m) : m_(m) {}
    void poll() {
        if (gameSceneOf(m_) != scene_) scene_ = gameSceneOf(m_), active_.clear();
        if (!scene_) return;
        for (const PopUp* p : scene_->popUps()) {
            if (!p || !p->_isActive()) {
                active_.erase(p);
            } else if (active_.insert(p).second) {
                if (const char k = kindOf(p)) events.push_back({k, m_.state().sectionNo});
            }
        }
    }
    std::vector<Event> events;

private:
    Main& m_;
    GameScene* scene_ = nullptr;
    std::set<const PopUp*> active_;
};

TEST_P(Day4Paths, PlaysFromDayFourToDayFive) {
    const Path& path = GetParam();
    Game game(dir.path(), {}, &classes);
    Main& m = game.m();
    StoryDriver player(game, path.answers);
    player.startAtChapter(4);
    const auto start = m.state().gaugePoint;
    EventLog log(m);
    size_t galChatAt302 = 0;
    ASSERT_TRUE(player.play([&] {
        log.poll();
        if (m.state().sectionNo == 302 && !galChatAt302) galChatAt302 = m.state().talkDataArray2.size();
        // Chapter 5 has begun at its first section.
        const bool dayFive = m.gameScene() && gameSceneOf(m)->hasStarted() && m.state().sectionNo == 400 &&
                             m.state().secInFlgArray[400] == 1 && !m.loadingMC();
        return m.state().chapterNo == 5 && dayFive;
    }, 120000)) << player.where();
    EXPECT_EQ(player.route, path.route);
    EXPECT_TRUE(player.answers.empty()) << "choices left over";
    std::vector<Event>& events = log.events;
    // Day 5's card opened its first section.
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), Event('d', 400));
    events.pop_back();
    EXPECT_EQ(events, path.events);
    EXPECT_EQ(heldItems(), path.items);
    EXPECT_EQ(clearedBadEnds(m), path.badEnds);
    EXPECT_EQ(m.state().smaphoModeStat, Main::CHARA_NO_GAL) << "the gal's chat from section 300 on";
    // The gal's chat: two messages each way in the morning, the player's one in the evening.
    EXPECT_EQ(galChatAt302, 4u);
    EXPECT_EQ(m.state().talkDataArray2.size(), 5u);
    // Every answer section committed what its answer forecast, each commit held within 0 to 100,
    // and nothing is left pending.
    QuestionTable table(m);
    auto pts = [&](const QuestionTable::PointRow* row, int a) { return row ? row->at(size_t(a)).value_or(0) : 0; };
    std::array<int, 2> expected = start;
    for (int q = 0; q < 3; ++q) {
        const int a = path.questions[size_t(q)];
        expected[0] = std::clamp(expected[0] + pts(table.getKanoPArray(4, q), a), 0, 100);
        expected[1] = std::clamp(expected[1] + pts(table.getGalPArray(4, q), a), 0, 100);
    }
    EXPECT_EQ(m.state().gaugePoint, expected);
    EXPECT_EQ(m.state().gaugeAddPoint, (std::array<int, 2>{0, 0}));
}

INSTANTIATE_TEST_SUITE_P(EveryWay, Day4Paths, ::testing::ValuesIn(paths()),
                         [](const auto& info) { return std::string(info.param.name); });

using Day4Resume = StoryTest;

// A game continued at 329 has no run under way: no cleared banner, and the photo it never held
// is not there to be used; bad end 4 still hands over the scraps and records itself.
TEST_F(Day4Resume, AtTheFirstSectionOfTheBadEndRoute) {
    Game game(dir.path(), {}, &classes);
    Main& m = game.m();
    StoryDriver player(game, {});
    player.startAtSection(4, 329);
    EventLog log(m);
    ASSERT_TRUE(player.play([&] {
        log.poll();
        return !log.events.empty() && log.events.back().first == 'b';
    })) << player.where();
    EXPECT_EQ(player.route, (std::vector<int>{329, 330, 331, 332}));
    EXPECT_EQ(log.events, (std::vector<Event>{{'i', 332}, {'b', 332}}));
    EXPECT_EQ(heldItems(), (std::vector<int>{ItemPro::ITEM_GOMI}));
    EXPECT_EQ(clearedBadEnds(m), (std::vector<int>{4}));
}

// A game continued at 313 starts with the phone put away: her messages land in her chat unseen,
// and the phone comes back out on the first page of 302.
TEST_F(Day4Resume, AtAnAnswerSectionWithThePhoneAway) {
    Game game(dir.path(), {}, &classes);
    Main& m = game.m();
    StoryDriver player(game, {});
    player.startAtSection(4, 313);
    bool shownIn313 = false, shownIn302 = false;
    size_t herChatAt302 = 0;
    ASSERT_TRUE(player.play([&] {
        const PhonePop* phone = m.gameScene() ? gameSceneOf(m)->child<PhonePop>("phone_pop") : nullptr;
        const bool shown = phone && phone->stat != PhonePop::STAT_CLOSED;
        if (m.state().sectionNo == 313) shownIn313 |= shown;
        if (m.state().sectionNo == 302) {
            if (!herChatAt302) herChatAt302 = m.state().talkDataArray1.size();
            shownIn302 |= shown;
        }
        return m.state().sectionNo == 303;
    })) << player.where();
    EXPECT_FALSE(shownIn313);
    EXPECT_TRUE(shownIn302);
    EXPECT_EQ(herChatAt302, 3u) << "his message and her two answers";
    EXPECT_EQ(m.state().talkDataArray1.size(), 5u);
}

}  // namespace
}  // namespace tavro::test
