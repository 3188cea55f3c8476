// Scenario tests of the game scene: small story sections played on the real, headless game.
#include <gtest/gtest.h>

#include <climits>

#include "SceneFixture.h"
#include "common/Ad.h"
#include "engine/ATGauge.h"
#include "engine/BlackFade.h"
#include "engine/InfoBar.h"
#include "engine/ItemBtn.h"
#include "engine/MapBtn.h"
#include "engine/SectionPro.h"
#include "engine/SerifBoard.h"
#include "events/ATClearPop.h"
#include "events/ATFailPop.h"
#include "events/ATStartPop.h"
#include "events/ATTimeoutPop.h"
#include "events/ContinuePop.h"
#include "events/DayStartPop.h"
#include "events/EndingPop.h"
#include "events/FakeLoadPop.h"
#include "events/HappyEndPop.h"
#include "events/ItemPop.h"
#include "events/ItemPro.h"
#include "events/LimitQPop.h"
#include "events/Map2Pop.h"
#include "engine/PhonePop.h"
#include "services/RecordStore.h"
#include "support/AdHost.h"
#include "audio/AudioMixer.h"
#include "shell/BgmMaster.h"
#include "shell/ItemManager.h"
#include "assets/AssetLibrary.h"
#include "runtime/Runtime.h"
#include "shell/ShellState.h"
#include "support/RestoreWith.h"

namespace tavro::test {
namespace {

std::string longLine() {
    std::string s;
    for (int i = 0; i < 80; ++i) s += "字";
    return s;
}

// The road of one tap: what a press does on each kind of page.
TEST_F(SceneTest, OneTapAdvancesOnlyWhenNothingHoldsThePage) {
    def(0, [](TestSection& s) {
        s.add().serif("[カノジョ]", longLine());
        s.add().sleep(0.5);
        s.add().setVib(3, 0.5);
        s.add().setZoom(2, 0.5);
        s.add().fade();
        s.add().serif("……");
    });
    GameScene& g = play(0, 0);
    ASSERT_TRUE(g.hasStarted());
    ASSERT_EQ(pageNo(), 0);
    ASSERT_TRUE(g.child<SerifBoard>("serif_board")->_isPlaying()) << "the board still types the line";
    g._tap_section(press);
    EXPECT_EQ(pageNo(), 0) << "the tap field yields to the board";
    g._tap_field(press);
    EXPECT_EQ(pageNo(), 0) << "the first press on the board completes the typing";
    EXPECT_FALSE(g.child<SerifBoard>("serif_board")->_isPlaying());
    g._tap_field(press);
    ASSERT_EQ(pageNo(), 1) << "the line is done: the board closes and the page advances";
    EXPECT_FALSE(g.child<SerifBoard>("serif_board")->_isActive());

    g._tap_section(press);
    EXPECT_EQ(pageNo(), 1) << "ignored during the timed pause";
    frames(15);
    ASSERT_EQ(pageNo(), 2) << "the pause advances by itself";

    g._tap_section(press);
    EXPECT_EQ(pageNo(), 2) << "ignored during the vibration";
    frames(15);
    EXPECT_EQ(g.x(), 0);
    g._tap_section(press);
    ASSERT_EQ(pageNo(), 3);

    frames(5);
    EXPECT_GT(g.child<Container>("section_outer")->scaleX(), 1);
    g._tap_section(press);
    EXPECT_EQ(pageNo(), 3) << "ignored during the zoom";
    frames(10);
    ASSERT_EQ(pageNo(), 4) << "the zoom's end advances";
    EXPECT_EQ(g.child<Container>("section_outer")->scaleX(), 1) << "every advance resets the zoom";

    ASSERT_TRUE(g.child<BlackFade>("blackFade")->_isActive());
    g._tap_section(press);
    EXPECT_EQ(pageNo(), 4) << "ignored during the fade";
    for (int i = 0; i < 80 && pageNo() == 4; ++i) frames(1);
    EXPECT_EQ(pageNo(), 5) << "the fade advances once the screen is black";
}

// Real presses on the stage: the board takes those over its own area, the tap field the rest.
TEST_F(SceneTest, PressesOnTheStageReachTheBoardAndTheTapField) {
    def(0, [](TestSection& s) {
        s.add().serif("[カノジョ]", longLine());
        s.add();
        s.add();
    });
    GameScene& g = play(0, 0);
    auto pressAt = [&](Point p) {
        game->press(p.x, p.y);
        frames(1);
        game->release(p.x, p.y);
        frames(1);
    };
    const Rect board = g.child<SerifBoard>("serif_board")->stageBounds();
    ASSERT_GT(board.width, 0);
    const Point onBoard{board.x + board.width / 2, board.y + board.height / 2};
    const Point elsewhere{320, 300};
    ASSERT_TRUE(g.child<SerifBoard>("serif_board")->_isPlaying());
    pressAt(elsewhere);
    EXPECT_TRUE(g.child<SerifBoard>("serif_board")->_isPlaying()) << "the tap field yields while the board is up";
    pressAt(onBoard);
    EXPECT_FALSE(g.child<SerifBoard>("serif_board")->_isPlaying());
    EXPECT_EQ(pageNo(), 0);
    pressAt(onBoard);
    EXPECT_EQ(pageNo(), 1);
    pressAt(elsewhere);
    EXPECT_EQ(pageNo(), 2);
}

// Count N = int(seconds x 28) ends on loop step N + 1.
TEST_F(SceneTest, TimedPausesEndOnTheStepAfterTheirCount) {
    def(0, [](TestSection& s) {
        for (int i = 0; i < 6; ++i) s.add();
    });
    GameScene& g = play(0, 0);
    struct Case {
        double seconds;
        int step;
    };
    for (const Case c : {Case{0.5, 15}, Case{0.7, 20}, Case{0.1, 3}, Case{1.7, 48}}) {
        SCOPED_TRACE(c.seconds);
        const int before = pageNo();
        g.startSleep(c.seconds);
        frames(c.step - 1);
        EXPECT_EQ(pageNo(), before);
        frames(1);
        EXPECT_EQ(pageNo(), before + 1);
    }
}

// A page's pause, as the story writes it, holds the page for the integer part of seconds x 28
// steps and advances on the step after.
TEST_F(SceneTest, APagesPauseAdvancesOnTheStepAfterItsCount) {
    def(0, [](TestSection& s) {
        s.add();
        s.add().sleep(0.5);
        s.add().sleep(0.7);
        s.add().sleep(1.0);
        s.add();
    });
    GameScene& g = play(0, 0);
    g.toNext();
    ASSERT_EQ(pageNo(), 1);
    // Each pause starts on the step its page is shown and hands on to the next page's.
    for (const int step : {15, 20, 29}) {
        SCOPED_TRACE(step);
        const int page = pageNo();
        frames(step - 1);
        g._tap_section(press);  // a press during the pause is dropped
        EXPECT_EQ(pageNo(), page);
        frames(1);
        EXPECT_EQ(pageNo(), page + 1);
    }
}

// After the phone closes, advancing waits 14 steps and is refused on the 15th's way in; the
// phone's closing animation starts only once the pause is over.
TEST_F(SceneTest, ThePhonePauseHolds14StepsAndTheClosingWaitsForIt) {
    def(0, [](TestSection& s) {
        for (int i = 0; i < 4; ++i) s.add();
    });
    GameScene& g = play(0, 0);
    g.openPhone();
    frames(12);
    PhonePop& phone = *g.child<PhonePop>("phone_pop");
    ASSERT_EQ(phone.stat, PhonePop::STAT_OPENED);
    const int openedFrame = phone.currentFrame();
    g.closePhone();
    frames(14);
    g.toNext();
    EXPECT_EQ(pageNo(), 0) << "refused within the pause";
    EXPECT_EQ(phone.currentFrame(), openedFrame) << "the closing waits";
    frames(1);
    EXPECT_EQ(phone.currentFrame(), openedFrame);
    g.toNext();
    EXPECT_EQ(pageNo(), 1) << "free after the 15th step";
    frames(1);
    EXPECT_EQ(phone.currentFrame(), phone.frameOfLabel("FRAME_CLOSE"));
}

TEST_F(SceneTest, APagesMusicZeroIsSilenceAndNoMusicKeepsTheTrack) {
    def(0, [](TestSection& s) {
        s.add().setBGM(5);
        s.add();
        s.add().setBGM(0);
        s.add();
    });
    GameScene& g = play(0, 0);
    BgmMaster& bgm = *m().bgmMaster();
    auto playing = [&] { return bgm.mainChannel != 0 && game->rt->audio().playing(bgm.mainChannel); };
    frames(60);  // past the scene's own fade to silence
    ASSERT_EQ(bgm.mainSoundFlg, 5);
    ASSERT_TRUE(playing());
    g.toNext();
    frames(1);
    EXPECT_EQ(bgm.mainSoundFlg, 5) << "a page without music keeps it";
    EXPECT_TRUE(playing());
    g.toNext();
    frames(1);
    EXPECT_EQ(bgm.mainSoundFlg, 0);
    EXPECT_FALSE(playing()) << "nothing plays";
    g.toNext();
    frames(60);
    EXPECT_FALSE(playing());
}

// While the menu is open the pause stands still; the advance it asks for during the phone's
// pause is refused and dropped.
TEST_F(SceneTest, PausesFreezeUnderTheMenuAndARefusedAdvanceIsDropped) {
    def(0, [](TestSection& s) {
        for (int i = 0; i < 4; ++i) s.add();
    });
    GameScene& g = play(0, 0);
    g.startSleep(0.5);
    g.openMenuPop();
    frames(30);
    EXPECT_EQ(pageNo(), 0);
    EXPECT_TRUE(g.isPopUpPause());
    g.closeMenuPop();
    frames(15);
    EXPECT_EQ(pageNo(), 1);

    g.startSleep(0.1);
    g.closePhone();
    frames(3);
    EXPECT_FALSE(g.sleepCountdown().running());
    EXPECT_EQ(pageNo(), 1) << "refused during the phone pause";
    frames(15);
    EXPECT_EQ(pageNo(), 1) << "and not repeated";
    g._tap_section(press);
    EXPECT_EQ(pageNo(), 2);
}

// 0 -> 23 -> 26 through the graph; 23 holds a timed question, so its position is counted but
// not written, and the run's first advance opens the start banner.
TEST_F(SceneTest, AChainThroughTheGraphCountsAndWritesThePlayRecord) {
    def(0);
    def(23, [](TestSection& s) { s.add().setLimitQ(1); });
    def(26, [](TestSection& s) { s.add(); s.add(); });
    GameScene& g = play(0, 0);
    EXPECT_EQ(m().state().sequenceArray[0], 0);
    EXPECT_TRUE(hasSnapshot(0)) << "written when the scene is built";
    EXPECT_EQ(snapshotFlag(0, TestSection::pageFlag(0, 0)), 0) << "the build's snapshot precedes the first page";

    g._tap_section(press);
    ASSERT_EQ(sectionNo(), 23);
    EXPECT_EQ(m().state().sequenceNo, 1);
    EXPECT_EQ(m().state().sequenceArray[1], -1);
    EXPECT_FALSE(hasSnapshot(23));
    {
        SCOPED_TRACE("on disk inside the run");
        m().runtime().services().store().sync();  // the writer has the frame's save on disk
        RecordStore disk(dir.path());
        const auto& stored = disk.open("tavro");
        EXPECT_EQ(stored.get("sequenceNo"), 0) << "the position is counted, not written";
        EXPECT_EQ(stored.get("sequenceArray")[1], -1);
        EXPECT_EQ(stored.get("secInFlgArray")[23], 1) << "the visit is written";
        EXPECT_FALSE(disk.open("tavrosec23").has("initFlg"));
    }
    EXPECT_EQ(g.flow().atTimeFlg, 0);
    ASSERT_TRUE(active(g.popUp("limitQ_pop")));

    // What the timed question does when answered.
    g.closeLimitQPop();
    g.setSelectNo(0);
    g.toNext();
    ASSERT_EQ(sectionNo(), 26);
    EXPECT_EQ(g.flow().atTimeFlg, 1);
    EXPECT_TRUE(active(g.popUp("atStart_pop")));
    EXPECT_EQ(m().flagManager()->getObjStat("Section23"), 0);
    EXPECT_EQ(m().state().sequenceNo, 2);
    EXPECT_EQ(m().state().sequenceArray[2], 26);
    EXPECT_TRUE(hasSnapshot(26));
    EXPECT_EQ(snapshotFlag(26, TestSection::pageFlag(26, 0)), 1) << "taken after the first page";
    EXPECT_EQ(StoredValues::intOr(m().mainRecord().get("sequenceNo"), -1), 2);
    for (int n : {0, 23, 26}) EXPECT_EQ(m().state().secInFlgArray[size_t(n)], 1) << n;
    EXPECT_EQ(ShellState::of(m())["pageNo"], 0);

    g._tap_section(press);  // the first advance outside the run: the failure banner
    EXPECT_EQ(pageNo(), 1);
    EXPECT_EQ(g.flow().atTimeFlg, 2);
    EXPECT_TRUE(active(g.popUp("atFail_pop")));
    const auto popups = ShellState::of(m())["openPopups"];
    EXPECT_NE(std::find(popups.begin(), popups.end(), "ATFailPop"), popups.end()) << popups.dump();
}

// Section 1202 waits for the day card, so its snapshot comes before its first page.
TEST_F(SceneTest, TheDayCardSectionIsWrittenBeforeItsFirstPage) {
    def(1201);
    def(1202);
    def(1203);
    GameScene& g = play(7, 1201);
    g.toNext();
    ASSERT_EQ(sectionNo(), 1202);
    EXPECT_TRUE(active(g.popUp("dayStart_pop")));
    EXPECT_TRUE(hasSnapshot(1202));
    EXPECT_EQ(snapshotFlag(1202, TestSection::pageFlag(1202, 0)), 0);
    EXPECT_EQ(m().flagManager()->getObjStat(TestSection::pageFlag(1202, 0)), 0) << "not started yet";
    g.closeDayStartPop();
    EXPECT_EQ(m().flagManager()->getObjStat(TestSection::pageFlag(1202, 0)), 1);
    g.toNext();
    EXPECT_EQ(snapshotFlag(1203, TestSection::pageFlag(1203, 0)), 1);
}

// The chapter end writes the next chapter's first section, and the continue screen's close
// builds a fresh scene there, idle in the interrogation state.
TEST_F(SceneTest, AChapterEndRebuildsTheSceneAtTheNextChaptersFirstSection) {
    def(0, [](TestSection& s) {
        s.chapEndFlg = 1;
        s.next = -1;
    });
    const int first = SectionPro::getSectionNo(1, 0);
    def(first);
    GameScene& g = play(0, 0);
    for (Ad* ad : m().banners()) ad->_start();  // whatever the scene's screens had started
    g.flow().atTimeFlg = 1;
    g.toNext();
    EXPECT_TRUE(active(g.popUp("continue_pop")));
    EXPECT_EQ(m().state().chapterNo, 1);
    EXPECT_EQ(m().state().sectionNo, first);
    EXPECT_EQ(m().state().sequenceNo, 1);
    EXPECT_EQ(m().state().sequenceArray[1], first);
    EXPECT_EQ(StoredValues::intOr(m().saveStore().sectionRecord(first)->get("chapterNo"), -1), 1);
    EXPECT_EQ(m().mainRecord().get("sequenceNo"), 1);
    EXPECT_EQ(m().mainRecord().get("sequenceArray")[1], first);
    for (Ad* ad : m().banners()) EXPECT_EQ(ad->StartFlg(), 0) << "the continue screen stops every banner";
    g.toNext();
    EXPECT_EQ(m().state().sequenceNo, 1) << "the end screen takes no further advance";

    const GameScene* old = &g;
    g.closeContinuePop();
    GameScene& fresh = settle();
    EXPECT_NE(&fresh, old);
    EXPECT_EQ(sectionNo(), first);
    EXPECT_EQ(m().state().chapterNo, 1);
    EXPECT_EQ(fresh.flow().atTimeFlg, 0);
    EXPECT_TRUE(active(fresh.popUp("dayStart_pop"))) << "a chapter's first section opens with its day card";

    // A later launch resumes at the stored position, in the new chapter.
    game.reset();
    game = std::make_unique<Game>(dir.path(), Device{}, &sections);
    EXPECT_EQ(m().state().sequenceNo, 1);
    EXPECT_EQ(m().state().chapterNo, 1);
    EXPECT_EQ(m().state().sectionNo, first);
}

// The route-progress animation waits while a popup is up: here the fake loading that the next
// section opens on its first page.
TEST_F(SceneTest, TheRouteProgressAnimationNeverOpensOverAPopup) {
    struct Case {
        int next;
        bool opens;
    };
    for (const Case c : {Case{121, true}, Case{133, false}}) {
        SCOPED_TRACE(c.next);
        game.reset();
        sections = SectionClasses();
        def(120, [c](TestSection& s) { s.next = c.next; });
        def(121, [](TestSection& s) { s.add(); });
        def(133, [](TestSection& s) {
            s.add().setFakeLoad();
            s.add();
        });
        GameScene& g = play(1, 120);
        restoreWith(m(), [&](GameState& state) { state.tutoFlg = 2; });
        g.setSelectNo(0);  // a choice arms it
        ASSERT_TRUE(g.popUp<Map2Pop>("map2_pop")->isOpenable());
        g.toNext();
        ASSERT_EQ(sectionNo(), c.next);
        EXPECT_EQ(active(g.popUp("map2_pop")), c.opens);
        EXPECT_EQ(active(g.popUp("fakeLoad_pop")), !c.opens);
    }
}

// 26 -> 12 (branch 1) is bad end 0; its retry resumes at the continue section's position.
TEST_F(SceneTest, ABadEndIsRecordedAndItsRetryResumesAtTheContinueSection) {
    def(26);
    def(12, [](TestSection& s) {
        s.badEndFlg = 1;
        s.badEndContinueSectionNo = 26;
    });
    GameScene& g = play(0, 26);
    g.setSelectNo(1);
    g.toNext();
    ASSERT_EQ(sectionNo(), 12);
    EXPECT_EQ(m().state().sequenceNo, 1);
    g.toNext();
    EXPECT_TRUE(active(g.popUp("happyEnd_pop")));
    EXPECT_EQ(m().state().badEndClearFlg[0], 1);
    EXPECT_EQ(m().mainRecord().get("badEndClearFlg")[0], 1);
    EXPECT_EQ(m().state().endClearFlg, std::vector<int>(6, 0));

    const int seq = g.getSeqNo(g.currentSection()->getBadEndContinueSectionNo());
    EXPECT_EQ(seq, 0);
    EXPECT_EQ(g.getSeqNo(999), -1);
    restoreWith(m(), [&](GameState& state) { state.sequenceNo = seq; });
    m().moveScene(Main::SCENE_GAME);
    settle();
    EXPECT_EQ(sectionNo(), 26);
    EXPECT_EQ(m().state().sectionNo, 26);
}

TEST_F(SceneTest, AnEndingIsRecordedAsClearedWithTheSaveMarkTheFirstTime) {
    def(0, [](TestSection& s) {
        s.endFlg = 1;
        s.endNo = 2;
        s.next = -1;
    });
    GameScene& g = play(0, 0);
    frames(100);  // the build's save mark has run out
    g.toNext();
    EXPECT_TRUE(active(g.popUp("ending_pop")));
    EXPECT_EQ(m().state().endClearFlg[2], 1);
    EXPECT_EQ(m().mainRecord().get("endClearFlg")[2], 1);
    frames(1);  // the mark plays once the save has landed
    EXPECT_TRUE(g.child<Clip>("save_mc")->isPlaying());
    EXPECT_EQ(g.numChildren() - 1, size_t(g.childIndex(g.child("close_btn"))))
        << "the close button stays above the ending";
}

// Ending 0 replays 609 then 900, whichever successor 609 names (its branch 1 is 900, branch 0
// 800). A replay writes no play record, only visited flags and items.
TEST_F(SceneTest, AReplayFollowsItsListAndSavesOnlyVisitsAndItems) {
    struct Case {
        int branch;
        bool reachesEnd;
    };
    for (const Case c : {Case{1, true}, Case{0, true}}) {
        SCOPED_TRACE(c.branch);
        TempDir caseDir;
        game.reset();
        sections = SectionClasses();
        // On the clip of section 26, whose frame 2 holds the first still.
        def(
            609,
            [c](TestSection& s) {
                s.add().frame(2).item_get(ItemPro::ITEM_SS);
                s.onStart = [c](TestSection& t) { t.selectNo = c.branch; };
            },
            26);
        def(800);
        def(900, [](TestSection& s) {
            s.endFlg = 1;
            s.endNo = 0;
        });
        game = std::make_unique<Game>(caseDir.path(), Device{}, &sections);
        game->settle();
        const auto sequence = m().state().sequenceArray;
        restoreWith(m(), [&](GameState& state) { state.playEndNo = 0; });
        GameScene& g = play(7, -1, GameScene::PLAYMODE_REPLAY);
        ASSERT_EQ(sectionNo(), 609);
        EXPECT_FALSE(g.child<InfoBar>("info_bar")->_isActive()) << "no info bar in a replay";
        g.toNext();
        if (c.reachesEnd) {
            ASSERT_EQ(sectionNo(), 900);
            EXPECT_FALSE(active(g.popUp("ending_pop")));
            g.toNext();
        }
        EXPECT_TRUE(active(g.popUp("ending_pop")));
        EXPECT_EQ(m().state().secInFlgArray[609], 1);
        EXPECT_EQ(m().state().secInFlgArray[900], c.reachesEnd ? 1 : 0);
        EXPECT_EQ(m().state().secInFlgArray[800], 0) << "never outside the list";
        {
            m().runtime().services().store().sync();
            RecordStore disk(caseDir.path());
            const auto& stored = disk.open("tavro");
            EXPECT_EQ(stored.get("secInFlgArray")[609], 1) << "a replay's visits reach the disk";
            EXPECT_EQ(stored.get("secInFlgArray")[900], c.reachesEnd ? 1 : 0);
            EXPECT_EQ(stored.get("sequenceNo"), 0);
            EXPECT_EQ(stored.get("sequenceArray"), nlohmann::json(sequence));
        }
        EXPECT_EQ(m().state().sequenceNo, 0);
        EXPECT_EQ(m().state().sequenceArray, sequence);
        EXPECT_FALSE(hasSnapshot(900));
        EXPECT_EQ(m().state().endClearFlg[0], 0);
        EXPECT_TRUE(m().itemManager()->isExistItem(ItemPro::ITEM_SS));
        EXPECT_EQ(m().state().stillClearFlg[0], 1) << "the still on the section's frame unlocks";
        EXPECT_EQ(m().mainRecord().get("stillClearFlg")[0], 1);
        const auto stored = m().mainRecord().get("itemArray");
        EXPECT_NE(std::find(stored.begin(), stored.end(), ItemPro::ITEM_SS), stored.end());
        game.reset();
    }
}

// The interrogation step, tested against the current section at each advance.
TEST_F(SceneTest, TheInterrogationStateFollowsTheSectionsAdvancedIn) {
    auto pages = [](int n) {
        return [n](TestSection& s) {
            for (int i = 0; i < n; ++i) s.add();
        };
    };
    def(0, pages(40));
    def(50, [](TestSection& s) {
        for (int i = 0; i < 40; ++i) s.add();
        s.add().setLimitQ(1);  // never reached: it only makes this an interrogation section
    });
    def(51, [](TestSection& s) {
        s.badEndRootFlg = 1;
        for (int i = 0; i < 40; ++i) s.add();
    });
    GameScene& g = play(0, 0);
    struct Case {
        const char* what;
        int section, state, timeOut;
        int newState;
        const char* banner;  // null: none
    };
    const Case cases[] = {
        {"first advance inside a run", 50, 0, 0, 1, "ATStartPop"},
        {"run left after a time-out", 0, 1, 1, 2, "ATTimeoutPop"},
        {"time-out also on a bad-end route", 51, 1, 1, 2, "ATTimeoutPop"},
        {"run left otherwise", 0, 1, 0, 2, "ATFailPop"},
        {"no failure on a bad-end route", 51, 1, 0, 2, nullptr},
        {"left state kept on a bad-end route", 51, 2, 0, 2, nullptr},
        {"left state ends elsewhere", 0, 2, 0, 0, nullptr},
        {"nothing while idle", 0, 0, 0, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (sectionNo() != c.section) {
            ASSERT_TRUE(g.loadSection(c.section));
            g.currentSection()->_start();
        }
        for (PopUp* p : g.popUps()) p->_close();
        g.flow().atTimeFlg = c.state;
        g.flow().timeOutFlg = c.timeOut;
        const int page = pageNo();
        g.toNext();
        EXPECT_EQ(pageNo(), page + 1) << "the page advances in the same step";
        EXPECT_EQ(g.flow().atTimeFlg, c.newState);
        const auto open = g.openPopups();
        if (c.banner) EXPECT_EQ(open, std::vector<std::string>{c.banner});
        else EXPECT_TRUE(open.empty()) << ::testing::PrintToString(open);
    }
    // The failure banner gives way to a time-out banner that is up.
    g.openATTimeoutPop();
    g.openATFailPop();
    EXPECT_FALSE(active(g.popUp("atFail_pop")));
}

TEST_F(SceneTest, AClearingSectionOpensTheClearBannerFromALeftRun) {
    def(0, [](TestSection& s) { s.add(); });
    def(20, [](TestSection& s) { s.onStart = [](TestSection& t) { t.gameScene->openATClearPop(); }; });
    GameScene& g = play(0, 0);
    g.flow().atTimeFlg = 1;  // a run whose last section was an interrogation one
    ASSERT_TRUE(g.loadSection(20));
    g.currentSection()->_start();
    EXPECT_TRUE(active(g.popUp("atClear_pop")));
    EXPECT_EQ(g.flow().atTimeFlg, 0);

    g.popUp<ATClearPop>("atClear_pop")->_close();
    g.flow().atTimeFlg = 2;
    g.openATTimeoutPop();
    g.openATClearPop();
    EXPECT_FALSE(active(g.popUp("atClear_pop"))) << "not while the time-out banner is up";
    EXPECT_EQ(g.flow().atTimeFlg, 2);
    g.flow().atTimeFlg = 0;
    g.popUp<ATTimeoutPop>("atTimeout_pop")->_close();
    g.openATClearPop();
    EXPECT_FALSE(active(g.popUp("atClear_pop"))) << "only from a left run";
}

// A number without a class changes nothing on a live scene; at a build the scene falls back to
// the chapter's first section, or back to the title when that has none either.
TEST_F(SceneTest, ASectionWithoutAClassFallsBackInsteadOfBreakingPlay) {
    def(0, [](TestSection& s) { s.add(); });
    GameScene& g = play(0, 77);
    ASSERT_EQ(sectionNo(), 0);
    EXPECT_EQ(m().state().sectionNo, 0);
    EXPECT_EQ(m().state().sequenceArray[0], 0);
    auto* current = g.currentSection();
    EXPECT_FALSE(g.loadSection(77));
    EXPECT_EQ(g.currentSection(), current);
    EXPECT_EQ(m().state().sectionNo, 0);
    EXPECT_EQ(m().state().secInFlgArray[77], 0);

    restoreWith(m(), [&](GameState& state) {
        state.sequenceNo = 10;  // an empty position: the state stays as it is set here
        state.chapterNo = 3;    // a chapter with no section of this test at all
        state.sectionNo = 77;
    });
    m().moveScene(Main::SCENE_GAME);
    for (int i = 0; i < 200 && m().sceneName() != "title"; ++i) frames(1);
    EXPECT_EQ(m().sceneName(), "title");
}

// A damaged chapter number is taken from the section: its play chapter (0 to 7), never the
// number of the route map's list that holds the section (an ending's 11, say).
TEST_F(SceneTest, ADamagedChapterNumberBecomesThePlayChapterOfTheSection) {
    struct Case {
        int stored, section, chapter;
    } cases[] = {{15, 1000, 7}, {99, 1202, 7}, {INT_MAX, 12, 0}, {-4, 100, 2}, {8, 602, 7}, {3, 200, 3}};
    for (const Case& c : cases) def(c.section, [](TestSection& s) { s.add(); });
    int position = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stored << " at section " << c.section);
        position += 10;  // an empty position: the state set here is played
        if (game) restoreWith(m(), [&](GameState& state) { state.sequenceNo = position; });
        play(c.stored, c.section);
        EXPECT_EQ(sectionNo(), c.section);
        EXPECT_EQ(m().state().chapterNo, c.chapter);
    }
}

// Section 603's item question without the socks answers branch 2 while its page is being
// applied: the section is replaced under its own call and the rest of that page is dropped.
TEST_F(SceneTest, AnItemQuestionWithoutTheItemAdvancesInsideItsOwnPage) {
    const int chapter = SectionPro::getChapterNo(603);
    def(603, [](TestSection& s) {
        s.add();
        s.add().setItemQ(0).setFakeLoad();
    });
    def(604);
    def(617);
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held);
        // an empty position: start at 603 again
        if (game) restoreWith(m(), [](GameState& state) { state.sequenceNo = 20; });
        GameScene& g = play(chapter, 603);
        if (held) m().itemManager()->addItem(ItemPro::ITEM_SOCKS);
        else m().itemManager()->delItem(ItemPro::ITEM_SOCKS);
        g._tap_section(press);
        if (held) {
            EXPECT_EQ(sectionNo(), 603);
            EXPECT_TRUE(active(g.popUp("item_pop")));
            EXPECT_TRUE(active(g.popUp("fakeLoad_pop")));
            continue;
        }
        EXPECT_EQ(sectionNo(), 617);
        EXPECT_EQ(m().flagManager()->getObjStat("Section603"), 2);
        EXPECT_FALSE(active(g.popUp("item_pop")));
        EXPECT_FALSE(active(g.popUp("fakeLoad_pop"))) << "the superseded page stops";
        EXPECT_EQ(g.flow().atTimeFlg, 1) << "the advance left an interrogation section";
        EXPECT_EQ(m().state().secInFlgArray[617], 1);
        frames(2);
    }
}

// The scene's clip carries every display it finds by name; without live ads the board, the map
// button and the save mark stand lower; the replay's close button is hidden in normal play.
// On a device whose ad host has not answered yet: a test brings the ads up.
class SceneWithAds : public SceneTest {
protected:
    SceneWithAds() { device.adHost = ads.url(); }
    void TearDown() override { game.reset(); }  // before its ad host goes
    AdHost ads;
};

TEST_F(SceneWithAds, TheSceneFindsItsDisplaysAndPlacesThemByTheAds) {
    def(0);
    GameScene& g = play(0, 0);
    const AssetNeed need{"GameScene",
                         {"section_outer", "tap_field", "serif_board", "info_bar", "at_gauge", "item_btn", "map_btn",
                          "phone_pop", "blackFade", "save_mc", "close_btn", "kakushi0", "kakushi1", "debug_panel"},
                         {}};
    EXPECT_EQ(m().runtime().assets().check({need}), std::vector<std::string>{});
    // Each display is found under its name and is of its class.
    EXPECT_NE(g.child<Container>("section_outer"), nullptr);
    EXPECT_NE(g.child("tap_field"), nullptr);
    EXPECT_NE(g.child<SerifBoard>("serif_board"), nullptr);
    EXPECT_NE(g.child<InfoBar>("info_bar"), nullptr);
    EXPECT_NE(g.child<ATGauge>("at_gauge"), nullptr);
    EXPECT_NE(g.child<ItemBtn>("item_btn"), nullptr);
    EXPECT_NE(g.child<MapBtn>("map_btn"), nullptr);
    EXPECT_NE(g.child<PhonePop>("phone_pop"), nullptr);
    EXPECT_NE(g.child<BlackFade>("blackFade"), nullptr);
    EXPECT_NE(g.child<Clip>("save_mc"), nullptr);
    EXPECT_EQ(g.popUps().size(), 14u);
    EXPECT_EQ(g.childAt(g.numChildren() - 1)->name(), "kakushi1");
    EXPECT_FALSE(m().sinsaCheck());
    SerifBoard& board = *g.child<SerifBoard>("serif_board");
    DisplayObject& mapBtn = *g.child<MapBtn>("map_btn");
    Clip& saveMark = *g.child<Clip>("save_mc");
    const double boardLow = board.y(), mapLow = mapBtn.y(), markLow = saveMark.y();
    ASSERT_TRUE(ads.bringUp(m()));  // the ads come up: the three rise to their places on the next step
    frames(1);
    EXPECT_EQ(boardLow - board.y(), GameScene::NO_AD_DROP);
    EXPECT_EQ(mapLow - mapBtn.y(), GameScene::NO_AD_DROP);
    EXPECT_EQ(markLow - saveMark.y(), GameScene::NO_AD_DROP);
    EXPECT_FALSE(g.child("close_btn")->visible());
    // The app line is the configured base address, scheme and all, as on the title's share.
    EXPECT_EQ(g.shareMessage("结局"), "Tavro\n结局\nアプリ：" + ads.url() + "/qx-tavro\n\n");
}

// A popup built while the list is walked first ticks on the next frame: here the failure banner,
// built by the advance that a choice popup makes on its last closing tick inside a run.
TEST_F(SceneTest, APopupBuiltDuringTheWalkFirstTicksOnTheNextFrame) {
    def(0, [](TestSection& s) {
        s.add();
        s.add();
    });
    GameScene& g = play(0, 0);
    g.openTpPop("题", {"甲", "乙"});
    frames(30);
    g.flow().atTimeFlg = StoryFlow::AT_IN;
    g.closeTpPop();
    for (int i = 0; i < 100 && !g.popUp("atFail_pop"); ++i) frames(1);
    const ATFailPop* banner = g.popUp<ATFailPop>("atFail_pop");
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(pageNo(), 1) << "built by the advance";
    EXPECT_EQ(banner->fadeCnt, 0);
    frames(1);
    EXPECT_EQ(banner->fadeCnt, 1);
}

}  // namespace
}  // namespace tavro::test
