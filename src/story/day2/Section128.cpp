/*
 * Sets the cafe scene, where two club friends let slip that she has just left. It stops with both
 * of them silent, and section 129 opens on their answer.
 */
#include "story/day2/Section128.h"

#include "events/ItemPro.h"

namespace tavro {

Section128::Section128(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 128) {
    const std::string mei = "[社员小美]", jie = "[社员阿杰]";
    page().frame(1).setFakeLoad();
    page().frame(1).sleep(0.5).setBGM(6);
    page().frame(1).fade();
    // The ticket granted in section 119 is used up before the first line of text, on a frame of
    // its own.
    page().frame(2).item_use(ItemPro::ITEM_TICKET);
    page().frame(3);
    page().frame(3).serif("咖啡店里，坐着两个熟悉的身影。");
    page().frame(4).serif("是社团的小美和阿杰。");
    page().frame(6).serif("他们一看到我，都吓了一跳。");
    page().frame(7).serif(mei, "咦？你怎么会在这里？");
    page().frame(8).serif(jie, "难道是来找她的？她刚刚才走哦。");
    page().frame(9).serif(mei, "阿杰！");
    page().frame(10).serif("小美狠狠地瞪了阿杰一眼。");
    page().frame(11).serif("……看来，他们知道些什么。");
    page().frame(12).serif(jie, "哎呀，别这么看着我嘛。坐吧坐吧。");
    page().frame(13).serif(P, "你们到底在瞒着我什么？").setVib(3, 0.4).setBGM(0);
    page().frame(14);
    page().frame(14).serif("两人面面相觑，谁也没有开口。");
}

}  // namespace tavro
