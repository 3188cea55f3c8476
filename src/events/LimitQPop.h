#pragma once
// The timed-question popup: the answers of a timed question turning anticlockwise, faster at
// every tick, while a count runs down. A press, or the time running out, takes effect at once:
// the branch is set, the interrogation gauge struck and the story advanced, while the popup
// plays its close over the next page.
//
// Countdown: from the frame the popup becomes opened, one tick every 29 frames (shown count 5
// to 0, SE_AT_COUNT on ticks 1 to 5); on the frame after tick 6 the time is up and the branch
// is LIMITQ_SELECT_TIMEOUT (3). A question without answers just runs out.
#include "events/BubblePop.h"

namespace tavro {

class GameHost;
class Main;
class TextField;

class LimitQPop : public BubblePop {
public:
    static constexpr int KYORI_BASE = 70;
    static constexpr int TIME_LIMIT = 6;  // ticks
    static constexpr int SPEED_MAX = 7;   // reached on the time-out frame
    static constexpr unsigned HIT_VIB_LEVEL = 5;
    static constexpr double HIT_VIB_SEC = 0.3;

    LimitQPop(ClipInit init, Main& main, GameHost& scene);

    void _set(int chapterNo, int questionNo);
    void _open() override;
    void play_loop() override;
    void _tap(int i) override;

    const QuestionTable::TextRow* answerArray = nullptr;
    const QuestionTable::PointRow* pointArray = nullptr;
    int speedKaiten = SPEED_KAITEN;
    int timeLimitCntFlg = 0;
    int timeLimitCnt = 0;
    int frameCnt = 0;

    Clip* countMc() const { return count_mc_; }
    TextField* countText() const { return count_text_; }
    Clip* milliMc() const { return milli_mc_; }

protected:
    void call_opened() override;
    void call_closed() override;

private:
    void stepCountdown();
    void timeOut();
    // The strike cell of an answer: empty for no cell or one without a number.
    std::optional<int> strikeOf(int i) const;

    Clip* count_mc_ = nullptr;
    TextField* count_text_ = nullptr;
    Clip* milli_mc_ = nullptr;
};

}  // namespace tavro
