// The story's flow without a stage: what a replay plays, and which banner an interrogation run
// shows as the story leaves its sections.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EndPro.h"
#include "engine/StoryFlow.h"

using namespace tavro;

namespace {

using Banner = StoryFlow::Banner;

TEST(StoryFlow, AReplayPlaysItsEndingsListToTheEndAndNoFurther) {
    StoryFlow flow;
    flow.startReplay(2);
    std::vector<int> played = {flow.firstReplaySection()};
    for (int next = flow.nextReplaySection(); next != -1; next = flow.nextReplaySection()) played.push_back(next);
    std::vector<int> list;
    for (int i = 0; EndPro::getSectionNo(2, i) != -1; ++i) list.push_back(EndPro::getSectionNo(2, i));
    EXPECT_EQ(played, list);
    EXPECT_FALSE(played.empty());
    EXPECT_EQ(flow.nextReplaySection(), -1) << "past the end it stays past the end";

    flow.startReplay(2);
    EXPECT_EQ(flow.playEndCntSct, 0) << "a new replay starts its list again";
}

// Each row: the sections the story leaves (in a run or not, on a bad end's root or not), with
// a timed question run out or not, and the banners shown on the way.
TEST(StoryFlow, TheRunsStateShowsOneBannerAtItsStartAndOneAtItsEnd) {
    struct Leave {
        bool at, badRoot;
    };
    struct Case {
        const char* name;
        std::vector<Leave> sections;
        bool timedOut;
        std::vector<Banner> banners;
        int endState;
    };
    const Case cases[] = {
        {"a run fails", {{false, false}, {true, false}, {true, false}, {false, false}}, false,
         {Banner::None, Banner::Start, Banner::None, Banner::Fail}, StoryFlow::AT_LEFT},
        {"its timed question ran out", {{true, false}, {false, false}}, true, {Banner::Start, Banner::Timeout},
         StoryFlow::AT_LEFT},
        {"it leaves onto a bad end's root", {{true, false}, {false, true}}, false, {Banner::Start, Banner::None},
         StoryFlow::AT_LEFT},
        {"the root is left behind", {{true, false}, {false, true}, {false, true}, {false, false}}, false,
         {Banner::Start, Banner::None, Banner::None, Banner::None}, StoryFlow::AT_OUT},
        {"no run at all", {{false, false}, {false, true}}, false, {Banner::None, Banner::None}, StoryFlow::AT_OUT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoryFlow flow;
        flow.timeOutFlg = c.timedOut ? 1 : 0;
        std::vector<Banner> shown;
        for (const Leave& s : c.sections) shown.push_back(flow.stepInterrogation(s.at, s.badRoot));
        EXPECT_EQ(shown, c.banners);
        EXPECT_EQ(flow.atTimeFlg, c.endState);
    }
}

TEST(StoryFlow, DayCardsAndPlayRecordPositions) {
    EXPECT_EQ(StoryFlow::getDayNo(600), 6);
    EXPECT_EQ(StoryFlow::getDayNo(608), 0);
    EXPECT_EQ(StoryFlow::getDayNo(1204), 7);
    EXPECT_EQ(StoryFlow::getDayNo(5), -1);
    const std::vector<int> record = {0, 1, 5, -1, 5};
    EXPECT_EQ(StoryFlow::getSeqNo(record, 5), 2) << "the first position that holds it";
    EXPECT_EQ(StoryFlow::getSeqNo(record, 7), -1);
}

}  // namespace
