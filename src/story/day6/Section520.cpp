/*
 * Plays the acceptance as a slow approach that is broken by a slap. Short narration lines stretch
 * out the wait, and the music is cleared before the blow so that the sound effect stands alone.
 */
#include "story/day6/Section520.h"

#include "shell/Main.h"

namespace tavro {

Section520::Section520(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 520) {
    // Sections 518 and 519 keep music 21 here; this one fades it out from the start.
    page().frame(1).sleep(0.5).setBGM(0, 1);
    page().frame(2).serif("她的手臂僵住了。").setPlaySE("SE_SHOCK");
    page().frame(3).serif("然后，她慢慢转到了我的面前。").setBGM(7);
    page().frame(4).serif("她的脸越靠越近。");
    page().frame(5).serif("近到能数清她的睫毛。");
    page().frame(6).serif(GAL, "……你是认真的？");
    page().frame(7).serif("我点了点头。");
    page().frame(8).serif("她闭上了眼睛——");
    page().frame(9).serif("下一秒。");
    // The fade-out has only just begun when the slap asks for silence outright.
    page().frame(10).sleep(0.3).setBGM(0, 1);
    page().frame(11).setPlaySE("SE_BINTA").setBGM(0);
    page().frame(11).fade();
    page().frame(12).serif("左脸火辣辣地疼。");
    // Music returns only with his question, after the pain has been told in silence.
    page().frame(13).serif(P, "……为什么？").setBGM(17);
    page().frame(14).serif(GAL, "有女朋友还答应别人，你和她又有什么区别！");
    page().frame(15).setClearCharaPoint(Main::CHARA_NO_GAL);
    page().frame(16).sleep(0.5).setBGM(0, 1);
}

}  // namespace tavro
