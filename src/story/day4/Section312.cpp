/*
 * Carries the talk after the meal to the end of day 4: banter, her story of the boyfriend who was
 * seeing three girls, his thanks, the parting at the station and his walk home. The pages are
 * built first, and the chapter end flag is set after them. One setBGM call on the first page
 * serves the whole section.
 */
#include "story/day4/Section312.h"

namespace tavro {

Section312::Section312(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 312) {
    page().frame(1).sleep(0.5).setBGM(14);
    page().frame(1).serif(GAL, "呼～吃饱了吃饱了！");
    page().frame(2).serif(P, "……你一直都这么有精神吗？");
    page().frame(3).serif(GAL, "嗯？才不是呢。");
    page().frame(4).serif(GAL, "我也有很多烦恼的哦。");
    page().frame(5).serif(P, "比如？");
    page().frame(6).serif(GAL, "比如……今天的芭菲，到底该选草莓还是巧克力！");
    page().frame(7).serif(P, "……我是问你正经的。");
    page().frame(8).serif(P, "……真是的。");
    page().frame(9).serif(GAL, "嘿嘿。呐，你知道我为什么讨厌说谎的人吗？");
    page().frame(10).serif(P, "为什么？");
    page().frame(11).serif(GAL, "以前啊，我也有过一个男朋友。");
    page().frame(12).serif(GAL, "他每天都跟我说「最喜欢你了」。");
    page().frame(13).serif(GAL, "结果呢，同时和三个女生在交往。");
    page().frame(14).serif(P, "……三个？");
    page().frame(15).serif(GAL, "很夸张吧？哈哈。");
    page().frame(16).serif(P, "……你不难过吗？");
    page().frame(17).serif(GAL, "当时哭了好久呢。");
    page().frame(18).serif(GAL, "所以啊，我不想看到别人也变成那样。");
    // This fade and the one at frame 22 set off the short exchange in which he learns why she
    // helps him.
    page().frame(19).fade();
    page().frame(20).serif(P, "……所以，你才帮我？");
    page().frame(21).serif(GAL, "嗯。而且，你看起来太可怜了嘛。");
    page().frame(22).fade();
    page().frame(23).serif(P, "……谢谢。");
    // The newline breaks this long line by hand between its two clauses.
    page().frame(25).serif(GAL, "要是你女朋友真的在骗你，\n我就陪你一起去揍那个男的！");
    page().frame(26).serif(P, "别随便揍人啊。");
    page().frame(27).serif(GAL, "开玩笑的啦～");
    page().frame(28).serif(P, "……不过，我还是想相信她。");
    page().frame(29).serif(GAL, "嗯。那就好好地去确认吧。");
    page().frame(30).serif(P, "……嗯。");
    page().frame(31).serif(GAL, "那么，明天见啦！晚安～");
    page().frame(32).serif("她挥着手，消失在了车站的人群里。");
    page().frame(33).serif("回家的路上，我一直在想她说的话。");
    page().frame(34).serif("好好地去确认。");
    page().frame(35).serif("手机屏幕亮了一下。是女朋友发来的「晚安」。");
    page().frame(36).serif("……明天，又会发生什么呢。");
    page().frame(37).serif("——第四天，就这样结束了。");
    // The page before announces the end of the fourth day, so a page added after it would play
    // behind that announcement.
    chapEndFlg = 1;
}

}  // namespace tavro
