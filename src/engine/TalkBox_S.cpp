/*
 * Lays out a bubble whose right edge stays at right_pX, so longer text pushes the other parts
 * left. writeText must size first, since each position derives from the returned size.
 */
#include "engine/TalkBox_S.h"

#include "text/TextField.h"

namespace tavro {

TalkBox_S::TalkBox_S(ClipInit init, int idx)
    : TalkBox(std::move(init), "TalkBox_S", FUKIDASHI_SYMBOL, FUKIDASHI_CENTRE), idx(idx) {
    status_txt = needChild<TextField>("status_txt");
    status_txt->setText("");
    right_pX = holderRight;
}

void TalkBox_S::writeText(const std::string& str, int kidokuFlg) {
    const Rect bubble = sizeBubble(str);
    // With right_pX 400 and a bubble 160 wide, left is 240, the text starts at 260 and the label
    // sits at 190.
    const double left = right_pX - bubble.width;
    const double top = -bubble.height / 2;
    _fukidashi->setPosition(left, top);
    talk_txt->setPosition(left + 20, top + (bubble.height - talk_txt->height()) / 2);
    status_txt->setX(left - 50);
    if (kidokuFlg == 0) status_txt->setText("");
    else kidoku();
}

void TalkBox_S::kidoku() {
    status_txt->setText(KIDOKU_TEXT);
    status_txt->setVisible(true);
}

}  // namespace tavro
