/*
 * Opens the untimed-question popup in a headless game and follows it frame by frame: bubbles
 * appear one by one and circle a centre, a press starts the close, and the answer's points, branch
 * and advance reach the recorder only when the close has ended. Presses come through _tap, or
 * through the stage in the last test. Where one popup serves several cases, each case must run its
 * close to the end before the next question is opened.
 */
#include "events/SelectPop.h"

#include <cmath>

#include "ChoiceFixture.h"
#include "events/Sentakushi.h"

namespace tavro::test {
namespace {

class SelectPopTest : public ChoiceFixture {
protected:
    // Chapter 3 question 1 (three answers) and chapter 1 question 0 (two), with their points.
    void SetUp() override {
        ChoiceFixture::SetUp();
        // Question 1 of chapter 3 is the second row of its three tables, where answer 0 is worth 3
        // and -2. Chapter 1 gets no point tables, so they read as empty texts.
        useTables({{"q_ans_table3", "X,Y,Z\r去咖啡店,回家@睡觉,打电话"},
                   {"q_kanoP_table3", "0,0,0\r3,0,x"},
                   {"q_galP_table3", "0,0,0\r-2,0,0"},
                   {"q_ans_table1", "是,不是"}});
        pop = build<SelectPop>("SelectPop");
    }
    void openQuestion(int chapterNo, int qNo) {
        pop->_set(chapterNo, qNo);
        pop->_open();
        start = now();
    }
    // Frames from _open until the popup is opened; each bubble's opening frame is noted.
    int runOpening(std::vector<int>& openedOn) {
        for (int f = 1; f <= 100; ++f) {
            frames(1);
            // The size check notes each bubble once and in order: bubble 1 is recorded only after
            // bubble 0. The list must come in empty.
            for (int k = 0; k < 4; ++k)
                if (pop->sentaku[size_t(k)]->visible() && int(openedOn.size()) == k) openedOn.push_back(f);
            if (pop->stat == PopUp::STAT_OPENED) return f;
        }
        return -1;
    }
    double angleOf(int k) const {
        const Sentakushi& s = *pop->sentaku[size_t(k)];
        // y grows downward on the stage, so a growing angle turns clockwise. atan2 gives -180 to
        // 180, so only angles in that range compare directly with sentaku_std_kakudo; the ones
        // tested are 32 and 22.
        return std::atan2(s.y() - SelectPop::STD_Y, s.x() - SelectPop::STD_X) * 180 / M_PI;
    }

    std::shared_ptr<SelectPop> pop;
    uint64_t start = 0;
};

TEST_F(SelectPopTest, BubblesOpenEveryTenFramesAndTheQuestionOpensAfterTheLast) {
    struct Case {
        int chapterNo, qNo, answers, openedOn, step;
    };
    // The step is 360 divided by the answers, 120 for three and 180 for two; openedOn is ten
    // frames a bubble plus one.
    for (const Case c : {Case{3, 1, 3, 31, 120}, Case{1, 0, 2, 21, 180}}) {
        SCOPED_TRACE(c.answers);
        openQuestion(c.chapterNo, c.qNo);
        EXPECT_EQ(pop->sentakuNum, c.answers);
        // Base angle 1 (the random source gives its lowest); equal steps; 60 + half the disc away.
        for (int k = 0; k < c.answers; ++k) {
            EXPECT_EQ(pop->sentaku_std_kakudo[size_t(k)], 1 + c.step * k);
            EXPECT_DOUBLE_EQ(pop->sentaku_std_kyori[size_t(k)], 60 + pop->sentaku[size_t(k)]->btnSize / 2.0);
        }
        pop->_tap(0);  // too early
        std::vector<int> openedOn;
        EXPECT_EQ(runOpening(openedOn), c.openedOn);
        EXPECT_EQ(openedOn, (c.answers == 3 ? std::vector<int>{10, 20, 30} : std::vector<int>{10, 20}));
        EXPECT_TRUE(log.empty());
        // Turning clockwise a degree a frame, from the moment of placing.
        EXPECT_EQ(pop->sentaku_std_kakudo[0], 1 + c.openedOn);
        EXPECT_NEAR(angleOf(0), 1 + c.openedOn, 1e-6);
        pop->_tap(0);
        // 60 frames outlast the 45-frame close, so the next case starts from a closed popup, and
        // its log holds nothing of this one.
        frames(60);
        log.clear();
    }
}

TEST_F(SelectPopTest, AnswerTakesEffectWhenTheCloseEndsOnClipFrame52) {
    openQuestion(3, 1);
    std::vector<int> openedOn;
    runOpening(openedOn);
    const int before = soundCount("SE_SELECT");
    pop->_tap(0);
    EXPECT_EQ(soundCount("SE_SELECT"), before + 1);
    EXPECT_EQ(calls(), std::vector<std::string>{"closeSelectPop"});
    EXPECT_EQ(pop->currentLabel(), "CLOSE");
    pop->_tap(1);  // no longer opened
    const uint64_t pressedAt = now();
    const int picked = pop->sentaku_std_kakudo[0], other = pop->sentaku_std_kakudo[1];
    while (pop->stat == PopUp::STAT_CLOSING && now() < pressedAt + 100) {
        frames(1);
        // The frame that ends the close also makes the remaining calls, so the loop must leave
        // before the check for a single call.
        if (pop->stat != PopUp::STAT_CLOSING) break;
        EXPECT_EQ(log.size(), 1u) << "applied before the close ended";
        EXPECT_EQ(pop->sentaku_std_kakudo[0], picked);  // the picked bubble stands still
    }
    EXPECT_EQ(pop->currentFrame(), 52);
    // The close plays from the CLOSE label on frame 7 to frame 52, which is 45 frames.
    EXPECT_EQ(now() - pressedAt, 52u - 7u);
    // Girlfriend first, then gal, then the branch and the advance, all on the close's last frame.
    EXPECT_EQ(calls(), (std::vector<std::string>{"closeSelectPop", "setYokokuCharaP 1 3", "setYokokuCharaP 2 -2",
                                                 "setSelectNo 0", "toNext"}));
    EXPECT_EQ(frameOf("toNext"), now());
    // The others turned on through the close.
    EXPECT_EQ(pop->sentaku_std_kakudo[1], other + 45);
    EXPECT_FALSE(pop->visible());
    for (auto* s : pop->sentaku) EXPECT_EQ(s->text()->text(), "");
}

TEST_F(SelectPopTest, PointsOfZeroOrWithoutANumberAddNothing) {
    struct Case {
        int qNo, answer;
        std::vector<std::string> applied;
    };
    const Case cases[] = {
        {0, 1, {"setSelectNo 1", "toNext"}},        // both cells 0
        {1, 2, {"setSelectNo 2", "toNext"}},        // "x" and 0
        {1, 1, {"setSelectNo 1", "toNext"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.qNo * 10 + c.answer);
        log.clear();
        openQuestion(3, c.qNo);
        std::vector<int> openedOn;
        runOpening(openedOn);
        pop->_tap(c.answer);
        frames(45);
        std::vector<std::string> expected = {"closeSelectPop"};
        expected.insert(expected.end(), c.applied.begin(), c.applied.end());
        EXPECT_EQ(calls(), expected);
    }
}

TEST_F(SelectPopTest, AQuestionWithoutAnswersAdvancesWithBranchZero) {
    // Chapter 5 has no table here, so there is nothing to press and the popup starts its close by
    // itself on the first frame.
    openQuestion(5, 0);
    EXPECT_EQ(pop->sentakuNum, 0);
    frames(1);
    EXPECT_EQ(calls(), std::vector<std::string>{"closeSelectPop"});
    frames(45);
    EXPECT_EQ(calls(), (std::vector<std::string>{"closeSelectPop", "setSelectNo 0", "toNext"}));
}

// Real presses: one on a bubble answers; one beside the bubbles lands on the popup and goes no further.
TEST_F(SelectPopTest, PressesReachTheBubblesAndStopAtThePopup) {
    bool reachedBelow = false;
    auto below = std::make_shared<Container>();
    m().mainClip().addChildAt(below, 0);
    auto listener = below->addTouchListener(TouchType::Press, [&](TouchEvent&) { reachedBelow = true; });
    openQuestion(3, 1);
    std::vector<int> openedOn;
    runOpening(openedOn);
    EXPECT_EQ(stage().targetAt({5, 950}), pop.get());
    game.press(5, 950);
    game.release(5, 950);
    frames(1);
    EXPECT_TRUE(log.empty());
    // The bubbles move with each frame, so the bounds are read just before the press, with no
    // frame in between.
    const Rect r = pop->sentaku[2]->stageBounds();
    game.press(r.x + r.width / 2, r.y + r.height / 2);
    frames(1);
    EXPECT_EQ(calls(), std::vector<std::string>{"closeSelectPop"});
    EXPECT_EQ(pop->sentakuNo, 2);
    EXPECT_FALSE(reachedBelow);
}

}  // namespace
}  // namespace tavro::test
