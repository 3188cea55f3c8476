/*
 * Runs from the friends' evasions through her return for a forgotten scarf to her asking what he
 * was told, ending on setQuestion(1). Sections 130, 131 and 132 each open with a different reply.
 */
#include "story/day2/Section129.h"

namespace tavro {

Section129::Section129(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 129) {
    const std::string mei = "[社员小美]", jie = "[社员阿杰]";
    page().frame(1).sleep(0.5).setBGM(0);
    page().frame(1).serif(mei, "……是她让我们保密的。");
    page().frame(2).serif(jie, "对对，我们什么都不知道！");
    page().frame(3).serif(mei, "你这么说，不就等于承认了吗！").setBGM(9, 1);
    page().frame(4).serif("看着两个人吵吵闹闹，我反而冷静了下来。");
    page().frame(5).serif("至少，他们不像是在嘲笑我。");
    page().frame(6).serif(mei, "总之……\n她最近真的很努力。你要相信她。");
    page().frame(7).serif(jie, "是啊，她每天都在说你的事呢。");
    page().frame(8).serif(P, "……每天？");
    page().frame(9).serif("我不知道，该相信什么才好。");
    page().frame(11).serif("就在这时，店门被推开了。");
    // The speaker label hides who she is until frame 14, where the same voice continues under
    // KANO.
    page().frame(12).serif("[？？？]", "不好意思，我把围巾忘在这里了……").setBGM(0).setPlaySE("SE_SLIDE_DOOR");
    page().frame(14).serif(KANO, "……诶？");
    page().frame(14).serif("她站在门口，愣住了。").setBGM(11, 1);
    page().frame(15).serif(P, "……你回来了。");
    page().frame(16).serif(KANO, "你怎么会在这里？");
    page().frame(17).serif(KANO, "小美、阿杰，你们……");
    page().frame(17).serif("[社员小美＆阿杰]", "我们什么都没说！");
    page().frame(18).serif(KANO, "真是的……");
    // Frame 18 is split over five chains in scene order: her sigh, two dashes with sleeps of 0.5
    // and 1.5, the door with its narration, then a sleep of 2 before she speaks.
    page().frame(18).setPlaySE("SE_DASH0").sleep(0.5).setBGM(0, 1);
    page().frame(18).setPlaySE("SE_DASH0").sleep(1.5);
    page().frame(18).serif("两个人一溜烟地逃出了咖啡店。").setPlaySE("SE_SLIDE_DOOR");
    page().frame(18).sleep(2);
    page().frame(19).serif(KANO, "……你都听到了？");
    page().frame(20).serif(KANO, "他们跟你说了什么？");
    page().frame(20).setQuestion(1);
}

}  // namespace tavro
