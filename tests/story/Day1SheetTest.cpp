// Every section of the prologue and day 1 against its cue sheet: pages, frames, who speaks,
// the choice, the pauses, fades, ad breaks and gauge commits, and the section's own flags.
#include <gtest/gtest.h>

#include <set>

#include "engine/Page.h"
#include "events/ItemPro.h"
#include "platform/services/TempDir.h"
#include "support/MainFixture.h"
#include "story/CueSheet.h"
#include "story/StoryClasses.h"
#include "story/StoryFixture.h"

namespace tavro::test {
namespace {

// The lengths in a row must agree: the frames expand to the page count and the lines hold one
// letter for each page. Section 1 has "1×4, 2, 3×3, 4×2, 5×2, 6×2, 7", so 4+1+3+2+2+2+1 = 15 pages
// and 15 letters. Pages count from 0, so section 0's choice on the last of its 15 pages stands at
// 14.
const std::vector<Staging>& day1() {
    // The four sets after the sheet are pauses, fades, ad breaks and commits; numbers left out at
    // the end of a row keep their defaults. Section 21 ends in 0, 1, 5, 1: no chapter end, a bad
    // end, continuing at section 5, badEndRoot set. A lone 1, as in section 36, sets chapEnd.
    static const std::vector<Staging> rows = {
        {{0, 15, "1×15", "--nnP-nnn-nnnnn", 14, Q, 0}, {0}, {}, {}, {}},
        {{12, 6, "1×2, 2-5", "-nnnnn", -1, NONE, 0}, {0}, {}, {}, {}, 0, 1, 26},
        {{23, 3, "1×3", "n--", -1, NONE, 0}, {}, {2}, {}, {1}},
        {{24, 6, "1×6", "--nn--", -1, NONE, 0}, {0}, {5}, {}, {4}},
        {{25, 6, "1×6", "--nn--", -1, NONE, 0}, {0}, {5}, {}, {4}},
        {{26, 2, "2×2", "--", 0, TP, -1}, {}, {1}, {}, {}},
        {{36, 1, "2", "-", -1, NONE, 0}, {0}, {}, {}, {}, 1},
        {{1, 15, "1×4, 2, 3×3, 4×2, 5×2, 6×2, 7", "-nnnnKnP-PKPKPK", -1, NONE, 0}, {0}, {}, {}, {}},
        {{2, 16, "1, 2×2, 3, 5, 6, 7×2, 8×2, 9×4, 10×2", "PKPKKPKPnnKn----", -1, NONE, 0}, {}, {13, 15}, {14}, {}},
        {{22, 15, "1-5, 9-14, 17-20", "PKPKKPKPnnKn---", -1, NONE, 0}, {}, {12, 14}, {13}, {}},
        {{3, 14, "1×3, 2, 4, 6-10, 12, 13×3", "--nnnnnn-nnn--", 12, Q, 0}, {0}, {8, 13}, {}, {}},
        {{34, 8, "1×2, 2-5, 6×2", "--nnnnn-", -1, NONE, 0}, {0}, {1}, {}, {7}},
        {{38, 3, "1×3", "---", -1, NONE, 0}, {0}, {}, {}, {2}},
        {{4, 11, "1-3, 5-12", "-xPnnnnnnn-", -1, NONE, 0}, {0}, {10}, {}, {}},
        {{5, 16, "1×3, 2×2, 3-7, 9-12, 13×2", "---nnnnn-nK--n--", 14, TP, -1}, {1}, {2, 8, 11, 15}, {0}, {}},
        {{13, 12, "1-5, 6×2, 7×2, 8×2, 9", "-PPnnn-n--x-", -1, NONE, 0}, {0}, {6, 8}, {}, {}, 1},
        {{14, 6, "1, 2, 3×2, 4, 5", "-PnnK-", 5, LQ, 0}, {0}, {}, {}, {}},
        {{15, 6, "1×2, 2-5", "--PKK-", 5, LQ, 1}, {0}, {}, {}, {}},
        {{16, 5, "1, 2×4", "-PnnP", -1, NONE, 0}, {0}, {}, {}, {}},
        {{17, 8, "1×2, 2-7", "--PKKKK-", 7, LQ, 2}, {0}, {}, {}, {}},
        {{18, 4, "1, 2×2, 3", "-KPP", -1, NONE, 0}, {0}, {}, {}, {}},
        {{19, 31, "1×2, 2-9, 12-14, 18-35", "--P-KKPKPKxxPxKxxPKKPxxKnxPnnn-", -1, NONE, 0}, {0}, {30}, {}, {}, 0, 0, -1, 1},
        {{20, 29, "1-29", "---nKPKKPKKPKKKPnKPKK--nnnnn-", -1, NONE, 0}, {0, 22}, {2, 28}, {}, {}, 0, 0, -1, 1},
        {{21, 16, "1, 3-14, 15×2, 16", "---Pn-nnnnnnnnPn", -1, NONE, 0}, {0}, {1}, {}, {}, 0, 1, 5, 1},
        {{37, 12, "1-5, 7-10, 11×2, 12", "-KPKnPPPnn-n", -1, NONE, 0}, {0}, {10}, {}, {}, 1},
        {{39, 1, "1", "-", -1, NONE, 0}, {0}, {}, {}, {}},
        {{6, 19, "1-6, 8, 9×2, 10×2, 11-14, 15×2, 16×2", "-PnKPPxn---PKP-KPK-", 18, Q, 1}, {0}, {8, 10, 14}, {9}, {}},
        {{7, 11, "1, 3-6, 8-10, 11×2, 12", "-PKPKPnnK--", -1, NONE, 0}, {0}, {10}, {}, {9}},
        {{8, 12, "1×2, 2-6, 8-11, 13", "-nnKnPKPKnn-", 11, Q, 2}, {0}, {}, {}, {}},
        {{9, 8, "1×2, 2-4, 6×2, 7", "-PKPKn--", -1, NONE, 0}, {0}, {7}, {}, {6}},
        {{10, 19, "1×6, 2×2, 3, 5, 7-10, 13×2, 14-16", "--n-----KPKPKnn-Pn-", 18, Q, 3}, {1, 3, 4}, {5, 7, 15}, {0}, {}},
        {{11, 6, "1×2, 2, 3, 4×2", "-PKn--", -1, NONE, 0}, {0}, {5}, {}, {4}},
        {{27, 9, "1×2, 2-5, 7×2, 8", "-PKPK-K--", -1, NONE, 0}, {0}, {8}, {}, {7}},
        {{28, 10, "1×2, 2-9", "-PKPKPnn--", -1, NONE, 0}, {0}, {9}, {}, {8}},
        {{29, 10, "1×2, 2-6, 7×2, 8", "-PKPKnKn--", -1, NONE, 0}, {0}, {9}, {}, {8}},
        {{30, 13, "1-10, 11×3", "-PKPKPKPKnn--", -1, NONE, 0}, {0}, {12}, {}, {11}},
        {{31, 6, "1, 4×2, 5, 6, 8", "--KPn-", -1, NONE, 0}, {0}, {5}, {}, {}},
        {{32, 6, "1, 3-5, 6×2", "--nKn-", -1, NONE, 0}, {0}, {1}, {}, {5}},
        {{33, 9, "1×2, 2, 5-7, 8×3", "--n-K-n--", -1, NONE, 0}, {0}, {1, 3, 5}, {}, {7}, 1},
        {{35, 8, "1×3, 2, 3, 5-7", "--nn--Kn", -1, NONE, 0}, {0}, {4}, {}, {}, 1},
    };
    return rows;
}

// Every page of prologue and day 1 that sets the music, plays, loops or stops an effect, shakes the
// screen or pauses.
const PageCues& day1Cues() {
    // Filled by name in a lambda that runs once, so the finished table can be const. loops stays
    // empty: no looping effect is expected.
    static const PageCues cues = [] {
        PageCues c;
        // {{5, 1}, {3, 1}} is track 3 with the fade flag on page 1 of section 5. Sections 26, 36,
        // 38 and 39 have no entry and are expected to leave the music alone.
        c.music = {{{0, 0}, {1, 1}}, {{0, 9}, {0, 1}}, {{0, 12}, {11, 1}}, {{1, 0}, {2, 0}}, {{1, 13}, {0, 1}},
            {{2, 0}, {0, 0}}, {{2, 3}, {2, 1}}, {{2, 13}, {0, 1}}, {{3, 0}, {3, 0}}, {{4, 0}, {3, 0}},
            {{4, 2}, {0, 1}}, {{4, 7}, {21, 0}}, {{4, 10}, {0, 1}}, {{5, 1}, {3, 1}}, {{5, 8}, {0, 1}},
            {{5, 11}, {11, 1}}, {{6, 0}, {3, 1}}, {{6, 8}, {0, 1}}, {{6, 10}, {4, 1}}, {{7, 0}, {4, 0}},
            {{8, 0}, {4, 0}}, {{9, 0}, {9, 1}}, {{9, 7}, {0, 1}}, {{10, 1}, {4, 0}}, {{11, 0}, {4, 0}},
            {{12, 0}, {31, 1}}, {{13, 0}, {0, 0}}, {{13, 2}, {17, 1}}, {{13, 8}, {0, 1}}, {{14, 0}, {10, 0}},
            {{15, 0}, {10, 0}}, {{16, 0}, {3, 1}}, {{17, 0}, {10, 0}}, {{18, 0}, {3, 1}}, {{19, 0}, {0, 0}},
            {{19, 5}, {12, 1}}, {{20, 0}, {12, 0}}, {{20, 12}, {0, 1}}, {{20, 14}, {4, 0}}, {{20, 21}, {0, 1}},
            {{20, 23}, {31, 1}}, {{21, 1}, {1, 1}}, {{22, 0}, {0, 0}}, {{22, 2}, {5, 1}}, {{22, 12}, {0, 1}},
            {{23, 0}, {17, 0}}, {{23, 2}, {0, 1}}, {{24, 0}, {0, 0}}, {{24, 2}, {1, 0}}, {{24, 5}, {0, 1}},
            {{25, 0}, {11, 0}}, {{25, 2}, {0, 1}}, {{25, 5}, {0, 0}}, {{27, 0}, {4, 0}}, {{28, 0}, {4, 0}},
            {{29, 0}, {9, 1}}, {{29, 9}, {0, 1}}, {{30, 0}, {4, 0}}, {{31, 0}, {4, 1}}, {{32, 0}, {4, 0}},
            {{33, 0}, {4, 0}}, {{34, 0}, {3, 0}}, {{35, 0}, {4, 0}}, {{37, 0}, {3, 1}}};
        c.sounds = {{{0, 11}, "SE_GIWAKU2"}, {{2, 13}, "SE_DOOR_OPEN"}, {{5, 8}, "SE_SLIDE_DOOR"},
            {{7, 7}, "SE_WALK_M"}, {{10, 1}, "SE_TRAIN1"}, {{10, 2}, "SE_TRAIN2"}, {{10, 7}, "SE_DOOR_OPEN"},
            {{10, 9}, "SE_DOOR_CLOSE"}, {{22, 12}, "SE_DOOR_OPEN"}, {{27, 5}, "SE_WALK_M"},
            {{33, 3}, "SE_DOOR_OPEN"}, {{33, 5}, "SE_DOOR_CLOSE"}};
        // The effect starts on page 2 of section 10, so it spans the 2-second pause of page 3.
        c.stops = {{{10, 4}, "SE_TRAIN2"}};
        c.shakes = {{{4, 4}, {2u, 0.3}}};
        // The keys are the same pages as the pauses sets in day1(), so the two tables must change
        // together. Section 10 has {1, 3, 4} there and 0.5, 2.0 and 1.0 seconds here.
        c.pauses = {{{0, 0}, 0.5}, {{1, 0}, 0.5}, {{3, 0}, 0.5}, {{4, 0}, 0.5}, {{5, 1}, 0.5}, {{6, 0}, 0.5},
            {{7, 0}, 0.5}, {{8, 0}, 0.5}, {{9, 0}, 0.5}, {{10, 1}, 0.5}, {{10, 3}, 2.0}, {{10, 4}, 1.0},
            {{11, 0}, 0.5}, {{12, 0}, 0.5}, {{13, 0}, 0.5}, {{14, 0}, 0.5}, {{15, 0}, 0.5}, {{16, 0}, 0.5},
            {{17, 0}, 0.5}, {{18, 0}, 0.5}, {{19, 0}, 0.5}, {{20, 0}, 0.5}, {{20, 22}, 1.5}, {{21, 0}, 0.5},
            {{24, 0}, 1.0}, {{25, 0}, 1.0}, {{27, 0}, 0.5}, {{28, 0}, 0.5}, {{29, 0}, 0.5}, {{30, 0}, 0.5},
            {{31, 0}, 0.5}, {{32, 0}, 0.5}, {{33, 0}, 0.5}, {{34, 0}, 0.5}, {{35, 0}, 0.5}, {{36, 0}, 0.1},
            {{37, 0}, 0.5}, {{38, 0}, 0.1}, {{39, 0}, 0.1}};
        return c;
    }();
    return cues;
}

using Day1Sheets = StoryTest;

TEST_F(Day1Sheets, EverySectionFollowsItsCueSheet) {
    Game game(dir.path(), {}, &classes);
    const std::set<int> seen = checkStaging(classes, game.m(), day1());
    std::set<int> all;
    for (int n = 0; n < 40; ++n) all.insert(n);
    // Sections 0 to 39 must each have a row, and no row may lie outside them; as both sides are
    // sets, the order of the rows is free.
    EXPECT_EQ(seen, all);
}

// Pages that the writers repeat on purpose carry the same text.
TEST_F(Day1Sheets, RepeatedPagesCarryTheSameText) {
    Game game(dir.path(), {}, &classes);
    auto text = [&](int sec, int page) {
        // Returns the text by value, because the section built for the call isn't kept. at()
        // throws on a page that isn't there instead of reading past the end.
        return classes.create(Section::className(sec), game.m(), nullptr, 0)->pageVector.at(size_t(page)).serifText;
    };
    // Sections 2 and 22 are the two ways from section 1 to section 3.
    EXPECT_EQ(text(2, 8), text(22, 8));
    EXPECT_EQ(text(2, 9), text(22, 9));
    EXPECT_EQ(text(24, 2), text(25, 2));
    EXPECT_EQ(text(24, 3), text(25, 3));
    // The shared narration stands at different places here: pages 8 and 9 of section 37 match
    // pages 3 and 4 of section 13.
    EXPECT_EQ(text(37, 8), text(13, 3));
    EXPECT_EQ(text(37, 9), text(13, 4));
}

// The screenshot is the only item of these chapters, gained inside bad end 1.
TEST_F(Day1Sheets, OnlyBadEndOneGainsAnItem) {
    Game game(dir.path(), {}, &classes);
    for (int n = 0; n < 40; ++n) {
        auto s = classes.create(Section::className(n), game.m(), nullptr, 0);
        for (const Page& p : s->pageVector) {
            // Zero and negative numbers both count as no item.
            EXPECT_LE(p.itemNo_use, 0) << n;
            if (n == 21 && p.pageNo == 13) EXPECT_EQ(p.itemNo_get, ItemPro::ITEM_SS);
            else EXPECT_LE(p.itemNo_get, 0) << n << " p" << p.pageNo;
        }
    }
}

TEST_F(Day1Sheets, MusicEffectsShakesAndPausesStandOnTheirPages) {
    Game game(dir.path(), {}, &classes);
    // The range runs on to 99, just short of day 2's first section, 100, so a cue in a section
    // after 39 would show up as one too many.
    expectCues(cuesOf(classes, game.m(), 0, 99), day1Cues());
}

// The girlfriend's message of the prologue and its replies, and the chat of bad end 1 with its
// screenshot: the only phone use of these chapters.
TEST_F(Day1Sheets, ThePhoneOfThePrologueAndOfBadEndOne) {
    Game game(dir.path(), {}, &classes);
    std::map<int, std::string> phone;
    // A null section is skipped before it is read. Sections without phone commands stay out of the
    // map, so the comparison catches an extra section as well as a missing one.
    for (int n = 0; n < 40; ++n)
        if (auto s = build(game.m(), n); s && !messengerOf(*s).empty()) phone[n] = messengerOf(*s);
    // Section 0 opens the phone on page 5 and has no close. Of the sections that follow it, 23
    // closes the phone on page 0, while 24 and 25 open it there, send the player's message on page
    // 1 and close on page 2. The parentheses around the map keep the macro from splitting it at
    // its commas.
    EXPECT_EQ(phone, (std::map<int, std::string>{
                         {0, "1:<K 5:o 9:tK"},
                         {23, "0:c"},
                         {24, "0:o 0:tK 1:>K 2:c"},
                         {25, "0:o 0:tK 1:>K 2:c"},
                         {21, "2:<K 4:l 4:o 5:tK 12:ss 14:c"},
                     }));
}

// Every gauge result of these chapters is the girlfriend's; the day-1 run is won along answer 1,
// 0, 0, and those answers are the ones that strike.
TEST_F(Day1Sheets, CommitsAreTheGirlfriendsAndTheChainStrikes) {
    Game game(dir.path(), {}, &classes);
    const auto commits = commitsOf(classes, game.m(), 0, 39);
    // The commits sets of day1() name 14 pages in all, so a commit added or removed there changes
    // this number too. The count also keeps the loop below from passing on an empty map.
    EXPECT_EQ(commits.size(), 14u);
    for (auto [at, who] : commits) EXPECT_EQ(who, 'K') << at.first << "/" << at.second;
    // The answers belong to sections 14, 15 and 17 in turn: 1 leads from 14 to 15, 0 from 15 to 17
    // and 0 from 17 to 19. The other answers leave the run for 39, 16 and 18.
    expectStrikes(game.m(), 1, {1, 0, 0});
}
}  // namespace
}  // namespace tavro::test
