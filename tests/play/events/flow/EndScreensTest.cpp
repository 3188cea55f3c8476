// The ending and bad-end screens, and the animated route map that carries a bad-end retry.
#include "engine/Section.h"
#include "events/EndingPop.h"
#include "events/HappyEndPop.h"
#include "events/Map2Pop.h"
#include "events/MapPop.h"
#include "play/events/flow/PopupStage.h"
#include "shell/LoadingMC.h"
#include "text/TextField.h"
#include "support/RestoreWith.h"

namespace tavro::test {
namespace {

// A bad-end section whose retry resumes at the given section.
class BadEndSection : public Section {
public:
    BadEndSection(Main& m, GameHost* g, int continueNo) : Section(m, g, TYPE_NOVEL, 0, -1) {
        page();
        badEndFlg = 1;
        badEndContinueSectionNo = continueNo;
    }
    int getBadEndContinueSectionNo() const override { return badEndContinueSectionNo; }
};

class EndScreens : public PopupStage {
protected:
    // Plays a bad-end section under the number no, whose retry resumes at continueNo.
    void playBadEnd(int no, int continueNo) {
        // The factory is stored under the class name for no and runs when loadSection asks for it,
        // so continueNo is captured by value. The section number it is handed is ignored.
        sections.add(Section::className(no), [continueNo](Main& m, GameHost* g, int) {
            return std::make_shared<BadEndSection>(m, g, continueNo);
        });
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(scene->loadSection(no));
    }
};

TEST_F(EndScreens, EndingShowsTheLogoBackgroundAndBackingOfItsRoute) {
    scene->openEndingPop(0);
    EndingPop& pop = *scene->popUp<EndingPop>("ending_pop");
    struct Case {
        int endNo;
        bool faithful;
        int haikei, subBack;
        const char* heading;
    };
    // The heading number is endNo + 1 in two digits, so 5 gives "06. ". An endNo of -1 gives "00.
    // " with no title, and the pictures of ending 0. Only 4 and 5 switch the logo and the
    // background.
    for (const Case& c : {Case{0, false, 1, 3, "01. 周而复始"}, Case{2, false, 1, 2, "03. Tavro"},
                          Case{3, false, 1, 3, "04. 我是ATM？"}, Case{4, true, 2, 1, "05. 她的真相"},
                          Case{5, true, 2, 3, "06. 逆转"}, Case{-1, false, 1, 3, "00. "}}) {
        // The one popup is set again for each case, so anything left over from the case before
        // would show up here.
        pop._set(c.endNo);
        SCOPED_TRACE(c.endNo);
        EXPECT_EQ(pop.shitenai_logo->visible(), c.faithful);
        EXPECT_EQ(pop.tavro_logo->visible(), !c.faithful);
        EXPECT_EQ(pop.haikei->currentFrame(), c.haikei);
        EXPECT_EQ(pop.sub_back->currentFrame(), c.subBack);
        EXPECT_EQ(pop.sub_text->text(), c.heading);
    }
}

TEST_F(EndScreens, EndingRevealsItsButtonsOnTheirFramesAndLeavesForTheTitle) {
    scene->openEndingPop(1);
    EndingPop& pop = *scene->popUp<EndingPop>("ending_pop");
    frames(42);
    ASSERT_EQ(pop.stat, PopUp::STAT_OPENED);
    struct Step {
        int frame;
        DisplayObject* btn;
    };
    for (const Step& s : {Step{257, pop.line_btn}, Step{266, pop.tw_btn}, Step{275, pop.review_btn}}) {
        // Stops one frame short of the reveal: from frame 257 the next target is 266, so 266 - 1 -
        // 257 = 8 frames lead to 265, and one more shows the button.
        frames(s.frame - 1 - pop.currentFrame());
        EXPECT_FALSE(s.btn->visible()) << s.frame;
        frames(1);
        EXPECT_TRUE(s.btn->visible()) << s.frame;
    }
    // Frame 275 plus 29 is 304; the title button and the heading wait for the frame after it, the
    // last.
    frames(29);
    EXPECT_FALSE(pop.title_btn->visible());
    EXPECT_FALSE(pop.sub_text->visible());
    frames(1);
    EXPECT_EQ(pop.currentFrame(), EndingPop::FRAME_LAST);
    EXPECT_TRUE(pop.title_btn->visible());
    EXPECT_TRUE(pop.sub_text->visible());
    frames(30);
    EXPECT_EQ(pop.currentFrame(), EndingPop::FRAME_LAST);

    size_t mark = soundMark();
    tap(pop.line_btn);
    EXPECT_EQ(soundsSince(mark), std::vector<std::string>{"SE_CLICK"});
    mark = soundMark();
    tap(pop.title_btn);
    EXPECT_EQ(soundsSince(mark), std::vector<std::string>{"SE_SELECT"});
    // The title scene is requested and the loading clip is up; the test does not wait for the
    // change of scene itself.
    EXPECT_EQ(m().nextSceneNo(), Main::SCENE_TITLE);
    EXPECT_NE(m().loadingMC(), nullptr);
}

TEST_F(EndScreens, EndingInReplayNeverShowsTheTitleButton) {
    start(GameScene::PLAYMODE_REPLAY);
    scene->openEndingPop(4);
    EndingPop& pop = *scene->popUp<EndingPop>("ending_pop");
    // 42 frames of opening, then more than the contents need to reach their last frame, so a late
    // title button would have been seen.
    frames(42 + 310);
    EXPECT_EQ(pop.currentFrame(), EndingPop::FRAME_LAST);
    EXPECT_TRUE(pop.review_btn->visible());
    EXPECT_FALSE(pop.title_btn->visible());
}

TEST_F(EndScreens, ButtonsThatAreNotShownYetDoNothing) {
    scene->openEndingPop(0);
    EndingPop& pop = *scene->popUp<EndingPop>("ending_pop");
    // About 100 frames into the contents, well before frame 257 where the first button appears.
    frames(42 + 100);
    const size_t mark = soundMark();
    tap(pop.title_btn);
    tap(pop.review_btn);
    EXPECT_TRUE(soundsSince(mark).empty());
    EXPECT_EQ(m().loadingMC(), nullptr);
}

// Both layouts run the same steps; the one without ads 12 frames earlier.
TEST_F(EndScreens, BadEndRevealsRetryOnlyAtTheLastFrameOfEitherLayout) {
    for (bool adsLive : {true, false}) {
        SCOPED_TRACE(adsLive);
        start(GameScene::PLAYMODE_DEFAULT, adsLive);
        scene->openHappyEndPop(1);
        HappyEndPop& pop = *scene->popUp<HappyEndPop>("happyEnd_pop");
        // The layout without ads is shorter by NO_AD_LEAD, so its last frame is computed rather
        // than written out.
        const int last = adsLive ? HappyEndPop::FRAME_LAST : HappyEndPop::FRAME_LAST - HappyEndPop::NO_AD_LEAD;
        EXPECT_EQ(pop._in->totalFrames(), last);
        EXPECT_EQ(pop._in->child("waku3") != nullptr, adsLive);
        EXPECT_EQ(pop.sub_text->text(), "02. 马虎的她");
        frames(42);
        // The contents stand on frame 2 when the opening ends, and 2 + (last - 3) is last - 1.
        // Title and map are already offered there; retry, the heading and compFlg change on the
        // next frame.
        frames(last - 3);  // contents on last - 1
        EXPECT_TRUE(pop.title_btn->visible());
        EXPECT_TRUE(pop.map_btn->visible());
        EXPECT_FALSE(pop.retry_btn->visible());
        EXPECT_FALSE(pop.sub_text->visible());
        EXPECT_EQ(pop.compFlg, 0);
        frames(1);
        EXPECT_TRUE(pop.retry_btn->visible());
        EXPECT_TRUE(pop.sub_text->visible());
        EXPECT_EQ(pop.compFlg, 1);
        // The start flag is expected in both layouts, whether or not the ads are live.
        EXPECT_EQ(m().ad_450_375()->StartFlg(), 1);
    }
}

TEST_F(EndScreens, BadEndAdPausesWhileTheRouteMapCoversIt) {
    for (bool adsLive : {true, false}) {
        SCOPED_TRACE(adsLive);
        start(GameScene::PLAYMODE_DEFAULT, adsLive);
        scene->openHappyEndPop(0);
        HappyEndPop& pop = *scene->popUp<HappyEndPop>("happyEnd_pop");
        // Long enough for the longer layout; the shorter one has then been resting on its last
        // frame.
        frames(42 + 331);
        ASSERT_EQ(pop.compFlg, 1);
        ASSERT_EQ(m().ad_450_375()->StartFlg(), 1);
        tap(pop.map_btn);
        EXPECT_TRUE(scene->popUp("map_pop")->_isActive());
        EXPECT_GT(scene->childIndex(scene->popUp<MapPop>("map_pop")), scene->childIndex(&pop));
        EXPECT_EQ(m().ad_450_375()->StartFlg(), 0);
        // adStopFlg remembers that the ad was stopped for the map, and is cleared when the ad
        // starts again.
        EXPECT_EQ(pop.adStopFlg, 1);
        // The screen goes on ticking under the map, and must not restart the ad while the map is
        // active.
        frames(20);
        EXPECT_EQ(m().ad_450_375()->StartFlg(), 0);
        scene->closeMapPop();
        // Closing the map does not restart the ad by itself; the check comes after the next frame.
        frames(1);
        EXPECT_EQ(m().ad_450_375()->StartFlg(), 1);
        EXPECT_EQ(pop.adStopFlg, 0);
    }
}

// Before the route-map tutorial allows the animation, the retry switches at once; a retry section
// that the play sequence does not hold keeps the saved position instead of writing -1.
TEST_F(EndScreens, RetryWithoutTheAnimatedMapSwitchesAtOnceAndKeepsAMissingPosition) {
    // The test relies on a fresh state: with tutoFlg at 0 the retry skips the animated map.
    ASSERT_EQ(m().state().tutoFlg, 0);
    playBadEnd(25, 26);
    // Section 26 is not in the play sequence, so 7 must still be there after the retry.
    restoreWith(m(), [&](GameState& state) { state.sequenceNo = 7; });
    scene->openHappyEndPop(0);
    HappyEndPop& pop = *scene->popUp<HappyEndPop>("happyEnd_pop");
    frames(42 + 331);
    const size_t mark = soundMark();
    tap(pop.retry_btn);
    EXPECT_EQ(soundsSince(mark), std::vector<std::string>{"SE_SELECT"});
    EXPECT_EQ(m().nextSceneNo(), Main::SCENE_GAME);
    EXPECT_NE(m().loadingMC(), nullptr);
    EXPECT_EQ(m().state().sequenceNo, 7);
    EXPECT_EQ(pop.checkMap2PopFlg, 0);
}

// The retry pans the chapter's map from the bad end to its retry section, holds the screen's ad
// stopped meanwhile, and only then switches to the game scene at the section's first position.
TEST_F(EndScreens, RetryThroughTheAnimatedMapResumesAtTheFirstPlaceOfTheRetrySection) {
    start(GameScene::PLAYMODE_DEFAULT, true);
    // tutoFlg 2 lets the animated map run. Section 5 stands at positions 2 and 6 to show that the
    // first one wins, and the position starts at 9 so that a retry that wrote nothing would be
    // noticed.
    restoreWith(m(), [&](GameState& state) {
        state.tutoFlg = 2;
        state.chapterNo = 1;
        state.sectionNo = 21;
        state.sequenceArray[2] = 5;
        state.sequenceArray[6] = 5;
        state.sequenceNo = 9;
    });
    playBadEnd(21, 5);
    scene->openHappyEndPop(1);
    HappyEndPop& pop = *scene->popUp<HappyEndPop>("happyEnd_pop");
    frames(42 + 331);
    size_t mark = soundMark();
    tap(pop.retry_btn);
    EXPECT_EQ(soundsSince(mark), (std::vector<std::string>{"SE_SELECT", "SE_POP_OPEN"}));
    // The new position is already written while the map is only opening; the scene switch is what
    // waits.
    EXPECT_EQ(m().state().sequenceNo, 2);
    EXPECT_EQ(pop.checkMap2PopFlg, 1);
    Map2Pop& map2 = *scene->popUp<Map2Pop>("map2_pop");
    EXPECT_EQ(map2.modeFlg, Map2Pop::MODE_BAD_END);
    // The map must be the topmost child to cover the bad-end screen. The count is cast to long so
    // that subtracting 1 is done on a signed value.
    EXPECT_EQ(scene->childIndex(&map2), long(scene->numChildren()) - 1);
    EXPECT_EQ(m().ad_450_375()->StartFlg(), 0);
    EXPECT_EQ(m().loadingMC(), nullptr);
    // 14 of opening (the first in the tap's release), 28 of fade-out, the pan (as long as the way
    // on the map), 14 of fade-in, the marker at full, then the switch.
    frames(13 + 29);
    while (map2.moveStat == Map2Pop::MOVE_PAN) frames(1);
    // 14 frames of fade-in and one with the marker at full; the switch must come on the frame
    // after, not sooner.
    frames(15);
    EXPECT_EQ(m().loadingMC(), nullptr);
    frames(1);
    EXPECT_EQ(m().nextSceneNo(), Main::SCENE_GAME);
    EXPECT_NE(m().loadingMC(), nullptr);
    EXPECT_FALSE(map2.close_btn->visible());
    EXPECT_EQ(m().ad_feed2()->StartFlg(), 0);  // no feed ad in this mode
}

TEST_F(EndScreens, AnimatedMapPlaysOncePerArmingAndShowsItsButtonAfterTheMarkerReturns) {
    Map2Pop& map2 = *scene->popUp<Map2Pop>("map2_pop");
    map2._open();
    // Opening without a route set first is ignored, so the popup stays closed.
    EXPECT_EQ(map2.stat, PopUp::STAT_CLOSED);  // not armed
    // The first call gives the chapter, the visit flags and the section to start from, and already
    // arms the map; _set2 adds the section to pan to.
    map2._set1(1, m().state().secInFlgArray, 3);
    EXPECT_TRUE(map2.isOpenable());
    map2._set2(34);
    EXPECT_TRUE(map2.isOpenable());
    map2._open();
    // Opening uses up the arming, so a second showing needs a new _set1.
    EXPECT_FALSE(map2.isOpenable());
    frames(14);
    EXPECT_EQ(map2.stat, PopUp::STAT_OPENED);
    EXPECT_EQ(m().ad_feed2()->StartFlg(), 1);
    EXPECT_EQ(map2.moveStat, Map2Pop::MOVE_FADE_OUT);
    // 28 frames of fade-out, the pan (as long as the way on the map), 14 of fade-in, the marker
    // at full, then the button.
    frames(29);
    while (map2.moveStat == Map2Pop::MOVE_PAN) frames(1);
    // Counted from the end of the pan: 14 frames of fade-in and one of full marker still hide the
    // button, and the sixteenth shows it.
    frames(15);
    EXPECT_FALSE(map2.close_btn->visible());
    frames(1);
    EXPECT_TRUE(map2.close_btn->visible());
    EXPECT_EQ(map2.moveStat, Map2Pop::MOVE_IDLE);
    EXPECT_FALSE(map2.tuto_mc->visible());

    const size_t mark = soundMark();
    tap(map2.close_btn);
    EXPECT_EQ(soundsSince(mark), (std::vector<std::string>{"SE_CLICK", "SE_POP_CLOSE"}));
    EXPECT_EQ(map2.stat, PopUp::STAT_CLOSING);
    // The feed ad stops as soon as the closing starts, not when it ends.
    EXPECT_EQ(m().ad_feed2()->StartFlg(), 0);
}

TEST_F(EndScreens, AnimatedMapTeachesItselfInTutorialModeWithoutTheFeedAd) {
    Map2Pop& map2 = *scene->popUp<Map2Pop>("map2_pop");
    map2._set1(2, m().state().secInFlgArray, 103);
    map2._set2(104, Map2Pop::MODE_TUTORIAL);
    map2._open();
    // All 14 opening frames are counted, since _open is called directly and no tap has used one
    // up.
    frames(14 + 29);
    while (map2.moveStat == Map2Pop::MOVE_PAN) frames(1);
    EXPECT_EQ(m().ad_feed2()->StartFlg(), 0);
    EXPECT_TRUE(map2.tuto_mc->visible());
    // Past the 16 frames that bring the button, and enough for the tutorial clip to come to rest
    // on frame 15.
    frames(20);
    EXPECT_EQ(map2.tuto_mc->currentFrame(), 15);
    EXPECT_TRUE(map2.close_btn->visible());
}

}  // namespace
}  // namespace tavro::test
