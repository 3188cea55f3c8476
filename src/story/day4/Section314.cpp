/*
 * Plays his question about yesterday, her reply and his worry over it, ending on
 * setClearCharaPoint with CHARA_NO_KANO.
 */
#include "story/day4/Section314.h"

#include "shell/Main.h"

namespace tavro {

Section314::Section314(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 314) {
    page().frame(1).sleep(0.5).setBGM(1);
    page().frame(1).lime_sendMsgToChara("昨天你真的和家人在一起吗？", K).sleep(0.5);
    // The sleep(2) here and the one after her first reply make up the wait that the line at frame
    // 4 remarks on.
    page().frame(2).lime_kidoku(K).sleep(2);
    page().frame(2).lime_getMsg(K, "……怎么突然问这个？").sleep(2);
    page().frame(3).lime_getMsg(K, "当然是真的啊");
    page().frame(4).serif("「已读」之后，过了好一会儿她才回复。");
    page().frame(5).serif("……她是不是生气了？");
    page().frame(6).serif("我盯着屏幕，不知道该怎么接话。");
    page().frame(7).setClearCharaPoint(Main::CHARA_NO_KANO);
}

}  // namespace tavro
