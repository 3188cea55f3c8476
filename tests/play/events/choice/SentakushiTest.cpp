/*
 * Drives a choice bubble by calling its play_loop directly, so a test can count steps exactly
 * instead of waiting on the game's own frames. Setting a text also settles the disc size, opening
 * or choosing starts an animation, and further steps run it down to STAT_IDLE. The same bubble
 * object is checked after each call through its public state, scale, alpha and clip frames.
 */
#include "events/Sentakushi.h"

#include <gtest/gtest.h>

#include "platform/services/TempDir.h"
#include "support/MainFixture.h"
#include "text/TextField.h"

namespace tavro {
namespace {

class SentakushiTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.settle();
        bubble = game.m().runtime().assets().make<Sentakushi>("Sentakushi");
        game.m().mainClip().addChild(bubble);
    }
    // Steps the bubble n times; returns its state after the last.
    int steps(int n) {
        for (int i = 0; i < n; ++i) bubble->play_loop();
        return bubble->stat;
    }

    test::TempDir dir;
    // Must stay declared after dir: members are built in order, so dir.path() exists here, and
    // destroyed in reverse, so the folder outlives the game.
    test::Game game{dir.path()};
    std::shared_ptr<Sentakushi> bubble;
};

TEST_F(SentakushiTest, DiscSizeIsHeldBetween120And250) {
    // Both ends are tried on and beyond the limit. The scale is the held size over 250, so asking
    // for 80 gives 120 and a scale of 0.48, while 255 gives 250 and a scale of 1.
    const std::pair<int, int> cases[] = {{80, 120}, {120, 120}, {150, 150}, {250, 250}, {255, 250}, {-5, 120}};
    for (auto [asked, held] : cases) {
        SCOPED_TRACE(asked);
        bubble->adjustBtnSize(asked);
        EXPECT_EQ(bubble->btnSize, held);
        EXPECT_DOUBLE_EQ(bubble->in()->scaleX(), held / 250.0);
        EXPECT_DOUBLE_EQ(bubble->in()->scaleY(), held / 250.0);
    }
}

TEST_F(SentakushiTest, TextSetsTheSizeAndIsCentredOnTheBubble) {
    TextField& text = *bubble->text();
    bubble->setText("是");
    // The disc is one and a half times the text width, cut to a whole number before it is clamped:
    // a width of 100 would give 150.
    EXPECT_EQ(bubble->btnSize, std::clamp(int(text.width() * 1.5), 120, 250));
    EXPECT_FALSE(bubble->visible());  // setText does not show it
    EXPECT_DOUBLE_EQ(text.y(), -text.height() / 2);
    EXPECT_NEAR(text.x() + text.width() / 2, 0, 1e-9);

    // Too wide for the largest bubble: shrunk below 250 points, on a 250-point disc.
    bubble->setText("这是一个非常非常长的回答，绝对放不进一个泡泡里面");
    EXPECT_LT(text.textWidth(), 250);
    EXPECT_GT(text.textWidth(), 150);
    EXPECT_EQ(bubble->btnSize, 250);

    // Two lines: as wide as the longer one.
    bubble->setText("短\r长一点的行");
    const double twoLines = text.textWidth();
    bubble->setText("长一点的行");
    EXPECT_DOUBLE_EQ(text.textWidth(), twoLines);
}

TEST_F(SentakushiTest, GrowsInThenRests) {
    bubble->setText("好");
    bubble->_open();
    EXPECT_TRUE(bubble->visible());
    EXPECT_EQ(bubble->scaleX(), 0.5);
    steps(5);
    EXPECT_EQ(bubble->scaleX(), 1.0);  // exactly 1 after five steps
    EXPECT_EQ(bubble->scaleY(), 1.0);
    // The fade-in takes one step more than the growth, so alpha is still short of 0.7 when the
    // scale is already 1.
    EXPECT_LT(bubble->alpha(), 0.7 - 1e-6);
    steps(1);
    EXPECT_NEAR(bubble->alpha(), 0.7, 1e-6);
    EXPECT_EQ(steps(100), Sentakushi::STAT_APPEAR);  // at rest, unchanged
    EXPECT_EQ(bubble->scaleX(), 1.0);
    EXPECT_NEAR(bubble->alpha(), 0.7, 1e-6);
}

TEST_F(SentakushiTest, PickedHolds38FramesFades20ThenIdles) {
    bubble->setText("好");
    bubble->_open();
    steps(2);
    // Two steps in, the growth is unfinished; the scale is kept to show that choosing freezes it.
    const double grownTo = bubble->scaleX();
    bubble->select(Sentakushi::EFF_CURSOR);
    EXPECT_EQ(bubble->currentFrame(), 2);
    EXPECT_EQ(bubble->alpha(), 1.0);
    steps(38);
    EXPECT_EQ(bubble->alpha(), 1.0);
    EXPECT_EQ(steps(20), Sentakushi::STAT_SELECTED);
    EXPECT_NEAR(bubble->alpha(), 0, 1e-6);
    // 38 steps of holding and 20 of fading leave the state at STAT_SELECTED; idle comes one step
    // after alpha reaches 0.
    EXPECT_EQ(steps(1), Sentakushi::STAT_IDLE);  // the 59th step
    EXPECT_EQ(bubble->scaleX(), grownTo);  // picked while growing: it never grew on
}

TEST_F(SentakushiTest, NotPickedFadesFrom07In14Frames) {
    bubble->setText("好");
    bubble->_open();
    steps(6);
    bubble->notSelect();
    EXPECT_EQ(bubble->in()->currentFrame(), 2);
    // Thirteen steps leave a trace of alpha, the fourteenth removes it, and a fifteenth is needed
    // to go idle.
    EXPECT_EQ(steps(13), Sentakushi::STAT_NOT_SELECTED);
    EXPECT_GT(bubble->alpha(), 1e-6);
    steps(1);
    EXPECT_NEAR(bubble->alpha(), 0, 1e-6);
    EXPECT_EQ(steps(1), Sentakushi::STAT_IDLE);
}

TEST_F(SentakushiTest, EffectsShowOnlyWhenPlayedAndSetTextHidesThem) {
    Clip* cursor = bubble->in()->child<Clip>("cursor_eff");
    Clip* burst = bubble->in()->child<Clip>("burst_eff");
    Clip* burst2 = bubble->in()->child<Clip>("burst_eff2");
    ASSERT_TRUE(cursor && burst && burst2);
    bubble->setText("好");
    EXPECT_FALSE(cursor->visible() || burst->visible() || burst2->visible());
    bubble->select(Sentakushi::EFF_BURST);
    EXPECT_FALSE(cursor->visible());
    EXPECT_TRUE(burst->visible() && burst2->visible());
    // Stage frames play the burst clips here, not play_loop; two frames beyond the clip's length
    // let it end and hide.
    game.frames(burst2->totalFrames() + 2);
    EXPECT_TRUE(burst->visible());    // the crack that stays
    EXPECT_FALSE(burst2->visible());  // the one that plays once
    bubble->setText("再来");
    EXPECT_FALSE(burst->visible());
    bubble->select(Sentakushi::EFF_CURSOR);
    EXPECT_TRUE(cursor->visible());
    EXPECT_FALSE(burst->visible());
}

TEST_F(SentakushiTest, ClearTextHidesAndResets) {
    bubble->setText("好");
    bubble->_open();
    bubble->select();
    bubble->clearText();
    EXPECT_EQ(bubble->stat, Sentakushi::STAT_IDLE);
    EXPECT_EQ(bubble->text()->text(), "");
    EXPECT_FALSE(bubble->visible());
    EXPECT_EQ(bubble->currentFrame(), 1);
    EXPECT_EQ(bubble->alpha(), 1.0);
}

}  // namespace
}  // namespace tavro
