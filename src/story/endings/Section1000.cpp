/*
 * Builds the clash with the senior and its aftermath. Music stops at the start, track 13 enters
 * when she says she has a boyfriend, and it stops again once he stands in front of her, so the
 * talk that follows runs without music.
 */
#include "story/endings/Section1000.h"

namespace tavro {

// Its pictures follow on from the fork's twelve frames, so the first page shows frame 13.
Section1000::Section1000(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 1000) {
    // The senior has no speaker constant here, so his two lines carry this label.
    const std::string senior = "[学长]";
    page().frame(13).setBGM(0).setPlaySE("SE_DON1");
    page().frame(14).serif("就在那一瞬间，她用力推开了学长。");
    page().frame(15).serif(KANO, "……请你不要这样。");
    page().frame(16).serif(senior, "哈？都走到这一步了，你还装什么？");
    page().frame(17).serif(KANO, "我说过很多次了。我有男朋友。").setBGM(13, 1);
    page().frame(18).serif(senior, "那家伙？他连你现在在哪里都不知道吧。");
    page().frame(19).serif("学长的脸沉了下来，猛地扬起了手。");
    page().frame(20).serif(P, "（……不行！）");
    // The dash plays on a page that sleeps 2; SE_DON1 then comes on a second page of frame 21,
    // together with the fade.
    page().frame(21).serif(P, "住手——！").setPlaySE("SE_DASH1").sleep(2);
    page().frame(21).fade().setPlaySE("SE_DON1");
    page().frame(22).serif("回过神来的时候，我已经把她护在了身后。").setPlaySE("SE_HOLD").setBGM(0, 1);
    page().frame(23).serif(KANO, "……你？你怎么会在这里……");
    page().frame(24).serif(P, "她是我的女朋友。");
    page().frame(25).serif(P, "请你以后，不要再碰她一根手指。");
    page().frame(26).serif(KANO, "学长，他说得没错。请你回去吧。");
    page().frame(27).serif(P, "要是还想动手，就冲着我来。");
    page().frame(28).serif("学长盯着我看了很久，拳头握紧，又松开了。");
    page().frame(29);
    page().frame(29).serif("最后，他一句话也没说，转身走了。");
    page().frame(30).setPlaySE("SE_WALK_M");
    page().frame(31).serif(KANO, "……你，一直都跟在后面？");
    page().frame(32).serif(P, "……嗯。对不起。");
    page().frame(33).serif(KANO, "笨蛋……你刚才那样冲出来，要是被打了怎么办。");
    page().frame(34).serif(P, "那也比看着你被打强。");
    page().frame(35).serif("她的手还在微微发抖。我轻轻握住了它。");
    page().frame(36).serif(KANO, "……谢谢你。");
    page().frame(37).serif(P, "我们……找个安静的地方，好好谈一谈吧。");
    page().frame(38).fade();
}

}  // namespace tavro
