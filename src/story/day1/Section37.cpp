/*
 * Follows the silence that lets her walk off alone, then his own walk home, and ends the chapter.
 */
#include "story/day1/Section37.h"

namespace tavro {

Section37::Section37(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 37) {
    page().frame(1).sleep(0.5).setBGM(3, 1);
    page().frame(2).serif(KANO, "……你怎么不说话了？");
    page().frame(3).serif(P, "我……");
    page().frame(4).serif(KANO, "算了。我自己回去。");
    page().frame(5).serif("她头也不回地走进了夜色里。");
    page().frame(7).serif(P, "喂，等一下……");
    page().frame(8).serif(P, "……");
    page().frame(9).serif(P, "我到底在干什么啊。");
    page().frame(10).serif("我一个人走回了家。");
    page().frame(11).serif("夜风很冷，口袋里的手机一直没有响。");
    page().frame(11).fade();
    page().frame(12).serif("那天晚上，她再也没有发来任何消息。");
    // Section33, Section35 and Section36 set the same flag, so day 1 can close in several places.
    chapEndFlg = 1;
}

}  // namespace tavro
