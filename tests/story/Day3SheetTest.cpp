// Every section of day 3 against its cue sheet, the scenes it repeats, and the sock of bad end 3.
#include <gtest/gtest.h>

#include "events/ItemPro.h"
#include "platform/services/TempDir.h"
#include "support/MainFixture.h"
#include "story/CueSheet.h"
#include "story/StoryClasses.h"
#include "story/StoryFixture.h"

namespace tavro::test {
namespace {

// One row stands for one section, 200 to 232. Page count, number list and marks must agree: for
// 218, "1-8, 9×6, 10-29" gives 8+6+20 = 34 pages and 34 marks. Positions count from 0, so the
// choice of 200, with 8 pages, stands on 7. The 208 near the end of row 218 is the section that
// the retry goes back to after bad end 3.
const std::vector<Staging>& day3() {
    // The first braced list repeats the pausing pages of day3Cues, as 0, 5, 7 and 11 for 203. The
    // last list holds the pages with a gauge result: 201, 202 and 203 for the girlfriend, and 220,
    // 221, 222 and 228 for the gal. The commit test below checks the same places, so a page
    // inserted before one of them shifts several tables at once.
    static const std::vector<Staging> rows = {
        {{200, 8, "1-4, 9-12", "-nnnn-n-", 7, Q, 0}, {0, 5}, {}, {}, {}},
        {{201, 4, "1, 3-5", "-n--", -1, NONE, 0}, {0}, {2}, {}, {3}},
        {{202, 12, "1-4, 6-8, 10-14", "-nnxxxxPnn--", -1, NONE, 0}, {0}, {11}, {}, {10}},
        {{203, 18, "1-18", "-n----n------n-n--", -1, NONE, 0}, {0, 5, 7, 11}, {17}, {}, {16}},
        {{204, 20, "1×3, 2, 3×2, 4-6, 8×2, 9, 12-17, 18×2", "-------Pn-PxPPnx-n--", -1, NONE, 0}, {1, 9}, {5, 19}, {0}, {}},
        {{205, 14, "1×4, 2-4, 6, 7, 9-11, 12×2", "------nxP-n-n-", 13, TP, -1}, {1}, {3, 5}, {0}, {}},
        {{206, 10, "1×2, 2-9", "-n-nxPxPnn", -1, NONE, 0}, {0}, {}, {}, {}},
        {{207, 13, "1-10, 14-16", "-n-PKPKPnK-n-", 12, TP, -1}, {0}, {}, {}, {}},
        {{208, 13, "1, 3-8, 10, 12-16", "-nnnxPx----n-", 12, TP, -1}, {0, 10}, {7}, {}, {}},
        {{209, 4, "1-4", "-nn-", -1, NONE, 0}, {0}, {3}, {}, {}},
        {{210, 24, "1-3, 6, 7, 9-12, 14, 15×7, 16×2, 17-21", "-nnn-PxxP----------K---n", -1, NONE, 0}, {0, 11},
         {4, 9, 16, 20, 22}, {10}, {}},
        {{211, 24, "1-17, 19-25", "-KKPKKPKKPK--Pnnn--PxPn-", -1, NONE, 0}, {0}, {11, 17, 23}, {}, {}},
        {{212, 7, "1-7", "-KPKKn-", 6, LQ, 1}, {0}, {}, {}, {}},
        {{213, 15, "1-15", "-KP-Pnnn--PxPn-", -1, NONE, 0}, {0}, {3, 8, 14}, {}, {}},
        {{214, 8, "1-8", "-KnKPKn-", 7, LQ, 2}, {0}, {}, {}, {}},
        {{215, 14, "1-4, 6-15", "-PK-Pnn--PxPn-", -1, NONE, 0}, {0}, {3, 7, 13}, {}, {}},
        {{216, 11, "1-11", "-PKPKnnKPn-", -1, NONE, 0}, {0}, {10}, {}, {}, 0, 0, -1, 1},
        {{217, 52, "1-13, 15-26, 28-44, 46-53, 54×2", "--PnnnPnPnnPKPKnPKnn-xPKKPKKKKPKPnKPKnPKPKPKPnnKPn--", -1, NONE, 0},
         {0, 20, 50}, {51}, {}, {}, 0, 0, -1, 1},
        {{218, 34, "1-8, 9×6, 10-29", "-n-Pnnn---------nnPnPnnnPn-P-xnPxn", -1, NONE, 0}, {0, 2, 9}, {7, 14}, {8}, {},
         0, 1, 208, 1},
        {{219, 22, "1×2, 3, 5-7, 9, 10×2, 11-21, 22×2", "--xPPxn--xG-nnnnnnnnn-", 21, Q, 1}, {1, 7, 8}, {}, {0}, {}},
        {{220, 10, "1×2, 2×2, 3-7, 9", "-PGG-Pn-nn", -1, NONE, 0}, {0}, {}, {}, {7}},
        {{221, 7, "1-5, 6×2", "-PGPnn-", -1, NONE, 0}, {0}, {}, {}, {6}},
        {{222, 8, "1-6, 7×2", "-nPGGnn-", -1, NONE, 0}, {0}, {}, {}, {7}},
        {{223, 19, "1×2, 2-12, 13×3, 14-16", "-GPGPnn-xxxnnP--nG-", -1, NONE, 0}, {0, 14, 15}, {18}, {}, {}},
        {{224, 6, "1×3, 2, 3×2", "----n-", 5, Q, 2}, {1}, {2}, {0}, {}},
        {{225, 5, "1×2, 2, 3×2", "-nPx-", -1, NONE, 0}, {0}, {4}, {}, {}},
        {{226, 5, "1-5", "-PGP-", -1, NONE, 0}, {0}, {4}, {}, {}},
        {{227, 5, "1-5", "-PGP-", -1, NONE, 0}, {0}, {4}, {}, {}},
        {{228, 13, "1-3, 4×2, 5-12", "--n--PGn-PGGP", -1, NONE, 0}, {0}, {1, 8}, {}, {4}},
        {{229, 13, "1×3, 2-11", "-GPGnPGnPG-G-", -1, NONE, 0}, {0, 12}, {10}, {}, {}, 1},
        {{230, 17, "1-17", "-KPKK-nnnn--PxPn-", -1, NONE, 0}, {0}, {5, 10, 16}, {}, {}},
        {{231, 5, "1, 2×2, 3, 4", "--KP-", 4, LQ, 0}, {0}, {}, {}, {}},
        {{232, 11, "1×2, 2×2, 3-9", "-n--nxPxPnn", -1, NONE, 0}, {0}, {}, {}, {}},
    };
    return rows;
}

// Every page of day 3 that sets the music, plays, loops or stops an effect, shakes the
// screen or pauses.
const PageCues& day3Cues() {
    static const PageCues cues = [] {
        PageCues c;
        // Each section names its music by its second page at the latest, so it does not depend on
        // the section played before. This matters where routes meet: 219 is reached from 206, 209,
        // 211 and others, and sets 3 itself at position 1. The ways out of the run, 211, 213, 215
        // and 230, all bring in 3 on the first of their seven shared pages.
        c.music = {{{200, 0}, {1, 1}}, {{201, 0}, {1, 0}}, {{202, 0}, {1, 0}}, {{203, 0}, {1, 0}},
            {{204, 1}, {1, 0}}, {{204, 19}, {0, 1}}, {{205, 1}, {0, 0}}, {{205, 5}, {3, 1}}, {{206, 0}, {3, 0}},
            {{207, 0}, {3, 0}}, {{207, 11}, {0, 1}}, {{208, 0}, {0, 0}}, {{208, 4}, {3, 1}}, {{208, 7}, {0, 1}},
            {{209, 0}, {0, 0}}, {{210, 0}, {11, 1}}, {{210, 4}, {3, 1}}, {{210, 9}, {0, 1}},
            {{210, 16}, {11, 0}}, {{211, 0}, {11, 1}}, {{211, 10}, {0, 1}}, {{211, 14}, {17, 0}},
            {{211, 17}, {3, 1}}, {{212, 0}, {10, 0}}, {{213, 0}, {11, 1}}, {{213, 3}, {0, 0}},
            {{213, 5}, {17, 0}}, {{213, 8}, {3, 1}}, {{214, 0}, {10, 0}}, {{215, 0}, {0, 0}},
            {{215, 1}, {17, 0}}, {{215, 7}, {3, 1}}, {{216, 0}, {0, 1}}, {{217, 0}, {0, 0}}, {{217, 4}, {11, 0}},
            {{217, 20}, {0, 0}}, {{217, 25}, {17, 0}}, {{217, 33}, {4, 1}}, {{218, 0}, {4, 0}},
            {{218, 7}, {0, 1}}, {{218, 14}, {1, 1}}, {{218, 26}, {0, 0}}, {{218, 29}, {17, 0}},
            {{219, 1}, {3, 0}}, {{220, 0}, {3, 0}}, {{221, 0}, {3, 0}}, {{222, 0}, {3, 0}}, {{223, 0}, {0, 1}},
            {{223, 3}, {7, 1}}, {{223, 16}, {0, 1}}, {{224, 1}, {0, 0}}, {{224, 2}, {4, 1}}, {{225, 0}, {4, 0}},
            {{225, 3}, {0, 0}}, {{226, 0}, {4, 0}}, {{226, 2}, {0, 0}}, {{227, 0}, {4, 0}}, {{227, 2}, {0, 0}},
            {{228, 0}, {0, 0}}, {{228, 2}, {8, 0}}, {{229, 0}, {8, 0}}, {{230, 0}, {11, 1}}, {{230, 5}, {0, 0}},
            {{230, 7}, {17, 0}}, {{230, 10}, {3, 1}}, {{231, 0}, {10, 0}}, {{232, 0}, {3, 0}}};
        // A looped effect is listed here too, so the ring of 204/3 stands in both tables. The ring
        // of 218/26 is listed only here.
        c.sounds = {{{204, 3}, "SE_PHONE_CALLFROM"}, {{204, 9}, "SE_PHONE_BTN"}, {{204, 16}, "SE_PHONE_BTN"},
            {{205, 5}, "SE_SLIDE_DOOR"}, {{207, 2}, "SE_PHONE_BTN"}, {{210, 9}, "SE_DASH0"},
            {{210, 11}, "SE_TRAIN1"}, {{210, 12}, "SE_TRAIN2"}, {{210, 17}, "SE_INTERPHONE"},
            {{210, 22}, "SE_DOOR_OPEN"}, {{211, 11}, "SE_DOOR_CLOSE_LAUGH"}, {{213, 3}, "SE_DOOR_CLOSE_LAUGH"},
            {{214, 2}, "SE_DON1"}, {{215, 3}, "SE_DOOR_CLOSE_LAUGH"}, {{217, 21}, "SE_CAT"},
            {{217, 50}, "SE_DOOR_OPEN"}, {{217, 51}, "SE_DOOR_CLOSE"}, {{218, 9}, "SE_TRAIN1"},
            {{218, 10}, "SE_TRAIN2"}, {{218, 14}, "SE_DOOR_CLOSE"}, {{218, 18}, "SE_GIWAKU2"},
            {{218, 26}, "SE_PHONE_CALLFROM"}, {{218, 28}, "SE_PHONE_BTN"}, {{219, 7}, "SE_SLIDE_DOOR"},
            {{219, 8}, "SE_WALK_W"}, {{223, 14}, "SE_DASH0"}, {{223, 15}, "SE_SLIDE_DOOR"},
            {{230, 5}, "SE_DOOR_CLOSE_LAUGH"}};
        c.loops = {{{204, 3}, "SE_PHONE_CALLFROM"}};
        // Each stop answers a start earlier in the same section: the ring of 204 runs from 3 to 9,
        // that of 218 from 26 to 28, and SE_TRAIN2 from 12 to 14 in 210 and from 10 to 12 in 218.
        // Moving a start or a stop must keep that order.
        c.stops = {{{204, 9}, "SE_PHONE_CALLFROM"}, {{210, 14}, "SE_TRAIN2"}, {{218, 12}, "SE_TRAIN2"},
            {{218, 28}, "SE_PHONE_CALLFROM"}};
        c.shakes = {{{226, 3}, {3u, 0.3}}, {{227, 3}, {3u, 0.4}}};
        // The positions match the first braced list of the staging rows. Most pauses stand on the
        // page where the section opens; the longest, 8.0 at 208/10, is well inside its section.
        c.pauses = {{{200, 0}, 0.5}, {{200, 5}, 0.5}, {{201, 0}, 0.5}, {{202, 0}, 0.5}, {{203, 0}, 0.5},
            {{203, 5}, 1.0}, {{203, 7}, 2.0}, {{203, 11}, 2.0}, {{204, 1}, 0.5}, {{204, 9}, 0.5},
            {{205, 1}, 0.5}, {{206, 0}, 0.5}, {{207, 0}, 0.5}, {{208, 0}, 0.5}, {{208, 10}, 8.0},
            {{209, 0}, 0.5}, {{210, 0}, 0.5}, {{210, 11}, 0.5}, {{211, 0}, 0.5}, {{212, 0}, 0.5},
            {{213, 0}, 0.5}, {{214, 0}, 0.5}, {{215, 0}, 0.5}, {{216, 0}, 0.5}, {{217, 0}, 0.5},
            {{217, 20}, 0.5}, {{217, 50}, 1.5}, {{218, 0}, 0.5}, {{218, 2}, 0.5}, {{218, 9}, 0.5},
            {{219, 1}, 0.5}, {{219, 7}, 2.0}, {{219, 8}, 1.0}, {{220, 0}, 0.5}, {{221, 0}, 0.5}, {{222, 0}, 0.5},
            {{223, 0}, 0.5}, {{223, 14}, 1.5}, {{223, 15}, 1.5}, {{224, 1}, 0.5}, {{225, 0}, 0.5},
            {{226, 0}, 0.5}, {{227, 0}, 0.5}, {{228, 0}, 0.5}, {{229, 0}, 0.5}, {{229, 12}, 0.1},
            {{230, 0}, 0.5}, {{231, 0}, 0.5}, {{232, 0}, 0.5}};
        return c;
    }();
    return cues;
}

using Day3Sheets = StoryTest;

TEST_F(Day3Sheets, EverySectionFollowsItsCueSheet) {
    Game game(dir.path(), {}, &classes);
    const std::set<int> seen = checkStaging(classes, game.m(), day3());
    // The expected set is built from the number range and not from the table, so a section that
    // was dropped from the check shows up as a difference.
    std::set<int> all;
    for (int n = 200; n <= 232; ++n) all.insert(n);
    EXPECT_EQ(seen, all);
}

// The four ways out of the run end on the same seven pages; 232 replays the mixer of 206.
TEST_F(Day3Sheets, SharedScenesCarryTheSameTexts) {
    Game game(dir.path(), {}, &classes);
    // Takes the speaker and text of the last count pages. Counting from the end lines up sections
    // of different length: seven pages are 17 to 23 in 211 but 7 to 13 in 215. The count must not
    // exceed the section's pages, because the subtraction is unsigned and would wrap. Cues and
    // effects are not compared here.
    auto tail = [&](int n, size_t count) {
        auto s = build(game.m(), n);
        std::vector<std::pair<std::string, std::string>> out;
        for (size_t i = s->pageVector.size() - count; i < s->pageVector.size(); ++i)
            out.push_back({s->pageVector[i].serifCharaName, s->pageVector[i].serifText});
        return out;
    };
    // 211 serves as the reference, so a change to the shared ending has to be made in 213, 215 and
    // 230 as well.
    const auto closing = tail(211, 7);
    EXPECT_EQ(tail(213, 7), closing);
    EXPECT_EQ(tail(215, 7), closing);
    EXPECT_EQ(tail(230, 7), closing);
    // Pins the line break that ends the text of the sixth shared page, which is easily lost when
    // the text is edited. The text must not be empty for back() to be valid.
    EXPECT_EQ(closing[5].second.back(), '\n');
    // The sections differ before the shared part: 206 has three pages ahead of it and 232 has
    // four.
    EXPECT_EQ(tail(232, 7), tail(206, 7));
}

// The chat of 203 holds three messages of the player and five of hers.
TEST_F(Day3Sheets, TheAfternoonChatHoldsEightMessages) {
    Game game(dir.path(), {}, &classes);
    auto s = build(game.m(), 203);
    std::vector<int> mine, hers;
    for (const Page& p : s->pageVector) {
        // Pages without a message are skipped, so only the eight that carry one are sorted by
        // sender and checked for the chat they belong to.
        if (p.limeSerif.empty()) continue;
        (p.limeOreFlg == 1 ? mine : hers).push_back(p.pageNo);
        EXPECT_EQ(p.limeCharaNo, 1);
    }
    // These are positions from 0, the same ones that the phone test below shows for 203 as >K on
    // 4, 9 and 10 and as <K on 7, 8, 11, 12 and 14. Both tests must change together.
    EXPECT_EQ(mine, (std::vector<int>{4, 9, 10}));
    EXPECT_EQ(hers, (std::vector<int>{7, 8, 11, 12, 14}));
}

TEST_F(Day3Sheets, BadEndThreeGainsTheSock) {
    Game game(dir.path(), {}, &classes);
    for (int n = 200; n <= 232; ++n) {
        auto s = build(game.m(), n);
        for (const Page& p : s->pageVector) {
            // Zero and negative numbers both count as no item, hence the comparison with LE. No
            // section of the day spends anything.
            EXPECT_LE(p.itemNo_use, 0);
            // GoogleTest's macros are written so that the following else belongs to this if. Every
            // other page of the day must gain nothing.
            if (n == 218 && p.pageNo == 25) EXPECT_EQ(p.itemNo_get, ItemPro::ITEM_SOCKS);
            else EXPECT_LE(p.itemNo_get, 0) << n;
        }
    }
}

TEST_F(Day3Sheets, MusicEffectsShakesAndPausesStandOnTheirPages) {
    Game game(dir.path(), {}, &classes);
    // The range covers the whole hundred, not just the sections of the cue sheet.
    expectCues(cuesOf(classes, game.m(), 200, 299), day3Cues());
}

// The afternoon chat, the girlfriend's calls at the mixer (answered, declined, called back) and
// who hangs up each one: her hang-ups sound the tone, the player's do not.
TEST_F(Day3Sheets, ThePhoneChatAndTheCalls) {
    Game game(dir.path(), {}, &classes);
    // Holds just the sections with some phone action, so the comparison below also demands that
    // the remaining ones have none.
    std::map<int, std::string> phone;
    for (int n = 200; n <= 232; ++n)
        if (auto s = build(game.m(), n); s && !messengerOf(*s).empty()) phone[n] = messengerOf(*s);
    // Each token starts with a page position, and several can share one page; their order counts,
    // as in 206, where 0 has pK, o and ring. The tokens end and end* compare as different, which
    // keeps the two kinds of hang-up apart: 207 has end on 10, while 208 has end on 0 and end* on
    // 12.
    EXPECT_EQ(phone, (std::map<int, std::string>{
                         {203, "2:l 2:o 3:tK 4:>K 6:rK 7:<K 8:<K 9:>K 10:>K 11:<K 12:<K 14:<K 15:l 15:c"},
                         {205, "9:pK 9:ring 11:o"},
                         {206, "0:pK 0:o 0:ring 2:pK 2:c 2:end*"},
                         {207, "0:pK 0:o 0:ring 2:talk 10:pK 10:end"},
                         {208, "0:pK 0:o 0:end 1:c 9:pK 9:o 10:pK 10:call 12:pK 12:c 12:end*"},
                         {232, "0:pK 0:o 0:end 2:l 2:c"},
                     }));
}

// The gal's gauge results are the four after her questions; all others are the girlfriend's. The
// run is won along answer 1, 0, 1, and those answers strike.
TEST_F(Day3Sheets, CommitsNameTheirGaugeAndTheChainStrikes) {
    Game game(dir.path(), {}, &classes);
    std::map<PagePlace, char> gal;
    int kano = 0;
    // Gal commits are kept with their place, since their exact pages are checked; the others are
    // counted. A letter other than G or K fails at once and names its section and page.
    for (auto [at, who] : commitsOf(classes, game.m(), 200, 232)) {
        if (who == 'G') {
            gal[at] = who;
        } else {
            EXPECT_EQ(who, 'K') << at.first << "/" << at.second;
            ++kano;
        }
    }
    // 220, 221 and 222 each commit separately, while 225, 226 and 227 have no commit of their own
    // and the result stands in 228.
    EXPECT_EQ(gal, (std::map<PagePlace, char>{{{220, 7}, 'G'}, {{221, 6}, 'G'}, {{222, 7}, 'G'}, {{228, 4}, 'G'}}));
    // One each in 201, 202 and 203, the sections that the three answers at 200 lead to.
    EXPECT_EQ(kano, 3);
    // The answers belong to LQ 0, 1 and 2, in sections 231, 212 and 214; the winning path of the
    // day 3 path test gives the same three.
    expectStrikes(game.m(), 3, {1, 0, 1});
}
}  // namespace
}  // namespace tavro::test
