// The day card, the prologue card, the continue screen and the fake loading, opened through the
// game scene and played frame by frame.
#include "events/ContinuePop.h"
#include "events/DayStartPop.h"
#include "events/FakeLoadPop.h"
#include "events/StartPop.h"
#include "play/events/flow/PopupStage.h"
#include "support/RestoreWith.h"

namespace tavro::test {
namespace {

using FlowPopups = PopupStage;

TEST_F(FlowPopups, DayCardShowsItsDayFor101FramesThenClosesInTheSameFrame) {
    // The saved chapter is set to the same number as the day the card is opened for.
    restoreWith(m(), [&](GameState& state) { state.chapterNo = 3; });
    scene->openDayStartPop(3);
    DayStartPop& card = *scene->popUp<DayStartPop>("dayStart_pop");
    EXPECT_EQ(card._in->currentFrame(), 3);
    // The card is still in its opening state at frame 100. Frame 101 hides it and marks it closed
    // at once, with no closing frames between.
    frames(100);
    EXPECT_TRUE(card.visible());
    EXPECT_EQ(card.stat, PopUp::STAT_OPENING);
    frames(1);
    EXPECT_FALSE(card.visible());
    EXPECT_EQ(card.stat, PopUp::STAT_CLOSED);
    EXPECT_LT(card.currentFrame(), 108);  // its own animation never reaches its end on screen

    // The day number is used directly as the frame of the inner clip, so each day needs a frame of
    // its own there.
    for (int day : {1, 4, 6, DayStartPop::DAY_NO_1202}) {
        card._set(day);
        EXPECT_EQ(card._in->currentFrame(), day);
    }
}

TEST_F(FlowPopups, PrologueCardTakesOnePressOnceItWaitsAtFrame60AndSavesItsFlag) {
    scene->openStartPop();
    StartPop& card = *scene->popUp<StartPop>("start_pop");
    EXPECT_TRUE(card.text_mc->visible());
    frames(40);
    tap(&card);  // too early: still playing in
    EXPECT_EQ(card.dispFlg, StartPop::DISP_PLAYING);
    // The early tap took two frames, so 72 have passed by now; the card stopped at 60 and was not
    // sped up or closed by that tap.
    frames(30);
    EXPECT_EQ(card.currentFrame(), 60);
    EXPECT_FALSE(card.isPlaying());
    EXPECT_EQ(card.dispFlg, StartPop::DISP_WAITING);
    // The hint to tap has faded in by the time the card waits for the tap.
    const DisplayObject* hint = card.child("tap_hint");
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->visible());
    EXPECT_DOUBLE_EQ(hint->alpha(), 1.0);
    frames(200);  // waits for ever
    EXPECT_EQ(card.currentFrame(), 60);
    EXPECT_EQ(m().state().startPopFlg, 0);

    const size_t mark = soundMark();
    tap(&card);
    EXPECT_EQ(card.dispFlg, StartPop::DISP_TAKEN);
    EXPECT_TRUE(soundsSince(mark).empty());
    // The flag is set in the running state and also in the saved record, while the card is still
    // closing.
    EXPECT_EQ(m().state().startPopFlg, 1);
    EXPECT_EQ(game->record().get("startPopFlg"), 1);
    EXPECT_EQ(card.stat, PopUp::STAT_CLOSING);
    // The timeline plays on from frame 60 to its end at 120, and the card is hidden by then.
    frames(57);
    EXPECT_FALSE(card.visible());
    EXPECT_EQ(card.currentFrame(), 120);
}

TEST_F(FlowPopups, PrologueCardIgnoresPressesAfterTheFirst) {
    scene->openStartPop();
    StartPop& card = *scene->popUp<StartPop>("start_pop");
    frames(70);
    tap(&card);
    const int frame = card.currentFrame();
    tap(&card);
    // A tap lasts two frames, so an ignored press leaves the timeline exactly two frames further
    // on.
    EXPECT_EQ(card.currentFrame(), frame + 2);  // played on, not sent back
    EXPECT_EQ(card.dispFlg, StartPop::DISP_TAKEN);
}

TEST_F(FlowPopups, ContinueScreenPicksAPictureAtRandom) {
    scene->openContinuePop();
    ContinuePop& pop = *scene->popUp<ContinuePop>("continue_pop");
    // A draw of 0.1 or 0.3 gives the first picture and 0.9 the second. Going back to 0.3 shows
    // that the picture is chosen anew at each opening.
    for (auto [u, frame] : {std::pair{0.1, 1}, {0.9, 2}, {0.3, 1}}) {
        fixRandom(u);
        pop._open();
        EXPECT_EQ(pop.currentFrame(), frame) << u;
    }
}

TEST_F(FlowPopups, ContinueButtonIsHiddenAndDeadFor272FramesThenRebuildsTheScene) {
    scene->openContinuePop();
    ContinuePop& pop = *scene->popUp<ContinuePop>("continue_pop");
    EXPECT_FALSE(pop.continue_logo->visible());
    frames(84);
    EXPECT_EQ(pop.stat, PopUp::STAT_OPENED);
    EXPECT_TRUE(pop.continue_logo->visible());
    EXPECT_EQ(m().ad_450_375()->StartFlg(), 1);
    frames(184);  // 268 after the open
    EXPECT_FALSE(pop.close_btn->visible());
    // Shown by force, since a hidden button would take no tap anyway; this proves that the handler
    // itself refuses while compFlg is 0.
    pop.close_btn->setVisible(true);
    tap(pop.close_btn);  // reachable but not live before the logo has finished
    EXPECT_EQ(m().loadingMC(), nullptr);
    // Hidden again so that the check at frame 272 sees the popup show it. The tap's two frames
    // bring the count from 268 to 270.
    pop.close_btn->setVisible(false);
    EXPECT_EQ(pop.compFlg, 0);
    frames(2);  // 272
    EXPECT_TRUE(pop.close_btn->visible());
    EXPECT_EQ(pop.compFlg, 1);
    frames(50);
    EXPECT_EQ(pop.continue_logo->currentFrame(), ContinuePop::LOGO_LAST_FRAME);

    const size_t mark = soundMark();
    tap(pop.close_btn);
    EXPECT_TRUE(soundsSince(mark).empty());
    EXPECT_EQ(m().nextSceneNo(), Main::SCENE_GAME);
    EXPECT_NE(m().loadingMC(), nullptr);
}

TEST_F(FlowPopups, FakeLoadingFillsInAtLeast51FramesThenItsButtonCloses) {
    // 6 is the largest step, so this run gives the shortest possible filling.
    fixRandom(0.999);  // every step is 3 x 2
    scene->openFakeLoadPop();
    FakeLoadPop& pop = *scene->popUp<FakeLoadPop>("fakeLoad_pop");
    EXPECT_EQ(pop.currentFrame(), 2);  // ads are not live here
    frames(13);
    EXPECT_EQ(pop.gaugeStat, FakeLoadPop::GAUGE_STAT_IDLE);
    frames(1);  // opened: the ad starts and the first step is taken
    EXPECT_EQ(m().ad_450_375()->StartFlg(), 1);
    EXPECT_EQ(pop.gaugePoint, 6);
    EXPECT_TRUE(pop.load_anime->visible());
    frames(49);
    // The step at opening plus 49 more make 50 x 6 = 300. The gauge counts as full only above 300,
    // which takes a 51st step.
    EXPECT_EQ(pop.gaugePoint, 300);  // full, but not above it yet
    EXPECT_EQ(pop.gaugeStat, FakeLoadPop::GAUGE_STAT_FILLING);
    // The bar is drawn before the step is added: 294 / 300 x 490 = 480.2 points, although
    // gaugePoint already reads 300.
    EXPECT_DOUBLE_EQ(pop.gauge_bar->width(), 49 * 6 / 300.0 * 490);  // the value before the step
    frames(1);
    EXPECT_EQ(pop.gaugeStat, FakeLoadPop::GAUGE_STAT_FULL);
    // The 51st step would make 306, but the value is held at the maximum.
    EXPECT_EQ(pop.gaugePoint, FakeLoadPop::GAUGE_POINT_MAX);
    EXPECT_FALSE(pop.close_btn->visible());
    // The button comes one frame after the gauge is full, when the state returns to idle.
    frames(1);
    EXPECT_EQ(pop.gaugeStat, FakeLoadPop::GAUGE_STAT_IDLE);
    EXPECT_TRUE(pop.close_btn->visible());
    EXPECT_FALSE(pop.load_anime->visible());
    EXPECT_EQ(pop.load_anime->currentFrame(), 1);

    const size_t mark = soundMark();
    tap(pop.close_btn);
    EXPECT_EQ(soundsSince(mark), std::vector<std::string>{"SE_CLICK"});
    EXPECT_EQ(pop.stat, PopUp::STAT_CLOSING);
    frames(14);
    EXPECT_EQ(m().ad_450_375()->StartFlg(), 0);
    EXPECT_FALSE(pop.visible());
}

TEST_F(FlowPopups, FakeLoadingWithoutStepsNeverOffersItsButton) {
    // A draw of 0 makes a step of 0, so the gauge never moves however long the popup stays open.
    fixRandom(0.0);
    scene->openFakeLoadPop();
    FakeLoadPop& pop = *scene->popUp<FakeLoadPop>("fakeLoad_pop");
    frames(600);
    EXPECT_EQ(pop.gaugePoint, 0);
    EXPECT_FALSE(pop.close_btn->visible());
    const size_t mark = soundMark();
    tap(pop.close_btn);  // hidden: takes nothing
    EXPECT_TRUE(soundsSince(mark).empty());
    EXPECT_EQ(pop.stat, PopUp::STAT_OPENED);
}

TEST_F(FlowPopups, FakeLoadingRestartsAtEveryOpeningAndUsesTheAdLayoutWhenAdsAreLive) {
    start(GameScene::PLAYMODE_DEFAULT, true);
    fixRandom(0.999);
    scene->openFakeLoadPop();
    FakeLoadPop& pop = *scene->popUp<FakeLoadPop>("fakeLoad_pop");
    EXPECT_EQ(pop.currentFrame(), 1);
    // The button needs 14 frames to open, 50 more to fill and one to appear, 65 in all.
    frames(80);
    EXPECT_TRUE(pop.close_btn->visible());
    pop._close();
    frames(14);
    scene->openFakeLoadPop();
    EXPECT_FALSE(pop.close_btn->visible());
    frames(14);
    // 6 is a single step from zero, so the full gauge of the first opening was not carried over.
    EXPECT_EQ(pop.gaugePoint, 6);
}

}  // namespace
}  // namespace tavro::test
