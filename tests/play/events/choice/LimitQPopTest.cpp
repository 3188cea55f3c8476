/*
 * Drives the timed-question popup frame by frame in a headless game and checks what it shows and
 * which scene calls it makes on exact frames. Each test opens a question, runs to a chosen
 * countdown frame, then presses an answer or lets the time run out. Frames are counted from the
 * opening, so openQuestion must come before toCountdownFrame, and the frames asked for must rise,
 * since the stage cannot go back.
 */
#include "events/LimitQPop.h"

#include "ChoiceFixture.h"
#include "events/Sentakushi.h"
#include "text/TextField.h"

namespace tavro::test {
namespace {

class LimitQPopTest : public ChoiceFixture {
protected:
    void SetUp() override {
        ChoiceFixture::SetUp();
        // Rows end with a return and cells with a comma, so question 1 is the second row of both
        // tables; the "x" is a cell without a number. The texts are given before the popup is
        // built because a question table keeps what it has read.
        useTables({{"limQ_ans_table1", "认罪,否认\r我在家,我在公司\r是他,不是他"},
                   {"limQ_point_table1", "1,0\r0,1\rx,0"}});
        pop = build<LimitQPop>("LimitQPop");
    }
    void openQuestion(int chapterNo, int qNo) {
        pop->_set(chapterNo, qNo);
        pop->_open();
        start = now();
    }
    // Runs to countdown frame c (1 is the frame the popup becomes opened: 21 with two answers).
    void toCountdownFrame(int c, int openedOn = 21) {
        // With openedOn 21, countdown frame 1 is start + 21 and frame 175 is start + 195. A target
        // already passed runs no frames.
        const uint64_t target = start + uint64_t(openedOn - 1 + c);
        while (now() < target) frames(1);
    }
    std::string count() const { return pop->countText()->text(); }
    bool countShown() const { return pop->countMc()->visible(); }

    std::shared_ptr<LimitQPop> pop;
    uint64_t start = 0;
};

TEST_F(LimitQPopTest, CountdownTicksEvery29FramesAndTimesOutOnFrame175WithBranch3) {
    openQuestion(1, 0);
    toCountdownFrame(0);
    EXPECT_EQ(pop->stat, PopUp::STAT_OPENING);
    toCountdownFrame(1);
    EXPECT_EQ(pop->stat, PopUp::STAT_OPENED);
    EXPECT_EQ(pop->timeLimitCntFlg, 1);
    const int counts = soundCount("SE_AT_COUNT");
    toCountdownFrame(28);
    EXPECT_FALSE(countShown());
    EXPECT_EQ(pop->speedKaiten, 1);
    toCountdownFrame(29);
    EXPECT_TRUE(countShown());
    EXPECT_EQ(count(), "5");
    EXPECT_EQ(pop->speedKaiten, 2);
    EXPECT_EQ(pop->milliMc()->currentFrame(), 2);
    const std::pair<int, const char*> ticks[] = {{57, "5"}, {58, "4"}, {87, "3"}, {116, "2"}, {145, "1"}, {173, "1"}, {174, "0"}};
    for (auto [frame, shown] : ticks) {
        toCountdownFrame(frame);
        EXPECT_EQ(count(), shown) << "countdown frame " << frame;
    }
    // The five sounds go with the ticks on 29, 58, 87, 116 and 145; the sixth tick, on 174, shows
    // 0.
    EXPECT_EQ(soundCount("SE_AT_COUNT"), counts + 5);  // none on the last tick
    EXPECT_EQ(pop->milliMc()->currentFrame(), 1);
    EXPECT_FALSE(pop->milliMc()->isPlaying());
    EXPECT_TRUE(log.empty());
    toCountdownFrame(175);
    EXPECT_EQ(calls(), (std::vector<std::string>{"closeLimitQPop", "setTimeoutFlg", "setSelectNo 3", "toNext"}));
    EXPECT_EQ(frameOf("closeLimitQPop"), now());
    EXPECT_EQ(frameOf("toNext"), now());
    EXPECT_EQ(pop->sentakuNo, GameScene::LIMITQ_SELECT_TIMEOUT);
    // It was 1 at the opening and has gained one for each of the six ticks.
    EXPECT_EQ(pop->speedKaiten, 7);
    EXPECT_EQ(pop->sentaku[0]->stat, Sentakushi::STAT_NOT_SELECTED);
    EXPECT_EQ(pop->sentaku[1]->stat, Sentakushi::STAT_NOT_SELECTED);
    frames(45);
    EXPECT_EQ(pop->stat, PopUp::STAT_CLOSED);
    EXPECT_EQ(log.size(), 4u);
}

// The answer applies at the press: strike, sound, shake, branch and advance on one frame.
TEST_F(LimitQPopTest, APressAppliesTheAnswerAtOnce) {
    struct Case {
        int qNo, answer, atFrame;
        const char* sound;
        std::vector<std::string> applied;
    };
    // The 3 in "startVibration 5 3" is the duration in tenths of a second, cut to a whole number.
    // Question 2's "x" still brings the best sound and the shake but passes 0 to damageAtGauge.
    // The last case presses on frame 174, one frame before the time-out, and still counts.
    const Case cases[] = {
        {0, 0, 100, "SE_LIMQ_BEST", {"closeLimitQPop", "startVibration 5 3", "setSelectNo 0", "damageAtGauge 1", "toNext"}},
        {0, 1, 100, "SE_LIMQ_BAD", {"closeLimitQPop", "setSelectNo 1", "damageAtGauge 0", "toNext"}},
        {2, 0, 10, "SE_LIMQ_BEST", {"closeLimitQPop", "startVibration 5 3", "setSelectNo 0", "damageAtGauge 0", "toNext"}},
        {1, 1, 174, "SE_LIMQ_BEST", {"closeLimitQPop", "startVibration 5 3", "setSelectNo 1", "damageAtGauge 1", "toNext"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.qNo * 1000 + c.answer * 100 + c.atFrame);
        log.clear();
        openQuestion(1, c.qNo);
        toCountdownFrame(c.atFrame);
        const std::string shown = count();
        const int sounds = soundCount(c.sound);
        pop->_tap(c.answer);
        EXPECT_EQ(calls(), c.applied);
        EXPECT_EQ(soundCount(c.sound), sounds + 1);
        EXPECT_EQ(pop->sentaku[size_t(c.answer)]->stat, Sentakushi::STAT_SELECTED);
        EXPECT_EQ(pop->sentaku[size_t(1 - c.answer)]->stat, Sentakushi::STAT_NOT_SELECTED);
        pop->_tap(1 - c.answer);  // the second press is not taken
        frames(45);
        EXPECT_EQ(pop->stat, PopUp::STAT_CLOSED);
        EXPECT_EQ(calls(), c.applied);  // nothing more: no time-out after an answer
        EXPECT_EQ(count(), shown);      // the count kept its number
    }
}

TEST_F(LimitQPopTest, NoRowOpensAtOnceAndRunsOut) {
    openQuestion(1, 7);
    EXPECT_EQ(pop->sentakuNum, 0);
    frames(1);
    EXPECT_EQ(pop->stat, PopUp::STAT_OPENED);
    for (auto* s : pop->sentaku) EXPECT_FALSE(s->visible());
    // With no bubbles to open, the popup is opened on frame 1 instead of 21, so the countdown is
    // measured from there.
    toCountdownFrame(174, 1);
    EXPECT_TRUE(log.empty());
    toCountdownFrame(175, 1);
    EXPECT_EQ(calls(), (std::vector<std::string>{"closeLimitQPop", "setTimeoutFlg", "setSelectNo 3", "toNext"}));
}

TEST_F(LimitQPopTest, ASecondTimedQuestionCountsFromItsOwnOpening) {
    openQuestion(1, 0);
    toCountdownFrame(130);
    pop->_tap(1);
    frames(45);
    log.clear();
    openQuestion(1, 1);
    EXPECT_EQ(pop->speedKaiten, 1);
    toCountdownFrame(29);
    EXPECT_EQ(count(), "5");
    toCountdownFrame(174);
    EXPECT_TRUE(log.empty());
    toCountdownFrame(175);
    // 20 frames of opening come before countdown frame 1, so the time-out falls 195 frames after
    // the second opening, whatever the first question had used up.
    EXPECT_EQ(frameOf("setTimeoutFlg"), start + 20 + 175);
}

}  // namespace
}  // namespace tavro::test
