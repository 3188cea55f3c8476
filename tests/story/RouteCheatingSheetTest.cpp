// The cheating route's tails against their cue sheets: the bar and the three months after
// (700-704, ending 2), the call and her room (800-801, ending 3), the new phone (900, ending 0).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <tuple>

#include "platform/services/TempDir.h"
#include "support/MainFixture.h"
#include "story/CueSheet.h"
#include "story/StoryClasses.h"
#include "story/StoryFixture.h"

namespace tavro::test {
namespace {

// A row gives a section, its page count, its picture frames written as runs, and one mark per
// page, and these have to agree. In 700, frame 1 on four pages and then 2 to 16 on one page each
// make 4 + 15 = 19, which is the page count and also the length of the mark string. A page added
// to a section changes all three. The number at the end of the longer rows is the ending: 2 for
// 704, 3 for 801, 0 for 900.
const std::vector<Staging>& tails() {
    static const std::vector<Staging> rows = {
        {{700, 19, "1×4, 2-16", "-----n-GPGPGPxPGPP-", -1, NONE, 0}, {1}, {3, 6, 18}, {0}, {}},
        {{701, 53, "1×3, 2-21, 21, 23-51", "----nGPGGPnPGPnGPGG-nGK-GGPGGPGG-KGKKGKGKG-PGGPGPnPGG", -1, NONE, 0},
         {0}, {2, 19, 23, 32, 42}, {}, {}},
        {{702, 16, "1-10, 10, 11-15", "-GnGPnPnPnGnGnPn", -1, NONE, 0}, {0}, {}, {}, {}},
        {{703, 43, "2, 3, 4×2, 5-11, 11, 12, 13×2, 14-26, 26, 27×3, 29, 31×2, 32-37, 37, 38",
          "-nG-nnPGn-nGPn-PGPPPnPGPnGPP-nG-G-PnnPGnP--", -1, NONE, 0},
         {9}, {28, 31, 42}, {}, {}},
        {{704, 59, "1×8, 2, 5, 6, 7×2, 8×2, 9-21, 21, 22-26, 28-49, 49×2, 50",
          "---------nx-P-GnnnGnnxnxPnxx-G-nPGnPGnnnGnn-n-nnPnGPnGPnnnn", -1, NONE, 0},
         {1, 11}, {7, 28}, {0}, {}, 0, 0, -1, 0, 2},
        {{800, 47, "1×4, 2, 4-20, 20×2, 21-31, 31, 32×2, 33×2, 34×2, 36-40",
          "-----nnnn---KPKnKPnKnPKPnnK--nnnnnn-n-n-n-nnnn-", -1, NONE, 0},
         {1, 10, 11, 27}, {3, 35, 37, 39, 41, 46}, {0}, {}},
        {{801, 28, "1-16, 18-20, 22-26, 26, 27×3", "--KGGKGKKGKGKGKGKGKGKGKG-x--", -1, NONE, 0}, {0, 27}, {24}, {}, {},
         0, 0, -1, 0, 3},
        {{900, 38, "1×5, 2-14, 14-17, 19-26, 26×2, 27×2, 28-30, 30", "-----nnnnPKPnKPKKPKnPnnn-----KKK-K-KK-", -1,
          NONE, 0},
         {1, 37}, {4, 24, 27}, {0}, {}, 0, 0, -1, 0, 0},
    };
    return rows;
}

using RouteCheatingSheets = StoryTest;

TEST_F(RouteCheatingSheets, EverySectionFollowsItsCueSheet) {
    Game game(dir.path(), {}, &classes);
    // The set that comes back must name all eight sections, so a row dropped from the table fails
    // here instead of leaving its section unchecked.
    const std::set<int> seen = checkStaging(classes, game.m(), tails());
    EXPECT_EQ(seen, (std::set<int>{700, 701, 702, 703, 704, 800, 801, 900}));
}

TEST_F(RouteCheatingSheets, EndingSectionsCloseTheStory) {
    Game game(dir.path(), {}, &classes);
    // -1 marks a section that does not end the story. The check below is for 0 or more, not for
    // non-zero, because 0 is a real ending number: 900 closes with it.
    const std::map<int, int> endings = {{700, -1}, {701, -1}, {702, -1}, {703, -1}, {704, 2},
                                        {800, -1}, {801, 3},  {900, 0}};
    for (auto [n, endNo] : endings) {
        auto s = build(game.m(), n);
        ASSERT_TRUE(s) << n;
        EXPECT_EQ(s->isEnd(), endNo >= 0) << n;
        EXPECT_EQ(s->getEndNo(), endNo) << n;
        EXPECT_EQ(s->badEndRootFlg, 0) << n;
    }
}

// Music (track, fade), effects and shakes by page, as the route's cue sheets set them.
using Cues = std::map<int, std::tuple<int, int>>;
using Effects = std::map<int, std::string>;

TEST_F(RouteCheatingSheets, MusicEffectsAndShakesFallOnTheirPages) {
    Game game(dir.path(), {}, &classes);
    struct Row {
        int section;
        Cues music;
        Effects effects;
        std::map<int, std::pair<unsigned, double>> shakes;
    };
    // Tracks join up along 701 to 704: 701 goes over to 14 on page 23 and 702 names 14 again on
    // page 0, then 12 and 28 are handed on the same way. The last cues of 704, 801 and 900 (1, 5
    // and 5) are the tracks the path tests expect under the ending screens, so a change here has
    // to be made there too.
    const std::vector<Row> rows = {
        {700, {{1, {0, 1}}, {3, {3, 1}}, {18, {0, 1}}}, {{6, "SE_SLIDE_DOOR"}, {16, "SE_WALK_W"}, {18, "SE_DASH0"}}, {}},
        {701, {{0, {0, 1}}, {2, {14, 0}}, {19, {0, 1}}, {23, {14, 1}}}, {{2, "SE_BELL_DOOR"}}, {}},
        {702, {{0, {14, 0}}, {4, {0, 1}}, {6, {12, 1}}}, {{15, "SE_HOLD2"}}, {}},
        {703, {{0, {12, 0}}, {2, {0, 1}}, {15, {28, 1}}}, {{4, "SE_SHOCK"}, {10, "SE_HOLD2"}}, {}},
        {704, {{1, {28, 0}}, {3, {0, 1}}, {14, {1, 0}}, {47, {0, 1}}, {49, {23, 0}}, {54, {1, 0}}},
         {{5, "SE_COOK1"}, {6, "SE_COOK2"}, {7, "SE_COOK3"}, {10, "SE_DON2"}, {11, "SE_BINTA"}, {12, "SE_DON1"},
          {19, "SE_DASH0"}, {43, "SE_LIME2"}},
         {{10, {3, 0.5}}}},
        {800, {{1, {0, 0}}, {3, {1, 1}}, {10, {0, 1}}, {24, {31, 0}}, {46, {0, 1}}}, {{28, "SE_PHONE_BTN"}}, {}},
        {801, {{0, {5, 0}}}, {{16, "SE_PHONE_VIB"}, {19, "SE_LIME2"}, {27, "SE_HORROR"}}, {{4, {2, 1.2}}}},
        {900, {{1, {0, 0}}, {4, {29, 1}}, {24, {0, 1}}, {27, {5, 1}}}, {{37, "SE_HORROR"}}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("Section" + std::to_string(row.section));
        auto s = build(game.m(), row.section);
        // The cues found are gathered into maps and compared whole, so a cue on a page that should
        // have none fails just as a missing one does.
        Cues music;
        Effects effects;
        std::map<int, std::pair<unsigned, double>> shakes;
        for (const Page& p : s->pageVector) {
            // Track 0 is a cue like the others and a negative number means the page sets none,
            // hence the test for 0 or more.
            if (p.bgmNo >= 0) music[p.pageNo] = {p.bgmNo, p.bgmFadeFlg};
            if (!p.sePlayName.empty()) effects[p.pageNo] = p.sePlayName;
            // The times are compared exactly as doubles, so 801's 1.2 has to be stored as the same
            // double and not rounded through a float.
            if (p.vibFlg) shakes[p.pageNo] = {p.vibLevel, p.vibTime};
            EXPECT_TRUE(p.seStopName.empty() && !p.seLoopFlg && p.zoomFlg == 0 && p.infobarCloseFlg == 0) << p.pageNo;
            // Both 0 and negative item numbers count as no item.
            EXPECT_TRUE(p.itemNo_get <= 0 && p.itemNo_use <= 0 && p.limeSerif.empty()) << p.pageNo;
        }
        EXPECT_EQ(music, row.music);
        EXPECT_EQ(effects, row.effects);
        EXPECT_EQ(shakes, row.shakes);
    }
}

// 800's call: the phone opens on her call screen, rings out for three seconds, connects, and the
// player hangs up himself; nothing else in the route touches the phone.
TEST_F(RouteCheatingSheets, TheCallOfEightHundredIsTheRoutesOnlyPhoneUse) {
    Game game(dir.path(), {}, &classes);
    for (int n : {700, 701, 702, 703, 704, 800, 801, 900}) {
        auto s = build(game.m(), n);
        for (const Page& p : s->pageVector) {
            // A phone status of 0 or more counts as phone use; -1 is the unset value, which page 9
            // of the call still holds while it opens the phone.
            const bool phone = p.limeOpenFlg || p.limeCloseFlg || p.limeToPhone || p.limeToTalk || p.limeToList ||
                               p.limePhoneStat >= 0 || p.limeKidokuFlg || p.limeSSFlg;
            // The range lets pages 9 to 29 of 800 use the phone but does not require it; the
            // checks after the loop settle which of them do.
            const bool inCall = n == 800 && p.pageNo >= 9 && p.pageNo <= 29;
            EXPECT_TRUE(inCall || !phone) << n << " p" << p.pageNo;
        }
    }
    auto s = build(game.m(), 800);
    // Pages are fetched by position with a bounds check, so a section that came out too short
    // throws instead of reading past its end.
    auto at = [&](int k) -> const Page& { return s->pageVector.at(size_t(k)); };
    // The call is a chain of status changes: unset on page 9, 1 on page 10, 2 on page 11 and 3 on
    // page 28.
    EXPECT_TRUE(at(9).limeToPhone && at(9).limeOpenFlg && at(9).limePhoneStat == -1 && at(9).limeCharaNo == 1);
    EXPECT_TRUE(at(10).limeToPhone && at(10).limePhoneStat == 1 && at(10).sleepTime == 3);
    EXPECT_TRUE(!at(11).limeToPhone && at(11).limePhoneStat == 2 && at(11).sleepTime == 0.5);
    EXPECT_TRUE(at(28).limeToPhone && at(28).limePhoneStat == 3 && at(28).limePhone_oreActionFlg == 1);
    EXPECT_TRUE(at(29).limeCloseFlg && !at(29).serifText.empty());
    // Between connecting and hanging up no page may open, close or change the status of the phone,
    // so it stays as page 11 left it. The path test looks for an active phone on page 20, inside
    // this stretch.
    for (int k = 12; k <= 27; ++k) EXPECT_TRUE(!at(k).limeOpenFlg && !at(k).limeCloseFlg && at(k).limePhoneStat == -1) << k;
}

// Her last words on the call open her room in 801; every line fits one page of the board, with
// no line break or mark-up in it.
TEST_F(RouteCheatingSheets, LinesFitTheBoardAndTheCallCarriesOver) {
    Game game(dir.path(), {}, &classes);
    // The same line stands in two sections, so an edit to one has to be made in the other.
    EXPECT_EQ(build(game.m(), 801)->pageVector.at(2).serifText, build(game.m(), 800)->pageVector.at(26).serifText);
    EXPECT_EQ(build(game.m(), 801)->pageVector.at(2).serifCharaName, "[カノジョ]");
    for (int n : {700, 701, 702, 703, 704, 800, 801, 900}) {
        auto s = build(game.m(), n);
        for (const Page& p : s->pageVector) {
            const std::string& t = p.serifText;
            EXPECT_EQ(t.find_first_of("\n<>"), std::string::npos) << n << " p" << p.pageNo;
            size_t units = 0;  // every character here is in the basic plane: one UTF-16 unit
            // Bytes of the form 10xxxxxx continue a UTF-8 character and are skipped, so each
            // character counts once: 我 is E6 88 91, and of the three bytes just E6 is counted.
            for (unsigned char c : t) units += (c & 0xC0) != 0x80;
            EXPECT_LE(units, n < 800 ? 49u : 46u) << n << " p" << p.pageNo << ": " << t;
        }
    }
}

// Each section's picture clip is in the library and has exactly the frames its pages reach.
TEST_F(RouteCheatingSheets, EachClipHoldsTheFramesItsPagesShow) {
    Game game(dir.path(), {}, &classes);
    // These are the highest frames in the runs of tails(), not page counts or numbers of different
    // pictures: 801 has 28 pages and skips frames 17 and 21, yet its clip must reach 27.
    const std::map<int, int> highest = {{700, 16}, {701, 51}, {702, 15}, {703, 38},
                                        {704, 50}, {800, 40}, {801, 27}, {900, 30}};
    checkClipFrames(classes, game.m(), highest);
}

}  // namespace
}  // namespace tavro::test
