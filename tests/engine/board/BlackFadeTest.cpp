// The black fade on the stage's real tick order: the advance exactly once on frame 34, the end
// on frame 64, and a page reached by the advance that asks for the fade again.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/BlackFade.h"
#include "engine/board/BoardFixture.h"

namespace tavro::test {
namespace {

// The fade with the scene's two calls recorded; the closing does what the scene's does.
class RecordingFade : public BlackFade {
public:
    using BlackFade::BlackFade;
    std::vector<int> advancedOnFrames;
    std::vector<int> statOnAdvance;
    std::function<void()> onAdvance;

protected:
    void sceneToNext() override {
        advancedOnFrames.push_back(currentFrame());
        statOnAdvance.push_back(stat);
        if (onAdvance) onAdvance();
    }
    void sceneCloseFade() override { _close(); }
};

class BlackFadeTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        fade = assets().make<RecordingFade>("BlackFade");
        stage().addChild(fade);
    }
    void TearDown() override {
        if (game && fade) stage().removeChild(fade.get());
        fade.reset();
        BoardFixture::TearDown();
    }
    // Steps until the fade is idle again; the number of ticks, or -1 past the limit.
    int ticksUntilIdle(int limit = 200) {
        for (int t = 1; t <= limit; ++t) {
            step();
            if (!fade->_isActive()) return t;
        }
        return -1;
    }
    int open() const { return fade->frameOfLabel("OPEN"); }
    int close() const { return fade->frameOfLabel("CLOSE"); }

    std::shared_ptr<RecordingFade> fade;
};

TEST_F(BlackFadeTest, RestsHiddenAndStoppedUntilOpened) {
    EXPECT_EQ(fade->currentFrame(), 1);
    EXPECT_FALSE(fade->isPlaying());
    EXPECT_FALSE(fade->visible());
    EXPECT_FALSE(fade->_isActive());
    const int open = this->open(), close = this->close();
    EXPECT_GE(open, 2);
    EXPECT_LE(open, BlackFade::FRAME_BLACK);
    EXPECT_GE(close, BlackFade::FRAME_BLACK + 1);
    EXPECT_LE(close, BlackFade::FRAME_END);
    step(40);
    EXPECT_TRUE(fade->advancedOnFrames.empty());
}

TEST_F(BlackFadeTest, AdvancesOnceOnFrame34AndEndsOnFrame64) {
    fade->setX(BlackFade::PARK_X);
    fade->_open();
    EXPECT_EQ(fade->x(), 0);
    EXPECT_TRUE(fade->visible());
    EXPECT_EQ(fade->stat, 1);

    const int toBlack = BlackFade::FRAME_BLACK - open();
    step(toBlack - 1);
    EXPECT_TRUE(fade->advancedOnFrames.empty()) << "not before frame 34";
    EXPECT_EQ(fade->stat, 1);
    step();
    EXPECT_EQ(fade->advancedOnFrames, std::vector<int>{BlackFade::FRAME_BLACK});
    EXPECT_EQ(fade->statOnAdvance, std::vector<int>{2});
    EXPECT_EQ(fade->currentFrame(), close()) << "the closing sends it to CLOSE at once";

    const int uncover = BlackFade::FRAME_END - close();
    EXPECT_EQ(ticksUntilIdle(), uncover);
    EXPECT_EQ(fade->currentFrame(), BlackFade::FRAME_END);
    EXPECT_FALSE(fade->visible());
    EXPECT_EQ(fade->x(), BlackFade::PARK_X);

    step(80);
    EXPECT_EQ(fade->advancedOnFrames.size(), 1u) << "one advance in all";
    EXPECT_EQ(fade->currentFrame(), 1);
    EXPECT_FALSE(fade->isPlaying());
    EXPECT_FALSE(fade->visible());
}

TEST_F(BlackFadeTest, APageThatAsksForTheFadeAgainGetsNoSecondCoveringOrAdvance) {
    // The advance loads a page with the fade: its _open runs inside the advance, then the
    // scene's closing, in the same step.
    fade->onAdvance = [this] { fade->_open(); };
    fade->_open();
    step(BlackFade::FRAME_BLACK - open());
    ASSERT_EQ(fade->advancedOnFrames.size(), 1u);
    EXPECT_EQ(fade->currentFrame(), close());
    EXPECT_EQ(fade->stat, 1) << "the second _open left it covering";
    EXPECT_TRUE(fade->visible());

    EXPECT_EQ(ticksUntilIdle(), BlackFade::FRAME_END - close());
    EXPECT_EQ(fade->stat, 0);
    EXPECT_EQ(fade->advancedOnFrames.size(), 1u);
    step(80);
    EXPECT_EQ(fade->advancedOnFrames.size(), 1u);
}

TEST_F(BlackFadeTest, RemovedMidFadeItGoesIdleAndNeverAdvances) {
    fade->_open();
    step(10);
    fade->_remove();
    EXPECT_FALSE(fade->_isActive());
    EXPECT_FALSE(fade->visible());
    EXPECT_EQ(fade->x(), BlackFade::PARK_X);
    step(80);
    EXPECT_TRUE(fade->advancedOnFrames.empty());
}

TEST_F(BlackFadeTest, WithoutASceneTheFadeStillUncovers) {
    auto plain = assets().make<BlackFade>("BlackFade");
    stage().addChild(plain);
    plain->_open();
    int ticks = 0;
    while (plain->_isActive() && ticks < 200) {
        step();
        ++ticks;
    }
    EXPECT_EQ(ticks, (BlackFade::FRAME_BLACK - open()) + (BlackFade::FRAME_END - close()));
    stage().removeChild(plain.get());
}

}  // namespace
}  // namespace tavro::test
