/*
 * Tells the reveal: he makes her take him to the end of the lane, where a cooking school stands.
 * She has been taking extra lessons there to cook for his birthday, and the man is her teacher.
 */
#include "story/day2/Section126.h"

namespace tavro {

Section126::Section126(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 126) {
    // Set on the section itself, not on a frame. Section 127 sets it too, but badEndFlg and the
    // section to continue from are set only there.
    badEndRootFlg = 1;
    page().frame(1).sleep(0.5).setBGM(0);
    page().frame(1);
    page().frame(2).serif(P, "带我去那里。现在。");
    page().frame(3).serif(P, "你要是不敢，就说明心里有鬼。");
    page().frame(4).serif(KANO, "……好。");
    page().frame(5).serif(P, "走吧。");
    page().frame(6).serif(P, "（她的手，在微微发抖。）");
    page().frame(7).serif(KANO, "……就是这里。");
    page().frame(8).serif(KANO, "你自己看吧。");
    page().frame(9).serif(P, "这里是……料理教室？");
    page().frame(10).serif(KANO, "嗯。每个周六，我都在这里上课。").setBGM(12);
    page().frame(11).serif(P, "上课？");
    page().frame(13).serif(KANO, "下周六，是你的生日吧。");
    page().frame(14).serif(KANO, "我想亲手给你做一桌菜。");
    page().frame(15).serif(KANO, "可是我太笨了，怎么学都学不会……");
    page().frame(16).serif(KANO, "所以才拜托老师，周末给我单独补课。");
    page().frame(17).serif(KANO, "那张电影票……本来是想下周和你一起去看的。");
    page().frame(18).serif(P, "那个男人……");
    page().frame(19).serif(KANO, "是这里的老师啦。人家都五十岁了，孙子都有了。");
    page().frame(20).serif(P, "我……");
    page().frame(21);
    page().frame(22).serif("[料理老师]", "哎呀，这就是你天天挂在嘴边的那位男朋友？");
    page().frame(23).serif("老师从厨房里探出头来，笑眯眯地看着我们。").setBGM(4, 1);
    page().frame(24);
    page().frame(24).serif(KANO, "……我本来，是想给你一个惊喜的。");
    page().frame(25).serif(P, "对不起。我……");
    page().frame(26).serif(KANO, "你不用道歉。");
    page().frame(27).serif(KANO, "是我不好，让你误会了。");
    page().frame(28).serif(P, "不，是我……");
    page().frame(29).setPlaySE("SE_WALK_W");
    // The section stops on a bare frame, with no fade and no choice; section 127 picks up that
    // same night.
    page().frame(30);
}

}  // namespace tavro
