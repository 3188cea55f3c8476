/*
 * Plays the talk in the park, from her admission to the parting and his lonely wait on the bench.
 * The constructor prepares the pages, while _start does the work that has to wait until the
 * section begins. Like its neighbours 19 and 21 it sets badEndRootFlg, but it names no bad end
 * itself.
 */
#include "story/day1/Section20.h"

#include "engine/GameHost.h"

namespace tavro {

Section20::Section20(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 20) {
    badEndRootFlg = 1;
    page().frame(1).sleep(0.5).setBGM(12);
    page().frame(2);
    page().frame(3).fade();
    page().frame(4).serif("车站前的小公园。她在长椅上坐了下来。");
    page().frame(5).serif(KANO, "……你说得对。那天晚上，我和学长在一起。");
    page().frame(6).serif(P, "为什么？");
    page().frame(7).serif(KANO, "我也不知道。他很会照顾人，也会认真听我说话。");
    page().frame(8).serif(KANO, "不像你，总是什么都憋在心里。");
    page().frame(9).serif(P, "所以，是我的错？");
    page().frame(10).serif(KANO, "我没有这么说！");
    page().frame(11).serif(KANO, "……我只是，觉得好寂寞。");
    page().frame(12).serif(P, "那你为什么不告诉我？");
    page().frame(13).serif(KANO, "告诉你，又能怎么样呢。").setBGM(0, 1);
    page().frame(14).serif(KANO, "你会因此改变吗？");
    page().frame(15).serif(KANO, "……我们，分开一段时间吧。").setBGM(4);
    page().frame(16).serif(P, "你是认真的？");
    page().frame(17).serif("她没有回答，只是轻轻点了点头。");
    page().frame(18).serif(KANO, "谢谢你，这两年。");
    page().frame(19).serif(P, "等一下……");
    page().frame(20).serif(KANO, "再见。");
    page().frame(21).serif(KANO, "……别送我了。");
    page().frame(22).setBGM(0, 1);
    // A page with no text holds for 1.5 between her last words and the narration.
    page().frame(23).sleep(1.5);
    page().frame(24).serif("她的背影消失在车站的人潮里。").setBGM(31, 1);
    page().frame(25).serif("我赢了。我逼问出了真相。");
    page().frame(26).serif("可为什么，心里一点也高兴不起来呢。");
    page().frame(27).serif("那天晚上，我一个人在长椅上坐到了末班车开走。");
    // The buzz prepares for the message that arrives in section 21.
    page().frame(28).serif("……口袋里的手机，忽然震了一下。");
    page().frame(29).fade();
}

// The run was won in the section before: its clear banner opens over the first page.
void Section20::_start() {
    // The base start runs first, so the banner comes after it.
    StorySection::_start();
    // Without a host the section still starts, just with no banner.
    if (gameScene) gameScene->openATClearPop();
}

}  // namespace tavro
