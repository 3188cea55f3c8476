// The faithful route against its cue sheets: the confrontation and the truth (1000-1003), the
// birthday at the bar and the gal's question (1100-1101, ending 4), and the evening that goes on
// into day 7 (1200-1207, ending 5).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include "engine/SectionPro.h"
#include "platform/services/TempDir.h"
#include "support/MainFixture.h"
#include "story/CueSheet.h"
#include "story/StoryClasses.h"
#include "story/StoryFixture.h"
#include "support/RestoreWith.h"

namespace tavro::test {
namespace {

// Each row holds a section's number, its page count, its frames in page order and a string with
// one character per page. For 1000 the frames add up to 8 + 2 + 7 + 2 + 9 = 28, which is also the
// page count and the length of the string, so adding or dropping a page means changing all three.
// The last number in the rows of 1101 and 1207 is the ending that TheTwoEndingsCloseTheStory
// expects of them.
const std::vector<Staging>& route() {
    static const std::vector<Staging> rows = {
        {{1000, 28, "13-20, 21×2, 22-28, 29×2, 30-38", "-nKxKxnPP-nKPPKPn-n-KPKPnKP-", -1, NONE, 0}, {8}, {9, 27}, {}, {}},
        {{1001, 29, "1×3, 2-27", "-----nKPPPKPPKPKKPKnPKPKPnPP-", -1, NONE, 0}, {1}, {2}, {0}, {}},
        {{1002, 43, "1×2, 3-8, 9×2, 11-12, 14-44", "-KKKPKPKn-PKxnPGGPGKGPnKKPKKPKPK-nKGKKGGKG-", -1, NONE, 0},
         {0}, {9, 32, 42}, {}, {}},
        {{1003, 26, "1×2, 3-23, 24×2, 25", "--nGGKGGnPnnnPKGnP-KnKPK--", -1, NONE, 0}, {0, 24}, {1, 25}, {}, {}},
        {{1100, 76, "1×4, 2-7, 8×2, 9×2, 10×2, 11-13, 15-23, 24×2, 25-32, 33×2, 34×2, 35-48, 49×2, 52-57, 58×2, 59-68",
          "-----nnnnnn----nnxKPnPKPPKPG-n--PxPP-KP---PnPKKPKnPKnPKnn-nnKnPnKPKKPKPK-nn-", -1, NONE, 0},
         {1}, {3, 11, 13, 36, 39, 57, 75}, {0}, {}},
        {{1101, 20, "1×5, 2-5, 6×2, 7-9, 10×2, 11-14", "------GGG--GGG--GG-G", -1, NONE, 0}, {1}, {4}, {0}, {},
         0, 0, -1, 0, 4},
        {{1200, 67, "1×5, 2-7, 8×2, 9×2, 10×2, 11-13, 15-23, 24×2, 25-32, 33×2, 34×2, 35-44, 46-48, 49×2, 52-60",
          "------nnnnnn----nnxKPnPKPPKPG-n--PxPP-KP---PnPKKPKnPKPKnn-nnKnPnPK-", -1, NONE, 0},
         {1}, {4, 12, 14, 37, 40, 57, 66}, {0}, {}},
        {{1201, 13, "1×2, 4-9, 10×2, 11×2, 12", "----nPGPGPn--", -1, NONE, 0}, {1, 11}, {2, 12}, {0}, {}},
        {{1202, 26, "1×4, 2-23", "-nn-n-P--------nnnn-------", -1, NONE, 0}, {0, 11, 12, 13, 19, 20}, {3, 25}, {}, {}},
        {{1203, 13, "1×4, 2-10", "----nnn-n-KK-", -1, NONE, 0}, {1}, {3, 9, 12}, {0}, {}},
        {{1204, 35, "1×3, 3-21, 22×2, 24, 25×2, 26-31, 32×2", "---nGPGPGPGPGPGnGPGPG-x-KPKGPKPn-KK", -1, NONE, 0},
         {0}, {2, 23, 32}, {}, {}},
        {{1205, 33, "1×2, 3-17, 18×2, 19-23, 24×2, 25, 26×2, 27×2, 28-29", "--KPGKP-nGP-n---GPnKPGKnP--K-n--n", -1, NONE,
          0},
         {0}, {1, 7, 11, 14, 28, 30}, {}, {}},
        {{1206, 16, "1×3, 3-5, 7-14, 15×2", "---nn-----nnnn--", -1, NONE, 0}, {0}, {2, 15}, {}, {}},
        {{1207, 32, "1×2, 3-27, 28×3, 29-30", "--nGPGPnGP--n---KGPKn-GP-n---nGP", -1, NONE, 0}, {0}, {1, 11, 14, 26}, {}, {},
         0, 0, -1, 0, 5},
    };
    return rows;
}

// Characters, not bytes.
size_t characters(const std::string& utf8) {
    size_t n = 0;
    // In UTF-8 a continuation byte has the form 10xxxxxx, so counting the other bytes counts the
    // characters: "[俺]" takes five bytes and gives 3.
    for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
    return n;
}

// What a page does beyond its frame, text, pause, fade and ad break, in the writers' shorthand:
// the effect, the music (mN, mN~ with the fade), the shake (vL/S), the bar closing, and the chat
// (recvG9: the gal's message of 9 characters, sentG16, readG, talkG, list, open, close).
std::string cuesOf(const Page& p) {
    // The order of the tests below fixes the order of the words in a cue, whatever order the page
    // plays them in: a page with a shake and a message gives "v3/0.3 recvG5". The expected sheets
    // have to be written in this same order.
    std::vector<std::string> cue;
    if (!p.sePlayName.empty()) cue.push_back(p.sePlayName + (p.seLoopFlg ? "+loop" : ""));
    if (!p.seStopName.empty()) cue.push_back("stop " + p.seStopName);
    // Track 0 counts as a cue and gives "m0"; a negative number gives none.
    if (p.bgmNo >= 0) cue.push_back("m" + std::to_string(p.bgmNo) + (p.bgmFadeFlg ? "~" : ""));
    if (p.vibFlg) {
        // A stream prints 0.3 as "0.3", where std::to_string would give "0.300000" and match none
        // of the sheets.
        std::ostringstream v;
        v << "v" << p.vibLevel << "/" << p.vibTime;
        cue.push_back(v.str());
    }
    // No sheet in this test file holds "zoom", "phone", "ss", "item" or "choice", so a page of
    // these sections that gains one of them fails the comparison.
    if (p.zoomFlg) cue.push_back("zoom");
    if (p.infobarCloseFlg) cue.push_back("bar");
    const std::string who = p.limeCharaNo == 2 ? "G" : std::to_string(p.limeCharaNo);
    if (p.limeToTalk) cue.push_back("talk" + who);
    if (p.limeToList) cue.push_back("list");
    if (p.limeToPhone || p.limePhoneStat >= 0) cue.push_back("phone");
    // Only the length of a message enters the cue, so a different text with the same number of
    // characters still matches.
    if (!p.limeSerif.empty())
        cue.push_back((p.limeOreFlg ? "sent" : "recv") + who + std::to_string(characters(p.limeSerif)));
    if (p.limeKidokuFlg) cue.push_back("read" + std::string(p.limeKidokuCharaNo == 2 ? "G" : "?"));
    if (p.limeOpenFlg) cue.push_back("open");
    if (p.limeCloseFlg) cue.push_back("close");
    if (p.limeSSFlg) cue.push_back("ss");
    if (p.itemNo_get > 0 || p.itemNo_use > 0) cue.push_back("item");
    if (p.selectType != Page::SELECT_TYPE_NONE) cue.push_back("choice");
    std::string out;
    for (const auto& c : cue) out += (out.empty() ? "" : " ") + c;
    return out;
}

// Pages without a cue are left out of the map. Comparing it whole with a sheet therefore reports a
// cue that is missing, one that is changed, and one on a page the sheet does not name.
std::map<int, std::string> cueSheetOf(const Section& s) {
    std::map<int, std::string> out;
    for (const Page& p : s.pageVector)
        if (auto c = cuesOf(p); !c.empty()) out[p.pageNo] = c;
    return out;
}

using RouteFaithfulSheets = StoryTest;

TEST_F(RouteFaithfulSheets, EverySectionFollowsItsCueSheet) {
    Game game(dir.path(), {}, &classes);
    // The returned set is compared with the fourteen section numbers below, so a row dropped from
    // route() shows up as a failure instead of as a section quietly left unchecked.
    const std::set<int> seen = checkStaging(classes, game.m(), route());
    EXPECT_EQ(seen, (std::set<int>{1000, 1001, 1002, 1003, 1100, 1101, 1200, 1201, 1202, 1203, 1204, 1205, 1206,
                                   1207}));
}

TEST_F(RouteFaithfulSheets, EveryPageCarriesItsCuesAndNothingMore) {
    const std::map<int, std::map<int, std::string>> sheets = {
        {1000,
         {{0, "SE_DON1 m0"}, {4, "m13~"}, {8, "SE_DASH1"}, {9, "SE_DON1"}, {10, "SE_HOLD m0~"}, {19, "SE_WALK_M"}}},
        {1001, {{1, "m0"}, {2, "m29~"}}},
        {1002, {{0, "m29"}, {42, "m0~"}}},
        {1003, {{0, "m0"}, {1, "m24"}, {19, "m0~"}, {24, "bar"}}},
        {1100, {{1, "m0"}, {3, "m1~"}, {9, "SE_DOOR_OPEN"}, {11, "SE_DOOR_CLOSE m0~"}, {13, "SE_BELL_DOOR m14~"},
                {17, "SE_CATCH"}, {20, "SE_DASH0"}, {27, "m0~"}, {28, "SE_FINGER m0"}, {30, "m25"}, {40, "SE_KUSHA"},
                {57, "m14~"}, {72, "SE_KANPAI"}}},
        {1101, {{1, "m0"}, {3, "SE_WALK_W"}}},
        {1200, {{1, "m0"}, {4, "m1~"}, {10, "SE_DOOR_OPEN"}, {12, "SE_DOOR_CLOSE m0~"}, {14, "SE_BELL_DOOR m14~"},
                {18, "SE_CATCH"}, {21, "SE_DASH0"}, {28, "m0~"}, {29, "SE_FINGER m0"}, {31, "m25"}, {41, "SE_KUSHA"},
                {57, "m14~"}, {66, "SE_BELL_DOOR"}}},
        {1201, {{1, "m0"}, {2, "m3~"}, {11, "bar"}, {12, "m0~"}}},
        {1202, {{0, "m0"}, {3, "m1~"}, {5, "recvG9"}, {7, "list open"}, {9, "talkG"}, {10, "sentG9"}, {11, "sentG16"},
                {12, "readG"}, {13, "recvG15"}, {14, "recvG28"}, {19, "sentG8"}, {20, "readG"}, {21, "recvG27"},
                {22, "sentG4"}, {23, "list close"}, {25, "m0~"}}},
        {1203, {{1, "m0"}, {3, "m3~"}, {8, "SE_WALK_M"}, {9, "m0~"}, {10, "SE_GIWAKU2"}, {12, "SE_DASH0 m0~"}}},
        {1204, {{0, "m0"}, {2, "m14~"}, {21, "SE_BELL_DOOR m0~"}, {22, "v3/0.3"}, {23, "m7~"}, {34, "SE_HOLD"}}},
        {1205, {{0, "m7~"}, {11, "m0~"}, {13, "SE_KISS"}, {17, "SE_SHOCK v1/0.3"}, {18, "m21~"}, {25, "m0 v1/0.3"},
                {26, "SE_DASH1"}, {27, "m21~"}, {28, "SE_BELL_DOOR"}, {30, "SE_DASH1"}}},
        {1206,
         {{0, "m0~"}, {5, "v3/0.3 recvG5"}, {6, "list open"}, {8, "talkG"}, {14, "bar list close"}, {15, "m29~"}}},
        {1207, {{0, "m29"}, {14, "SE_BELL_DOOR"}, {16, "v3/0.5"}, {24, "SE_KANPAI"}, {26, "m0~"}, {28, "m26~"}}},
    };
    Game game(dir.path(), {}, &classes);
    for (const auto& [n, sheet] : sheets) {
        auto s = build(game.m(), n);
        // A section that cannot be built ends the test here, before the pointer is used.
        ASSERT_TRUE(s) << n;
        EXPECT_EQ(cueSheetOf(*s), sheet) << "Section" << n;
    }
}

// Every line fits one page of the board; none holds a break, mark-up, or a tag of a speaker
// outside the story's own.
TEST_F(RouteFaithfulSheets, EveryLineFitsOnePageOfTheBoard) {
    // The limit in characters goes with the section: 56 for 1000 to 1003, 40 for 1100 to 1201, and
    // 46 from 1202 on. Only sections listed here are checked.
    const std::map<int, size_t> longest = {{1000, 56}, {1001, 56}, {1002, 56}, {1003, 56}, {1100, 40},
                                           {1101, 40}, {1200, 40}, {1201, 40}, {1202, 46}, {1203, 46},
                                           {1204, 46}, {1205, 46}, {1206, 46}, {1207, 46}};
    // The empty tag is in the set so that pages without a speaker pass. Tags are compared byte for
    // byte, so the full-width ？ and ＆ matter.
    const std::set<std::string> speakers = {"",       "[俺]",     "[カノジョ]",         "[ギャル]",
                                            "[学长]", "[？？？]", "[カノジョ＆ギャル]"};
    Game game(dir.path(), {}, &classes);
    for (const auto& [n, limit] : longest) {
        auto s = build(game.m(), n);
        for (const Page& p : s->pageVector) {
            EXPECT_LE(characters(p.serifText), limit) << n << " p" << p.pageNo;
            EXPECT_EQ(p.serifText.find_first_of("\n<"), std::string::npos) << n << " p" << p.pageNo;
            EXPECT_TRUE(speakers.count(p.serifCharaName)) << n << " p" << p.pageNo << " " << p.serifCharaName;
        }
    }
}

// 1200 tells the evening of 1100 page for page, but for one empty page more at its start, one
// narration less on frame 45 and its own last three pages.
TEST_F(RouteFaithfulSheets, TheTwoBirthdayEveningsShareTheirPages) {
    Game game(dir.path(), {}, &classes);
    auto a = build(game.m(), 1100), b = build(game.m(), 1200);
    // Page numbers are not compared, because the shared pages sit at different places in the two
    // sections.
    auto same = [&](int pa, int pb) {
        const Page &x = a->pageVector[size_t(pa)], &y = b->pageVector[size_t(pb)];
        // NaN is not equal even to itself, so two pages that both have a NaN pause would differ
        // under a plain ==. A NaN against a number still counts as a difference.
        const bool pauses = std::isnan(x.sleepTime) ? std::isnan(y.sleepTime) : x.sleepTime == y.sleepTime;
        return x.frameNo == y.frameNo && x.serifCharaName == y.serifCharaName && x.serifText == y.serifText &&
               cuesOf(x) == cuesOf(y) && x.fadeFlg == y.fadeFlg && x.fakeLoadFlg == y.fakeLoadFlg && pauses;
    };
    // The pairs run in three stretches: pages 0 and 1 match by number, then 1200 is one page ahead
    // because of its extra page 2, then the numbers meet again after page 52 of 1100, which 1200
    // lacks. That makes 2 + 50 + 11 = 63 pairs, up to page 63; the 67 pages of 1200 leave 64, 65
    // and 66 as its own.
    std::vector<std::pair<int, int>> pairs = {{0, 0}, {1, 1}};
    for (int p = 2; p <= 51; ++p) pairs.push_back({p, p + 1});
    for (int p = 53; p <= 63; ++p) pairs.push_back({p, p});
    for (auto [pa, pb] : pairs) EXPECT_TRUE(same(pa, pb)) << "1100 p" << pa << " / 1200 p" << pb;
    EXPECT_EQ(pairs.size(), 63u);
    EXPECT_EQ(b->pageVector[2].frameNo, 1);
    // Cues and text are joined so that a single comparison demands that both are empty.
    EXPECT_EQ(cuesOf(b->pageVector[2]) + b->pageVector[2].serifText, "") << "the second tap on frame 1";
    EXPECT_EQ(a->pageVector[52].frameNo, 45);
    EXPECT_FALSE(a->pageVector[52].serifText.empty());
    // Page 64 is the first after the shared stretch, so a difference here shows that the stretch
    // does not run on unnoticed.
    EXPECT_NE(a->pageVector[64].serifText, b->pageVector[64].serifText);
}

TEST_F(RouteFaithfulSheets, TheTwoEndingsCloseTheStory) {
    Game game(dir.path(), {}, &classes);
    for (auto [n, endNo] : {std::pair{1101, 4}, std::pair{1207, 5}}) {
        auto s = build(game.m(), n);
        EXPECT_TRUE(s->isEnd()) << n;
        EXPECT_EQ(s->getEndNo(), endNo) << n;
        // The sum checks three flags at once: an ending section may not also be marked as a bad
        // end or as the end of a chapter.
        EXPECT_EQ(s->badEndFlg + s->badEndRootFlg + s->chapEndFlg, 0) << n;
        EXPECT_FALSE(s->pageVector.back().serifText.empty()) << n << ": the last line waits for its tap";
    }
}

// Each section's picture clip is in the library and has exactly the frames its pages reach.
TEST_F(RouteFaithfulSheets, EachClipHoldsTheFramesItsPagesShow) {
    Game game(dir.path(), {}, &classes);
    // These are the last frames of the lists in route(), not counts of frames shown: 1100 reaches
    // frame 68 although its pages skip 14, 50 and 51. A change to the end of a list there has to
    // be made here too.
    const std::map<int, int> highest = {{1000, 38}, {1001, 27}, {1002, 44}, {1003, 25}, {1100, 68},
                                        {1101, 14}, {1200, 60}, {1201, 12}, {1202, 23}, {1203, 10},
                                        {1204, 32}, {1205, 29}, {1206, 15}, {1207, 30}};
    checkClipFrames(classes, game.m(), highest);
}

// The gal's gauge alone picks the evening after 1003, only on its last page, and only as
// committed: points still pending count for nothing, and the fork records no choice.
TEST_F(RouteFaithfulSheets, OnlyAFullGalGaugeLeadsIntoDaySeven) {
    struct Fork {
        int gal, pending, page, next;
    };
    // Page 25 is the last of the 26 pages of 1003. With 95 points and 10 pending the sum would
    // pass 100, yet the way still leads to 1100. On pages 24 and 0 the answer is -1, whatever the
    // gauge.
    const std::vector<Fork> forks = {{100, 0, 25, 1200}, {99, 0, 25, 1100}, {0, 0, 25, 1100},
                                     {95, 10, 25, 1100}, {100, 0, 24, -1},  {99, 0, 0, -1}};
    Game game(dir.path(), {}, &classes);
    Main& m = game.m();
    for (const Fork& f : forks) {
        auto s = build(m, 1003);
        // The section is asked directly instead of being played, so its row of successors is
        // filled in by hand first.
        s->nextSecNoArray = *SectionPro::getNextSecNoArray(1003);
        s->nowPageNo = f.page;
        restoreWith(m, [&](GameState& state) {
            // The second place in both arrays is the gal's; the first is held at 50 with nothing
            // pending, so only her gauge varies between the cases.
            state.gaugePoint = {50, f.gal};
            state.gaugeAddPoint = {0, f.pending};
        });
        // The argument must make no difference here, as the gauge decides and not a choice.
        for (int asked : {0, 1, 2})
            EXPECT_EQ(s->getNextSectionNo(asked), f.next) << "gal " << f.gal << " page " << f.page;
        EXPECT_EQ(s->selectNo, 0);
    }
    // The flag is read once after all the cases, so a write by any one of them would show.
    EXPECT_EQ(m.flagManager()->getObjStat("Section1003"), 0);
}

}  // namespace
}  // namespace tavro::test
