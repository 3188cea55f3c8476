// Every section of day 5 against its cue sheet, with the day's music, sounds, chats, call and finds.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "events/ItemPro.h"
#include "platform/services/TempDir.h"
#include "shell/Main.h"
#include "support/MainFixture.h"
#include "story/CueSheet.h"
#include "story/StoryClasses.h"
#include "story/StoryFixture.h"

namespace tavro::test {
namespace {

// Read like the day 4 table: section, page count, a list that adds up to that count, one character
// per page, then the choice page with its kind and index. Row 442 gives "1-3, 4×4, 7×2", which is
// 3 + 4 + 2 = 9 pages, with 5 and 6 skipped. Questions 0 to 3 are in 401, 405, 409 and 441, the
// timed run 0 to 4 in 428, 430, 432, 434 and 436, and the turning points in 414 and 416.
const std::vector<Staging>& day5() {
    // In the row of 440 the number 416 is the section a retry goes back to; the path tests play
    // 440 and then 416 again. If the retry target moves, this row and those routes have to change
    // together.
    static const std::vector<Staging> rows = {
        {{400, 34, "1×2, 2, 3×2, 4, 5×2, 6-8, 9×2, 10-18, 20-30, 32", "--nn-nn-nn-P--nn---Pnn----nn-n--n-", -1, NONE, 0},
         {0, 13, 16, 17, 18, 22, 23, 24, 25, 28, 30, 31}, {1, 4, 7, 33}, {}, {}},
        {{401, 11, "1×4, 2-6, 7×2", "----nKPKKP-", 10, Q, 0}, {1}, {3}, {0}, {}},
        {{420, 11, "1-11", "-PnKPnKPP--", -1, NONE, 0}, {0}, {10}, {}, {9}},
        {{421, 12, "1-12", "-PKnnKKPnK--", -1, NONE, 0}, {0}, {11}, {}, {10}},
        {{402, 10, "1×2, 2-5, 6×3, 7", "-nPKPKP-P-", -1, NONE, 0}, {0}, {9}, {}, {7}},
        {{403, 25, "1×4, 2-22", "-----KKPKPKPKnnPKKPKPKnK-", -1, NONE, 0}, {1}, {3, 24}, {0}, {}},
        {{404, 9, "1×3, 2-6, 8", "--n-PnPKK", -1, NONE, 0}, {0}, {}, {}, {}},
        {{405, 10, "1-10", "-nKP-nnPP-", 9, Q, 1}, {0}, {}, {}, {}},
        {{406, 5, "1, 2×4", "-nK--", -1, NONE, 0}, {0}, {4}, {}, {3}},
        {{423, 8, "1-8", "-PnKnP--", -1, NONE, 0}, {0}, {7}, {}, {6}},
        {{422, 8, "1-8", "-KnPnn--", -1, NONE, 0}, {0}, {7}, {}, {6}},
        {{407, 12, "1×2, 2-10, 12", "---nKnPKPKPP", -1, NONE, 0}, {1}, {2}, {0}, {}},
        {{408, 14, "1-11, 13-14, 16", "-PKnPKn-Pn-KKP", -1, NONE, 0}, {0}, {}, {}, {}},
        {{409, 11, "1×11", "---nn------", 10, Q, 2}, {0, 6, 7, 8}, {}, {}, {}},
        {{410, 8, "1×8", "------n-", -1, NONE, 0}, {2, 3, 4}, {7}, {}, {5}},
        {{424, 10, "1-6, 7×2, 8-9", "-------nn-", -1, NONE, 0}, {3, 4}, {9}, {}, {6}},
        {{425, 11, "1-6, 7×2, 8×2, 9", "--------nn-", -1, NONE, 0}, {3, 5}, {10}, {}, {7}},
        {{411, 11, "1-6, 10×2, 11-13", "-KPnKnn-nn-", -1, NONE, 0}, {0}, {7, 10}, {}, {}},
        {{412, 22, "1×4, 2-14, 15×2, 16-18", "----nKPPnnn-nKPKnn-K--", -1, NONE, 0}, {1}, {3, 11, 18, 20}, {0}, {}},
        {{413, 15, "1×3, 2-13", "-----PKPKPKPKPK", -1, NONE, 0}, {1}, {2}, {0}, {}},
        {{414, 16, "1-2, 4-5, 6×2, 7×2, 8×3, 9-11, 12×2", "-n-K-----nPnPnP-", 15, TP, -1}, {0, 2}, {5, 7}, {}, {}},
        {{426, 12, "1-10, 11×2", "-nnnn--nnnn-", -1, NONE, 0}, {0}, {5, 11}, {}, {}},
        {{415, 10, "1-2, 3×4, 4, 5×2, 6", "-n------n-", -1, NONE, 0}, {0}, {2, 4, 6}, {}, {}},
        {{444, 39, "1×3, 2, 3×2, 4-22, 23×2, 24-32, 33×2, 34", "---nnnnnnn--KPKK-nnnnnn-nnnn--nnxnn----", -1, NONE, 0},
         {1, 10, 11}, {2, 35, 37}, {0}, {}},
        {{416, 27, "1×2, 2×2, 3-8, 9×3, 10, 11×2, 12×2, 15-21, 22×2", "----nKKPKn------n-nnKnnnn--", 26, TP, -1},
         {1, 10, 11, 12, 13, 15, 25}, {3, 17}, {0}, {}},
        {{427, 8, "1-8", "-PKPKK--", -1, NONE, 0}, {0, 6, 7}, {}, {}, {}},
        {{428, 9, "1-7, 8×2", "-nKnPKnP-", 8, LQ, 0}, {0}, {}, {}, {}},
        {{429, 11, "1-7, 8×2, 9-10", "-KPKKPKPn--", -1, NONE, 0}, {0, 9, 10}, {}, {}, {}},
        {{430, 9, "1-7, 8×2", "-KKPKPKP-", 8, LQ, 1}, {0}, {}, {}, {}},
        {{431, 14, "1-14", "-PKKPKPKKPKP--", -1, NONE, 0}, {0, 12, 13}, {}, {}, {}},
        {{432, 9, "1-7, 8×2", "-KnKPKnK-", 8, LQ, 2}, {0}, {}, {}, {}},
        {{433, 13, "1-13", "-PKPKPKPKKK--", -1, NONE, 0}, {0, 11, 12}, {}, {}, {}},
        {{434, 3, "1-3", "-K-", 2, LQ, 3}, {0}, {}, {}, {}},
        {{435, 8, "1-8", "-PKPKP--", -1, NONE, 0}, {0, 6, 7}, {}, {}, {}},
        {{436, 13, "1-13", "-nnKPnnnnKPn-", 12, LQ, 4}, {0}, {}, {}, {}},
        {{437, 22, "1-22", "-KPKKKPKKPKPKnKPnnPn--", -1, NONE, 0}, {0, 20, 21}, {}, {}, {}},
        {{445, 8, "1-8", "-KPKKP--", -1, NONE, 0}, {0, 6, 7}, {}, {}, {}},
        {{438, 38, "1-28, 29×2, 30-35, 36×2", "-PKPKKKPKKPKPPKPKPKPKPKKPKPKK-PKKPKKP-", -1, NONE, 0}, {0}, {37}, {}, {},
         0, 0, -1, 1},
        {{439, 15, "1-15", "-nnPKnKPnKnPnn-", -1, NONE, 0}, {0}, {14}, {}, {}, 0, 0, -1, 1},
        {{440, 30, "1×5, 2-10, 11×2, 12-13, 14×3, 15-20, 21×3", "-----KKnnP--KK---nnnPnnKnnn---", -1, NONE, 0},
         {1, 11, 28, 29}, {4, 15}, {0}, {}, 0, 1, 416, 1},
        {{417, 13, "1, 2×2, 3-9, 11-13", "--n-Pn-nnn-nn", -1, NONE, 0}, {0}, {}, {}, {}},
        {{441, 10, "1×2, 2-6, 7×3", "----n---P-", 9, Q, 3}, {1, 3, 6, 7}, {}, {0}, {}},
        {{418, 7, "1, 4-6, 7×3", "-------", -1, NONE, 0}, {0, 1, 2, 3}, {}, {}, {6}},
        {{443, 6, "1×6", "------", -1, NONE, 0}, {0, 1, 2}, {}, {}, {5}},
        {{442, 9, "1-3, 4×4, 7×2", "---------", -1, NONE, 0}, {0, 1, 2, 3, 4, 5}, {}, {}, {8}},
        {{419, 34, "1-7, 8×2, 9×2, 10-15, 16×2, 17-28, 29×3", "------x---PGPGPG--PGPPGPGPGPGPPnn-", -1, NONE, 0},
         {0, 2, 4, 7, 33}, {8, 16}, {}, {}, 1},
    };
    return rows;
}

// Music by section: "page:track" a cut, "page:trackf" a fade.
const std::map<int, std::string>& music() {
    // Each text must match musicOf to the character: pages in ascending order, one space between
    // entries and none at the ends. "0:1f 33:0f" is track 1 faded on page 0 and track 0 faded on
    // page 33. Every section of the day has an entry here.
    static const std::map<int, std::string> m = {
        {400, "0:1f 33:0f"}, {401, "1:0 3:6"}, {420, "0:6 3:0 4:6f 10:0f"}, {421, "0:6 1:0f 5:11 11:0f"},
        {402, "0:0f 2:17"}, {403, "1:0 3:17f"}, {404, "0:17 2:0f 4:7 7:17f"}, {405, "0:17"},
        {406, "0:17 4:0f"}, {423, "0:17 7:0f"}, {422, "0:17 1:11f 7:0f"}, {407, "1:0 2:6 11:0f"},
        {408, "0:0 1:9 11:11f"}, {409, "0:11"}, {410, "0:0 1:17 7:0f"}, {424, "0:11 9:0f"}, {425, "0:11 10:0f"},
        {411, "0:17f 7:0f"}, {412, "1:0 3:17f 6:0f 11:17f 20:0f"}, {413, "1:0 3:18f"}, {414, "0:18"},
        {426, "0:18 5:0f"}, {415, "0:18 9:0f"}, {444, "1:0 4:14f 23:11f 32:14 35:0f"},
        {416, "1:0 3:17f 10:19 12:0f 18:11 26:0f"}, {427, "0:4 7:0f"}, {428, "0:13"}, {430, "0:13"},
        {432, "0:13"}, {434, "0:13"}, {436, "0:13"}, {429, "0:0f"}, {431, "0:0f"}, {433, "0:0f"}, {435, "0:0f"},
        {437, "0:0f 2:15f 13:0f"}, {445, "0:0f"}, {438, "0:0 4:11 17:0f 20:12 28:0f"}, {439, "0:4f"},
        {440, "1:4f"}, {417, "0:1f"}, {441, "1:0f"}, {418, "0:17"}, {443, "0:0"}, {442, "0:8f"},
        {419, "0:0f 8:8 30:0f 33:15f"},
    };
    return m;
}

// Sound effects by section: "page:identifier".
const std::map<int, std::string>& sounds() {
    // Most sections have no entry, which is itself a check: an absent section is compared with the
    // empty text, so it must play nothing.
    static const std::map<int, std::string> m = {
        {403, "22:SE_WALK_W"}, {404, "3:SE_GIWAKU2"}, {405, "4:SE_GIWAKU2"}, {413, "1:SE_BUZZER"},
        {426, "10:SE_GIWAKU2"}, {444, "23:SE_GIWAKU2 35:SE_WALK_M"}, {416, "11:SE_TRAIN2 13:SE_SUZU"},
        {427, "6:SE_WALK_W"}, {429, "9:SE_WALK_W"}, {431, "12:SE_WALK_W"}, {433, "11:SE_WALK_W"},
        {435, "6:SE_WALK_W"}, {437, "20:SE_WALK_W"}, {445, "6:SE_WALK_W"},
        {440, "10:SE_KOTO 14:SE_DASH0 20:SE_GIWAKU2 28:SE_TRAIN1 29:SE_TRAIN2"}, {417, "5:SE_GIWAKU2"},
        {443, "1:SE_GIWAKU1"}, {419, "25:SE_DON2"},
    };
    return m;
}

// Messenger commands by section, in the shorthand of messengerOf.
const std::map<int, std::string>& messenger() {
    // A page with several commands gives several entries with the same number, and their order
    // counts: in 400 "12:l" comes before "12:o". The answer sections 410, 424, 425, 418, 443 and
    // 442 start with "0:o 0:tG", so a game resumed there finds the gal's chat open. In 444 page 11
    // carries the call, the page whose frames the call test counts as ringing, and page 18 closes
    // the phone, well before the cafe on page 24.
    static const std::map<int, std::string> m = {
        {400, "10:<G 12:l 12:o 13:tG 16:>G 17:rG 18:<G 22:l 23:tK 24:>K 25:rK 28:<K 30:>K 31:rK 32:c"},
        {409, "1:<G 2:l 2:o 5:tG 6:>G 7:rG 8:<G 9:<G"},
        {410, "0:o 0:tG 1:>G 2:rG 3:<G 4:<G 7:c"},
        {424, "0:o 0:tG 1:>G 2:>G 3:rG 4:<G 5:<G 9:c"},
        {425, "0:o 0:tG 1:>G 2:>G 3:rG 4:<G 5:>G 6:<G 10:c"},
        {444, "10:pK 10:o 11:pK 11:call 12:talk 16:pK 16:end 18:c"},
        {441, "2:<G 3:l 3:o 5:tG 6:>G 7:rG"},
        {418, "0:o 0:tG 1:>G 2:rG 3:<G 4:<G"},
        {443, "0:o 0:tG 1:>G 2:rG 3:<G"},
        {442, "0:o 0:tG 1:>G 2:rG 3:<G 4:<G 5:<G 6:<G"},
        {419, "0:o 0:tG 2:>G 3:rG 4:>G 5:rG 6:c 8:c"},
    };
    return m;
}

// Writes the section's music in the shorthand of the table. For 401, page 1 with track 0 gives
// "1:0" and page 3 with track 6 adds " 3:6". The write position is zero until something has been
// written, so the separating space comes before every entry but the first. Pages with a negative
// track are passed over, and a section with none yields an empty text.
std::string musicOf(const Section& s) {
    std::ostringstream out;
    for (const Page& p : s.pageVector)
        if (p.bgmNo >= 0) out << (out.tellp() ? " " : "") << p.pageNo << ':' << p.bgmNo << (p.bgmFadeFlg ? "f" : "");
    return out.str();
}

// Works as musicOf does, with an empty name marking a page that plays nothing.
std::string soundsOf(const Section& s) {
    std::ostringstream out;
    for (const Page& p : s.pageVector)
        if (!p.sePlayName.empty()) out << (out.tellp() ? " " : "") << p.pageNo << ':' << p.sePlayName;
    return out.str();
}

class Day5Sheets : public StoryTest {
protected:
    // The day's section numbers, 400 to 445 inclusive. All the tests of this class walk this list,
    // so a new section has to be added here, and then the coverage test asks for its row.
    static std::vector<int> all() {
        std::vector<int> out;
        for (int n = 400; n <= 445; ++n) out.push_back(n);
        return out;
    }
};

TEST_F(Day5Sheets, EverySectionFollowsItsCueSheet) {
    Game game(dir.path(), {}, &classes);
    const std::set<int> seen = checkStaging(classes, game.m(), day5());
    const std::vector<int> every = all();
    // Equality works both ways: a section without a row fails, and so does a row whose number lies
    // outside the day.
    EXPECT_EQ(seen, std::set<int>(every.begin(), every.end()));
}

// Music, effects and the phone are checked section by section against the day's tables; no
// effect loops or is stopped by a page, and the only shake is the cornered girlfriend's in 438.
TEST_F(Day5Sheets, MusicSoundsAndMessengerFollowTheDay) {
    Game game(dir.path(), {}, &classes);
    for (int n : all()) {
        SCOPED_TRACE("Section" + std::to_string(n));
        auto s = build(game.m(), n);
        // This stands in the test body itself, so a section that cannot be built ends the whole
        // test. The trace set above names the section.
        ASSERT_TRUE(s);
        // Turns a missing entry into an empty text, the same thing the three writers give for a
        // section without cues. Using find keeps the lookup from adding entries, which the const
        // tables would not allow anyway.
        auto want = [n](const std::map<int, std::string>& table) {
            auto it = table.find(n);
            return it == table.end() ? std::string() : it->second;
        };
        EXPECT_EQ(musicOf(*s), want(music()));
        EXPECT_EQ(soundsOf(*s), want(sounds()));
        EXPECT_EQ(messengerOf(*s), want(messenger()));
        for (const Page& p : s->pageVector) {
            EXPECT_FALSE(p.seLoopFlg);
            EXPECT_TRUE(p.seStopName.empty());
            EXPECT_EQ(p.zoomFlg, 0);
            EXPECT_EQ(p.infobarCloseFlg, 0);
            // Page 4 of 438 is also where the music cuts to track 11. Every other page must have
            // the flag at 0, and strength and length are checked only where the shake is due.
            const bool shake = n == 438 && p.pageNo == 4;
            EXPECT_EQ(p.vibFlg, shake ? 1 : 0) << p.pageNo;
            if (shake) {
                EXPECT_EQ(std::make_pair(p.vibLevel, p.vibTime), std::make_pair(2u, 1.0));
            }
        }
    }
}

// The pay slip is found in 444 and only looked at in 417, in the same five lines; the box comes
// only from bad end 5. Both item pages name the item from the item table.
TEST_F(Day5Sheets, TheFindsAndTheirItems) {
    Game game(dir.path(), {}, &classes);
    std::map<int, std::pair<int, int>> gains;
    for (int n : all()) {
        auto s = build(game.m(), n);
        for (const Page& p : s->pageVector) {
            // Nothing is used up on this day, so whatever is found is still held when it ends.
            EXPECT_LE(p.itemNo_use, 0) << n;
            if (p.itemNo_get > 0) gains[n] = {p.pageNo, p.itemNo_get};
        }
    }
    using PI = std::pair<int, int>;
    // Keyed by section, with the page and the item as the value. That both finds fall on page 26
    // is a coincidence of the two sections, not a rule.
    EXPECT_EQ(gains, (std::map<int, PI>{{444, {26, ItemPro::ITEM_MEISAI}}, {440, {26, ItemPro::ITEM_KOBAKO}}}));
    EXPECT_EQ(build(game.m(), 444)->pageVector[26].serifText, "[" + ItemPro::getItemName(ItemPro::ITEM_MEISAI) + "]获得");
    EXPECT_EQ(build(game.m(), 440)->pageVector[26].serifText, "[" + ItemPro::getItemName(ItemPro::ITEM_KOBAKO) + "]获得");

    auto lines = [&](int n, std::vector<int> pages) {
        auto s = build(game.m(), n);
        std::vector<std::string> out;
        for (int p : pages) out.push_back(s->pageVector[size_t(p)].serifText);
        return out;
    };
    // Page 26 is left out because it is the item line, and 417 has no such page. The lists are
    // compared in order, so page 24 of 444 must read like page 7 of 417, 27 like 9 and 31 like 12.
    const auto found = lines(444, {24, 25, 27, 30, 31});
    EXPECT_EQ(lines(417, {7, 8, 9, 11, 12}), found);
    // Two lists of empty lines would also be equal, so the shared lines must have text.
    for (const auto& line : found) EXPECT_FALSE(line.empty());
}

// The turning points have no title and two choices, 416's left one in three lines; the marked-up
// lines reach the board as written.
TEST_F(Day5Sheets, TurningPointsAndMarkedUpLines) {
    Game game(dir.path(), {}, &classes);
    for (int n : {414, 416}) {
        auto s = build(game.m(), n);
        // Taking the last page works because both turning points end their section: index 15 of 16
        // pages in 414 and 26 of 27 in 416. A page added after the choice would break this lookup.
        const Page& tp = s->pageVector.back();
        EXPECT_EQ(tp.tpTitle, "") << n;
        EXPECT_FALSE(tp.tpTextVector[0].empty() || tp.tpTextVector[1].empty()) << n;
        EXPECT_TRUE(tp.tpTextVector[2].empty() && tp.tpTextVector[3].empty()) << n;
    }
    auto count = [](const std::string& s, char c) { return std::count(s.begin(), s.end(), c); };
    // The section is kept in a variable because `second` refers to a page inside it.
    const auto s416 = build(game.m(), 416);
    const Page& second = s416->pageVector[26];
    // Two line breaks make the three lines of the left choice, while the right one stays on a
    // single line.
    EXPECT_EQ(count(second.tpTextVector[0], '\n'), 2);
    EXPECT_EQ(count(second.tpTextVector[1], '\n'), 0);

    // Hands back a copy of the text, so it stays valid after the section built for this call is
    // gone.
    auto text = [&](int n, int p) { return build(game.m(), n)->pageVector[size_t(p)].serifText; };
    for (int p : {16, 23}) {
        const std::string t = text(403, p);
        EXPECT_EQ(t.rfind("<font size=\"18\">\n", 0), 0u) << p;
        // The closing part is eight characters, a line break and the seven of the tag. The length
        // is tested first, since size() - 8 would wrap round on a shorter text.
        EXPECT_TRUE(t.size() > 8 && t.substr(t.size() - 8) == "\n</font>") << p;
    }
    // This tag has spaces around its equals sign, unlike the two in 403, and the check is to the
    // character, so evening out the spelling would fail here.
    EXPECT_EQ(text(437, 5).rfind("<font size = \"18\">\n", 0), 0u);
    for (auto [n, p] : std::vector<std::pair<int, int>>{{416, 9}, {429, 8}, {438, 6}}) EXPECT_EQ(text(n, p).back(), '\n') << n;
    // No other line carries mark-up.
    for (int n : all()) {
        auto s = build(game.m(), n);
        for (const Page& p : s->pageVector) {
            // The result of the search is compared with this flag, so a marked page that loses its
            // tag fails as surely as a plain one that gains one.
            const bool marked = (n == 403 && (p.pageNo == 16 || p.pageNo == 23)) || (n == 437 && p.pageNo == 5);
            EXPECT_EQ(p.serifText.find('<') != std::string::npos, marked) << n << " page " << p.pageNo;
        }
    }
}

}  // namespace
}  // namespace tavro::test
