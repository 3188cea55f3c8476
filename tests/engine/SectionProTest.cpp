/*
 * Pins the section tables of SectionPro, the chapter lists and the rows of successor sections,
 * against literal values. Some tests compare a whole table with hand-written lists; others
 * cross-check the two tables, collecting the rows through allRows and asking that lists, rows and
 * successors name the same sections. The last three probe single lookups at the edges: empty
 * slots, negative numbers and numbers past the end. The tests share no state and can run in any
 * order, but a change to the story's tables has to be carried into several of them, since their
 * counts depend on each other.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <set>
#include <vector>

#include "engine/SectionPro.h"

using namespace tavro;

namespace {

constexpr int NO_SECTION = SectionPro::NO_SECTION;
using Row = SectionPro::Row;

// Every section that has a successor row, by walking the whole number range.
std::map<int, Row> allRows() {
    std::map<int, Row> rows;
    // Starts below zero and ends past SECTION_NUM, so a lookup that wrongly answers outside the
    // range adds a row and upsets the count of 274. A section with an empty row still counts,
    // because only a null pointer means no row.
    for (int no = -2; no <= SectionPro::SECTION_NUM + 1; ++no)
        if (const Row* row = SectionPro::getNextSecNoArray(no)) rows[no] = *row;
    return rows;
}

// Both ends are included: ascending(500, 536) gives 37 numbers. last must not be below first - 1,
// or the size turns negative and wraps to a huge one.
std::vector<int> ascending(int first, int last) {
    std::vector<int> v(last - first + 1);
    std::iota(v.begin(), v.end(), first);
    return v;
}

std::vector<int> joined(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> v;
    for (const auto& p : parts) v.insert(v.end(), p.begin(), p.end());
    return v;
}

TEST(SectionPro, ChapterListsHoldEveryStorySectionButTheTwoUnreached) {
    std::vector<int> day6 = ascending(500, 536);
    // Slots 7 and 14 would hold 507 and 514. They are blanked, not erased, so the later sections
    // keep their index: slot 8 is still 508.
    day6[7] = NO_SECTION;
    day6[14] = NO_SECTION;
    // A list's position here is its chapter number, and the order inside a list counts too, since
    // getSectionNo looks sections up by slot.
    const SectionPro::ChapterLists expected{{
        {0, 12, 23, 24, 25, 26, 36},
        joined({ascending(1, 11), ascending(13, 22), ascending(27, 35), ascending(37, 39)}),
        ascending(100, 134),
        ascending(200, 232),
        ascending(300, 338),
        ascending(400, 445),
        day6,
        joined({{1300}, ascending(600, 620)}),
        ascending(700, 704),
        {800, 801},
        {900},
        ascending(1000, 1003),
        {1100, 1101},
        ascending(1200, 1207),
        {1300},
    }};
    EXPECT_EQ(SectionPro::chapSctArray(), expected);

    // Written out by hand as a second check on the ranges above. Blank slots count, so chapter 6
    // has 37.
    const std::vector<size_t> sizes{7, 33, 35, 33, 39, 46, 37, 22, 5, 2, 1, 4, 2, 8, 1};
    std::vector<size_t> actual;
    for (const auto& list : SectionPro::chapSctArray()) actual.push_back(list.size());
    EXPECT_EQ(actual, sizes);
}

TEST(SectionPro, EveryListedSectionHasARowAndEveryRowButTwoIsListed) {
    const auto rows = allRows();
    EXPECT_EQ(rows.size(), 274u);
    std::set<int> listed;
    for (const auto& list : SectionPro::chapSctArray())
        for (const int no : list) {
            if (no == NO_SECTION) continue;
            EXPECT_TRUE(rows.count(no)) << "section " << no << " is listed but has no row";
            listed.insert(no);
        }
    // The lists have 275 slots. Two are blank and 1300 stands in both chapter 7 and chapter 14,
    // which leaves 272 different sections; 507 and 514 bring that to the 274 rows.
    EXPECT_EQ(listed.size(), 272u);
    std::set<int> unlisted;
    for (const auto& [no, row] : rows)
        if (!listed.count(no)) unlisted.insert(no);
    EXPECT_EQ(unlisted, (std::set<int>{507, 514}));
}

TEST(SectionPro, EverySuccessorIsAStorySectionAndOnlyChapterStartsAreUnreached) {
    const auto rows = allRows();
    std::set<int> reached;
    for (const auto& [no, row] : rows)
        for (const int next : row) {
            if (next == NO_SECTION) continue;
            EXPECT_TRUE(rows.count(next)) << no << " names " << next << ", which has no row";
            // Catches only a section that names itself; a loop through several sections passes.
            EXPECT_NE(next, no) << "section " << no << " follows itself";
            reached.insert(next);
        }
    std::set<int> unreached;
    for (const auto& [no, row] : rows)
        if (!reached.count(no)) unreached.insert(no);
    // Chapters 8 to 13 are missing here because rows lead to their first sections: 608 names 700,
    // and 609 names 800 and 900.
    EXPECT_EQ(unreached, (std::set<int>{0, 1, 100, 200, 300, 400, 500, 1300, 507, 514}));
}

// The rows by their shape: a slipped entry in transcription changes a row's length, or
// puts a timed question's empty slot somewhere else.
TEST(SectionPro, RowsHaveTheShapeOfTheirSection) {
    const std::set<int> none{13, 33, 35, 36, 37, 133, 229, 312, 419, 536, 12, 21, 127, 218,
                             332, 440, 704, 801, 900, 1101, 1207, 507, 514};
    const std::set<int> two{5,   26,  107, 110, 112, 114, 116, 118, 205, 207, 208, 303,
                            315, 318, 320, 414, 416, 3,   100, 608, 609, 1003, 1300};
    const std::set<int> three{0,   6,   8,   10,  103, 129, 200, 219, 224, 300,
                              307, 310, 401, 405, 409, 441, 502, 506, 511, 517,
                              521, 526, 532, 601, 602, 603, 604, 605, 1};
    // Maps a section to the number its fourth slot must hold: the row of 14 is {39, 15,
    // NO_SECTION, 37}, hence 37.
    const std::map<int, int> timedTimeOut{{14, 37},   {15, 37},   {17, 37},   {120, 134},
                                          {122, 134}, {124, 134}, {212, 230}, {214, 230},
                                          {231, 230}, {325, 337}, {327, 337}, {338, 337},
                                          {428, 445}, {430, 445}, {432, 445}, {434, 445},
                                          {436, 445}};
    // A set drops duplicates silently, so a number typed twice shows up as a short count.
    ASSERT_EQ(none.size(), 23u);
    ASSERT_EQ(two.size(), 23u);
    ASSERT_EQ(three.size(), 29u);
    ASSERT_EQ(timedTimeOut.size(), 17u);

    int one = 0;
    for (const auto& [no, row] : allRows()) {
        SCOPED_TRACE("section " + std::to_string(no));
        if (none.count(no)) {
            EXPECT_TRUE(row.empty());
        } else if (two.count(no)) {
            EXPECT_EQ(row.size(), 2u);
        } else if (three.count(no)) {
            EXPECT_EQ(row.size(), 3u);
        } else if (timedTimeOut.count(no)) {
            // Has to be an ASSERT, as the next two lines index slots 2 and 3.
            ASSERT_EQ(row.size(), 4u);
            EXPECT_EQ(row[2], NO_SECTION);
            EXPECT_EQ(row[3], timedTimeOut.at(no));
        } else {
            EXPECT_EQ(row.size(), 1u);
            ++one;
        }
    }
    // 274 rows less the 23 + 23 + 29 + 17 named above. A number put in two groups, or one without
    // a row, changes this count.
    EXPECT_EQ(one, 182);
}

TEST(SectionPro, OnlySection608HasNoSuccessorOnARealBranch) {
    for (const auto& [no, row] : allRows())
        for (size_t i = 0; i < row.size(); ++i) {
            // In a row of four, slot 2 is the one allowed to be empty.
            const bool timedQuestionGap = row.size() == 4 && i == 2;
            if (!timedQuestionGap && no != 608) {
                EXPECT_NE(row[i], NO_SECTION) << "section " << no << " slot " << i;
            }
        }
}

// A day is left only by its chapter end, so inside days 0..6 every successor belongs to the
// same day: a number slipped into a neighbouring day shows here.
TEST(SectionPro, SuccessorsOfADayStayInThatDay) {
    // Stops at 6 because later chapters do lead into one another: 1300, in chapter 7, names 1000
    // in chapter 11.
    for (int chapterNo = 0; chapterNo <= 6; ++chapterNo) {
        const auto& list = SectionPro::chapSctArray()[chapterNo];
        for (const int no : list) {
            if (no == NO_SECTION) continue;
            // Dereferenced unchecked, relying on each listed section having a row, which an
            // earlier test verifies.
            for (const int next : *SectionPro::getNextSecNoArray(no)) {
                if (next == NO_SECTION) continue;
                EXPECT_EQ(SectionPro::getChapterNo(next), chapterNo)
                    << "section " << no << " of chapter " << chapterNo << " names " << next;
            }
        }
    }
}

TEST(SectionPro, RowLookups) {
    struct Case {
        int sectionNo;
        bool hasRow;
        Row row;
    };
    const Case cases[] = {
        {608, true, {NO_SECTION, 700}},
        {14, true, {39, 15, NO_SECTION, 37}},
        {12, true, {}},
        {1, true, {2, 22, 22}},
        {1300, true, {600, 1000}},
        {609, true, {800, 900}},
        {1003, true, {1200, 1100}},
        {100, true, {101, 102}},
        {40, false, {}},
        {-1, false, {}},
        {1500, false, {}},
        {1499, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("section " + std::to_string(c.sectionNo));
        const Row* row = SectionPro::getNextSecNoArray(c.sectionNo);
        // Keeps a null result apart from an empty row: 12 has a row with no entries, while 40 has
        // no row at all.
        ASSERT_EQ(row != nullptr, c.hasRow);
        if (row) {
            EXPECT_EQ(*row, c.row);
        }
    }
}

TEST(SectionPro, ChapterSlotLookups) {
    struct Case {
        int chapterNo, indexNo, sectionNo;
    };
    // A result of 0 is ambiguous: chapter 0, slot 0 really holds section 0, but blank slots and
    // indexes out of range also read 0.
    const Case cases[] = {
        {0, 0, 0},   {1, 0, 1},     {2, 0, 100},  {6, 0, 500},  {7, 0, 1300}, {7, 21, 620},
        {13, 7, 1207}, {14, 0, 1300},
        {6, 7, 0},   {6, 14, 0},    {6, 8, 508},  // the empty slots read 0, their neighbours not
        {15, 0, 0},  {-1, 0, 0},    {0, 7, 0},    {0, -1, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SectionPro::getSectionNo(c.chapterNo, c.indexNo), c.sectionNo)
            << "chapter " << c.chapterNo << " slot " << c.indexNo;
    }
}

TEST(SectionPro, ChapterOfASection) {
    struct Case {
        int sectionNo, chapterNo;
    };
    // 1300 is in two lists and the lower chapter, 7, is expected. Numbers in no list, such as 507
    // or 40, give 0, the same answer as for chapter 0.
    const Case cases[] = {
        {1300, 7}, {12, 0}, {36, 0}, {1, 1}, {39, 1}, {134, 2}, {232, 3}, {338, 4},
        {445, 5},  {536, 6}, {620, 7}, {700, 8}, {801, 9}, {900, 10}, {1003, 11},
        {1101, 12}, {1207, 13}, {507, 0}, {514, 0}, {-1, 0}, {1500, 0}, {40, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SectionPro::getChapterNo(c.sectionNo), c.chapterNo) << "section " << c.sectionNo;
    }
}

}  // namespace
