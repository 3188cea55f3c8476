// The four interrogation banners as the game scene opens and closes them: their stops, taps,
// ad and close, frame by frame.
#include "ItemsFixture.h"

#include "common/Ad.h"
#include "engine/ATGauge.h"
#include "events/ATClearPop.h"
#include "events/ATFailPop.h"
#include "events/ATStartPop.h"
#include "events/ATTimeoutPop.h"

namespace tavro::test {
namespace {

class Banners : public ItemsFixture {
protected:
    // Opened: the tap at frame 20, the ad a few frames on, the close button live at frame 31.
    void playResultBanner(ATResultPop& pop, const std::string& se, int adFrame, size_t s) {
        Ad& ad = *m().ad_450_375();
        DisplayObject& btn = *pop.child("close_btn");
        EXPECT_EQ(soundsSince(s), std::vector<std::string>{se});
        EXPECT_FALSE(btn.visible());
        EXPECT_EQ(ad.StartFlg(), 0);  // placed, not started
        frames(17);
        tapAt(320, 100);  // frame 20 comes in this tap's frame, after the tap: too early
        EXPECT_EQ(pop.currentFrame(), ATResultPop::FRAME_WAIT_TAP);
        EXPECT_EQ(pop.dispStat, 1);
        tapAt(320, 100);  // stopped, but still opening
        EXPECT_FALSE(btn.visible());
        frames(1);
        ASSERT_EQ(pop.stat, PopUp::STAT_OPENED);
        tapAt(320, 100);  // taken; the timeline moves on in the same frame
        EXPECT_TRUE(btn.visible());
        EXPECT_EQ(pop.currentFrame(), ATResultPop::FRAME_WAIT_TAP + 1);
        EXPECT_EQ(pop.dispStat, 2);
        frames(adFrame - ATResultPop::FRAME_WAIT_TAP - 2);
        EXPECT_EQ(ad.StartFlg(), 0);
        frames(1);
        EXPECT_EQ(ad.StartFlg(), 1);
        tap(btn);  // shown, but not live before frame 31
        EXPECT_EQ(pop.stat, PopUp::STAT_OPENED);
        frames(ATResultPop::FRAME_WAIT_CLOSE - adFrame);
        EXPECT_EQ(pop.currentFrame(), ATResultPop::FRAME_WAIT_CLOSE);
        EXPECT_EQ(pop.dispStat, 3);
        tap(btn);
        EXPECT_EQ(pop.stat, PopUp::STAT_CLOSING);
        EXPECT_EQ(ad.StartFlg(), 0);
        frames(12);
        EXPECT_EQ(pop.currentFrame(), ATResultPop::FRAME_END);
        EXPECT_EQ(pop.dispStat, 4);
        frames(1);
        EXPECT_EQ(pop.stat, PopUp::STAT_CLOSED);
        EXPECT_FALSE(pop.visible());
    }
};

TEST_F(Banners, FailureAndClearWaitForATapThenStartTheAdThenWaitForTheClose) {
    {
        SCOPED_TRACE("failure");
        const size_t s = mark();
        scene->openATFailPop();
        ASSERT_TRUE(scene->popUp("atFail_pop"));
        playResultBanner(*scene->popUp<ATFailPop>("atFail_pop"), "SE_AT_FAIL", ATFailPop::FRAME_AD, s);
    }
    {
        SCOPED_TRACE("clear");
        scene->flow().atTimeFlg = 2;  // a run just left
        const size_t s = mark();
        scene->openATClearPop();
        ASSERT_TRUE(scene->popUp("atClear_pop"));
        playResultBanner(*scene->popUp<ATClearPop>("atClear_pop"), "SE_AT_CLEAR", ATClearPop::FRAME_AD, s);
    }
}

TEST_F(Banners, RemovingAResultBannerStopsItsAd) {
    scene->openATFailPop();
    ATFailPop& pop = *scene->popUp<ATFailPop>("atFail_pop");
    pop.startAd();
    ASSERT_EQ(m().ad_450_375()->StartFlg(), 1);
    pop._remove();
    EXPECT_EQ(m().ad_450_375()->StartFlg(), 0);
}

TEST_F(Banners, StartBannerTakesATapOnceOpenedAndHandsOverToTheGauge) {
    const size_t s = mark();
    scene->openATStartPop();
    ATStartPop& pop = *scene->popUp<ATStartPop>("atStart_pop");
    frames(18);
    EXPECT_EQ(pop.currentFrame(), 20);
    tapAt(320, 480);  // stopped, but the 20 frames of opening are not over
    EXPECT_EQ(pop.stat, PopUp::STAT_OPENING);
    frames(1);
    ASSERT_EQ(pop.stat, PopUp::STAT_OPENED);
    EXPECT_TRUE(soundsSince(s).empty());  // no sound of its own
    ASSERT_TRUE(scene->child<ATGauge>("at_gauge"));
    EXPECT_FALSE(scene->child<ATGauge>("at_gauge")->_isActive());
    tapAt(320, 900);
    EXPECT_EQ(pop.stat, PopUp::STAT_CLOSING);
    EXPECT_TRUE(scene->child<ATGauge>("at_gauge")->_isActive());
    frames(11);
    EXPECT_EQ(pop.stat, PopUp::STAT_CLOSED);
    EXPECT_EQ(pop.currentFrame(), 30);  // played on to its stop
    frames(3);
    EXPECT_EQ(pop.currentFrame(), 30);
}

TEST_F(Banners, TimeoutBannerClosesItselfAndKeepsTheFailureBannerAway) {
    const size_t s = mark();
    scene->openATTimeoutPop();
    ATTimeoutPop& pop = *scene->popUp<ATTimeoutPop>("atTimeout_pop");
    EXPECT_EQ(soundsSince(s), std::vector<std::string>{"SE_AT_FAIL"});
    EXPECT_NE(stage().targetAt({320, 480}), &pop);  // nobody touches it
    frames(27);
    EXPECT_EQ(pop.stat, PopUp::STAT_OPENING);
    scene->openATFailPop();  // refused while the time-out banner is up
    EXPECT_FALSE(scene->popUp("atFail_pop"));
    frames(1);  // opened on frame 28, and at once asked to close
    EXPECT_EQ(pop.stat, PopUp::STAT_CLOSING);
    int shown = 28;
    while (pop.stat != PopUp::STAT_CLOSED && shown < 200) {
        frames(1);
        ++shown;
    }
    // The popup base counts the first closing frame in the frame the opening ends: 28 + 84 - 1.
    EXPECT_EQ(shown, 111);
    EXPECT_FALSE(pop.visible());
    EXPECT_LT(pop.currentFrame(), 120);  // gone before its timeline ends
}

TEST(BannersLibrary, EveryChildTheBannersUse) {
    TempDir dir;
    Game g(dir.path() / "data");
    const std::vector<AssetNeed> needs = {
        {"ATStartPop", {}, {}, 30},
        {"ATFailPop", {"close_btn", "ad_dummy", "waku3"}, {}, ATResultPop::FRAME_END},
        {"ATClearPop", {"close_btn", "ad_dummy", "waku3"}, {}, ATResultPop::FRAME_END},
        {"ATTimeoutPop", {}, {}, 120},
    };
    EXPECT_EQ(g.m().runtime().assets().check(needs), std::vector<std::string>{});
}

}  // namespace
}  // namespace tavro::test
