#include "events/TPPop.h"

#include "ChoiceFixture.h"
#include "text/TextField.h"

namespace tavro::test {
namespace {

class TPPopTest : public ChoiceFixture {
protected:
    void SetUp() override {
        ChoiceFixture::SetUp();
        pop = build<TPPop>("TPPop");
    }
    void openTurningPoint(const std::string& title = "要不要相信她？") {
        pop->_set(title, {"相信她", "不相信@她", "", ""});
        pop->_open();
        start = now();
    }
    void toFrame(uint64_t f) {
        while (now() < start + f) frames(1);
    }
    // A real tap on a side: press, hold for some frames, release at an offset.
    void tapSide(int side, int holdFrames = 1, double dx = 0) {
        const Rect r = pop->tapArea(side)->stageBounds();
        const double x = r.x + r.width / 2, y = r.y + r.height / 2;
        game.press(x, y);
        frames(holdFrames);
        game.release(x + dx, y);
        frames(1);
    }

    std::shared_ptr<TPPop> pop;
    uint64_t start = 0;
};

TEST_F(TPPopTest, OpensOnFrame98WithAWarningAndShowsItsTexts) {
    const int warnings = soundCount("SE_WARNING");
    openTurningPoint("");
    EXPECT_EQ(soundCount("SE_WARNING"), warnings + 1);
    EXPECT_EQ(pop->currentFrame(), 2);
    EXPECT_EQ(pop->titleText()->text(), "");
    EXPECT_FALSE(pop->child("qText_mc")->visible()) << "no empty title board";
    EXPECT_EQ(pop->choiceText(0)->text(), "相信她");
    EXPECT_EQ(pop->choiceText(1)->text(), "不相信@她");
    EXPECT_FALSE(pop->tapArea(0)->visible());
    pop->_btn0(TouchEvent{});  // not opened: nothing
    toFrame(97);
    EXPECT_EQ(pop->stat, PopUp::STAT_OPENING);
    EXPECT_EQ(pop->selectNo, -1);
    toFrame(98);
    EXPECT_EQ(pop->stat, PopUp::STAT_OPENED);
    EXPECT_TRUE(pop->tapArea(0)->visible() && pop->tapArea(1)->visible());
    toFrame(110);
    EXPECT_EQ(pop->currentFrame(), 105);  // the opening stops there
    EXPECT_TRUE(log.empty());
    pop->_set("要不要相信她？", {"相信她", "不相信@她", "", ""});
    EXPECT_TRUE(pop->child("qText_mc")->visible());
}

// The branch is set as the close starts; the advance comes when the close ends, 84 frames on.
TEST_F(TPPopTest, ASideSetsItsBranchAtTheCloseAndAdvancesWhenItEnds) {
    struct Case {
        int side;
        const char* label;
        int seFrame, lastFrame;
    };
    for (const Case c : {Case{0, "FRAME_LEFT", 167, 199}, Case{1, "FRAME_RIGHT", 260, 295}}) {
        SCOPED_TRACE(c.label);
        log.clear();
        openTurningPoint();
        toFrame(98);
        const int selects = soundCount("SE_SELECT"), tp2 = soundCount("SE_TP2");
        tapSide(c.side);
        const uint64_t firstCloseFrame = now();  // the tick after the release counts the close's frame 1
        EXPECT_EQ(soundCount("SE_SELECT"), selects + 1);
        EXPECT_EQ(calls(), (std::vector<std::string>{"closeTpPop", "setSelectNo " + std::to_string(c.side)}));
        EXPECT_EQ(pop->currentLabel(), c.label);
        tapSide(1 - c.side);  // no longer opened
        const int labelFrame = pop->frameOfLabel(c.label);
        while (pop->currentFrame() < c.seFrame && now() < firstCloseFrame + 200) frames(1);
        EXPECT_EQ(soundCount("SE_TP2"), tp2 + 1);
        while (now() < firstCloseFrame + 82) frames(1);
        EXPECT_EQ(calls().size(), 2u);
        frames(1);
        EXPECT_EQ(calls().back(), "call_tpPopClosed");
        EXPECT_EQ(frameOf("call_tpPopClosed"), firstCloseFrame + 83);  // the close's 84th frame
        EXPECT_EQ(pop->stat, PopUp::STAT_CLOSED);
        frames(c.lastFrame - labelFrame);
        EXPECT_EQ(pop->currentFrame(), c.lastFrame);
        EXPECT_FALSE(pop->isPlaying());
    }
}

TEST_F(TPPopTest, ASlowOrMovedReleaseChoosesNothing) {
    openTurningPoint();
    toFrame(98);
    tapSide(0, 15);  // 15 frames at 28 a second: more than 500 ms
    EXPECT_TRUE(log.empty());
    tapSide(0, 1, 31);  // 31 points away, still on the tap area
    EXPECT_TRUE(log.empty());
    tapSide(1, 13);
    EXPECT_EQ(calls(), (std::vector<std::string>{"closeTpPop", "setSelectNo 1"}));
}

}  // namespace
}  // namespace tavro::test
