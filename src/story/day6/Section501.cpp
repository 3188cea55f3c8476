/*
 * Scripts the wait at the station and the scare from behind, letting the music follow his mood: 15
 * while he waits, a fade-out on her shout, then 8 once he has recovered. No page asks a question,
 * so the scene runs straight through.
 */
#include "story/day6/Section501.h"

namespace tavro {

Section501::Section501(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 501) {
    // Section500 ends on a fade and this scene begins with setFakeLoad; 516 to 517 and 525 to 526
    // are joined the same way.
    page().frame(1).setFakeLoad();
    page().frame(1).sleep(0.5).setBGM(15);
    page().frame(1);
    page().frame(1).fade();
    page().frame(2);
    page().frame(3).serif("车站前，人来人往。");
    page().frame(4).serif("约好的十点，已经过了。");
    page().frame(4).fade();
    page().frame(5).serif("……还是没来。");
    page().frame(5).fade();
    page().frame(6).serif("我靠在柱子上，又看了一眼手机。");
    page().frame(7).serif("就在这时，背后忽然伸过来一双手。");
    page().frame(8).serif(GAL, "——哇！！").setBGM(0, 1);
    page().frame(9).serif(P, "呜哇？！").setVib(3, 0.3);
    page().frame(10).sleep(0.5);
    page().frame(10).serif(P, "……你想吓死我吗。").setBGM(8, 1);
    page().frame(10).serif(GAL, "嘿嘿，谁让你一直盯着手机发呆～");
    page().frame(11).serif(P, "你迟到了快半个小时。");
    page().frame(12).serif(GAL, "女孩子出门要准备很久的嘛！");
    page().frame(13).serif(GAL, "走吧走吧，今天可是很忙的哦。");
    page().frame(14).serif(P, "……到底要去哪里？");
    page().frame(15).serif(GAL, "老规矩，秘密～");
    page().frame(16).serif("她说完，就自顾自地走了起来。");
    page().frame(17).serif(P, "喂，等等……");
    page().frame(18).serif("高跟鞋的声音越走越远。").setPlaySE("SE_WALK_W");
    page().frame(19).serif(GAL, "再不快点，就丢下你咯～");
    page().frame(20).serif("我只好小跑着追了上去。").setPlaySE("SE_DASH0");
    page().frame(21).serif("……这家伙，到底想干什么。");
    page().frame(22).setBGM(0, 1).fade();
}

}  // namespace tavro
