/*
 * Plays the answered call: she says she is at home, yet he seems to hear a man laugh. The call
 * goes from incoming on frame 1 to talking on 3 and ended on 14, before the closing choice.
 */
#include "story/day3/Section207.h"

namespace tavro {

Section207::Section207(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 207) {
    page().frame(1).sleep(0.5).setBGM(3).lime_phoneCallFrom(K).lime_open();
    page().frame(2).serif("我走到走廊里，接起了电话。");
    page().frame(3).lime_phoneTalk(K).setPlaySE("SE_PHONE_BTN");
    page().frame(4).serif(P, "喂？");
    page().frame(5).serif(KANO, "喂～你在干嘛呀？那边好吵。");
    page().frame(6).serif(P, "阿杰叫我出来喝酒。你呢？和家人在一起？");
    page().frame(7).serif(KANO, "嗯、嗯……对呀。刚吃完饭，现在在家里。");
    page().frame(8).serif(P, "……在家里啊。");
    page().frame(9).serif("电话那头，好像有男人的笑声。");
    page().frame(10).serif(KANO, "啊，我妈叫我了！先挂了哦，拜拜！");
    page().frame(14).lime_phoneEnd(K);
    page().frame(15).serif("通话结束的提示音，在耳边响了很久。").setBGM(0, 1);
    page().frame(16).setTp("", "刚才那个笑声……", "不管了，回去喝酒");
}

}  // namespace tavro
