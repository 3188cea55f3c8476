/*
 * Runs a question against a countdown. _set loads the answers and their strike values, _open
 * resets the choice, and call_opened starts the count that play_loop then advances. The question
 * ends in either _tap or timeOut; both stop the count, ask for the close, set the branch and call
 * toNext last. timeLimitCntFlg is the switch between them, as the count runs only while it is 1.
 */
#include "events/LimitQPop.h"

#include "engine/GameHost.h"
#include "events/ChoiceCalls.h"
#include "events/Sentakushi.h"
#include "shell/GameConstants.h"
#include "shell/Main.h"
#include "shell/SeRegister.h"
#include "text/TextField.h"

namespace tavro {

LimitQPop::LimitQPop(ClipInit init, Main& main, GameHost& scene)
    : BubblePop(std::move(init), main, scene, KYORI_BASE) {
    count_mc_ = child<Clip>("count_mc");
    if (count_mc_) {
        count_mc_->setPosition(STD_X, STD_Y);
        count_mc_->setVisible(false);
        count_text_ = count_mc_->child<TextField>("count_text");
        milli_mc_ = count_mc_->child<Clip>("milli_mc");
    }
    if (milli_mc_) milli_mc_->gotoAndStop(1);
}

void LimitQPop::_set(int chapterNo, int qNo) {
    questionNo = qNo;
    answerArray = questionTable ? questionTable->getLimQAnsArray(chapterNo, qNo) : nullptr;
    pointArray = questionTable ? questionTable->getLimQPointArray(chapterNo, qNo) : nullptr;
    // Cleared before the early return, so a question without answers has no bubble that _tap would
    // accept.
    sentakuNum = 0;
    if (!answerArray) return;
    setAnswers(answerArray);
    placeBubbles();
    speedKaiten = SPEED_KAITEN;
}

void LimitQPop::_open() {
    openClip();
    // The choice starts out as the time-out branch and changes only when an answer is pressed.
    sentakuNo = GameHost::LIMITQ_SELECT_TIMEOUT;
    dispCnt = 0;
    sentakuCnt = 0;
    // A popup reopened before its countdown ran would otherwise still count.
    timeLimitCntFlg = 0;
    if (count_mc_) count_mc_->setVisible(false);
}

void LimitQPop::call_opened() {
    PopUp::call_opened();
    timeLimitCntFlg = 1;
    timeLimitCnt = 0;
    frameCnt = 0;
    // The full count is written while the counter is still hidden; the first tick changes it to 5
    // and shows it.
    if (count_text_) count_text_->setText(std::to_string(TIME_LIMIT));
}

void LimitQPop::call_closed() {
    PopUp::call_closed();
    clearBubbles();
}

void LimitQPop::play_loop() {
    turnBubbles(-speedKaiten);
    tickBubbles();
    if (stat == STAT_CLOSED) return;
    // call_opened sets the flag tested on the next line, so the countdown takes its first step in
    // the same call in which the popup becomes opened.
    if (stepOpening()) call_opened();
    if (timeLimitCntFlg == 1) stepCountdown();
}

// frameCnt runs 0..28, so a tick comes every 29 frames.
void LimitQPop::stepCountdown() {
    if (timeLimitCnt >= TIME_LIMIT) {
        timeOut();
        return;
    }
    if (frameCnt < FRAME_RATE) {
        ++frameCnt;
    } else {
        if (timeLimitCnt == 0 && count_mc_) count_mc_->setVisible(true);
        frameCnt = 0;
        ++timeLimitCnt;
        if (count_text_) count_text_->setText(std::to_string(TIME_LIMIT - timeLimitCnt));
        if (timeLimitCnt < TIME_LIMIT) {
            if (milli_mc_) milli_mc_->gotoAndPlay(2);
            playSound(SeRegister::SE_AT_COUNT);
        } else if (milli_mc_) {
            milli_mc_->gotoAndStop(1);
        }
    }
    // frameCnt stays below 30, so this is true only when it is 0, which is right after a tick. The
    // turn therefore gains one step of speed per tick, up to SPEED_MAX.
    if (frameCnt % 30 == 0) speedKaiten = std::min(speedKaiten + 1, SPEED_MAX);
}

void LimitQPop::timeOut() {
    calls().closeLimitQPop();
    for (int i = 0; i < sentakuNum; ++i)
        if (sentaku[size_t(i)]) sentaku[size_t(i)]->notSelect();
    // play_loop keeps running during the close, so without this the time would run out again on
    // the next call.
    timeLimitCntFlg = 0;
    sentakuNo = GameHost::LIMITQ_SELECT_TIMEOUT;
    calls().setTimeoutFlg();
    calls().setSelectNo(GameHost::LIMITQ_SELECT_TIMEOUT);
    calls().toNext();
}

// Keeps an empty result apart from a 0, since _tap treats the two differently.
std::optional<int> LimitQPop::strikeOf(int i) const {
    if (!pointArray || size_t(i) >= pointArray->size()) return std::nullopt;
    return (*pointArray)[size_t(i)];
}

// The answer takes effect at the press; the close then plays over the next page.
void LimitQPop::_tap(int i) {
    if (stat != STAT_OPENED || i < 0 || i >= sentakuNum) return;
    sentakuNo = i;
    if (Sentakushi* s = sentaku[size_t(i)]) s->select(Sentakushi::EFF_BURST);
    notSelectOthers(i);
    calls().closeLimitQPop();
    // The close still goes through play_loop, and a running count could otherwise time out after
    // an answer was given.
    timeLimitCntFlg = 0;
    if (milli_mc_) milli_mc_->stop();
    const std::optional<int> strike = strikeOf(i);
    // A cell without a number counts as a hit for the sound and shake, as any non-zero cell does.
    if (!strike || *strike != 0) {
        calls().startVibration(HIT_VIB_LEVEL, HIT_VIB_SEC);
        playSound(SeRegister::SE_LIMQ_BEST);
    } else {
        playSound(SeRegister::SE_LIMQ_BAD);
    }
    calls().setSelectNo(i);
    // A cell of 2 sounds as a hit and strikes for 2, a 0 sounds as a miss, and an empty cell
    // sounds as a hit but strikes for 0.
    calls().damageAtGauge(strike.value_or(0));
    calls().toNext();
}

}  // namespace tavro
