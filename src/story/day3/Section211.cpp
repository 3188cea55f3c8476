/*
 * Tells the gentle outcome at her door, where he says he only wanted to see her, is sent home and
 * rejoins the party uneasy.
 */
#include "story/day3/Section211.h"

namespace tavro {

Section211::Section211(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 211) {
    page().frame(1).sleep(0.5).setBGM(11, 1);
    page().frame(2).serif(KANO, "……想见我？");
    page().frame(3).serif(KANO, "真的只是这样？");
    page().frame(4).serif(P, "嗯。突然很想见你。");
    page().frame(5).serif(KANO, "……笨蛋。吓了我一跳。");
    page().frame(6).serif(KANO, "可是今天不行哦，房间太乱了。");
    page().frame(7).serif(P, "我不介意。");
    page().frame(8).serif(KANO, "我介意啦！");
    page().frame(9).serif(KANO, "明天，明天再见好不好？");
    page().frame(10).serif(P, "……好吧。");
    page().frame(11).serif(KANO, "晚安～路上小心哦。").setBGM(0, 1);
    // The laugh he asks about two pages later belongs to this door sound; a plain closing sound
    // would leave his question without a cause.
    page().frame(12).fade().setPlaySE("SE_DOOR_CLOSE_LAUGH");
    page().frame(13);
    page().frame(14).serif(P, "……刚才门后面，是不是有笑声？");
    page().frame(15).serif("我盯着那扇关上的门，站了很久。").setBGM(17);
    page().frame(16).serif("可门再也没有打开。");
    page().frame(17).serif("我转身离开，坐上了回程的电车。");
    page().frame(19).fade().setBGM(3, 1);
    page().frame(20);
    // From here to the end the text is the same as in sections 213, 215 and 230, so a change of
    // wording belongs in all four.
    page().frame(21).serif(P, "……我回来了。");
    page().frame(22).serif("[社员阿杰]", "哟，你跑哪去了？大家都在等你呢！");
    page().frame(23).serif(P, "抱歉，有点事。");
    page().frame(24).serif("我勉强挤出一个笑容，回到了座位上。\n");
    page().frame(25).fade();
}

}  // namespace tavro
