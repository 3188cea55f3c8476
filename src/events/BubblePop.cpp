/*
 * Runs a ring of answer bubbles for a subclass that supplies _tap and the per-frame calls.
 * setAnswers must precede placeBubbles, which spaces the ring by sentakuNum. The angle and
 * distance arrays are the shared state: placeBubbles fills them, turnBubbles changes the angles,
 * and placeBubble turns both into positions.
 */
#include "events/BubblePop.h"

#include <cmath>
#include <numbers>

#include "common/MyUtil.h"
#include "engine/GameHost.h"
#include "events/ChoiceCalls.h"
#include "events/Sentakushi.h"
#include "shell/Main.h"
#include "shell/SeMaster.h"

namespace tavro {

BubblePop::BubblePop(ClipInit init, Main& main, GameHost& scene, int kyoriBase)
    : PopUp(std::move(init), &main, &scene.hostClip(), 0.2, 0.2, FADE_TYPE_CANCEL), gameScene(scene),
      questionTable(main.questionTable()), kyoriBase_(kyoriBase),
      calls_(std::make_unique<ChoiceCalls>(scene)) {
    addFrameScript(1, [this] { stop(); });
    addFrameScript(OPEN_STOP_FRAME, [this] { stop(); });
    addFrameScript(CLOSE_END_FRAME, [this] {
        stop();
        call_closed();
    });
    for (int i = 0; i < SENTAKUSHI_NUM_MAX; ++i) {
        // A bubble the clip lacks leaves a null slot, hence the null tests throughout.
        sentaku[size_t(i)] = child<Sentakushi>("sentakushi" + std::to_string(i));
        sentaku_std_kyori[size_t(i)] = STD_KYORI;
    }
    clearBubbles();
}

BubblePop::~BubblePop() = default;

double BubblePop::kakudoToRadian(int kakudo) { return kakudo * std::numbers::pi / 180.0; }

void BubblePop::setChoiceCalls(std::unique_ptr<ChoiceCalls> calls) {
    // Null is ignored, so calls() has an object to return at all times.
    if (calls) calls_ = std::move(calls);
}

// Presses, not releases, and without the tap test: a bubble answers the moment it is touched.
void BubblePop::_init() {
    PopUp::_init();
    for (int i = 0; i < SENTAKUSHI_NUM_MAX; ++i) {
        Sentakushi* s = sentaku[size_t(i)];
        // A slot that still holds a handle is skipped, so a repeated _init adds no second
        // listener.
        if (!s || pressListeners_[size_t(i)]) continue;
        pressListeners_[size_t(i)] = s->addTouchListener(TouchType::Press, [this, i](TouchEvent&) { _tap(i); });
    }
}

void BubblePop::_remove() {
    PopUp::_remove();
    for (int i = 0; i < SENTAKUSHI_NUM_MAX; ++i) {
        pressListeners_[size_t(i)].reset();
    }
}

void BubblePop::openClip() {
    // The qualified call lets a subclass use openClip from its own _open without recursion.
    PopUp::_open();
    gotoAndPlay("OPEN");
}

void BubblePop::_close() {
    PopUp::_close();
    gotoAndPlay("CLOSE");
}

void BubblePop::setAnswers(const QuestionTable::TextRow* row) {
    sentakuNum = 0;
    // A null row leaves the count at 0, and a fresh opening then completes on its first step.
    if (!row) return;
    for (size_t i = 0; i < row->size() && i < size_t(SENTAKUSHI_NUM_MAX); ++i) {
        if ((*row)[i].empty()) continue;
        if (Sentakushi* s = sentaku[i]) s->setText((*row)[i]);
        ++sentakuNum;
    }
}

void BubblePop::placeBubbles() {
    const int base = MyUtil::xGetRandom(1, 360);
    // Three answers with base 40 give step 120 and angles 40, 160 and 280. Counts 1 to 4 divide
    // 360 exactly; 0 is kept out of the division.
    const int step = sentakuNum > 0 ? 360 / sentakuNum : 0;
    for (int i = 0; i < SENTAKUSHI_NUM_MAX; ++i) {
        sentaku_std_kakudo[size_t(i)] = base + step * i;
        // With kyoriBase_ 80 and btnSize 100 the bubble's centre lies 130 out, so bubbles of
        // different sizes keep the same inner gap.
        if (Sentakushi* s = sentaku[size_t(i)]) sentaku_std_kyori[size_t(i)] = kyoriBase_ + s->btnSize / 2.0;
        placeBubble(i);
    }
}

void BubblePop::placeBubble(int i) {
    Sentakushi* s = sentaku[size_t(i)];
    if (!s) return;
    const double rad = kakudoToRadian(sentaku_std_kakudo[size_t(i)]);
    const double kyori = sentaku_std_kyori[size_t(i)];
    // Since y grows downwards, angles grow clockwise: 90 degrees at distance 150 gives (320, 610).
    s->setPosition(STD_X + std::cos(rad) * kyori, STD_Y + std::sin(rad) * kyori);
}

void BubblePop::turnBubbles(int delta) {
    for (int i = 0; i < SENTAKUSHI_NUM_MAX; ++i) {
        if (stat == STAT_CLOSING && i == sentakuNo) continue;
        // Angles may pass 360, as sine and cosine repeat.
        sentaku_std_kakudo[size_t(i)] += delta;
        placeBubble(i);
    }
}

void BubblePop::tickBubbles() {
    for (Sentakushi* s : sentaku)
        if (s) s->play_loop();
}

// Bubble k opens on the 10(k+1)-th frame; the frame after the last one the popup is opened.
bool BubblePop::stepOpening() {
    if (stat != STAT_OPENING) return false;
    ++dispCnt;
    if (sentakuCnt < sentakuNum) {
        if (dispCnt % OPEN_INTERVAL == 0) {
            if (Sentakushi* s = sentaku[size_t(sentakuCnt)]) s->_open();
            ++sentakuCnt;
        }
        return false;
    }
    // The qualified call runs the base version, bypassing a subclass override; the counters then
    // restart for the next opening.
    PopUp::call_opened();
    dispCnt = 0;
    sentakuCnt = 0;
    return true;
}

void BubblePop::notSelectOthers(int picked) {
    for (int i = 0; i < sentakuNum; ++i)
        if (i != picked && sentaku[size_t(i)]) sentaku[size_t(i)]->notSelect();
}

void BubblePop::clearBubbles() {
    for (Sentakushi* s : sentaku)
        if (s) s->clearText();
}

void BubblePop::playSound(std::string_view id) { main->seMaster()->playSound(id); }

}  // namespace tavro
