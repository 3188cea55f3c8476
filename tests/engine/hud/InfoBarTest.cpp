// The info bar: its slide, its refusals, the icon ad it starts and stops, and what _set shows.
#include "engine/hud/HudFixture.h"

namespace tavro::test {
namespace {

class InfoBarTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        bar = infoBar();
    }
    Ad& icon() { return *main().ad_icon_w1(); }

    std::shared_ptr<InfoBar> bar;
};

TEST_F(InfoBarTest, SlidesInOverTenTicksAndSettlesOnTheEleventhWithTheIconAd) {
    // Placed at 0,0: shown there, hidden one bar height (120) above, 12 points a tick.
    ASSERT_EQ(bar->stdY2, 0);
    ASSERT_EQ(bar->stdY1, -120);
    EXPECT_DOUBLE_EQ(bar->defY_open, 12);
    EXPECT_FALSE(bar->visible());
    EXPECT_DOUBLE_EQ(bar->y(), -120);

    bar->_open();
    EXPECT_TRUE(bar->visible());
    EXPECT_TRUE(bar->_isActive());
    for (int t = 1; t <= 10; ++t) {
        ticks(1);
        EXPECT_NEAR(bar->y(), -120 + 12 * t, 1e-9) << "tick " << t;
        EXPECT_EQ(bar->stat, InfoBar::STAT_OPENING) << "tick " << t;
    }
    EXPECT_EQ(icon().StartFlg(), 0) << "the icon ad waits for the bar to settle";
    ticks(1);
    EXPECT_EQ(bar->stat, InfoBar::STAT_OPENED);
    EXPECT_DOUBLE_EQ(bar->y(), 0);
    EXPECT_EQ(icon().StartFlg(), 1);

    bar->_close();
    EXPECT_EQ(icon().StartFlg(), 0) << "closing stops the icon ad on the spot";
    EXPECT_FALSE(bar->_isActive());
    for (int t = 1; t <= 10; ++t) {
        ticks(1);
        EXPECT_NEAR(bar->y(), -12 * t, 1e-9) << "tick " << t;
        EXPECT_TRUE(bar->visible()) << "tick " << t;
    }
    ticks(1);
    EXPECT_EQ(bar->stat, InfoBar::STAT_CLOSED);
    EXPECT_FALSE(bar->visible());
    EXPECT_DOUBLE_EQ(bar->y(), -120);
}

TEST_F(InfoBarTest, RepeatedRequestsAreIgnoredAndReversalsRestartTheCount) {
    bar->_open();
    ticks(5);
    bar->_open();  // already opening: keeps sliding from where it is
    EXPECT_NEAR(bar->y(), -60, 1e-9);
    ticks(6);
    EXPECT_EQ(bar->stat, InfoBar::STAT_OPENED);
    bar->_open();
    EXPECT_EQ(bar->stat, InfoBar::STAT_OPENED);

    // Closing half-way through the opening jumps to the shown position and takes a full slide out.
    bar->_close();
    bar->_close();
    bar->_open();
    ticks(4);
    bar->_close();
    EXPECT_DOUBLE_EQ(bar->y(), 0);
    ticks(10);
    EXPECT_EQ(bar->stat, InfoBar::STAT_CLOSING);
    ticks(1);
    EXPECT_EQ(bar->stat, InfoBar::STAT_CLOSED);
    bar->_close();
    EXPECT_EQ(bar->stat, InfoBar::STAT_CLOSED);

    // Opening half-way through the closing starts again from the hidden position.
    bar->_open();
    ticks(11);
    bar->_close();
    ticks(3);
    bar->_open();
    EXPECT_DOUBLE_EQ(bar->y(), -120);
    ticks(10);
    EXPECT_EQ(bar->stat, InfoBar::STAT_OPENING);
    ticks(1);
    EXPECT_EQ(bar->stat, InfoBar::STAT_OPENED);
    EXPECT_DOUBLE_EQ(bar->y(), 0);
}

TEST_F(InfoBarTest, AReplayNeverStartsTheIconAd) {
    auto replayBar = infoBar(GameScene::PLAYMODE_REPLAY);
    replayBar->_open();
    ticks(11);
    EXPECT_EQ(replayBar->stat, InfoBar::STAT_OPENED);
    EXPECT_EQ(icon().StartFlg(), 0);
}

TEST_F(InfoBarTest, SetShowsTheDayTheGaugeModeAndPlacesTheIconAd) {
    auto* day = dynamic_cast<Clip*>(bar->child("day_mc"));
    ASSERT_NE(day, nullptr);
    EXPECT_EQ(day->currentFrame(), 1);
    // day -> the frame shown afterwards; out-of-range days keep the picture.
    const std::pair<int, int> days[] = {{3, 4}, {-1, 4}, {7, 8}, {8, 8}, {0, 1}};
    for (auto [dayNo, frame] : days) {
        bar->_set(dayNo, {40, 10}, 1);
        EXPECT_EQ(day->currentFrame(), frame) << "day " << dayNo;
    }
    ticks(3);
    EXPECT_EQ(day->currentFrame(), 1) << "the day picture does not play";

    ASSERT_NE(bar->gauge, nullptr);
    ASSERT_NE(bar->menu_btn, nullptr);
    bar->_set(-1, {40, 10}, 2);
    EXPECT_TRUE(bar->child("gal_name")->visible());
    EXPECT_TRUE(bar->gauge->child("gauge2")->visible());
    EXPECT_FALSE(bar->gauge->child("gauge1")->visible());
    EXPECT_EQ(textOf(*bar->gauge, "gauge2/text2_mc/per2_text"), "10");
    bar->_set(-1, {40, 10}, 1);
    EXPECT_FALSE(bar->child("gal_name")->visible());
    EXPECT_TRUE(bar->gauge->child("gauge1")->visible());
    EXPECT_EQ(textOf(*bar->gauge, "gauge1/text1_mc/per1_text"), "40");

    // The icon ad takes the placeholder's rectangle (parked above the stage until it shows).
    const DisplayObject* slot = bar->child("ad_icon_w1");
    const Rect view = icon().webView().viewport();
    EXPECT_EQ(view.x, static_cast<int>(slot->x()));
    EXPECT_EQ(view.width, static_cast<int>(slot->width()));
    EXPECT_EQ(view.height, static_cast<int>(slot->height()));
    EXPECT_EQ(view.width, 150);
    EXPECT_EQ(view.height, 90);
}

TEST_F(InfoBarTest, TouchesPassThroughTheBarButNotItsButtons) {
    bar->_open();
    ticks(11);
    const Rect menu = bar->menu_btn->stageBounds();
    DisplayObject* onMenu = stage().targetAt({menu.x + menu.width / 2, menu.y + menu.height / 2});
    ASSERT_NE(onMenu, nullptr);
    EXPECT_TRUE(bar->menu_btn == onMenu || dynamic_cast<Container*>(bar->menu_btn)->contains(onMenu));
    // The plain band between the day picture and the names.
    DisplayObject* onBand = stage().targetAt({133, 113});
    EXPECT_TRUE(onBand == nullptr || !bar->contains(onBand));
}

}  // namespace
}  // namespace tavro::test
