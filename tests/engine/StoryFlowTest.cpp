// The story's flow without a stage: where the story goes from a section, what a replay plays,
// which banner an interrogation run shows as the story leaves its sections, and what the play
// record is told on the way, over a record kept in memory that notes every write.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/EndPro.h"
#include "engine/PlayRecord.h"
#include "engine/SectionPro.h"
#include "engine/StoryFlow.h"

using namespace tavro;

namespace {

using Banner = StoryFlow::Banner;
using Next = StoryFlow::Next;
using Kind = StoryFlow::Next::Kind;

class MemoryRecord : public PlayRecord {
public:
    int chapterNo() const override { return chapter; }
    int sectionNo() const override { return section; }
    int sequenceNo() const override { return sequence; }
    const std::vector<int>& sequenceArray() const override { return positions; }
    void setChapterNo(int n) override { chapter = n; }
    void setSectionNo(int n) override { section = n; }
    void setSequenceNo(int n) override { sequence = n; }
    void saveSequenceNo() override { writes.push_back("sequenceNo " + std::to_string(sequence)); }
    bool savePlayData(int seq) override {
        if (seq < 0 || seq >= int(positions.size())) return false;
        positions[size_t(seq)] = section;
        writes.push_back("position " + std::to_string(seq) + " = " + std::to_string(section));
        return true;
    }
    bool saveSecInFlg(int n) override {
        writes.push_back("visited " + std::to_string(n));
        return true;
    }
    bool saveEndClear(int n) override { return clearOnce(endsCleared, n, "ending "); }
    bool saveBadEndClear(int n) override { return clearOnce(badEndsCleared, n, "bad end "); }

    int chapter = 0, section = 0, sequence = 0;
    std::vector<int> positions = std::vector<int>(8, -1);
    std::vector<int> endsCleared, badEndsCleared;
    std::vector<std::string> writes;

private:
    bool clearOnce(std::vector<int>& cleared, int n, const char* what) {
        if (std::find(cleared.begin(), cleared.end(), n) != cleared.end()) return false;
        cleared.push_back(n);
        writes.push_back(what + std::to_string(n));
        return true;
    }
};

using Writes = std::vector<std::string>;

TEST(StoryFlow, AReplayPlaysItsEndingsListToTheEndAndNoFurther) {
    MemoryRecord record;
    StoryFlow flow(record);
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
        MemoryRecord record;
        StoryFlow flow(record);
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

// In play the section's successor is entered, or without one the page advances; after the last
// page its ending, its bad end (numbered by the section it stands in) or the chapter's end comes
// first, in that order, and otherwise the section numbered next.
TEST(StoryFlow, InPlayTheSectionsSuccessorOrItsLastPageDecides) {
    MemoryRecord record;
    StoryFlow flow(record);
    EXPECT_EQ(flow.successor(-1), (Next{Kind::Page}));
    EXPECT_EQ(flow.successor(26), (Next{Kind::Section, 26}));

    record.section = EndPro::badEndSectionNo[1];
    struct Case {
        const char* name;
        StoryFlow::LastPage last;
        Next next;
    };
    const Case cases[] = {
        {"an ending", {.end = true, .endNo = 3, .badEnd = true, .chapterEnd = true}, {Kind::Ending, 3}},
        {"a bad end", {.badEnd = true, .chapterEnd = true}, {Kind::BadEnd, 1}},
        {"the chapter's end", {.chapterEnd = true}, {Kind::ChapterEnd}},
        {"none of them", {}, {Kind::InOrder, EndPro::badEndSectionNo[1] + 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(flow.afterLastPage(c.last), c.next);
    }
    EXPECT_TRUE(record.writes.empty()) << "deciding writes nothing";
}

// A replay takes its list's next entry for whatever successor a section names and after any
// last page, an ending's included; a page without a successor only turns its page.
TEST(StoryFlow, AReplayFollowsItsListWhateverTheSectionsName) {
    // The ending with the longest list.
    int endNo = 0;
    std::vector<int> list;
    for (int e = 0; e < EndPro::END_NUM; ++e) {
        std::vector<int> l;
        for (int i = 0; EndPro::getSectionNo(e, i) != -1; ++i) l.push_back(EndPro::getSectionNo(e, i));
        if (l.size() > list.size()) endNo = e, list = l;
    }
    ASSERT_GE(list.size(), 3u);
    MemoryRecord record;
    StoryFlow flow(record);
    flow.startReplay(endNo);
    EXPECT_TRUE(flow.replaying());
    EXPECT_EQ(flow.firstReplaySection(), list[0]);
    EXPECT_EQ(flow.successor(-1), (Next{Kind::Page})) << "the list is not used up by a page";
    EXPECT_EQ(flow.successor(12), (Next{Kind::Section, list[1]}));
    for (size_t i = 2; i < list.size(); ++i)
        EXPECT_EQ(flow.afterLastPage({.end = true, .endNo = 4}), (Next{Kind::Section, list[i]}));
    EXPECT_EQ(flow.successor(26), (Next{Kind::ReplayEnd}));
    EXPECT_EQ(flow.afterLastPage({}), (Next{Kind::ReplayEnd}));

    // Nothing of a replay reaches the play record but the visits.
    record.section = list[1];
    EXPECT_FALSE(flow.recordEntry(false));
    flow.recordResume();
    EXPECT_FALSE(flow.recordEnding(0));
    flow.recordBadEnd(0);
    flow.visited(list[1]);
    EXPECT_EQ(record.sequence, 0);
    EXPECT_EQ(record.writes, Writes{"visited " + std::to_string(list[1])});
}

// Each section entered takes the next position, a section entered again as well (the record then
// holds it twice, and its position is the first); one inside an interrogation run is counted and
// not written; the chapter's end writes the next chapter's first section at the next position.
TEST(StoryFlow, ThePlayRecordTakesEachSectionEnteredAtTheNextPosition) {
    MemoryRecord record;
    StoryFlow flow(record);
    record.positions[0] = 0;
    flow.recordResume();
    EXPECT_EQ(record.writes, Writes{"position 0 = 0"}) << "a scene starting puts its section at its position";

    record.writes.clear();
    const auto enter = [&](int sctNo, bool inRun) {
        flow.placeAt(sctNo);
        flow.visited(sctNo);
        return flow.recordEntry(inRun);
    };
    EXPECT_TRUE(enter(23, false));
    EXPECT_FALSE(enter(26, true));
    EXPECT_TRUE(enter(36, false));
    EXPECT_TRUE(enter(23, false));
    EXPECT_EQ(record.writes, (Writes{"visited 23", "sequenceNo 1", "position 1 = 23", "visited 26", "visited 36",
                                     "sequenceNo 3", "position 3 = 36", "visited 23", "sequenceNo 4",
                                     "position 4 = 23"}));
    EXPECT_EQ(record.positions, (std::vector<int>{0, 23, -1, 36, 23, -1, -1, -1}));
    EXPECT_EQ(flow.seqNo(23), 1);
    EXPECT_EQ(flow.seqNo(26), -1) << "the run's section is nowhere";

    record.writes.clear();
    EXPECT_TRUE(flow.recordChapterEnd());
    EXPECT_EQ(record.chapter, 1);
    EXPECT_EQ(record.section, SectionPro::getSectionNo(1, 0));
    EXPECT_EQ(record.writes, (Writes{"sequenceNo 5", "position 5 = " + std::to_string(record.section)}));

    record.writes.clear();
    EXPECT_TRUE(flow.recordEnding(2));
    EXPECT_FALSE(flow.recordEnding(2)) << "cleared once";
    flow.recordBadEnd(4);
    EXPECT_EQ(record.writes, (Writes{"ending 2", "bad end 4"}));
}

}  // namespace
