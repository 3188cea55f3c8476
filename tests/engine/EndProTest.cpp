/*
 * Pins the ending tables of EndPro to literal values and then holds them against the section graph
 * of SectionPro. Bad ends are looked up in both directions, and numbers outside the tables must
 * give -1 or an empty title. The replay list of an ending is read entry by entry up to -1, and the
 * graph test walks those same lists to check each step and the last section.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/EndPro.h"
#include "engine/SectionPro.h"

using namespace tavro;

namespace {

// Asks for rising indexes until -1 comes back, which is not put in the list: ending 0 gives 609
// and 900 and stops at index 2.
std::vector<int> replayList(int endNo) {
    std::vector<int> list;
    for (int i = 0; EndPro::getSectionNo(endNo, i) != -1; ++i)
        list.push_back(EndPro::getSectionNo(endNo, i));
    return list;
}

TEST(EndPro, BadEnds) {
    struct Case {
        int badEndNo, sectionNo;
        const char* title;
    };
    const Case cases[] = {
        {0, 12, "全力无视"},       {1, 21, "马虎的她"},     {2, 127, "料理修行中的她"},
        {3, 218, "喜欢动物的她"}, {4, 332, "哭泣的她"},   {5, 440, "遗失的小盒子"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("bad end " + std::to_string(c.badEndNo));
        // The two lookups must undo each other: section 127 gives bad end 2, and bad end 2 gives
        // section 127.
        EXPECT_EQ(EndPro::getBadEndNo(c.sectionNo), c.badEndNo);
        EXPECT_EQ(EndPro::getBadEndSctNo(c.badEndNo), c.sectionNo);
        EXPECT_EQ(EndPro::getBadEndTitle(c.badEndNo), c.title);
        // A bad end closes its section: its row names no successor.
        const auto* row = SectionPro::getNextSecNoArray(c.sectionNo);
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(row->empty());
    }
    // 608 and 704 close the replay lists of endings 1 and 2, so being a last section does not make
    // a section a bad end. 13 lies right beside the real one, 12.
    for (const int notBadEnd : {608, 704, 13, 0, -1, 1500})
        EXPECT_EQ(EndPro::getBadEndNo(notBadEnd), -1) << notBadEnd;
    for (const int outOfRange : {-1, 6}) {
        EXPECT_EQ(EndPro::getBadEndSctNo(outOfRange), -1);
        EXPECT_EQ(EndPro::getBadEndTitle(outOfRange), "");
    }
}

TEST(EndPro, EndingTitles) {
    struct Case {
        int endNo;
        const char* route;
        const char* title;
    };
    const Case cases[] = {
        {0, "花心路线", "周而复始"}, {1, "花心路线", "再见了，我的女友"},
        {2, "花心路线", "Tavro"},    {3, "花心路线", "我是ATM？"},
        {4, "专一路线", "她的真相"}, {5, "专一路线", "逆转"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("ending " + std::to_string(c.endNo));
        EXPECT_EQ(EndPro::getTitle1(c.endNo), c.route);
        EXPECT_EQ(EndPro::getTitle2(c.endNo), c.title);
        EXPECT_EQ(EndPro::getEndTitle(c.endNo), c.title);
    }
    for (const int outOfRange : {-1, 6}) {
        EXPECT_EQ(EndPro::getTitle1(outOfRange), "");
        EXPECT_EQ(EndPro::getTitle2(outOfRange), "");
        EXPECT_EQ(EndPro::getEndTitle(outOfRange), "");
    }
}

TEST(EndPro, ReplayLists) {
    const std::vector<std::vector<int>> expected{
        {609, 900},
        {606, 607, 608},
        {606, 607, 608, 700, 701, 702, 703, 704},
        {609, 800, 801},
        {1000, 1001, 1002, 1003, 1100, 1101},
        {1000, 1001, 1002, 1003, 1200, 1201, 1202, 1203, 1204, 1205, 1206, 1207},
    };
    // The table is indexed by ending number, so it needs a row for every ending below END_NUM;
    // raising that constant means adding a row here first.
    for (int endNo = 0; endNo < EndPro::END_NUM; ++endNo)
        EXPECT_EQ(replayList(endNo), expected[endNo]) << "ending " << endNo;

    EXPECT_EQ(EndPro::getSectionNo(1, 2), 608);
    // Ending 1 has three sections, so index 2 is its last and 3 the first one past it.
    EXPECT_EQ(EndPro::getSectionNo(1, 3), -1);
    EXPECT_EQ(EndPro::getSectionNo(5, 11), 1207);
    EXPECT_EQ(EndPro::getSectionNo(6, 0), -1);
    EXPECT_EQ(EndPro::getSectionNo(-1, 0), -1);
    EXPECT_EQ(EndPro::getSectionNo(0, -1), -1);
}

// A replay only ever takes a road the story can take: each entry follows the one before in
// the graph, and the last one is where the story can end (no successor on some branch).
TEST(EndPro, ReplayListsFollowTheSectionGraph) {
    for (int endNo = 0; endNo < EndPro::END_NUM; ++endNo) {
        SCOPED_TRACE("ending " + std::to_string(endNo));
        const auto list = replayList(endNo);
        ASSERT_FALSE(list.empty());
        // Starts at 1 because each entry is checked against the one before: for ending 3 that is
        // 609 to 800, then 800 to 801.
        for (size_t i = 1; i < list.size(); ++i) {
            const auto* row = SectionPro::getNextSecNoArray(list[i - 1]);
            ASSERT_NE(row, nullptr);
            EXPECT_NE(std::find(row->begin(), row->end(), list[i]), row->end())
                << list[i] << " does not follow " << list[i - 1];
        }
        const auto* last = SectionPro::getNextSecNoArray(list.back());
        ASSERT_NE(last, nullptr);
        // The story can stop at a section whose row is empty, or at one that lists NO_SECTION
        // among real successors.
        const bool canEnd = last->empty() || std::find(last->begin(), last->end(),
                                                       SectionPro::NO_SECTION) != last->end();
        EXPECT_TRUE(canEnd) << list.back() << " always has a successor";
    }
}

}  // namespace
