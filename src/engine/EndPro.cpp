/*
 * Serves the story's ending tables with bounds checks: a number is tested against its table's
 * length before it indexes, and a miss yields an empty string or -1. Titles and bad-end sections
 * come from the header's constants, while the replay sections live here as one list per ending.
 */
#include "engine/EndPro.h"

#include <vector>

namespace tavro {

namespace {

bool isEndNo(int endNo) { return endNo >= 0 && endNo < EndPro::END_NUM; }
bool isBadEndNo(int badEndNo) { return badEndNo >= 0 && badEndNo < EndPro::BADEND_NUM; }

// Each list runs in graph order from the start of the ending's stretch (609, 606 or 1000)
// to the section that ends the story.
const std::array<std::vector<int>, EndPro::END_NUM>& replayLists() {
    static const std::array<std::vector<int>, EndPro::END_NUM> lists{{
        {609, 900},
        {606, 607, 608},
        {606, 607, 608, 700, 701, 702, 703, 704},
        {609, 800, 801},
        {1000, 1001, 1002, 1003, 1100, 1101},
        {1000, 1001, 1002, 1003, 1200, 1201, 1202, 1203, 1204, 1205, 1206, 1207},
    }};
    return lists;
}

}  // namespace

std::string EndPro::getTitle1(int endNo) {
    return isEndNo(endNo) ? std::string(TITLE1[endNo]) : std::string();
}

std::string EndPro::getTitle2(int endNo) {
    return isEndNo(endNo) ? std::string(TITLE2[endNo]) : std::string();
}

// The position in the table is the bad end's number: section 127 gives 2, and 128 falls through to
// -1.
int EndPro::getBadEndNo(int sctNo) {
    for (int no = 0; no < BADEND_NUM; ++no)
        if (badEndSectionNo[no] == sctNo) return no;
    return -1;
}

std::string EndPro::getBadEndTitle(int endNo) {
    return isBadEndNo(endNo) ? std::string(BAD_END_TITLE[endNo]) : std::string();
}

int EndPro::getBadEndSctNo(int badEndNo) {
    return isBadEndNo(badEndNo) ? badEndSectionNo[badEndNo] : -1;
}

std::string EndPro::getEndTitle(int endNo) { return getTitle2(endNo); }

int EndPro::getSectionNo(int endNo, int index) {
    if (!isEndNo(endNo)) return -1;
    // Ending 3 gives 609, 800 and 801 for indexes 0 to 2, and -1 from index 3 on.
    const auto& list = replayLists()[endNo];
    if (index < 0 || index >= static_cast<int>(list.size())) return -1;
    return list[index];
}

}  // namespace tavro
