// The route-map tables and their lookups.
#include <gtest/gtest.h>

#include "events/MapPro.h"

namespace tavro::test {
namespace {

// Walks the tables of every map, then asks for single rows, jump points and marker parts whose
// answers are known. The row and jump-point lookups give pointers into per-map tables, with null
// for no such row, while the section lookups give plain numbers.
TEST(MapTables, EverySectionHasOneRowAndJumpPointsRunWithoutGaps) {
    size_t rows = 0, points = 0;
    for (int m = 0; m < MapPro::MAP_NUM; ++m) {
        rows += MapPro::getSecPartArray(m)->size();
        // One flag per entry. Numbers 0, 1, 1 would fit the size of three but leave flag 2 unset,
        // so a duplicate shows up as a gap.
        std::vector<bool> seen(MapPro::getIdouNoArray(m)->size(), false);
        for (const auto& [sct, n] : *MapPro::getIdouNoArray(m)) {
            // This has to stop the test, because n is the index on the next line. The cast turns a
            // negative number into a huge one, so one comparison covers both ends.
            ASSERT_LT(size_t(n), seen.size()) << "map " << m;
            seen[size_t(n)] = true;
            EXPECT_NE(MapPro::getSecPartArray2(m, sct), nullptr) << "jump point off its map: " << sct;
        }
        points += seen.size();
        for (bool b : seen) EXPECT_TRUE(b) << "map " << m;
    }
    EXPECT_EQ(rows, 274u);
    EXPECT_EQ(points, 47u);
}

TEST(MapTables, LookupsOutsideTheMapsGiveNone) {
    // These values lie just outside the range: map 7 is still valid in the test below.
    for (int m : {-1, 8}) {
        EXPECT_EQ(MapPro::getSecPartArray(m), nullptr);
        EXPECT_EQ(MapPro::getSecPartArray2(m, 0), nullptr);
        EXPECT_EQ(MapPro::getIdouNoArray(m), nullptr);
        EXPECT_EQ(MapPro::getIdouSection(m, 0), 0);
        EXPECT_EQ(MapPro::getPartSection(m, 0), 0);
    }
    // Section 1300 has a row on map 7 but none on map 6, so a lookup does not search other maps.
    EXPECT_EQ(MapPro::getSecPartArray2(6, 1300), nullptr);
    EXPECT_EQ(MapPro::getSecPartArray2(6, -1), nullptr);
    // A row without parts is an empty list, which is different from null.
    ASSERT_NE(MapPro::getSecPartArray2(6, 507), nullptr);
    EXPECT_TRUE(MapPro::getSecPartArray2(6, 507)->empty());
}

TEST(MapTables, RowsJumpPointsAndMarkerParts) {
    EXPECT_EQ(*MapPro::getSecPartArray2(7, 1300), (std::vector<int>{0, 1}));
    for (int s : {606, 607, 608}) EXPECT_EQ(*MapPro::getSecPartArray2(7, s), std::vector<int>{30});
    for (int s = 1200; s <= 1206; ++s) EXPECT_EQ(*MapPro::getSecPartArray2(7, s), std::vector<int>{5});
    EXPECT_EQ(MapPro::getPartSection(1, 21), 19);
    EXPECT_EQ(MapPro::getIdouSection(0, 0), 0);
    EXPECT_EQ(MapPro::getIdouSection(0, 9), 0);
    EXPECT_EQ(MapPro::getIdouSection(4, 5), 307);
    EXPECT_EQ(MapPro::getIdouSection(4, 6), 310);
    EXPECT_EQ(MapPro::getIdouSection(4, 2), 315);
    EXPECT_EQ(MapPro::markerPart(2, 108), 69);
    // The row for this section is {0, 1}, so the marker is not simply the row's first part.
    EXPECT_EQ(MapPro::markerPart(7, 1300), 1);
    EXPECT_EQ(MapPro::markerPart(2, 100), 0);
    // Part 0 is a real answer, as the line above shows, so "none" needs an empty optional.
    EXPECT_EQ(MapPro::markerPart(1, 100), std::nullopt);
}

}  // namespace
}  // namespace tavro::test
