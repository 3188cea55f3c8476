/*
 * The scene turns halfway: small talk about her shift runs over BGM 0, and the section leaves on
 * the same number after her countercharge has brought in another track.
 */
#include "story/day5/Section421.h"

#include "shell/Main.h"

namespace tavro {

Section421::Section421(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 421) {
    page().frame(1).sleep(0.5).setBGM(6);
    page().frame(2).serif(P, "下午的打工，几点结束？").setBGM(0, 1);
    page().frame(3).serif(KANO, "嗯……九点左右吧。怎么了？");
    page().frame(4).serif("她低头搅着碗里的汤。");
    page().frame(5).serif("语气和平时一样，眼睛却没有看我。");
    // BGM 11 enters on the line where she remarks on his questions, so moving this line moves the
    // change of mood too.
    page().frame(6).serif(KANO, "……你最近，好像总在打听我的行程呢。").setBGM(11);
    page().frame(7).serif(KANO, "是不是又在怀疑我什么？");
    page().frame(8).serif(P, "我只是想去接你下班。");
    page().frame(9).serif("她沉默了一会儿，勉强笑了笑。");
    page().frame(10).serif(KANO, "不用啦。店长说过，不能带男朋友去店里的。");
    page().frame(11).setClearCharaPoint(Main::CHARA_NO_KANO);
    page().frame(12).fade().setBGM(0, 1);
}

}  // namespace tavro
