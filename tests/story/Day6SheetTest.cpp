// Every section of day 6 against its cue sheet: pages, frames, speakers, pauses, fades, ad breaks,
// gauge results, music and sounds; its two chats; the lines its answers share; the two scenes
// nothing reaches; and the seven questions of the chapter's table.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <sstream>

#include "events/QuestionTable.h"
#include "platform/services/TempDir.h"
#include "support/MainFixture.h"
#include "story/CueSheet.h"
#include "story/StoryClasses.h"
#include "story/StoryFixture.h"

namespace tavro::test {
namespace {

// Builds the sections numbered 500 to 536 and compares their pages with two tables and with rules
// that hold across the whole day. The rows of day6() go to the shared staging check, while those
// of day6Cues() are matched against strings that musicOf, soundsOf and pausesOf assemble from a
// built section. The remaining tests build sections through the fixture and look at phone steps,
// shared lines, the unreached scenes and the question table. Both tables list the pages that
// pause, so moving a pause means changing a row in each.
const std::vector<Staging>& day6() {
    // The frame runs of a row must add up to its page count, and the speaker string has one
    // character a page. For 500 the runs give 3 + 15 + 2 + 6 = 26 pages. Pages count from 0, so
    // the question of 502, a section of 12 pages, sits on page 11, its last.
    static const std::vector<Staging> rows = {
        {{500, 26, "1×3, 3-17, 18×2, 19-24", "---nn--nn---n-nnnnn-nnnnn-", -1, NONE, 0}, {0, 9, 10}, {2, 19, 25}, {}, {}},
        {{501, 29, "1×4, 2-3, 4×2, 5×2, 6-9, 10×3, 11-22", "-----nn-n-nnGP-PGPGGPGnPnGnn-", -1, NONE, 0}, {1, 14}, {3, 7, 9, 28}, {0}, {}},
        {{502, 12, "1×4, 3-10", "----nPGnGPn-", 11, Q, 0}, {1}, {3}, {0}, {}},
        {{503, 15, "1-13, 14×2", "--nnGGPnPPGnG--", -1, NONE, 0}, {0, 14}, {}, {}, {13}},
        {{504, 23, "1-23", "-nnnPGnPnPGPGnGPGnPGn--", -1, NONE, 0}, {0, 22}, {}, {}, {21}},
        {{505, 12, "1-12", "-PnGGnPnnn--", -1, NONE, 0}, {0, 11}, {}, {}, {10}},
        {{506, 14, "1-8, 10-15", "-nGGPGPGGPGPG-", 13, Q, 1}, {0}, {}, {}, {}},
        {{507, 9, "1-7, 15, 8", "-PGPGPG--", -1, NONE, 0}, {0, 8}, {}, {}, {7}},
        {{508, 9, "1-7, 8×2", "-PGPGPG--", -1, NONE, 0}, {0, 8}, {}, {}, {7}},
        {{509, 9, "1-7, 8×2", "-PGPGPG--", -1, NONE, 0}, {0, 8}, {}, {}, {7}},
        {{510, 5, "1-5", "-PGP-", -1, NONE, 0}, {0}, {}, {}, {4}},
        {{511, 4, "1-2, 3×2", "-GP-", 3, Q, 2}, {0}, {}, {}, {}},
        {{512, 7, "1-4, 5×3", "-PGPG--", -1, NONE, 0}, {0, 6}, {}, {}, {5}},
        {{513, 8, "1-4, 5×3, 6", "-PGGP--P", -1, NONE, 0}, {0, 6}, {}, {}, {5}},
        {{514, 7, "1-7", "-PGPGPP", -1, NONE, 0}, {0}, {}, {}, {}},
        {{515, 4, "1-3, 5", "-PG-", -1, NONE, 0}, {0}, {}, {}, {3}},
        {{516, 35, "1×2, 2-3, 4×2, 5-33", "--GPGPGP-------GPGGPGPGPnGGPGPGGPP-", -1, NONE, 0}, {0, 10, 11, 12}, {34}, {}, {}},
        {{517, 22, "1×4, 2-3, 4×2, 14-20, 21×2, 23-27", "-----nn----n-GPG-n--n-", 21, Q, 3}, {1}, {3, 7, 10, 16, 18}, {0}, {}},
        {{518, 13, "1-2, 3×2, 4-12", "-PPn-GGPnnGn-", -1, NONE, 0}, {0}, {4}, {}, {12}},
        {{519, 9, "1-5, 7-9, 11", "-PnnnnGn-", -1, NONE, 0}, {0}, {}, {}, {8}},
        {{520, 17, "1-10, 11×2, 12-16", "-nnnnGnnn---nPG--", -1, NONE, 0}, {0, 9, 16}, {11}, {}, {15}},
        {{521, 9, "1-6, 7×2, 8", "--G----n-", 8, Q, 4}, {0, 3, 4, 5}, {}, {}, {}},
        {{522, 7, "1-5, 6×2", "-PGPG--", -1, NONE, 0}, {0, 6}, {}, {}, {5}},
        {{523, 7, "1-7", "-PGGPG-", -1, NONE, 0}, {0}, {}, {}, {6}},
        {{524, 8, "1-8", "-PGPGPG-", -1, NONE, 0}, {0}, {}, {}, {7}},
        {{525, 6, "1-6", "-nGnP-", -1, NONE, 0}, {0}, {5}, {}, {}},
        {{526, 36, "1×5, 2-6, 7×2, 8×2, 9-30", "------GPnnPPP--KPKPKKK-GPGPGPnnGPGP-", 35, Q, 5}, {1, 14}, {4, 13, 22}, {0}, {}},
        {{527, 19, "1-19", "-GPGnPnKP-G-PG-nPP-", -1, NONE, 0}, {0}, {9, 14}, {}, {18}},
        {{528, 9, "1-9", "-PGPnnnG-", -1, NONE, 0}, {0}, {}, {}, {8}},
        {{529, 7, "1-7", "-PGPGG-", -1, NONE, 0}, {0}, {}, {}, {6}},
        {{530, 12, "1-3, 6-12, 13×2", "-GPnG-GPPn--", -1, NONE, 0}, {0, 10}, {11}, {}, {}},
        {{531, 25, "1×4, 2-8, 10, 12-22, 24×2", "----GnPGP-GnKxKnPGnGPGPn-", -1, NONE, 0}, {1}, {3, 9, 24}, {0}, {}},
        {{532, 25, "1×4, 2, 3×2, 4-14, 17-23", "-----nnP-GPnGnGPGGPnnGPG-", 24, Q, 6}, {1}, {3, 8}, {0}, {}},
        {{533, 39, "1-2, 5, 6×2, 7-9, 10×2, 11-14, 15×2, 16-31, 32×3, 33-36", "-nG---KnKn-KKnGn-nnKKnnnnnGnnnnG--nnnnn", -1, NONE, 0}, {0}, {3, 5, 10, 16, 32}, {}, {33}},
        {{534, 16, "1×2, 2-4, 5×2, 6-8, 9×2, 10-13", "-n-nnnn--nnnn-nn", -1, NONE, 0}, {0}, {2, 7, 13}, {}, {8}},
        {{535, 6, "1-5, 7", "-nnnn-", -1, NONE, 0}, {0}, {}, {}, {5}},
        {{536, 43, "1×2, 2-5, 6×2, 7×2, 9-10, 12-14, 15×2, 16, 17×2, 18, 20-22, 23×2, 24, 26-29, 30×6, 31, 32×2, 33-35", "--nGPGPG-G-nnGPGG----GPGnP--G--G--GP-PGPPnG", -1, NONE, 0}, {0}, {1, 8, 10, 17, 19, 26, 36}, {}, {}, 1},
    };
    return rows;
}

// Music ("page:track", "f" when faded), sounds ("page:name" without the SE_ prefix) and pauses
// ("page:seconds") of each section.
struct Cues {
    int sectionNo;
    const char* music;
    const char* sounds;
    const char* pauses;
};

const std::vector<Cues>& day6Cues() {
    // Rows are compared as whole strings, so cues stand in page order with one space between them.
    // The pauses of 516, "0:0.5 10:2 11:2.5 12:2", name the same pages as its list {0, 10, 11, 12}
    // in day6().
    static const std::vector<Cues> rows = {
        {500, "0:0f 2:15", "23:DOOR_OPEN 25:DOOR_CLOSE", "0:0.5 9:0.5 10:2"},
        {501, "1:15 12:0f 15:8f 28:0f", "24:WALK_W 26:DASH0", "1:0.5 14:0.5"},
        {502, "1:0 2:20", "5:SHOCK", "1:0.5"},
        {503, "0:11f 6:0f 8:17 14:0f", "", "0:0.5 14:0.1"},
        {504, "0:11f 3:0f 4:7 22:0f", "", "0:0.5 22:0.5"},
        {505, "0:0f 2:11 11:0f", "", "0:0.5 11:0.1"},
        {506, "0:20f", "", "0:0.5"},
        {507, "0:0f 3:17f 8:0f", "", "0:0.5 8:0.5"},
        {508, "0:0f 4:17f 8:0f", "", "0:0.5 8:0.5"},
        {509, "0:0f 3:17f 8:0f", "", "0:0.5 8:0.5"},
        {510, "0:20", "", "0:0.5"},
        {511, "0:20", "", "0:0.5"},
        {512, "0:17f 6:0f", "", "0:0.5 6:0.5"},
        {513, "0:17 6:20f", "", "0:0.5 6:0.5"},
        {514, "0:1f", "", "0:0.5"},
        {515, "0:20", "", "0:0.5"},
        {516, "0:20f 8:0f 18:8 33:0f", "1:GIWAKU2 31:WALK_W 34:DASH0", "0:0.5 10:2 11:2.5 12:2"},
        {517, "1:0f 4:11f 10:0f 20:21f", "12:DOOR_OPEN 16:DON2 17:HOLD", "1:0.5"},
        {518, "0:21 5:0f", "", "0:0.5"},
        {519, "0:21 3:7f 6:0f", "", "0:0.5"},
        {520, "0:0f 2:7 9:0f 10:0 13:17 16:0f", "1:SHOCK 10:BINTA", "0:0.5 9:0.3 16:0.5"},
        {521, "0:11f", "3:DOOR_CLOSE", "0:0.5 3:0.7 4:0.7 5:0.7"},
        {522, "0:0f 1:17 6:0f", "", "0:0.5 6:0.1"},
        {523, "0:11", "", "0:0.5"},
        {524, "0:11", "1:GIWAKU1", "0:0.5"},
        {525, "0:0f 3:15", "", "0:0.5"},
        {526, "1:15 13:0f 22:20f", "", "1:0.5 14:0.3"},
        {527, "0:0f 6:11f 14:0f", "5:GIWAKU1 16:GIWAKU2", "0:0.5"},
        {528, "0:20", "", "0:0.5"},
        {529, "0:17", "", "0:0.5"},
        {530, "0:20 3:0f 8:15", "10:WALK_W 11:WALK_M", "0:0.5 10:0.2"},
        {531, "1:15 9:0 15:11", "9:BELL_DOOR", "1:0.5"},
        {532, "1:0f 3:22f", "", "1:0.5"},
        {533, "0:22 5:11f 32:0f", "", "0:0.5"},
        {534, "0:22f 12:11f", "14:GIWAKU2", "0:0.5"},
        {535, "0:0f 3:17", "", "0:0.5"},
        {536, "0:0f 8:15f 26:0f 40:13", "18:BELL_DOOR", "0:0.5"},
    };
    return rows;
}

// Track 0 is a real cue and only a negative number means no change of music, hence the test for 0
// or more. The stream position is above 0 once something has been written, which puts a space
// before every cue but the first. In 500, page 0 with track 0 faded and page 2 with track 15 give
// "0:0f 2:15".
std::string musicOf(const Section& s) {
    std::ostringstream out;
    for (const Page& p : s.pageVector)
        if (p.bgmNo >= 0) out << (out.tellp() > 0 ? " " : "") << p.pageNo << ':' << p.bgmNo << (p.bgmFadeFlg ? "f" : "");
    return out.str();
}

// The prefix is cut only where it starts the name, so "SE_DOOR_OPEN" on page 23 becomes
// "23:DOOR_OPEN". A name without the prefix is written whole.
std::string soundsOf(const Section& s) {
    std::ostringstream out;
    for (const Page& p : s.pageVector)
        if (!p.sePlayName.empty())
            out << (out.tellp() > 0 ? " " : "") << p.pageNo << ':' << p.sePlayName.substr(p.sePlayName.rfind("SE_") == 0 ? 3 : 0);
    return out.str();
}

// Numbers are written in the stream's default format, without trailing zeros. A pause of two
// seconds comes out as "10:2", and a table entry of "10:2.0" would not match it.
std::string pausesOf(const Section& s) {
    std::ostringstream out;
    for (const Page& p : s.pageVector)
        if (p.sleepTime > 0) out << (out.tellp() > 0 ? " " : "") << p.pageNo << ':' << p.sleepTime;
    return out.str();
}

// For the chat and phone numbers 0 is already a set value and a negative one means unset, so a
// page with either at 0 counts as a phone page. limeSerif is not looked at here, so phoneSteps
// reports a message only from a page that also sets one of these fields.
bool usesPhone(const Page& p) {
    return p.limeOpenFlg || p.limeCloseFlg || p.limeToTalk || p.limeToList || p.limeToPhone || p.limeCharaNo >= 0 ||
           p.limeKidokuFlg || p.limeSSFlg || p.limePhoneStat >= 0;
}

// Each test gets its own fixture and so its own Game, and nothing a test does to the state reaches
// the next one.
class Day6Sheets : public StoryTest {
protected:
    // The Game is made here from the fixture's directory and class table. Until this has run, game
    // is empty and m(), build() and text() must not be called.
    void SetUp() override { game.emplace(dir.path(), Device{}, &classes); }
    Main& m() { return game->m(); }
    std::shared_ptr<Section> build(int n) { return StoryClassesAndDir::build(m(), n); }
    // Builds the section anew on each call and returns a copy of the line, which stays valid after
    // the section is gone. A page past the end throws from at() and fails the test.
    std::string text(int n, size_t page) { return build(n)->pageVector.at(page).serifText; }
    std::optional<Game> game;
};

TEST_F(Day6Sheets, EverySectionFollowsItsCueSheet) {
    const std::set<int> seen = checkStaging(classes, m(), day6());
    std::set<int> all;
    for (int n = 500; n <= 536; ++n) all.insert(n);
    // Comparing whole sets catches a section left without a row as well as a row outside 500 to
    // 536.
    EXPECT_EQ(seen, all);
}

TEST_F(Day6Sheets, MusicSoundsAndPausesFollowTheSheets) {
    // This loop visits just the sections that have a row in day6Cues(), so a new section needs its
    // own row to have its cues checked.
    for (const Cues& c : day6Cues()) {
        SCOPED_TRACE("Section" + std::to_string(c.sectionNo));
        auto s = build(c.sectionNo);
        // Stops the test on a section that could not be built, since the lines below go through
        // the pointer.
        ASSERT_TRUE(s);
        EXPECT_EQ(musicOf(*s), c.music);
        EXPECT_EQ(soundsOf(*s), c.sounds);
        EXPECT_EQ(pausesOf(*s), c.pauses);
        for (const Page& p : s->pageVector) {
            // Every sound of the day plays once, and only 501 shakes the scene.
            EXPECT_FALSE(p.seLoopFlg) << p.pageNo;
            EXPECT_TRUE(p.seStopName.empty()) << p.pageNo;
            EXPECT_EQ(p.zoomFlg, 0) << p.pageNo;
            EXPECT_EQ(p.infobarCloseFlg, 0) << p.pageNo;
            // True for a single page of the day, page 13 of 501. Everywhere else both the flag and
            // the level have to be 0, as either one alone counts as a shake.
            const bool shake = c.sectionNo == 501 && p.pageNo == 13;
            EXPECT_EQ(p.vibFlg != 0 || p.vibLevel != 0, shake) << p.pageNo;
            if (shake) {
                EXPECT_EQ(p.vibLevel, 3u);
                EXPECT_DOUBLE_EQ(p.vibTime, 0.3);
            }
        }
    }
}

// The opening page of every section is a short pause with a music cue and no line, after the
// ad break where there is one.
TEST_F(Day6Sheets, EverySectionOpensOnAPauseWithMusic) {
    for (int n = 500; n <= 536; ++n) {
        auto s = build(n);
        // An ad break takes page 0 and pushes the opening pause to page 1. In 501 the pause and
        // the music are both on page 1, in 500 both are on page 0.
        const size_t first = s->pageVector.front().fakeLoadFlg ? 1 : 0;
        const Page& p = s->pageVector.at(first);
        EXPECT_DOUBLE_EQ(p.sleepTime, 0.5) << n;
        EXPECT_GE(p.bgmNo, 0) << n;
        EXPECT_TRUE(p.serifText.empty()) << n;
        // The frame is checked on page 0 even when that is the ad break, so the section's first
        // frame is in place from the very start.
        EXPECT_EQ(s->pageVector.front().frameNo, 1) << n;
    }
}

// The messenger steps of a section: "in" a message from her, "out" one of his, "read", "open" and
// "close" on the chat list, "talk" her chat; every step names the one chat given.
std::vector<std::pair<int, std::string>> phoneSteps(const Section& s, int chat) {
    // One page can give several steps, pushed in the fixed order below: open, close, talk,
    // message, read. Expected lists have to follow that order within a page.
    std::vector<std::pair<int, std::string>> out;
    for (const Page& p : s.pageVector) {
        if (!usesPhone(p)) continue;
        if (p.limeToList && p.limeOpenFlg) out.push_back({p.pageNo, "open"});
        if (p.limeToList && p.limeCloseFlg) out.push_back({p.pageNo, "close"});
        if (p.limeToTalk) out.push_back({p.pageNo, "talk"});
        if (!p.limeSerif.empty()) out.push_back({p.pageNo, p.limeOreFlg ? "out" : "in"});
        if (p.limeKidokuFlg) out.push_back({p.pageNo, "read"});
        // A page may leave the chat unset, but one that names a chat must name the expected one.
        // These checks do not stop the walk, so the step list is still returned and compared.
        EXPECT_TRUE(p.limeCharaNo < 0 || p.limeCharaNo == chat) << p.pageNo;
        EXPECT_TRUE(!p.limeKidokuFlg || p.limeKidokuCharaNo == chat) << p.pageNo;
        // usesPhone lets in a page whose limePhoneStat is 0 or more, and it then fails here, so no
        // page of the day may set it.
        EXPECT_EQ(p.limePhoneStat, -1) << p.pageNo;
    }
    return out;
}

TEST_F(Day6Sheets, TheGalInTheMorningAndTheGirlfriendBeforeKaraoke) {
    using Steps = std::vector<std::pair<int, std::string>>;
    // Hers arrives on page 5 while the phone is still in his pocket.
    EXPECT_EQ(phoneSteps(*build(500), Main::CHARA_NO_GAL),
              (Steps{{5, "in"}, {6, "open"}, {7, "talk"}, {9, "out"}, {10, "read"}, {11, "in"}, {13, "close"}}));
    EXPECT_EQ(phoneSteps(*build(516), Main::CHARA_NO_KANO),
              (Steps{{8, "open"}, {9, "talk"}, {10, "out"}, {11, "read"}, {12, "in"}, {13, "in"}, {14, "close"}}));
    // The two chat sections are compared step by step above; no page of any other section may
    // touch the phone.
    for (int n = 501; n <= 536; ++n) {
        if (n == 516) continue;
        // The section is held in a local for the length of the loop. Looping straight over
        // build(n)->pageVector could let the section be freed while its pages are still being
        // read.
        auto s = build(n);
        for (const Page& p : s->pageVector) EXPECT_FALSE(usesPhone(p)) << n << " page " << p.pageNo;
    }
}

TEST_F(Day6Sheets, AnswersShareTheirOpeningAndClosingLines) {
    // The answers to the shirt question open on the same narration; two of them on two lines.
    EXPECT_EQ(text(503, 3), text(505, 2));
    EXPECT_EQ(text(504, 2), text(505, 2));
    EXPECT_EQ(text(503, 2), text(504, 1));
    // 505 has a line of its own on page 1 and joins the others on page 2. 503 runs one page behind
    // 504, so its pages 2 and 3 match pages 1 and 2 there.
    EXPECT_NE(text(505, 1), text(504, 1));
    // The crepe answers end on one line of hers.
    EXPECT_EQ(text(528, 7), text(529, 5));
    EXPECT_EQ(build(528)->pageVector[7].serifCharaName, "[ギャル]");
    // The lead into the sixth answer breaks its line.
    EXPECT_EQ(text(526, 34).back(), '\n');
}

// 507 and 514 are whole scenes no row leads to; their texts echo the scenes beside them.
TEST_F(Day6Sheets, TheUnreachedScenesEchoTheirNeighbours) {
    // The same page numbers are compared on both sides, so adding or removing an early page in
    // either scene shifts the pairs and breaks these checks.
    for (size_t page : {2u, 4u, 5u, 6u}) EXPECT_EQ(text(507, page), text(508, page)) << page;
    for (size_t page : {1u, 3u}) EXPECT_NE(text(507, page), text(508, page)) << page;
    // The frame run "1-7, 15, 8" puts frame 15 on page 7, where 508 already shows frame 8.
    EXPECT_EQ(build(507)->pageVector[7].frameNo, 15);
    EXPECT_EQ(text(514, 6), text(513, 7));
    // Gathers every line of the day outside 514, so that a count of 0 below shows a line is found
    // in no other section.
    std::multiset<std::string> elsewhere;
    for (int n = 500; n <= 536; ++n)
        if (n != 514) {
            auto s = build(n);
            for (const Page& p : s->pageVector) elsewhere.insert(p.serifText);
        }
    // Page 0 is skipped because opening pages have no text, which would be found in every section.
    // Page 6 is skipped because it repeats the last line of 513, as checked above.
    for (size_t page = 1; page < 6; ++page) EXPECT_EQ(elsewhere.count(text(514, page)), 0u) << page;
    for (int n : {507, 514}) {
        auto s = build(n);
        // Neither scene asks a question or ends anything, which leaves them free to run on into
        // the section after them.
        EXPECT_EQ(s->getSelectPageNo(), -1);
        EXPECT_EQ(s->chapEndFlg + s->badEndFlg + s->endFlg + s->badEndRootFlg, 0);
    }
}

// Seven questions of three answers; every answer's section names the gal at its gauge result.
TEST_F(Day6Sheets, ChoicesAreQuestionsAndEveryResultIsTheGals) {
    for (int n = 500; n <= 536; ++n) {
        auto s = build(n);
        for (const Page& p : s->pageVector) {
            EXPECT_TRUE(p.selectType == Page::SELECT_TYPE_NONE || p.selectType == Page::SELECT_TYPE_QUESTION) << n;
            if (p.selectType == Page::SELECT_TYPE_QUESTION) {
                EXPECT_TRUE(p.serifText.empty()) << n;
            }
            // A value of 0 or less means the page shows no gauge result, so only positive numbers
            // are held to the gal's.
            if (p.getClearCharaPNo() > 0) {
                EXPECT_EQ(p.getClearCharaPNo(), Main::CHARA_NO_GAL) << n;
            }
            EXPECT_LE(p.itemNo_get, 0) << n;
            EXPECT_LE(p.itemNo_use, 0) << n;
        }
    }
    QuestionTable table(m());
    EXPECT_NO_THROW(table.verify());
    for (int q = 0; q < 7; ++q) {
        SCOPED_TRACE("question " + std::to_string(q));
        const auto* answers = table.getAnsArray(6, q);
        const auto* kano = table.getKanoPArray(6, q);
        const auto* gal = table.getGalPArray(6, q);
        // The three pointers are checked before use, as the table answers with null for a question
        // it does not have.
        ASSERT_TRUE(answers && kano && gal);
        EXPECT_EQ(QuestionTable::answerCount(answers), 3);
        // The sizes are asserted first because the loop below indexes both arrays up to 2.
        ASSERT_EQ(kano->size(), 3u);
        ASSERT_EQ(gal->size(), 3u);
        // Points of 0 are fine here; what fails is an answer with no entry for one of the two
        // gauges.
        for (size_t a = 0; a < 3; ++a) EXPECT_TRUE((*kano)[a].has_value() && (*gal)[a].has_value()) << a;
    }
    // Questions count from 0, so asking for number 7 and getting null shows that the day stops at
    // seven.
    EXPECT_EQ(table.getAnsArray(6, 7), nullptr);
    EXPECT_EQ(table.getLimQNum(6), 0);
}

}  // namespace
}  // namespace tavro::test
