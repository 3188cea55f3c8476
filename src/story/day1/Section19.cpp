/*
 * Plays the public quarrel in which she admits to the park, the senior and club members break in,
 * and the couple leave the crowd. Frame numbers jump from 9 to 12 and from 14 to 18, so they must
 * be kept as given when pages are added or removed.
 */
#include "story/day1/Section19.h"

namespace tavro {

Section19::Section19(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 19) {
    // Sections 20 and 21 set this as well; of the three, 21 alone also sets badEndFlg.
    badEndRootFlg = 1;
    // Tags for speakers StorySection has no constants for; the brackets are part of the tag.
    const std::string senior = "[学长]", jie = "[社员阿杰]", mei = "[社员小美]", wei = "[社员大伟]";
    page().frame(1).sleep(0.5).setBGM(0);
    page().frame(1);
    // Ten minutes' walk against two hours rests on the gap in the prologue.
    page().frame(2).serif(P, "走路十分钟就能到的地方，你们走了两个小时？");
    page().frame(3);
    page().frame(4).serif(KANO, "我……");
    page().frame(5).serif(KANO, "我们……只是在公园里坐了一会儿……").setBGM(12, 1);
    page().frame(6).serif(P, "只是坐了一会儿？");
    page().frame(7).serif(KANO, "你别这样……大家都在看……");
    page().frame(8).serif(P, "我只想听实话。");
    page().frame(9).serif(KANO, "……对不起。");
    page().frame(12).serif(senior, "喂喂，怎么吵起来了？");
    page().frame(13).serif(senior, "她只是陪我聊了聊天而已。你也别太小气了吧。");
    page().frame(14).serif(P, "学长，这是我和她之间的事。");
    page().frame(18).serif(jie, "哇……修罗场啊……");
    page().frame(19).serif(KANO, "学长，你别说了……");
    page().frame(20).serif(mei, "……其实，我早就觉得他们俩不太对劲了。");
    page().frame(21).serif(wei, "小美！别乱说话！");
    page().frame(22).serif(P, "……早就？");
    page().frame(23).serif(KANO, "不是的！不是你想的那样！");
    page().frame(24).serif(KANO, "求你了，我们回去再说好不好……");
    page().frame(25).serif(P, "回去？回哪里去？");
    page().frame(26).serif(jie, "那个……大家都散了吧，散了吧。");
    page().frame(27).serif(mei, "……对不起，我不该多嘴的。");
    page().frame(28).serif(KANO, "……我们，去外面说吧。");
    page().frame(29).serif("我们离开了看热闹的人群。");
    page().frame(30).serif(jie, "学长，你也别看了，走吧。");
    page().frame(31).serif(P, "……好。");
    page().frame(32).serif("身后传来学长的一声叹气。");
    page().frame(33).serif("她走在前面，一次也没有回头。");
    page().frame(34).serif("那个背影，突然变得好陌生。");
    page().frame(35).fade();
}

}  // namespace tavro
