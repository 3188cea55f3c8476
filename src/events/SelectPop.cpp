#include "events/SelectPop.h"

#include "engine/GameHost.h"
#include "events/ChoiceCalls.h"
#include "events/Sentakushi.h"
#include "shell/Main.h"
#include "shell/SeRegister.h"

namespace tavro {

SelectPop::SelectPop(ClipInit init, Main& main, GameHost& scene)
    : BubblePop(std::move(init), main, scene, KYORI_BASE) {}

void SelectPop::_set(int chapterNo, int qNo) {
    questionNo = qNo;
    answerArray = questionTable ? questionTable->getAnsArray(chapterNo, qNo) : nullptr;
    kanoPArray = questionTable ? questionTable->getKanoPArray(chapterNo, qNo) : nullptr;
    galPArray = questionTable ? questionTable->getGalPArray(chapterNo, qNo) : nullptr;
    setAnswers(answerArray);
    placeBubbles();
}

void SelectPop::_open() {
    openClip();
    sentakuNo = 0;
    dispCnt = 0;
    sentakuCnt = 0;
}

void SelectPop::play_loop() {
    turnBubbles(SPEED_KAITEN);
    tickBubbles();
    if (stat == STAT_CLOSED) return;
    // Nothing to press: a question without answers must not wait for ever.
    if (stepOpening() && sentakuNum == 0) calls().closeSelectPop();
}

void SelectPop::_tap(int i) {
    if (stat != STAT_OPENED || i < 0 || i >= sentakuNum) return;
    sentakuNo = i;
    if (Sentakushi* s = sentaku[size_t(i)]) s->select(Sentakushi::EFF_CURSOR);
    notSelectOthers(i);
    playSound(SeRegister::SE_SELECT);
    calls().closeSelectPop();
}

// The answer takes effect here, at the end of the close: girlfriend's points, gal's, branch, advance.
void SelectPop::call_closed() {
    PopUp::call_closed();
    clearBubbles();
    if (sentakuNo < sentakuNum) {
        addPoint(Main::CHARA_NO_KANO, kanoPArray);
        addPoint(Main::CHARA_NO_GAL, galPArray);
    }
    calls().setSelectNo(sentakuNo);
    calls().toNext();
}

// A cell without a number adds nothing, as does 0.
void SelectPop::addPoint(int charaNo, const QuestionTable::PointRow* row) {
    if (!row || size_t(sentakuNo) >= row->size()) return;
    const std::optional<int>& cell = (*row)[size_t(sentakuNo)];
    if (cell && *cell != 0) calls().setYokokuCharaP(charaNo, *cell);
}

}  // namespace tavro
