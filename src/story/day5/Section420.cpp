/*
 * A short talk over a meal, in which the music follows his suspicion: BGM 6 gives way to 0 when
 * she asks how he knows, and returns once he explains.
 */
#include "story/day5/Section420.h"

#include "shell/Main.h"

namespace tavro {

Section420::Section420(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 420) {
    page().frame(1).sleep(0.5).setBGM(6);
    page().frame(2).serif(P, "昨天，你是不是去购物中心了？");
    page().frame(3).serif("她夹菜的筷子，停在了半空。");
    page().frame(4).serif(KANO, "……你怎么知道？").setBGM(0);
    page().frame(5).serif(P, "朋友说好像看到你了。在礼品店。").setBGM(6, 1);
    page().frame(6).serif("她眨了眨眼睛，忽然「噗」地笑了出来。");
    page().frame(7).serif(KANO, "是去给我妈挑生日礼物啦。表哥陪我去的。你想到哪里去了？");
    page().frame(8).serif(P, "……表哥啊。");
    page().frame(9).serif(P, "抱歉，是我想多了。");
    // This comes after the last spoken line and just before the fade, on a page without text.
    page().frame(10).setClearCharaPoint(Main::CHARA_NO_KANO);
    page().frame(11).fade().setBGM(0, 1);
}

}  // namespace tavro
