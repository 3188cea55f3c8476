// Every section of day 2 against its cue sheet, and the items its ladder gains and spends.
#include <gtest/gtest.h>

#include "events/ItemPro.h"
#include "platform/services/TempDir.h"
#include "shell/MainFixture.h"
#include "story/CueSheet.h"
#include "story/StoryClasses.h"
#include "story/StoryFixture.h"

namespace tavro::test {
namespace {

const std::vector<Staging>& day2() {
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

using Day2Sheets = StoryTest;

TEST_F(Day2Sheets, EverySectionFollowsItsCueSheet) {
    Game game(dir.path(), {}, &classes);
    const std::set<int> seen = checkStaging(classes, game.m(), day2());
    std::set<int> all;
    for (int n = 100; n <= 134; ++n) all.insert(n);
    EXPECT_EQ(seen, all);
}

// The ticket is gained in 109 and 119 and spent in 114 and 128; the card only in 127.
TEST_F(Day2Sheets, ItemsAreGainedAndSpentWhereTheLadderSays) {
    Game game(dir.path(), {}, &classes);
    std::map<int, std::pair<int, int>> gains, uses;  // section -> (page, item)
    for (int n = 100; n <= 134; ++n) {
        auto s = classes.create(Section::className(n), game.m(), nullptr, 0);
        for (const Page& p : s->pageVector) {
            if (p.itemNo_get > 0) gains[n] = {p.pageNo, p.itemNo_get};
            if (p.itemNo_use > 0) uses[n] = {p.pageNo, p.itemNo_use};
        }
    }
    using P = std::pair<int, int>;
    EXPECT_EQ(gains, (std::map<int, P>{{109, {4, ItemPro::ITEM_TICKET}}, {119, {4, ItemPro::ITEM_TICKET}},
                                        {127, {15, ItemPro::ITEM_IDCARD}}}));
    EXPECT_EQ(uses, (std::map<int, P>{{114, {11, ItemPro::ITEM_TICKET}}, {128, {3, ItemPro::ITEM_TICKET}}}));
}

}  // namespace
}  // namespace tavro::test
