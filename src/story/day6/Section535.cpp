/*
 * Builds the wait until the pair leave: no music until track 17 comes in with their exit, and the
 * gal's points settled last.
 */
#include "story/day6/Section535.h"

#include "shell/Main.h"

namespace tavro {

Section535::Section535(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 535) {
    page().frame(1).sleep(0.5).setBGM(0, 1);
    page().frame(2).serif("我们又在角落里坐了一会儿。");
    page().frame(3).serif("他们聊了很久，久到我们的咖啡都凉了。");
    page().frame(4).serif("最后，两个人一起走出了咖啡店。").setBGM(17);
    page().frame(5).serif("她跟在他身后，有说有笑地消失在了人群里。");
    page().frame(7).setClearCharaPoint(Main::CHARA_NO_GAL);
}

}  // namespace tavro
