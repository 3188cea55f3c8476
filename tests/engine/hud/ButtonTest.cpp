// The item and map buttons: runs that end on their own stops, states that stay at opening and
// closing, the closed picture off-screen, and the branch lamp across the runs.
#include "engine/hud/HudFixture.h"

namespace tavro::test {
namespace {

class ButtonTest : public HudTest {
protected:
    // Places the button on the stage and gives it a scene, as _init must come before the button is
    // opened or closed.
    template <class T>
    std::shared_ptr<T> button(const char* symbol) {
        auto b = place<T>(symbol);
        b->_init(main(), makeScene());
        return b;
    }
    // The comparisons are strict, so a picture that only touches an edge, such as one whose right
    // side is at 0, counts as off the stage.
    static bool onStage(const DisplayObject& o) {
        const Rect r = o.stageBounds();
        return r.right() > 0 && r.x < Stage::kWidth && r.bottom() > 0 && r.y < Stage::kHeight;
    }
    static int lampFrame(MapBtn& b) { return b.template child<Clip>("_in")->currentFrame(); }
};

TEST_F(ButtonTest, RunsStopOnFramesNineAndSeventeenAndTheStatesStayWhereTheyStarted) {
    for (const char* symbol : {"ItemBtn", "MapBtn"}) {
        SCOPED_TRACE(symbol);
        auto b = button<ItemBtn>(symbol);
        EXPECT_FALSE(b->visible());
        EXPECT_EQ(b->currentFrame(), 1);
        EXPECT_FALSE(b->_isActive());

        b->_open();
        EXPECT_TRUE(b->visible());
        EXPECT_TRUE(b->_isActive());
        ticks(3);
        // Seven ticks lead from the opening label to frame 9. Had this call restarted the run, the
        // four ticks left would end three frames short of it.
        b->_open();  // ignored: the run goes on
        ticks(4);
        EXPECT_EQ(b->currentFrame(), 9);
        ticks(20);
        EXPECT_EQ(b->currentFrame(), 9);
        // The end of the run doesn't change the state: STAT_OPENING also covers the button resting
        // open, and STAT_CLOSING the one resting closed on frame 17.
        EXPECT_EQ(b->stat, ItemBtn::STAT_OPENING);
        EXPECT_TRUE(onStage(*b));

        b->_close();
        EXPECT_FALSE(b->_isActive());
        ticks(7);
        EXPECT_EQ(b->currentFrame(), 17);
        ticks(20);
        EXPECT_EQ(b->currentFrame(), 17);
        EXPECT_EQ(b->stat, ItemBtn::STAT_CLOSING);
        EXPECT_TRUE(b->visible()) << "shown on its last frame";
        EXPECT_FALSE(onStage(*b)) << "but with nothing on the stage to tap";
        // Closing again must not replay the closing run, which would bring the picture back onto
        // the stage.
        b->_close();
        EXPECT_EQ(b->currentFrame(), 17);

        b->_open();
        EXPECT_EQ(b->currentFrame(), b->frameOfLabel("FRAME_OPENING"));
        ticks(7);
        EXPECT_EQ(b->currentFrame(), 9);
        EXPECT_TRUE(onStage(*b));

        // Only this call brings STAT_CLOSED and hides the button here; the closing run alone
        // leaves it visible off the stage.
        b->call_closed();
        EXPECT_EQ(b->stat, ItemBtn::STAT_CLOSED);
        EXPECT_FALSE(b->visible());
    }
}

TEST_F(ButtonTest, AnOpenButtonTakesTheTapOnItsPicture) {
    auto b = button<ItemBtn>("ItemBtn");
    b->_open();
    ticks(7);
    const Rect r = b->stageBounds();
    DisplayObject* hit = stage().targetAt({r.x + r.width / 2, r.y + r.height / 2});
    ASSERT_NE(hit, nullptr);
    // The target may be a child inside the button, so the test asks for containment and not for
    // the button itself.
    EXPECT_TRUE(b->contains(hit));
}

TEST_F(ButtonTest, TheBranchLampOutlivesTheButtonsRuns) {
    auto b = button<MapBtn>("MapBtn");
    EXPECT_EQ(lampFrame(*b), 1);
    b->_open();
    ticks(7);
    b->onBunkiLamp();
    EXPECT_EQ(b->bunkiLampStat, 1);
    EXPECT_EQ(lampFrame(*b), 2);
    ticks(3);
    EXPECT_EQ(lampFrame(*b), 2) << "the lamp does not blink by itself";

    // Closing and reopening jump along the button's timeline. The lamp clip has to keep its frame
    // through those jumps, or a lit branch would go dark.
    b->_close();
    ticks(7);
    b->_open();
    ticks(7);
    EXPECT_EQ(lampFrame(*b), 2);

    b->offBunkiLamp();
    b->_close();
    ticks(7);
    b->_open();
    // Checked in the middle of the opening run, so the lamp is seen to be off before the button
    // comes to rest.
    ticks(3);
    EXPECT_EQ(lampFrame(*b), 1);
    EXPECT_EQ(b->bunkiLampStat, 0);
}

}  // namespace
}  // namespace tavro::test
