// Every section of day 4 against its cue sheet, its music and sounds page by page, the phone of
// the morning and the evening, the three items, and chapter 4's question rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>

#include "events/ItemPro.h"
#include "events/QuestionTable.h"
#include "platform/services/TempDir.h"
#include "support/MainFixture.h"
#include "story/CueSheet.h"
#include "story/StoryClasses.h"
#include "story/StoryFixture.h"

namespace tavro::test {
namespace {

// Each row pairs a section number with what its pages must hold. The second number is the page
// count, and both strings cover exactly that many pages. In row 300, "1×2" stands for two pages
// and "2-3" for one page each, so the list adds up to 32, and the second string has 32 characters,
// one per page. Numbers may be skipped, as 5 is in row 302. Then come the index of the page that
// puts a choice, the kind of choice and its question index, with -1 and NONE where the section
// asks nothing.
const std::vector<Staging>& day4() {
    // Rows need not follow section number, because coverage is compared as a set. The choice page
    // need not be the last one either: 303 has 15 pages and its turning point at index 13, with
    // page 14 still to come. Questions 0 to 2 sit in 300, 307 and 310, and timed questions 0 to 2
    // in 338, 325 and 327, so these indexes must agree with the chapter 4 rows of the question
    // table.
    static const std::vector<Staging> rows = {
        {{300, 32, "1×2, 2-3, 4×2, 5×2, 6-9, 10×2, 11-14, 15×2, 16-19, 20×2, 21, 22×5",
          "---nnn-n-n-nnn---n----nG----n-n-", 31, Q, 0}, {0, 16, 18, 19, 20, 21, 24, 25}, {1, 8, 10}, {}, {}},
        {{301, 6, "1×2, 2-5", "----n-", -1, NONE, 0}, {0, 1, 2, 3}, {}, {}, {5}},
        {{313, 7, "1×2, 2×2, 3-5", "-----n-", -1, NONE, 0}, {0, 1, 2}, {}, {}, {6}},
        {{314, 9, "1×2, 2×2, 3-7", "-----nnn-", -1, NONE, 0}, {0, 1, 2, 3}, {}, {}, {8}},
        {{302, 8, "1×2, 2-4, 6, 7×2", "---nn---", -1, NONE, 0}, {0, 1, 2, 5, 6, 7}, {5}, {}, {}},
        {{303, 15, "1×4, 2×2, 3×2, 4, 5×2, 6-9", "-----nnn--nnn--", 13, TP, -1}, {1}, {3, 8, 14}, {0}, {}},
        {{304, 6, "1-6", "-PKnn-", -1, NONE, 0}, {0}, {5}, {}, {}},
        {{315, 16, "1-2, 4, 6-9, 10×2, 11-17", "-nnnnnPnKKPnKnn-", 15, TP, -1}, {0}, {}, {}, {}},
        {{316, 21, "1-18, 19×2, 20", "-PKPKPKPKKnPKPKK-nPn-", -1, NONE, 0}, {0}, {20}, {}, {}},
        {{317, 10, "1-10", "-PKnnnn-n-", -1, NONE, 0}, {0}, {9}, {}, {}},
        {{318, 16, "1×3, 2-10, 11×2, 12-13", "----nxPxPxPn--P-", 15, TP, -1}, {1, 12}, {3}, {0}, {}},
        {{319, 9, "1-2, 4, 6, 8-9, 11-13", "--nnnnnn-", -1, NONE, 0}, {0}, {1, 8}, {}, {}},
        {{320, 11, "1-11", "--nn-xP-nn-", 10, TP, -1}, {0}, {4, 7}, {}, {}},
        {{321, 17, "1-10, 11×2, 13-17", "-n----------nnnn-", -1, NONE, 0}, {0, 4, 6, 8, 10}, {3, 5, 7, 9, 11, 16}, {}, {}},
        {{305, 21, "1×2, 2-11, 12×2, 13-19", "--nn-Pnn---nnP-nnn-nn", -1, NONE, 0}, {0}, {14, 18}, {}, {}},
        {{322, 20, "1×2, 2-13, 14×2, 15-18", "--nn--P--nnnPnnnn---", -1, NONE, 0}, {0}, {17}, {}, {}},
        {{323, 5, "1×2, 3-5", "----n", -1, NONE, 0}, {0}, {2}, {1}, {}},
        {{338, 3, "1-3", "-K-", 2, LQ, 0}, {0}, {}, {}, {}},
        {{325, 11, "1-8, 9×2, 10", "-KPKPKPKPK-", 10, LQ, 1}, {0}, {}, {}, {}},
        {{327, 9, "1, 2×2, 3-5, 6×2, 7", "-KPKPKPK-", 8, LQ, 2}, {0}, {}, {}, {}},
        {{324, 21, "1-21", "-KPKKKKPKKPK-KKK-Pnn-", -1, NONE, 0}, {0}, {16, 20}, {}, {}},
        {{326, 14, "1-11, 12×2, 13", "-PKK-KKPK-Pnn-", -1, NONE, 0}, {0}, {9, 13}, {}, {}},
        {{328, 15, "1-15", "-PKPK-KKKK-Pnn-", -1, NONE, 0}, {0}, {10, 14}, {}, {}},
        {{337, 11, "1-11", "-nKKK--Pnn-", -1, NONE, 0}, {0}, {5, 10}, {}, {}},
        {{329, 26, "1-8, 10-27", "-KPPKPKP-KPPKPKKKPKnKPKPKn", -1, NONE, 0}, {0}, {}, {}, {}, 0, 0, -1, 1},
        {{330, 13, "1-13", "-PKPKPKPPKP--", -1, NONE, 0}, {0}, {12}, {}, {}, 0, 0, -1, 1},
        {{331, 8, "1, 3-7, 9, 11", "-nnnnnn-", -1, NONE, 0}, {0}, {7}, {}, {}, 0, 0, -1, 1},
        {{332, 22, "1×2, 2-13, 15-18, 20, 21×3", "----nnnnnPnn--nnPnnnn-", -1, NONE, 0}, {1}, {3, 12}, {0}, {},
         0, 1, 320, 1},
        {{306, 1, "1", "-", -1, NONE, 0}, {0}, {}, {}, {}},
        {{307, 16, "1×5, 2, 3×6, 4, 5×2, 6", "---nn-n------nG-", 15, Q, 1}, {1}, {5, 10, 12}, {0}, {}},
        {{333, 6, "1-4, 5×2", "-PGPG-", -1, NONE, 0}, {0}, {}, {}, {5}},
        {{308, 6, "1-4, 5×2", "-PGPG-", -1, NONE, 0}, {0}, {}, {}, {5}},
        {{334, 8, "1-5, 6×2, 7", "-PGnnGP-", -1, NONE, 0}, {0}, {}, {}, {7}},
        {{309, 9, "1, 2×2, 3-8", "-GPGPnnn-", -1, NONE, 0}, {0}, {8}, {}, {}},
        {{310, 16, "1×6, 2-4, 11×2, 12-16", "-----n-GPGnn-GP-", 15, Q, 2}, {1, 3}, {4, 6, 12}, {0}, {}},
        {{336, 14, "1-3, 4×2, 5-10, 11×2, 12", "-PGGP-nnn-nnnP", -1, NONE, 0}, {0}, {}, {}, {5}},
        {{335, 7, "1-4, 5×2, 6", "-PnnPG-", -1, NONE, 0}, {0}, {}, {}, {6}},
        {{311, 5, "1, 2×2, 4-5", "-PGP-", -1, NONE, 0}, {0}, {}, {}, {4}},
        {{312, 37, "1×2, 2-23, 25-37", "-GPGGPGPPGPGGGPGPGG-PG-PGPGPGPGnnnnnn", -1, NONE, 0}, {0}, {19, 22}, {}, {}, 1},
    };
    return rows;
}

using Cue = std::pair<int, int>;  // section, page
using Music = std::pair<int, int>;  // track, fade flag

// Every page of the chapter that sets the music.
const std::map<Cue, Music>& musicCues() {
    // The whole map is compared with what the pages hold, so a cue added to a section fails the
    // test just as a lost one does. Track 0 is entered like any other track: {315, 3} → {0, 1} is
    // track 0 with the fade flag set. A section that sets no music, such as 306, has no entry.
    static const std::map<Cue, Music> cues = {
        {{300, 0}, {1, 1}}, {{301, 0}, {1, 0}}, {{313, 0}, {1, 0}}, {{314, 0}, {1, 0}}, {{302, 0}, {1, 0}},
        {{303, 1}, {2, 1}}, {{304, 0}, {2, 0}},
        {{315, 0}, {2, 0}}, {{315, 3}, {0, 1}}, {{315, 9}, {11, 1}},
        {{316, 0}, {0, 0}}, {{316, 1}, {15, 0}}, {{316, 11}, {0, 1}}, {{316, 16}, {2, 1}}, {{316, 20}, {0, 1}},
        {{317, 0}, {11, 0}}, {{318, 1}, {11, 0}}, {{318, 3}, {0, 1}},
        {{319, 0}, {0, 0}}, {{319, 1}, {17, 1}}, {{319, 8}, {0, 1}}, {{320, 0}, {11, 1}},
        {{321, 0}, {10, 0}}, {{321, 10}, {0, 1}},
        {{305, 0}, {11, 0}}, {{305, 8}, {0, 1}}, {{305, 15}, {16, 0}}, {{305, 18}, {11, 1}},
        {{322, 0}, {11, 0}}, {{322, 16}, {10, 0}}, {{323, 0}, {10, 0}},
        {{338, 0}, {10, 0}}, {{325, 0}, {10, 0}}, {{327, 0}, {10, 0}},
        {{324, 0}, {0, 0}}, {{324, 2}, {9, 1}}, {{324, 11}, {0, 1}}, {{324, 17}, {17, 1}}, {{324, 20}, {0, 1}},
        {{326, 0}, {0, 0}}, {{326, 10}, {17, 0}}, {{326, 13}, {0, 1}},
        {{328, 0}, {0, 0}}, {{328, 11}, {17, 0}}, {{328, 14}, {0, 1}},
        {{337, 0}, {0, 0}}, {{337, 6}, {17, 1}}, {{337, 10}, {0, 1}},
        {{329, 0}, {0, 0}}, {{329, 3}, {11, 0}}, {{329, 8}, {0, 1}}, {{329, 14}, {12, 0}},
        {{330, 0}, {4, 1}}, {{331, 0}, {31, 1}}, {{332, 1}, {31, 0}}, {{332, 12}, {0, 1}}, {{332, 16}, {17, 1}},
        {{307, 1}, {0, 1}}, {{307, 6}, {8, 0}},
        {{333, 0}, {8, 0}}, {{308, 0}, {8, 0}}, {{334, 0}, {8, 0}}, {{309, 0}, {8, 0}}, {{309, 8}, {0, 1}},
        {{310, 1}, {0, 0}}, {{310, 4}, {14, 0}},
        {{336, 0}, {14, 0}}, {{335, 0}, {14, 0}}, {{311, 0}, {14, 0}}, {{312, 0}, {14, 0}},
    };
    return cues;
}

// Every page of the chapter that plays a sound.
const std::map<Cue, std::string>& soundCues() {
    // A page has one slot for a sound, so each key carries a single name. Two sounds in a row need
    // two pages, as in 302, where pages 5, 6 and 7 open the door, walk and close it.
    static const std::map<Cue, std::string> cues = {
        {{302, 5}, "SE_DOOR_OPEN"}, {{302, 6}, "SE_WALK_M"}, {{302, 7}, "SE_DOOR_CLOSE"}, {{304, 4}, "SE_DASH0"},
        {{315, 5}, "SE_CATCH"}, {{316, 16}, "SE_DASH0"}, {{317, 7}, "SE_DASH0"}, {{317, 9}, "SE_DASH0"},
        {{318, 4}, "SE_DOOR_OPEN"}, {{318, 12}, "SE_WALK_M"}, {{318, 13}, "SE_DOOR_CLOSE"}, {{320, 8}, "SE_GIWAKU1"},
        {{321, 2}, "SE_DOOR_OPEN_LAUGH"}, {{321, 3}, "SE_DASH1"}, {{321, 5}, "SE_DASH1"}, {{321, 7}, "SE_DASH1"},
        {{321, 9}, "SE_DASH1"}, {{321, 11}, "SE_DASH0"}, {{305, 6}, "SE_GIWAKU2"}, {{305, 8}, "SE_KUSHA"},
        {{322, 3}, "SE_GIWAKU2"}, {{322, 7}, "SE_PAGE"}, {{322, 17}, "SE_DOOR_OPEN_LAUGH"}, {{322, 18}, "SE_DASH1"},
        {{324, 12}, "SE_PHONE_CALL_KANO"}, {{324, 16}, "SE_DASH0"}, {{326, 4}, "SE_PHONE_CALL_KANO"},
        {{326, 9}, "SE_DASH0"}, {{328, 5}, "SE_PHONE_CALL_KANO"}, {{328, 10}, "SE_DASH0"}, {{337, 5}, "SE_DASH0"},
        {{329, 12}, "SE_SHOCK"}, {{329, 19}, "SE_CATCH"}, {{330, 11}, "SE_DASH0"}, {{332, 3}, "SE_TRAIN2"},
        {{332, 4}, "SE_TRAIN1"}, {{332, 17}, "SE_TRAIN3"}, {{332, 19}, "SE_DASH1"}, {{332, 21}, "SE_TRAIN2"},
        {{307, 13}, "SE_SLIDE_DOOR"}, {{309, 5}, "SE_WALK_W"}, {{309, 7}, "SE_DASH0"}, {{310, 3}, "SE_BELL_DOOR"},
    };
    return cues;
}

class Day4Sheets : public StoryTest {
protected:
    // Calls f(section number, page) for every page of the chapter.
    template <class F>
    void eachPage(Main& m, F f) {
        // The bounds are the chapter's first and last section, both included. A section added to
        // the day must widen them here and in the coverage test below, which has its own copy of
        // the range.
        for (int n = 300; n <= 338; ++n) {
            auto s = build(m, n);
            // ASSERT returns from this helper only, not from the calling test. The sections after
            // a failed build are then never visited, and the caller goes on to compare incomplete
            // maps, so the first failure reported is the one to look at.
            ASSERT_TRUE(s) << n;
            // The page is lent to f for the length of the call, as s goes out of scope with each
            // turn of the outer loop. The callbacks therefore copy the values they collect instead
            // of keeping pointers to pages.
            for (const Page& p : s->pageVector) f(n, p);
        }
    }
};

TEST_F(Day4Sheets, EverySectionFollowsItsCueSheet) {
    Game game(dir.path(), {}, &classes);
    // The set handed back is held against every number from 300 to 338, so a section without a row
    // in the table fails here even when all the existing rows match.
    const std::set<int> seen = checkStaging(classes, game.m(), day4());
    std::set<int> all;
    for (int n = 300; n <= 338; ++n) all.insert(n);
    EXPECT_EQ(seen, all);
    int pages = 0;
    eachPage(game.m(), [&](int, const Page&) { ++pages; });
    // This is the sum of the page counts in day4(), 32 + 6 + 7 + 9 and so on down to 37 for
    // section 312. Adding or removing a page means changing both the row and this total.
    EXPECT_EQ(pages, 507);
}

TEST_F(Day4Sheets, MusicSoundsAndTheOneShakeStandOnTheirPages) {
    Game game(dir.path(), {}, &classes);
    std::map<Cue, Music> music;
    std::map<Cue, std::string> sounds;
    eachPage(game.m(), [&](int n, const Page& p) {
        // Zero is a real track number here, so the test is >= 0, and a negative number means that
        // the page leaves the music alone. With > 0 every cue to track 0 would drop out of the
        // map.
        if (p.bgmNo >= 0) music[{n, p.pageNo}] = {p.bgmNo, p.bgmFadeFlg};
        if (!p.sePlayName.empty()) sounds[{n, p.pageNo}] = p.sePlayName;
        EXPECT_FALSE(p.seLoopFlg) << n << "/" << p.pageNo;
        EXPECT_TRUE(p.seStopName.empty()) << n << "/" << p.pageNo;
        // The shake falls on the page that also plays SE_SHOCK. Comparing the flag with this
        // condition on each page checks both directions: 329/12 must shake and no other page may.
        const bool shake = n == 329 && p.pageNo == 12;
        EXPECT_EQ(p.vibFlg == 1, shake) << n << "/" << p.pageNo;
        if (shake) {
            EXPECT_EQ(p.vibLevel, 3u);
            EXPECT_EQ(p.vibTime, 2.0);
        }
    });
    EXPECT_EQ(music, musicCues());
    EXPECT_EQ(sounds, soundCues());
}

// The messenger, page by page: what each page that touches it does.
struct PhoneCue {
    // The order of the members matters, since the tests fill them by position: {0, 0, 1, 0, G} is
    // a page that turns to chat G, with `what` left blank. A default value means that the page
    // does not touch the messenger.
    int open = 0, close = 0, talk = 0, list = 0;
    int chara = -1;   // the chat the page names (talk page, message or read mark)
    char what = ' ';  // 's' the player sends, 'r' a message arrives, 'k' read mark
    bool operator==(const PhoneCue&) const = default;
};
// Lets gtest print a readable cue when the maps differ.
std::ostream& operator<<(std::ostream& os, const PhoneCue& c) {
    return os << "{open " << c.open << " close " << c.close << " talk " << c.talk << " list " << c.list << " chara "
              << c.chara << " " << c.what << "}";
}

TEST_F(Day4Sheets, ThePhoneOpensOnlyInTheMorningChatsAndTheEveningMessage) {
    Game game(dir.path(), {}, &classes);
    std::map<Cue, PhoneCue> phone;
    eachPage(game.m(), [&](int n, const Page& p) {
        EXPECT_EQ(p.limeToPhone, 0) << n << "/" << p.pageNo;
        EXPECT_LT(p.limePhoneStat, 0) << "no calls on day 4: " << n << "/" << p.pageNo;
        EXPECT_EQ(p.limeSSFlg, 0) << n << "/" << p.pageNo;
        PhoneCue c{p.limeOpenFlg, p.limeCloseFlg, p.limeToTalk, p.limeToList};
        // The three lines from here run from weakest to strongest. A read mark replaces what a
        // message has set, and a turn to the talk page has the last word on the chat number. A
        // page that opens only the list names no chat, so chara stays -1, as for {300, 27}.
        if (!p.limeSerif.empty()) c.what = p.limeOreFlg ? 's' : 'r', c.chara = p.limeCharaNo;
        if (p.limeKidokuFlg) c.what = 'k', c.chara = p.limeKidokuCharaNo;
        if (p.limeToTalk) c.chara = p.limeCharaNo;
        // Untouched pages are left out, which keeps the expected table to the pages that act and
        // makes a stray command on any other page show up as an extra entry.
        if (!(c == PhoneCue{})) phone[{n, p.pageNo}] = c;
    });
    const int K = 1, G = 2;
    const PhoneCue open{1}, close{0, 1}, send_G{0, 0, 0, 0, G, 's'}, from_G{0, 0, 0, 0, G, 'r'};
    const PhoneCue send_K{0, 0, 0, 0, K, 's'}, from_K{0, 0, 0, 0, K, 'r'}, read_G{0, 0, 0, 0, G, 'k'},
        read_K{0, 0, 0, 0, K, 'k'}, openOnK{1, 0, 1, 0, K};
    // In 300 the phone opens on page 14, goes to G's chat and closes on page 25. K's message
    // arrives on page 26 while it is closed, page 27 reopens it on the list and page 29 turns to
    // K's chat. Sections 301 and 302 open it on that chat themselves on their first page, while
    // 313 and 314 carry no open command. The evening chat in 307 is opened, used and closed within
    // pages 7 to 9.
    const std::map<Cue, PhoneCue> expected = {
        {{300, 14}, open}, {{300, 15}, {0, 0, 1, 0, G}}, {{300, 16}, send_G}, {{300, 19}, read_G},
        {{300, 20}, from_G}, {{300, 21}, from_G}, {{300, 24}, send_G}, {{300, 25}, close},
        {{300, 26}, from_K}, {{300, 27}, {1, 0, 0, 1}}, {{300, 29}, {0, 0, 1, 0, K}},
        {{301, 0}, openOnK}, {{301, 1}, send_K}, {{301, 2}, read_K}, {{301, 3}, from_K},
        {{313, 1}, send_K}, {{313, 2}, read_K}, {{313, 3}, from_K}, {{313, 4}, from_K},
        {{314, 1}, send_K}, {{314, 2}, read_K}, {{314, 3}, from_K}, {{314, 4}, from_K},
        {{302, 0}, openOnK}, {{302, 1}, from_K}, {{302, 2}, from_K}, {{302, 4}, close},
        {{307, 7}, {1, 0, 1, 0, G}}, {{307, 8}, send_G}, {{307, 9}, close},
    };
    EXPECT_EQ(phone, expected);
}

TEST_F(Day4Sheets, TheThreeItemsComeWithTheirLinesAndThePhotoIsUsedUp) {
    Game game(dir.path(), {}, &classes);
    std::map<Cue, int> gains, uses;
    std::map<Cue, std::string> lines;
    eachPage(game.m(), [&](int n, const Page& p) {
        // The text is stored under the same key as the gain, so the line checked below is certain
        // to come from the page that hands over the item.
        if (p.itemNo_get > 0) gains[{n, p.pageNo}] = p.itemNo_get, lines[{n, p.pageNo}] = p.serifText;
        if (p.itemNo_use > 0) uses[{n, p.pageNo}] = p.itemNo_use;
    });
    // The inner parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(gains, (std::map<Cue, int>{{{305, 20}, ItemPro::ITEM_PHOTO},
                                         {{322, 13}, ItemPro::ITEM_SCHEDULE},
                                         {{332, 20}, ItemPro::ITEM_GOMI}}));
    EXPECT_EQ(uses, (std::map<Cue, int>{{{329, 19}, ItemPro::ITEM_PHOTO}}));
    const std::string photo = ItemPro::getItemName(ItemPro::ITEM_PHOTO);
    // Without this an empty name would turn the expected line into "[]获得。", which a page built
    // from the same empty name would match.
    ASSERT_FALSE(photo.empty());
    EXPECT_EQ(lines[Cue(305, 20)], "[" + photo + "]获得。");
    EXPECT_EQ(lines[Cue(322, 13)], "[" + ItemPro::getItemName(ItemPro::ITEM_SCHEDULE) + "]获得。");
    // This line ends without the full stop that the other two have, so the three texts cannot
    // share one pattern.
    EXPECT_EQ(lines[Cue(332, 20)], "[" + ItemPro::getItemName(ItemPro::ITEM_GOMI) + "]获得");
}

TEST_F(Day4Sheets, TurningPointTitlesWhispersAndLineBreaks) {
    Game game(dir.path(), {}, &classes);
    for (int n : {303, 315, 318, 320}) {
        auto s = build(game.m(), n);
        // The page is looked up through getSelectPageNo because the choice is not always last: in
        // 303 it is page 13 of 0 to 14. These four are the TP rows of the table. A section without
        // a choice has -1 there and must not be added to this list.
        const Page& tp = s->pageVector[size_t(s->getSelectPageNo())];
        // Only 318 has a title, and the comparison demands both that it has one and that the
        // others have none.
        EXPECT_EQ(tp.tpTitle.empty(), n != 318) << n;
    }
    // The gal's asides: a font span of size 18 whose text opens on a line break.
    for (auto [n, page] : {std::pair{336, 2}, std::pair{335, 5}}) {
        const std::string text = build(game.m(), n)->pageVector[size_t(page)].serifText;
        const auto close = text.find('>');
        // This must stop the test, because close + 1 on npos would wrap round to 0 and the checks
        // below would read the wrong part of the text.
        ASSERT_NE(close, std::string::npos) << n;
        EXPECT_EQ(text.rfind("<font size", 0), 0u) << n;
        // Looks for the quoted number anywhere inside the opening tag, so spaces around the equals
        // sign do not matter.
        EXPECT_NE(text.substr(0, close).find("\"18\""), std::string::npos) << n;
        EXPECT_EQ(text.substr(close + 1, 1), "\n") << n;
        EXPECT_EQ(text.substr(text.size() - 7), "</font>") << n;
    }
    // Page 24 of 312 is plain text broken into two lines, so it is let off the line break check
    // below but not the mark-up check.
    const std::string p24 = build(game.m(), 312)->pageVector[24].serifText;
    EXPECT_EQ(std::count(p24.begin(), p24.end(), '\n'), 1);
    // No other line of the day carries mark-up.
    eachPage(game.m(), [&](int n, const Page& p) {
        // Leaves the callback for this page only, and eachPage goes on with the next one.
        if ((n == 336 && p.pageNo == 2) || (n == 335 && p.pageNo == 5)) return;
        EXPECT_EQ(p.serifText.find('<'), std::string::npos) << n << "/" << p.pageNo;
        if (!(n == 312 && p.pageNo == 24)) {
            EXPECT_EQ(p.serifText.find('\n'), std::string::npos) << n << "/" << p.pageNo;
        }
    });
}

// Three answers to each question, two to each timed question, and the answer that carries the run
// on is the one that strikes the gauge.
TEST_F(Day4Sheets, ChapterFourQuestionRows) {
    Game game(dir.path(), {}, &classes);
    QuestionTable table(game.m());
    for (int q = 0; q < 3; ++q) {
        SCOPED_TRACE(q);
        // The row has to exist before it is dereferenced on the next line, hence ASSERT here and
        // EXPECT for the sizes. The same pattern guards the point rows and the timed rows below.
        ASSERT_TRUE(table.getAnsArray(4, q));
        EXPECT_EQ(table.getAnsArray(4, q)->size(), 3u);
        ASSERT_TRUE(table.getKanoPArray(4, q) && table.getGalPArray(4, q));
        EXPECT_EQ(table.getKanoPArray(4, q)->size(), 3u);
        EXPECT_EQ(table.getGalPArray(4, q)->size(), 3u);
        // A cell may be empty, so three cells alone do not prove three scores. Each answer must
        // have a value for both gauges, even if that value is 0.
        for (const auto& cell : *table.getKanoPArray(4, q)) EXPECT_TRUE(cell.has_value());
        for (const auto& cell : *table.getGalPArray(4, q)) EXPECT_TRUE(cell.has_value());
    }
    EXPECT_EQ(table.getLimQNum(4), 3);
    // Index of the answer that must have points, for each timed question. For question 2 it is 1,
    // so points[1] must be non-zero and points[1 - 1], the first answer, must come to zero. An
    // empty cell counts as zero through value_or.
    const int carriesOn[3] = {0, 0, 1};
    for (int q = 0; q < 3; ++q) {
        SCOPED_TRACE(q);
        ASSERT_TRUE(table.getLimQAnsArray(4, q) && table.getLimQPointArray(4, q));
        EXPECT_EQ(table.getLimQAnsArray(4, q)->size(), 2u);
        const auto& points = *table.getLimQPointArray(4, q);
        ASSERT_EQ(points.size(), 2u);
        EXPECT_NE(points[size_t(carriesOn[q])].value_or(0), 0);
        EXPECT_EQ(points[size_t(1 - carriesOn[q])].value_or(0), 0);
    }
    EXPECT_NO_THROW(table.verify());
}

}  // namespace
}  // namespace tavro::test
