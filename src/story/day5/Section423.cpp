/*
 * The quiet counterpart of Section422: it opens on the same BGM 17 and closes with the same two
 * steps, but no track change marks the receipt.
 */
#include "story/day5/Section423.h"

#include "shell/Main.h"

namespace tavro {

Section423::Section423(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 423) {
    page().frame(1).sleep(0.5).setBGM(17);
    page().frame(2).serif(P, "东西掉了哦。");
    page().frame(3).serif("我捡起那张收据，递还给她。");
    page().frame(4).serif(KANO, "啊……谢谢。");
    // Her stiff smile is the sole hint here that the receipt matters.
    page().frame(5).serif("她飞快地把收据塞回钱包，笑容有些僵硬。");
    page().frame(6).serif(P, "……路上小心。");
    page().frame(7).setClearCharaPoint(Main::CHARA_NO_KANO);
    page().frame(8).fade().setBGM(0, 1);
}

}  // namespace tavro
