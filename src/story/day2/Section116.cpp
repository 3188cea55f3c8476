/*
 * Builds section 116 as a run of page().frame(n) chains in its constructor. After the film she
 * parts from the man, he tails her into a back street, and the last frame offers a choice between
 * following and stopping.
 */
#include "story/day2/Section116.h"

namespace tavro {

Section116::Section116(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 116) {
    page().frame(1).sleep(0.5).setBGM(13);
    page().frame(2).serif("两个小时后，电影散场了。");
    page().frame(3).serif("她和那个男人在门口道了别。").setBGM(0, 1);
    page().frame(5).serif(KANO, "今天谢谢你！下周六也拜托了！");
    page().frame(6).serif(KANO, "我一定会好好练习的！");
    page().frame(7).serif("……练习？");
    page().frame(8).serif("男人挥了挥手，朝另一个方向走了。");
    page().frame(9).serif("她一个人，拐进了车站后面的小路。");
    page().frame(10).serif("那不是回她家的方向。");
    page().frame(11).serif("一只野猫突然从脚边窜了出去。").setPlaySE("SE_SHOCK").setVib(2, 0.5);
    page().frame(12).serif("我差点叫出声来。");
    page().frame(13).setTp("", "跟进小路", "在路口停下");
}

}  // namespace tavro
