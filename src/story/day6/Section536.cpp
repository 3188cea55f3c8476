/*
 * Builds the last evening of day 6 in four places: street, riverside, ramen shop and the spot
 * where they part. Pages with a fade divide them, and the music is stopped before the goodbye so
 * that track 13 can enter near the end. The constructor finishes by setting a flag that marks the
 * chapter's close.
 */
#include "story/day6/Section536.h"

namespace tavro {

Section536::Section536(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 536) {
    page().frame(1).sleep(0.5).setBGM(0, 1);
    page().frame(1).fade();
    page().frame(2).serif("天完全黑了。街上的路灯一盏一盏亮了起来。");
    page().frame(3).serif(GAL, "……还好吗？");
    page().frame(4).serif(P, "……嗯。");
    page().frame(5).serif(GAL, "骗人。脸都白了。");
    page().frame(6).serif(P, "……我是不是很没用。");
    page().frame(6).serif(GAL, "是啊。超没用的。");
    page().frame(7).setBGM(15, 1).fade();
    page().frame(7).serif(GAL, "……所以，今天就别一个人回去了。");
    page().frame(9).fade();
    page().frame(10).serif("我们沿着河边，慢慢地走着。");
    page().frame(12).serif("河面上吹来的风，有点凉。");
    page().frame(13).serif(GAL, "呐，上次跟你说过吧。我以前的男朋友。");
    page().frame(14).serif(P, "……同时和三个人交往的那个？");
    page().frame(15).serif(GAL, "对。其实啊，我一开始什么都没发现。");
    page().frame(15).serif(GAL, "最后一个知道的，就是我自己。");
    page().frame(16).fade();
    page().frame(17).setPlaySE("SE_BELL_DOOR");
    page().frame(17).fade();
    page().frame(18);
    page().frame(20).serif(GAL, "心情不好的时候，来这里吃碗面就好啦。");
    page().frame(21).serif(P, "……所以你才带我来？");
    page().frame(22).serif(GAL, "对啊。吃饱了，人就会变得坚强一点。");
    page().frame(23).serif("热腾腾的拉面，一直暖到了胃里。");
    page().frame(23).serif(P, "……好吃。");
    page().frame(24).setBGM(0, 1).fade();
    page().frame(26);
    page().frame(27).serif(GAL, "我就送到这里啦。");
    page().frame(28);
    page().frame(29);
    // Six pages hold frame 30: her call, two without text, her advice, his answer, then the fade.
    // The two empty ones are the pause before she speaks her mind.
    page().frame(30).serif(GAL, "……呐。");
    page().frame(30);
    page().frame(30);
    page().frame(30).serif(GAL, "明天，去问清楚吧。");
    page().frame(30).serif(P, "……嗯。");
    page().frame(30).fade();
    page().frame(31).serif(P, "……今天，谢谢你。");
    page().frame(32).serif(GAL, "不客气～");
    page().frame(32).serif(P, "……你为什么要为我做这么多？");
    page().frame(33).serif(P, "我们明明才认识没几天。").setBGM(13);
    page().frame(34).serif("她转过身，背对着我笑了。");
    page().frame(35).serif(GAL, "因为啊——我最讨厌说谎的人了。\n……还有，我不讨厌你哦。");
    // Set on the section itself, not on a page, since it holds for the whole section.
    chapEndFlg = 1;
}

}  // namespace tavro
