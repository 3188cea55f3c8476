#include "engine/TalkBox_C.h"

#include "text/TextField.h"

namespace tavro {

TalkBox_C::TalkBox_C(ClipInit init, PhoneTalkPage* parentMC, int charaNo)
    : TalkBox(std::move(init), "TalkBox_C", FUKIDASHI_SYMBOL, FUKIDASHI_CENTRE), parentMC(parentMC) {
    chara_icon = needChild<Clip>("chara_icon");
    chara_icon->gotoAndStop(charaNo);
}

void TalkBox_C::writeText(const std::string& str) {
    // The bubble may have been raised to its fixed parts' size: lay out by what it is.
    const double bubbleH = sizeBubble(str).height;
    const double top = -bubbleH / 2;
    _fukidashi->setY(top);
    talk_txt->setY(top + (bubbleH - talk_txt->height()) / 2);
    chara_icon->setY(top + 30);
}

}  // namespace tavro
