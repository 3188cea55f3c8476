// Every section of the epilogue's fork and final interrogation against its cue sheet: pages,
// frames, speakers, pauses, fades, music and sounds; the scenes they share; and the gauge rules
// by which 1300, 608 and 609 pick their successors.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "assets/AssetLibrary.h"
#include "display/ClipDef.h"
#include "events/ItemPro.h"
#include "runtime/Runtime.h"
#include "platform/services/TempDir.h"
#include "support/MainFixture.h"
#include "story/CueSheet.h"
#include "story/StoryClasses.h"
#include "story/StoryFixture.h"
#include "support/RestoreWith.h"

namespace tavro::test {
namespace {

// One row a section: its number, its page count, then frames and speakers page by page. In the
// frame list a range gives one page a frame and N×M holds frame N for M pages, so 1300's "1, 2×3,
// 3-12" is 1 + 3 + 10 = 14 pages, and its speaker string has 14 characters to match. G, K and P
// stand where the text tests below find [ギャル], [カノジョ] and [俺]. In 601 to 605 the IQ page is the
// last one counted from 0 (10 of 11 pages in 601), and the number after IQ is the section number
// less 601.
const std::vector<Staging>& finale() {
    static const std::vector<Staging> rows = {
        {{1300, 14, "1, 2×3, 3-12", "---nn-nnPn-n-n", -1, NONE, 0}, {1}, {}, {0}, {}},
        {{600, 25, "13, 14, 15×2, 16-24, 26-33, 35-38", "Gnn-GPKnKPKGxnKPKKPPPKPPn", -1, NONE, 0}, {}, {3}, {}, {}},
        {{601, 11, "1, 2, 3×2, 4×2, 5, 6×4", "-PP-n-KPnP-", 10, IQ, 0}, {0}, {3, 5}, {}, {}},
        {{602, 33, "1, 2, 3×2, 4-13, 13, 15-31, 31", "--PnPPPKn-KKKP-KKKPKnGPPKPKPKPPP-", 32, IQ, 1}, {0}, {9, 14}, {}, {}},
        {{603, 42, "1, 2, 3×2, 4-40, 40", "--PPKPKP-KP-KPKPKPKPKKPKKPnKKPKKPKKPKKKPP-", 41, IQ, 2}, {0}, {8, 11}, {}, {}},
        {{604, 49, "1, 2, 3×2, 4-47, 47", "--PPKPKPKPKPPKPPKPKPKPKPPKPKKPKPKPKPPPPPKKPKPKPP-", 48, IQ, 3}, {0}, {}, {}, {}},
        {{605, 44, "1, 2, 3×2, 4-12, 12, 15-27, 27, 28×4, 29-31, 31, 32-38, 40",
          "--nPnP-P-PnnKKPKK-n-PKKPnnPnP---nKK-nPKPPKP-", 43, IQ, 4},
         {0, 29, 30, 31}, {6, 8, 17, 19, 35}, {}, {}},
        {{606, 54, "1-41, 41, 42×2, 43-46, 46, 47-51", "-nKPKPKKPKnnnnPKnPPPPKnP--KKn-nPPPPPPPPKnPPPKKn-nKKPnP", -1, NONE, 0},
         {0}, {}, {}, {}, 0, 0, -1, 1},
        {{607, 45, "1-16, 16, 19×2, 20×2, 21-28, 28, 29-36, 36, 37, 39×2, 40×2, 41",
          "-KnKKPKn-KKKPKPK-KKK-GnKGGGGK-PnPKPKPP-PG-n--", -1, NONE, 0},
         {0, 43}, {16, 20, 29, 38, 41, 44}, {}, {}, 0, 0, -1, 1},
        {{608, 31, "1×4, 2-10, 10, 12-14, 14, 16-18, 20-27, 27, 28", "----nnnnnnnnn-GnK-nnnxnxPnnnn--", -1, NONE, 0},
         {0}, {3, 13, 17, 29}, {}, {}, 0, 0, -1, 1},
        {{609, 44, "1, 4-14, 16-24, 24, 25-30, 32-40, 40, 41-43, 43×2, 44",
          "-KKPKKPKKKnPKKnKKPKn--nKnPKPPKKPK-PnK-G-KP--", -1, NONE, 0},
         {0, 20, 42}, {21, 33, 37, 39, 43}, {}, {}},
        {{610, 1, "1", "-", -1, NONE, 0}, {0}, {}, {}, {}},
        {{611, 1, "1", "-", -1, NONE, 0}, {0}, {}, {}, {}},
        {{612, 1, "1", "-", -1, NONE, 0}, {0}, {}, {}, {}},
        {{613, 1, "1", "-", -1, NONE, 0}, {0}, {}, {}, {}},
        {{614, 1, "1", "-", -1, NONE, 0}, {0}, {}, {}, {}},
        {{615, 8, "1×2, 2×2, 3×2, 4, 5", "-nP-n-KP", -1, NONE, 0}, {0}, {3, 5}, {}, {}},
        {{616, 8, "1×2, 2×2, 3×2, 4, 5", "-nP-n-KP", -1, NONE, 0}, {0}, {3, 5}, {}, {}},
        {{617, 8, "1×2, 2×2, 3×2, 4, 5", "-nP-n-KP", -1, NONE, 0}, {0}, {3, 5}, {}, {}},
        {{618, 8, "1×2, 2×2, 3×2, 4, 5", "-nP-n-KP", -1, NONE, 0}, {0}, {3, 5}, {}, {}},
        {{619, 8, "1×2, 2×2, 3×2, 4, 5", "-nP-n-KP", -1, NONE, 0}, {0}, {3, 5}, {}, {}},
        {{620, 5, "1, 2×3, 3", "-KKKP", -1, NONE, 0}, {0}, {}, {}, {}},
    };
    return rows;
}

// Music (track, fade), sounds, shakes and bar closes by page: the rest of each sheet.
struct Cues {
    int sectionNo;
    std::map<int, std::pair<int, int>> music;
    std::map<int, std::string> sounds;
    // Page to vibLevel and vibTime. The doubles are compared exactly, so a sheet's 0.3 has to be
    // the very value the section sets.
    std::map<int, std::pair<unsigned, double>> shakes;
    std::set<int> barCloses;
};

// Built once on first use and kept for the whole run, so the rows can be handed out by reference.
// A page that is not listed must have no cue of that kind, because the test compares whole maps.
const std::vector<Cues>& cues() {
    static const std::vector<Cues> rows = [] {
        std::vector<Cues> r = {
            {1300, {{1, {23, 0}}}, {{5, "SE_WALK_M"}}, {}, {}},
            {600, {{0, {0, 0}}, {9, {11, 0}}, {24, {0, 1}}}, {{0, "SE_SHOCK2"}}, {{1, {3, 0.3}}}, {}},
            {601, {{0, {13, 0}}}, {}, {}, {}},
            {602, {{0, {13, 0}}}, {{1, "SE_GIWAKU2"}}, {}, {}},
            {603, {{0, {13, 0}}}, {{1, "SE_GIWAKU2"}}, {}, {}},
            {604, {{0, {13, 0}}}, {{1, "SE_GIWAKU2"}}, {}, {}},
            {605, {{0, {13, 0}}, {26, {0, 1}}, {35, {11, 1}}},
             {{1, "SE_GIWAKU2"}, {29, "SE_YABURU"}, {30, "SE_YABURU"}, {31, "SE_YABURU"}}, {}, {}},
            {606, {{0, {0, 0}}, {5, {11, 1}}, {20, {0, 1}}, {31, {9, 0}}, {44, {0, 1}}},
             {{24, "SE_KUSHA"}, {29, "SE_CATCH"}, {40, "SE_SHOCK"}}, {{2, {3, 0.3}}, {14, {3, 0.3}}, {40, {3, 0.3}}}, {}},
            {607, {{0, {12, 0}}, {7, {0, 1}}, {9, {27, 0}}, {38, {0, 1}}, {44, {0, 1}}},
             {{21, "SE_SHOCK2"}, {41, "SE_WALK_W"}, {42, "SE_WALK_M"}}, {}, {43}},
            {608, {{0, {0, 0}}, {3, {29, 1}}}, {{28, "SE_DOOR_OPEN"}, {30, "SE_DOOR_CLOSE"}}, {}, {}},
            {609, {{0, {11, 1}}, {17, {0, 1}}, {23, {12, 0}}, {43, {0, 1}}},
             {{20, "SE_PHONE_CRASH"}, {21, "SE_LIMQ_BAD"}, {39, "SE_WALK_W"}}, {}, {42}},
            {620, {{0, {0, 0}}}, {}, {}, {}},
        };
        // These five have no cues, yet they need rows: the empty maps prove their page silent, and
        // without the rows the set of sections seen would fall short of everySection().
        for (int n = 610; n <= 614; ++n) r.push_back({n, {}, {}, {}, {}});
        // The five missing-evidence scenes share one set of cues, so a cue changed in one of them
        // alone fails for that section.
        for (int n = 615; n <= 619; ++n) r.push_back({n, {{0, {0, 0}}, {3, {11, 1}}}, {{4, "SE_KAIHI"}}, {}, {}});
        return r;
    }();
    return rows;
}

using FinaleSheets = StoryTest;

// The 22 sections both sheets must cover. A section added to this chapter needs its number here
// and a row in both finale() and cues(). The set is ordered, so 1300 comes last, after 620.
std::set<int> everySection() {
    std::set<int> all = {1300};
    for (int n = 600; n <= 620; ++n) all.insert(n);
    return all;
}

TEST_F(FinaleSheets, EverySectionFollowsItsCueSheet) {
    Game game(dir.path(), {}, &classes);
    EXPECT_EQ(checkStaging(classes, game.m(), finale()), everySection());
}

TEST_F(FinaleSheets, MusicSoundsShakesAndBarClosesFallOnTheirPages) {
    Game game(dir.path(), {}, &classes);
    std::set<int> seen;
    for (const Cues& c : cues()) {
        SCOPED_TRACE("Section" + std::to_string(c.sectionNo));
        seen.insert(c.sectionNo);
        auto s = build(game.m(), c.sectionNo);
        ASSERT_TRUE(s);
        std::map<int, std::pair<int, int>> music;
        std::map<int, std::string> sounds;
        std::map<int, std::pair<unsigned, double>> shakes;
        std::set<int> barCloses;
        // What the pages really hold is gathered first and compared as a whole afterwards, so an
        // extra cue fails just as a missing or misplaced one does. The keys are the pages' own
        // pageNo.
        for (const Page& p : s->pageVector) {
            // A negative bgmNo means the page leaves the music alone. Track 0 is a cue like the
            // others and has to be in the sheet, as on page 24 of 600. A fade flag on a page
            // without a track is not looked at.
            if (p.bgmNo >= 0) music[p.pageNo] = {p.bgmNo, p.bgmFadeFlg};
            if (!p.sePlayName.empty()) sounds[p.pageNo] = p.sePlayName;
            if (p.vibFlg) shakes[p.pageNo] = {p.vibLevel, p.vibTime};
            if (p.infobarCloseFlg) barCloses.insert(p.pageNo);
            // No page here uses these features, so Cues has no column for them; a section that
            // starts to use one needs a new field as well as a new row.
            EXPECT_TRUE(p.seStopName.empty() && !p.seLoopFlg && p.zoomFlg == 0) << p.pageNo;
            EXPECT_TRUE(p.limeOpenFlg == 0 && p.limeToTalk == 0 && p.limeToPhone == 0 && p.limeSerif.empty()) << p.pageNo;
            EXPECT_LE(p.itemNo_get, 0) << "no evidence is gained here";
            EXPECT_LE(p.itemNo_use, 0) << "nor used up";
            EXPECT_EQ(p.getClearCharaPNo(), 0);
        }
        EXPECT_EQ(music, c.music);
        EXPECT_EQ(sounds, c.sounds);
        EXPECT_EQ(shakes, c.shakes);
        EXPECT_EQ(barCloses, c.barCloses);
    }
    EXPECT_EQ(seen, everySection());
}

// Each section plays on a clip of its own with every frame its pages show, and a picture on each.
TEST_F(FinaleSheets, EverySectionHasItsClipWithEveryFrameItShows) {
    Game game(dir.path(), {}, &classes);
    AssetLibrary& assets = game.m().runtime().assets();
    for (int n : everySection()) {
        SCOPED_TRACE(n);
        const std::string symbol = Section::className(n);
        // A failed assertion here ends the whole test, so the sections after this one go unchecked
        // in that run.
        ASSERT_EQ(assets.kind(symbol), AssetLibrary::Kind::Clip);
        const auto def = assets.clipDef(symbol);
        int highest = 0;
        const auto s = build(game.m(), n);
        for (const Page& p : s->pageVector) highest = std::max(highest, p.frameNo);
        // Equality, not a lower bound: spare frames after the last one shown fail as well as a
        // clip that is too short.
        EXPECT_EQ(def->totalFrames, highest);
        // Frames count from 1, and those that no page shows are checked too. The pages of 600
        // begin at frame 13 and skip 25 and 34, yet all 38 frames need a child on them.
        for (int f = 1; f <= def->totalFrames; ++f)
            EXPECT_TRUE(std::any_of(def->children.begin(), def->children.end(),
                                    [&](const ChildDef& c) { return c.onFrame(f, def->totalFrames); }))
                << "frame " << f << " is blank";
    }
}

// The five scenes of missing evidence differ only in the day he regrets; the five pauses after
// a wrong item are one and the same; 608 remembers three lines of 607 word for word.
TEST_F(FinaleSheets, SharedScenesCarryTheSameTexts) {
    Game game(dir.path(), {}, &classes);
    // Speaker and text of each page, in page order. The strings are copied out, so the result does
    // not depend on the section built for it.
    auto texts = [&](int n) {
        std::vector<std::pair<std::string, std::string>> out;
        const auto s = build(game.m(), n);
        for (const Page& p : s->pageVector) out.push_back({p.serifCharaName, p.serifText});
        return out;
    };
    const auto monday = texts(615);
    const char* days[] = {"星期一", "星期二", "星期三", "星期四", "星期五"};
    // k follows the questions: with the evidence missing, 601 leads to 615 and 605 to 619, so the
    // days run from Monday to Friday in the same order.
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(615 + k);
        auto t = texts(615 + k);
        ASSERT_EQ(t.size(), monday.size());
        EXPECT_NE(t[4].second.find(days[k]), std::string::npos) << t[4].second;
        // Naming the right day is not enough; a line that named a second one would pass the search
        // above.
        for (int j = 0; j < 5; ++j)
            if (j != k) {
                EXPECT_EQ(t[4].second.find(days[j]), std::string::npos);
            }
        // Page 4 is the one page allowed to differ. With Monday's put in its place, speaker
        // included, a single comparison covers the other seven.
        t[4] = monday[4];
        EXPECT_EQ(t, monday);
        EXPECT_EQ(t.back().first, "[俺]");
    }
    for (int n = 611; n <= 614; ++n) EXPECT_EQ(texts(n), texts(610));
    const auto before = texts(607);
    const auto after = texts(608);
    // Pages 14 to 16 of 608 against 21 to 23 of 607; the end positions are exclusive. The round
    // brackets matter: with braces the vector would hold the two iterators themselves instead of
    // the lines between them.
    EXPECT_EQ(std::vector(after.begin() + 14, after.begin() + 17), std::vector(before.begin() + 21, before.begin() + 24));
    EXPECT_EQ(after[14].first, "[ギャル]");
    EXPECT_EQ(after[16].first, "[カノジョ]");
    EXPECT_EQ(texts(609)[38], (std::pair<std::string, std::string>{"[ギャル]", "……"})) << "the gal only trails off";
}

// Two of her lines are set small; everything else is plain text.
TEST_F(FinaleSheets, OnlyTwoLinesCarryMarkUp) {
    Game game(dir.path(), {}, &classes);
    std::vector<std::pair<int, int>> marked;
    for (int n : everySection()) {
        const auto s = build(game.m(), n);
        for (const Page& p : s->pageVector)
            if (p.serifText.find('<') != std::string::npos) {
                marked.push_back({n, p.pageNo});
                EXPECT_EQ(p.serifCharaName, "[カノジョ]");
                // Searching backwards from position 0 can only match at the start, so the line has
                // to open with the tag.
                EXPECT_EQ(p.serifText.rfind("<font size=\"18\">", 0), 0u) << p.serifText;
            }
    }
    // Sections come in ascending order and pages in theirs, so the expected list must be sorted
    // the same way.
    EXPECT_EQ(marked, (std::vector<std::pair<int, int>>{{603, 37}, {604, 32}}));
    EXPECT_EQ(build(game.m(), 603)->pageVector[37].serifText, "<font size=\"18\">\n啧。</font>");
}

// The forks read only the committed gauges, at whatever page they are asked; 608 sets its ending
// from the same test that sends it nowhere.
struct ForkCase {
    int sectionNo;
    int kano, gal;
    int next;     // on the last page
    int endFlag;  // after the question
};

// The gauges sit on both sides of each limit: 49 and 50 of kano for 1300, 79 and 80 of gal for
// 608, 9 and 10 of gal for 609. Rows such as 1300 with gal 100 or 608 with kano 100 show that the
// other gauge has no say. The last four have fixed successors; 602 is what 601 names when no item
// has been presented.
TEST_F(FinaleSheets, TheGaugeForksPickTheirSuccessors) {
    Game game(dir.path(), {}, &classes);
    Main& m = game.m();
    const std::vector<ForkCase> cases = {
        {1300, 0, 1, 600, 0},    {1300, 49, 100, 600, 0}, {1300, 50, 0, 1000, 0}, {1300, 100, 1, 1000, 0},
        {608, 0, 0, -1, 1},      {608, 100, 79, -1, 1},   {608, 0, 80, 700, 0},   {608, 50, 100, 700, 0},
        {609, 50, 1, 800, 0},    {609, 50, 9, 800, 0},    {609, 50, 10, 900, 0},  {609, 0, 100, 900, 0},
        {601, 0, 0, 602, 0},     {610, 0, 0, 620, 0},     {615, 0, 0, 609, 0},    {620, 0, 0, 609, 0},
    };
    for (const ForkCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.sectionNo) + " kano " + std::to_string(c.kano) + " gal " + std::to_string(c.gal));
        restoreWith(m, [&](GameState& state) {
            state.gaugePoint = {c.kano, c.gal};
            // Large enough to tip a fork that added them: 1300 with kano 0 would reach 100 and
            // name 1000 instead of 600.
            state.gaugeAddPoint = {100, 100};  // pending points are not counted
            state.sectionNo = c.sectionNo;
        });
        const int pages = int(build(m, c.sectionNo)->pageVector.size());
        auto first = build(m, c.sectionNo, 0);
        first->_start();
        const int early = first->getNextSectionNo(2);
        // In a section of one page, such as 610, page 0 is already the last and names its
        // successor at once.
        if (pages > 1) {
            EXPECT_EQ(early, -1) << "no successor before the last page";
        }
        EXPECT_EQ(first->endFlg, c.endFlag) << "the ending is known from the first advance";
        // A fresh section, so the ending flag has to be set again here and cannot be left over
        // from the question asked on page 0.
        auto last = build(m, c.sectionNo, pages - 1);
        last->_start();
        EXPECT_EQ(last->getNextSectionNo(2), c.next) << "the argument is not read";
        // On the last page -1 means that the story ends here, while earlier it only means not yet;
        // isEnd() tells the two apart. With gal 79, 608 gives -1 and ending 1; with gal 80 it
        // gives 700 and no ending.
        EXPECT_EQ(last->isEnd(), c.endFlag == 1);
        EXPECT_EQ(last->getEndNo(), c.endFlag ? 1 : -1);
        EXPECT_EQ(last->selectNo, 0) << "no fork records a choice";
    }
}

}  // namespace
}  // namespace tavro::test
