// Every section of day 2 against its cue sheet, and the items its ladder gains and spends.
#include <gtest/gtest.h>

#include "events/ItemPro.h"
#include "platform/services/TempDir.h"
#include "support/MainFixture.h"
#include "story/CueSheet.h"
#include "story/StoryClasses.h"
#include "story/StoryFixture.h"

namespace tavro::test {
namespace {

// One row stands for one section, 100 to 134 in order. The page count, the list of numbers and the
// string of marks describe the same pages and must agree: for 101, "1×2, 2, 4, 6-13" expands to
// 2+1+1+8 = 12, and its marks are 12 characters long. Numbers in that list repeat and skip, so the
// rest of a row and the cue tables address a page by its position, counted from 0.
const std::vector<Staging>& day2() {
    // A row whose kind is not NONE gives the position of its last page before the kind: 103 has 12
    // pages and gives 11. NONE goes with -1. The number behind the kind counts Q and LQ rows
    // separately through the day, so 120, 122 and 124 are LQ 0, 1 and 2; TP carries -1. The first
    // braced list repeats the pages that pause in day2Cues, as 0, 9 and 10 for 101, and the last
    // one the pages with a gauge result, as 12 for 104. A moved page has to be changed in both
    // tables.
    static const std::vector<Staging> rows = {
        {{100, 1, "1", "-", -1, NONE, 0}, {0}, {}, {}, {}},
        {{101, 12, "1×2, 2, 4, 6-13", "--Pnnnnnn---", -1, NONE, 0}, {0, 9, 10}, {1, 11}, {}, {}},
        {{102, 6, "1, 2, 3×2, 4, 5", "--nnnn", -1, NONE, 0}, {0}, {1}, {}, {}},
        {{103, 12, "1×2, 3-8, 9×2, 10×2", "-KPKPKnnPKK-", 11, Q, 0}, {0}, {}, {}, {}},
        {{104, 14, "1×2, 2-11, 13×2", "-PKPKKKPKnn---", -1, NONE, 0}, {0}, {11, 13}, {}, {12}},
        {{105, 14, "1×2, 2-4, 7-11, 12×2, 13×2", "-PKPKP----K---", -1, NONE, 0}, {0}, {6, 8, 11, 13}, {}, {12}},
        {{106, 17, "1-5, 7×2, 8, 9, 10×2, 11-16", "-PKKP-Knnn---K---", -1, NONE, 0}, {0}, {10, 12, 14, 16}, {}, {15}},
        {{107, 14, "1×2, 2×2, 3×2, 4, 5, 9×2, 7, 8, 9×2", "------nnnnnxn-", 13, TP, -1}, {4}, {1, 3, 5}, {0}, {}},
        {{108, 10, "1×2, 2, 4-10", "--nnPnnnn-", -1, NONE, 0}, {0}, {9}, {}, {}},
        {{109, 6, "1-3, 4×2, 5", "-nnnn-", -1, NONE, 0}, {0}, {5}, {}, {}},
        {{110, 6, "1, 2, 3×2, 6, 7", "--n-n-", 5, TP, -1}, {0}, {1}, {}, {}},
        {{111, 4, "1-3, 5", "-nn-", -1, NONE, 0}, {0}, {3}, {}, {}},
        {{112, 11, "1-11", "-nKxnKKKnn-", 10, TP, -1}, {0}, {}, {}, {}},
        {{113, 4, "1-4", "-nn-", -1, NONE, 0}, {0}, {3}, {}, {}},
        {{114, 15, "1-15", "-nnnnKnnKnnnKn-", 14, TP, -1}, {0}, {}, {}, {}},
        {{115, 11, "1-11", "-n-nnnnnnn-", -1, NONE, 0}, {0}, {10}, {}, {}},
        {{116, 12, "1-3, 5-13", "-nnKKnnnnnn-", 11, TP, -1}, {0}, {}, {}, {}},
        {{117, 6, "1-4, 5×2", "-nnn--", -1, NONE, 0}, {0}, {5}, {}, {}},
        {{118, 11, "1-9, 11, 12", "-PKKPKKP-K-", 10, TP, -1}, {0, 8}, {}, {}, {}},
        {{119, 15, "1-15", "-PKKnKKPKPK-nn-", -1, NONE, 0}, {0}, {14}, {}, {}},
        {{120, 6, "1-6", "-PKPK-", 5, LQ, 0}, {0}, {}, {}, {}},
        {{121, 19, "1×2, 2-6, 8-19", "--PKKKPnPKKP--Pnnn-", -1, NONE, 0}, {0}, {18}, {}, {}},
        {{122, 14, "1×2, 2-13", "--PPKKPPKPPKP-", 13, LQ, 1}, {0}, {}, {}, {}},
        {{123, 12, "1-12", "-KPKK--Pnnn-", -1, NONE, 0}, {0}, {11}, {}, {}},
        {{124, 5, "1-5", "-KKP-", 4, LQ, 2}, {0}, {}, {}, {}},
        {{125, 9, "1-9", "-KPKn-nn-", -1, NONE, 0}, {0}, {8}, {}, {}},
        {{126, 31, "1×2, 2-11, 13-23, 24×2, 25-30", "--PPKPPKKPKPKKKKKPKP-xn-KPKKP--", -1, NONE, 0}, {0}, {}, {}, {},
         0, 0, -1, 1},
        {{127, 18, "1, 3-15, 16×2, 17, 18", "-nn-Pn-nnP-Pnnnnnn", -1, NONE, 0}, {0}, {}, {}, {}, 0, 1, 118, 1},
        {{128, 17, "1×3, 2, 3×2, 4, 6-13, 14×2", "-----nnnxxxnnxP-n", -1, NONE, 0}, {1}, {2}, {0}, {}},
        {{129, 26, "1×2, 2-9, 11, 12, 14×2, 15, 16, 17×2, 18×5, 19, 20×2", "-xxxnnxxPnnxKnPKKxK--n-KK-", 25, Q, 1},
         {0, 19, 20, 22}, {}, {}, {}},
        {{130, 10, "1×2, 2-9", "-PPKKKn-n-", -1, NONE, 0}, {0}, {9}, {}, {7}},
        {{131, 9, "1-6, 7×2, 8", "-PnKnnn--", -1, NONE, 0}, {0}, {8}, {}, {7}},
        {{132, 12, "1-8, 9×2, 11, 12", "-PKPKPPKn-n-", -1, NONE, 0}, {0}, {11}, {}, {9}},
        {{133, 16, "1×4, 3-14", "----nPnPnxnPxPxn", -1, NONE, 0}, {1}, {3}, {0}, {}, 1},
        {{134, 15, "1-7, 8×2, 9-14", "-KPKK----PPPnn-", -1, NONE, 0}, {0}, {14}, {}, {}},
    };
    return rows;
}

// Every page of day 2 that sets the music, plays, loops or stops an effect, shakes the
// screen or pauses.
const PageCues& day2Cues() {
    // The lambda fills the table on the first call, and later calls return the same object, so the
    // reference stays valid for the whole run.
    static const PageCues cues = [] {
        PageCues c;
        // The key is section and page position from 0. Each section sets its music by its first or
        // second page, even when the number stays the same: 103, 104 and 105 open with 5 again
        // after 102 brought it in. The three sections that begin at position 1, which are 107, 128
        // and 133, are those with page 0 in the third list of their staging row.
        c.music = {{{100, 0}, {0, 0}}, {{101, 0}, {1, 0}}, {{101, 5}, {0, 0}}, {{101, 9}, {0, 1}},
            {{102, 0}, {0, 0}}, {{102, 1}, {5, 1}}, {{103, 0}, {5, 0}}, {{104, 0}, {5, 0}}, {{104, 11}, {0, 1}},
            {{105, 0}, {5, 0}}, {{105, 8}, {0, 1}}, {{106, 0}, {9, 1}}, {{106, 12}, {0, 1}}, {{107, 1}, {2, 1}},
            {{107, 5}, {6, 1}}, {{108, 0}, {6, 0}}, {{108, 3}, {0, 1}}, {{108, 6}, {12, 0}}, {{108, 9}, {0, 1}},
            {{109, 0}, {6, 0}}, {{110, 0}, {6, 0}}, {{111, 0}, {6, 0}}, {{112, 0}, {7, 1}}, {{113, 0}, {7, 0}},
            {{113, 3}, {0, 1}}, {{114, 0}, {0, 1}}, {{114, 9}, {13, 0}}, {{115, 0}, {13, 0}}, {{115, 9}, {0, 1}},
            {{116, 0}, {13, 0}}, {{116, 2}, {0, 1}}, {{117, 0}, {12, 1}}, {{118, 0}, {0, 0}},
            {{118, 3}, {11, 0}}, {{119, 0}, {11, 0}}, {{119, 11}, {0, 1}}, {{120, 0}, {10, 0}},
            {{121, 0}, {0, 0}}, {{121, 6}, {17, 0}}, {{121, 18}, {0, 1}}, {{122, 0}, {10, 0}},
            {{123, 0}, {17, 1}}, {{123, 11}, {0, 1}}, {{124, 0}, {10, 0}}, {{125, 0}, {0, 0}},
            {{125, 1}, {17, 1}}, {{125, 8}, {0, 1}}, {{126, 0}, {0, 0}}, {{126, 10}, {12, 0}},
            {{126, 22}, {4, 1}}, {{127, 0}, {31, 1}}, {{128, 1}, {6, 0}}, {{128, 14}, {0, 0}},
            {{129, 0}, {0, 0}}, {{129, 3}, {9, 1}}, {{129, 11}, {0, 0}}, {{129, 13}, {11, 1}},
            {{129, 19}, {0, 1}}, {{130, 0}, {0, 0}}, {{130, 3}, {6, 1}}, {{130, 9}, {0, 1}}, {{131, 0}, {0, 0}},
            {{131, 5}, {6, 1}}, {{131, 8}, {0, 1}}, {{132, 0}, {0, 0}}, {{132, 2}, {12, 0}}, {{132, 11}, {0, 1}},
            {{133, 1}, {2, 1}}, {{134, 0}, {17, 1}}, {{134, 14}, {0, 1}}};
        // Effects on neighbouring pages form one action, so their order matters: 105 opens the
        // door on 6, closes it on 7 and dashes on 8. Loops and stops are left empty, because the
        // day has neither.
        c.sounds = {{{101, 5}, "SE_SHOCK"}, {{101, 9}, "SE_DOOR_OPEN"}, {{101, 10}, "SE_DOOR_CLOSE"},
            {{101, 11}, "SE_DASH0"}, {{103, 6}, "SE_SHOCK"}, {{104, 9}, "SE_CATCH"}, {{105, 6}, "SE_DOOR_OPEN"},
            {{105, 7}, "SE_DOOR_CLOSE"}, {{105, 8}, "SE_DASH0"}, {{106, 6}, "SE_GIWAKU2"},
            {{106, 10}, "SE_DOOR_OPEN"}, {{106, 11}, "SE_DOOR_CLOSE"}, {{106, 12}, "SE_DASH0"},
            {{107, 11}, "SE_GIWAKU2"}, {{108, 5}, "SE_SHOCK"}, {{110, 1}, "SE_SLIDE_DOOR"},
            {{111, 3}, "SE_SLIDE_DOOR"}, {{114, 3}, "SE_GIWAKU1"}, {{114, 11}, "SE_DASH0"},
            {{115, 4}, "SE_SHOCK"}, {{115, 9}, "SE_DASH0"}, {{116, 9}, "SE_SHOCK"}, {{121, 12}, "SE_WALK_W"},
            {{123, 5}, "SE_WALK_W"}, {{125, 5}, "SE_WALK_W"}, {{126, 29}, "SE_WALK_W"}, {{127, 6}, "SE_GIWAKU2"},
            {{129, 11}, "SE_SLIDE_DOOR"}, {{129, 19}, "SE_DASH0"}, {{129, 20}, "SE_DASH0"},
            {{129, 21}, "SE_SLIDE_DOOR"}, {{131, 3}, "SE_GIWAKU2"}, {{133, 4}, "SE_DOOR_OPEN"},
            {{133, 6}, "SE_DOOR_CLOSE"}, {{133, 13}, "SE_GIWAKU2"}, {{134, 5}, "SE_WALK_W"}};
        // Four of these pages also play SE_SHOCK: 101/5, 108/5, 115/4 and 116/9. The two cues are
        // still independent, since 103/6 plays the shock without shaking, and 114/9 and 128/14
        // shake without an effect.
        c.shakes = {{{101, 5}, {2u, 0.4}}, {{108, 5}, {4u, 0.5}}, {{114, 9}, {3u, 0.3}}, {{115, 4}, {2u, 0.5}},
            {{116, 9}, {2u, 0.5}}, {{128, 14}, {3u, 0.4}}};
        // These positions must match the first braced list of the staging rows; 129, for example,
        // has 0, 19, 20 and 22 in both places. Here the length of each pause is pinned as well.
        c.pauses = {{{100, 0}, 0.1}, {{101, 0}, 1.5}, {{101, 9}, 1.0}, {{101, 10}, 0.5}, {{102, 0}, 1.5},
            {{103, 0}, 0.5}, {{104, 0}, 0.5}, {{105, 0}, 0.5}, {{106, 0}, 0.5}, {{107, 4}, 0.3}, {{108, 0}, 0.5},
            {{109, 0}, 0.5}, {{110, 0}, 0.5}, {{111, 0}, 0.5}, {{112, 0}, 0.5}, {{113, 0}, 0.5}, {{114, 0}, 0.5},
            {{115, 0}, 0.5}, {{116, 0}, 0.5}, {{117, 0}, 0.5}, {{118, 0}, 0.5}, {{118, 8}, 1.5}, {{119, 0}, 0.5},
            {{120, 0}, 0.5}, {{121, 0}, 0.5}, {{122, 0}, 0.5}, {{123, 0}, 0.5}, {{124, 0}, 0.5}, {{125, 0}, 0.5},
            {{126, 0}, 0.5}, {{127, 0}, 0.5}, {{128, 1}, 0.5}, {{129, 0}, 0.5}, {{129, 19}, 0.5},
            {{129, 20}, 1.5}, {{129, 22}, 2.0}, {{130, 0}, 0.5}, {{131, 0}, 0.5}, {{132, 0}, 0.5},
            {{133, 1}, 0.5}, {{134, 0}, 0.5}};
        return c;
    }();
    return cues;
}

using Day2Sheets = StoryTest;

TEST_F(Day2Sheets, EverySectionFollowsItsCueSheet) {
    // The game is local to the test, so it is destroyed before the directory and the class
    // registry it was given.
    Game game(dir.path(), {}, &classes);
    const std::set<int> seen = checkStaging(classes, game.m(), day2());
    // Comparing whole sets catches a section that is missing as well as one outside the range. The
    // upper bound is inclusive and has to move when the day gains a section.
    std::set<int> all;
    for (int n = 100; n <= 134; ++n) all.insert(n);
    EXPECT_EQ(seen, all);
}

// The ticket is gained in 109 and 119 and spent in 114 and 128; the card only in 127.
TEST_F(Day2Sheets, ItemsAreGainedAndSpentWhereTheLadderSays) {
    Game game(dir.path(), {}, &classes);
    std::map<int, std::pair<int, int>> gains, uses;  // section -> (page, item)
    for (int n = 100; n <= 134; ++n) {
        // The pages are read straight after the section is created; nothing is played, so the maps
        // show what the pages declare and not what a player would end up holding.
        auto s = classes.create(Section::className(n), game.m(), nullptr, 0);
        for (const Page& p : s->pageVector) {
            // A positive number means an item, while zero or less means none. The maps keep one
            // entry per section, so a later gaining page would replace an earlier one.
            if (p.itemNo_get > 0) gains[n] = {p.pageNo, p.itemNo_get};
            if (p.itemNo_use > 0) uses[n] = {p.pageNo, p.itemNo_use};
        }
    }
    using P = std::pair<int, int>;
    // Map equality also rejects a gain in a section not named here. The ticket of 109 covers its
    // use in 114, and the one of 119 covers 128.
    EXPECT_EQ(gains, (std::map<int, P>{{109, {4, ItemPro::ITEM_TICKET}}, {119, {4, ItemPro::ITEM_TICKET}},
                                        {127, {15, ItemPro::ITEM_IDCARD}}}));
    EXPECT_EQ(uses, (std::map<int, P>{{114, {11, ItemPro::ITEM_TICKET}}, {128, {3, ItemPro::ITEM_TICKET}}}));
}

TEST_F(Day2Sheets, MusicEffectsShakesAndPausesStandOnTheirPages) {
    Game game(dir.path(), {}, &classes);
    // The range runs over the whole hundred, beyond the last section of the cue sheet.
    expectCues(cuesOf(classes, game.m(), 100, 199), day2Cues());
}

// No page of the day touches the phone; every gauge result is the girlfriend's; the run is won
// along answer 1, 0, 0, and those answers strike.
TEST_F(Day2Sheets, NoPhoneCommitsAreTheGirlfriendsAndTheChainStrikes) {
    Game game(dir.path(), {}, &classes);
    // An empty string means that the section has no phone action on any page.
    for (int n = 100; n <= 134; ++n) EXPECT_EQ(messengerOf(*build(game.m(), n)), "") << n;
    const auto commits = commitsOf(classes, game.m(), 100, 134);
    // The six are the pages in the last list of the staging rows for 104, 105, 106, 130, 131 and
    // 132.
    EXPECT_EQ(commits.size(), 6u);
    for (auto [at, who] : commits) EXPECT_EQ(who, 'K') << at.first << "/" << at.second;
    // The three answers belong to LQ 0, 1 and 2 in that order: 1 in section 120, then 0 in 122 and
    // 0 in 124.
    expectStrikes(game.m(), 2, {1, 0, 0});
}
}  // namespace
}  // namespace tavro::test
