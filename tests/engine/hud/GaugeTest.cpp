// The affection gauge's bars and animated change, and the interrogation gauge's grow-in, hits and misses.
#include <cmath>
#include <vector>

#include "engine/hud/HudFixture.h"
#include "shell/SeRegister.h"

namespace tavro::test {
namespace {

class CharaGaugeTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        gauge = place<CharaGauge>("CharaGauge");
    }
    // Finds the bar by its path, such as gauge1/_in1, so a hidden layout can be measured too.
    double barHeight(const char* layout, int n) {
        return gauge->find(std::string(layout) + "/_in" + std::to_string(n))->height();
    }
    std::string label(const char* layout, int n) {
        const std::string s = std::to_string(n);
        return textOf(*gauge, (std::string(layout) + "/text" + s + "_mc/per" + s + "_text").c_str());
    }

    std::shared_ptr<CharaGauge> gauge;
};

TEST_F(CharaGaugeTest, BarsAndLabelsShowTheHeldValuesInBothLayouts) {
    // Mode 2 shows gauge2 alone, yet both layouts are written, so a change of mode has no stale
    // bar to show. A full bar is 180 high, or 1.8 a point: 50 points give 90.
    gauge->_init(2, {50, 0});
    EXPECT_NEAR(barHeight("gauge1", 1), 90, 1e-9);
    EXPECT_NEAR(barHeight("gauge2", 1), 90, 1e-9);
    EXPECT_NEAR(barHeight("gauge2", 2), 0, 1e-9);
    EXPECT_EQ(label("gauge1", 1), "50");
    EXPECT_EQ(label("gauge2", 2), "0");
    EXPECT_TRUE(gauge->child("gauge2")->visible());
    EXPECT_FALSE(gauge->child("gauge1")->visible());

    gauge->setPoint({130, -5});  // held within 0..100
    EXPECT_EQ(gauge->pointArray, (std::array<int, 2>{100, 0}));
    EXPECT_NEAR(barHeight("gauge2", 1), 180, 1e-9);
    EXPECT_EQ(label("gauge2", 1), "100");
    gauge->setPoint({0, 1});
    EXPECT_NEAR(barHeight("gauge1", 1), 0, 1e-9);
    EXPECT_NEAR(barHeight("gauge2", 2), 1.8, 1e-9);

    // Mode 3 matches neither layout, so both are hidden.
    gauge->changeMode(3);
    EXPECT_FALSE(gauge->child("gauge1")->visible());
    EXPECT_FALSE(gauge->child("gauge2")->visible());

    // The third argument hides the value labels. The next _init with 0 must show them again, as
    // the same gauge is reused.
    gauge->_init(1, {20, 30}, 1);
    for (const char* path : {"gauge1/text1_mc", "gauge2/text1_mc", "gauge2/text2_mc"})
        EXPECT_FALSE(gauge->find(path)->visible()) << path;
    gauge->_init(1, {20, 30}, 0);
    EXPECT_TRUE(gauge->find("gauge2/text2_mc")->visible());
}

// addPoint only sets the target, held within 0 to 100, and play_loop walks there by one point a
// call. The call that finds the target already reached ends the run, so a change of n points takes
// n + 1 ticks.
TEST_F(CharaGaugeTest, AChangeMovesOnePointATickAndEndsOnTheTickAfterTheLastStep) {
    struct Case {
        int charaNo;
        std::array<int, 2> start;
        int tsuika;
        std::vector<int> shown;  // the animated value after each tick, the last one ending the run
    };
    // With 95 + 10 the target is held at 100: five steps and the ending tick make six values. With
    // 1 - 5 it is held at 0, one step and the ending tick. A change of 0 is accepted too and ends
    // on its first tick.
    const Case cases[] = {
        {2, {50, 1}, -5, {0, 0}},
        {1, {95, 1}, 10, {96, 97, 98, 99, 100, 100}},
        {1, {40, 1}, 0, {40}},
        {2, {40, 60}, 3, {61, 62, 63, 63}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "chara " << c.charaNo << " tsuika " << c.tsuika);
        gauge->_init(2, c.start);
        ASSERT_TRUE(gauge->addPoint(c.charaNo, c.tsuika));
        // Asks for the other character, so the refusal is seen to hold for the gauge as a whole
        // and not per bar.
        EXPECT_FALSE(gauge->addPoint(c.charaNo == 1 ? 2 : 1, 1)) << "one change at a time";
        for (size_t t = 0; t < c.shown.size(); ++t) {
            EXPECT_TRUE(gauge->_isMoving()) << "before tick " << t + 1;
            gauge->play_loop();
            // Characters are numbered from 1 and the array from 0.
            EXPECT_EQ(gauge->pointArray[c.charaNo - 1], c.shown[t]) << "tick " << t + 1;
            EXPECT_EQ(label("gauge2", c.charaNo), std::to_string(c.shown[t]));
        }
        EXPECT_FALSE(gauge->_isMoving());
        // The end of a run puts the moving character back to 1, whichever bar moved.
        EXPECT_EQ(gauge->moveCharaNo, 1);
        // The index 2 - charaNo is the other bar: 1 for character 1 and 0 for character 2.
        EXPECT_EQ(gauge->pointArray[2 - c.charaNo], c.start[2 - c.charaNo]) << "the other bar stays";
    }
    // Numbers other than 1 and 2 have no bar, so they are refused and no run starts.
    EXPECT_FALSE(gauge->addPoint(3, 1));
    EXPECT_FALSE(gauge->addPoint(0, 1));
    EXPECT_FALSE(gauge->_isMoving());
}

TEST_F(CharaGaugeTest, ThePreviewLoopsUntilRemoved) {
    // Without a preview the gauge rests on frame 1 however long it is ticked, and the preview
    // child does not exist yet.
    ticks(3);
    EXPECT_EQ(gauge->currentFrame(), 1);
    EXPECT_EQ(gauge->child("yokoku"), nullptr);
    gauge->setYokoku();
    ASSERT_NE(gauge->child("yokoku"), nullptr);
    // The preview starts on frame 2, so 27 ticks reach 29. Frame 30 is never seen between ticks
    // because its script jumps at once.
    ticks(27);
    EXPECT_EQ(gauge->currentFrame(), 29);
    ticks(1);  // frame 30 sends it back to the start
    EXPECT_EQ(gauge->currentFrame(), gauge->frameOfLabel("FRAME_START"));
    EXPECT_TRUE(gauge->isPlaying());
    gauge->delYokoku();
    ticks(2);
    EXPECT_EQ(gauge->currentFrame(), gauge->frameOfLabel("FRAME_STOP"));
    EXPECT_FALSE(gauge->isPlaying());
    EXPECT_EQ(gauge->child("yokoku"), nullptr);
}

class ATGaugeTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        gauge = atGauge();
    }
    double bar() { return gauge->barWidth(); }
    DisplayObject& light() { return *gauge->child("light_mc"); }
    DisplayObject& marker() { return *gauge->child("yokoku_mc"); }
    std::string points() { return textOf(*gauge, "point_text"); }
    // The grow-in takes 28 ticks, and one more turns the state to opened. A failed ASSERT here
    // leaves only this helper, so the calling test still runs on.
    void openFully(int parts) {
        gauge->_set(parts);
        gauge->_open();
        ticks(29);
        ASSERT_EQ(gauge->stat, ATGauge::STAT_OPENED);
    }

    std::shared_ptr<ATGauge> gauge;
};

TEST_F(ATGaugeTest, GrowsInOverTwentyEightTicksWithATickSoundOnEveryEvenOne) {
    EXPECT_FALSE(gauge->visible());
    EXPECT_FALSE(light().visible());
    gauge->_set(5);
    EXPECT_EQ(points(), "5/5");
    // The full bar is 550 wide whatever the number of parts, so five parts get 110 each.
    EXPECT_DOUBLE_EQ(gauge->gaugePartWidth, 110);

    gauge->_open();
    EXPECT_TRUE(gauge->visible());
    EXPECT_TRUE(gauge->_isActive());
    EXPECT_DOUBLE_EQ(bar(), 0);
    EXPECT_FALSE(marker().visible());
    const int before = startsOf(std::string(SeRegister::SE_AT_GAUGE));
    std::vector<int> soundTicks;
    for (int t = 1; t <= 28; ++t) {
        // The starts are counted before and after each tick, which ties a sound to its tick; the
        // total alone would not show the even rhythm.
        const int n = startsOf(std::string(SeRegister::SE_AT_GAUGE));
        ticks(1);
        if (startsOf(std::string(SeRegister::SE_AT_GAUGE)) > n) soundTicks.push_back(t);
        // The width grows in equal steps: after tick 14 it is 275, half of 550.
        EXPECT_NEAR(bar(), 550.0 * t / 28, 1e-6) << "tick " << t;
        EXPECT_EQ(gauge->stat, ATGauge::STAT_OPENING) << "tick " << t;
    }
    EXPECT_EQ(soundTicks, (std::vector<int>{2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28}));
    // Tick 28 already shows the full width but the state is still opening; the tick after it
    // settles the gauge and makes no sound.
    ticks(1);
    EXPECT_EQ(gauge->stat, ATGauge::STAT_OPENED);
    EXPECT_DOUBLE_EQ(bar(), 550);
    EXPECT_EQ(startsOf(std::string(SeRegister::SE_AT_GAUGE)) - before, 14);

    gauge->_open();
    EXPECT_EQ(gauge->stat, ATGauge::STAT_OPENED) << "no second grow-in";
}

TEST_F(ATGaugeTest, AHitTakesOnePartOffOverFourteenTicksAndSnapsOnTheFifteenth) {
    openFully(5);
    gauge->setYokoku();
    // The marker covers the last part still held, so with five parts it starts at 4 * 110.
    EXPECT_DOUBLE_EQ(marker().x(), 440);
    EXPECT_NEAR(marker().width(), 110, 1e-9);
    EXPECT_TRUE(marker().visible());

    gauge->damage(1);
    // The points and their text change with the hit itself, and only the bar follows over the next
    // ticks.
    EXPECT_EQ(points(), "4/5");
    EXPECT_EQ(gauge->point, 4);
    EXPECT_DOUBLE_EQ(marker().x(), ATGauge::YOKOKU_OUT_X) << "the marked part goes at once";
    for (int t = 1; t <= 14; ++t) {
        ticks(1);
        // The part shrinks away evenly: after tick 7 the bar is at 495, half a part down.
        EXPECT_NEAR(bar(), 550 - 110.0 * t / 14, 1e-6) << "tick " << t;
        EXPECT_TRUE(light().visible()) << "tick " << t;
    }
    // The last tick sets the exact width, puts out the light and clears both flags, which leaves
    // the gauge ready for the next hit.
    ticks(1);
    EXPECT_DOUBLE_EQ(bar(), 440);
    EXPECT_FALSE(light().visible());
    EXPECT_EQ(gauge->moveFlg, 0);
    EXPECT_EQ(gauge->damageFlg, 0);
    ticks(5);
    EXPECT_DOUBLE_EQ(bar(), 440);

    // The next part at stake is the new last one.
    gauge->setYokoku();
    // Four points are left, so the marker goes to 3 * 110.
    EXPECT_DOUBLE_EQ(marker().x(), 330);
}

TEST_F(ATGaugeTest, AMissKeepsTheBarAndRemovesTheMarkerOnTheFifteenthTick) {
    openFully(5);
    gauge->setYokoku();
    gauge->damage(0);
    EXPECT_EQ(points(), "5/5");
    // A miss runs through the same 14 ticks as a hit, but without the light and with the marker
    // still in place.
    for (int t = 1; t <= 14; ++t) {
        ticks(1);
        EXPECT_DOUBLE_EQ(marker().x(), 440) << "tick " << t;
        EXPECT_FALSE(light().visible());
    }
    ticks(1);
    EXPECT_DOUBLE_EQ(marker().x(), ATGauge::YOKOKU_OUT_X);
    EXPECT_TRUE(marker().visible()) << "moved out of view, not hidden";
    EXPECT_DOUBLE_EQ(bar(), 550);
    EXPECT_EQ(gauge->moveFlg, 0);
    // The counter has to be back at 0, or the next hit would start partway through its movement.
    EXPECT_EQ(gauge->moveCnt, 0);
}

TEST_F(ATGaugeTest, ClosesAfterTenQuietTicksAndReopensEmpty) {
    openFully(3);
    gauge->_close();
    EXPECT_FALSE(gauge->_isActive());
    gauge->_close();
    // The full bar stays in view for ten ticks after _close, and the eleventh hides it. The gauge
    // already counts as inactive during that wait.
    for (int t = 1; t <= 10; ++t) {
        ticks(1);
        EXPECT_TRUE(gauge->visible()) << "tick " << t;
        EXPECT_DOUBLE_EQ(bar(), 550);
    }
    ticks(1);
    EXPECT_EQ(gauge->stat, ATGauge::STAT_CLOSED);
    EXPECT_FALSE(gauge->visible());

    gauge->_set(4);
    gauge->_open();
    // The width left from the last use must not show, so opening puts the bar back to 0 before it
    // grows in.
    EXPECT_DOUBLE_EQ(bar(), 0);
    EXPECT_EQ(points(), "4/4");
}

TEST_F(ATGaugeTest, NoPartsAndAHitWithNoPartLeftStayAtAnEmptyBar) {
    gauge->_set(0);
    EXPECT_EQ(points(), "0/0");
    // With no parts the width is set to 0 and not divided by zero.
    EXPECT_DOUBLE_EQ(gauge->gaugePartWidth, 0);

    openFully(1);
    gauge->damage(1);
    ticks(15);
    EXPECT_EQ(points(), "0/1");
    EXPECT_DOUBLE_EQ(bar(), 0);
    // The points stay at 0, but the hit still runs its ticks. Taking another part off the empty
    // bar must not bring its scale below 0, which would draw it mirrored to the left.
    gauge->damage(1);
    EXPECT_EQ(gauge->point, 0);
    for (int t = 1; t <= 15; ++t) {
        ticks(1);
        EXPECT_GE(gauge->find("_in")->scaleX(), 0) << "tick " << t;
    }
    EXPECT_EQ(points(), "0/1");
}

}  // namespace
}  // namespace tavro::test
