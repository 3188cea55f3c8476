/*
 * Queues the club dinner, where the gal talks him into leaving for the bar and a junior gives the
 * last push. It ends on a fade with both on their way, ready for the bar scene.
 */
#include "story/endings/Section700.h"

namespace tavro {

Section700::Section700(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 700) {
    // A label made just for this section, since the junior speaks a single line here.
    const std::string junior = "[学妹]";
    page().frame(1).setFakeLoad();
    page().frame(1).sleep(0.5).setBGM(0, 1);
    page().frame(1);
    page().frame(1).fade().setBGM(3, 1);
    page().frame(2);
    page().frame(3).serif("迎新会的聚餐总算顺利开始了。我躲到角落里，慢慢喝着乌龙茶。");
    page().frame(4).fade().setPlaySE("SE_SLIDE_DOOR");
    page().frame(5).serif(GAL, "找到你了～！");
    page().frame(6).serif(P, "……你怎么会在这里？");
    page().frame(7).serif(GAL, "来接你呀。今天说好了要去那家酒吧的吧？");
    page().frame(8).serif(P, "我什么时候跟你说好了……");
    page().frame(9).serif(GAL, "现在说好了。走吧走吧！");
    page().frame(10).serif(P, "等一下，聚餐还没结束呢……");
    page().frame(11).serif(junior, "学长，您就去吧！迎新会这边交给我们就好～");
    page().frame(12).serif(P, "……你们这些家伙。");
    page().frame(13).serif(GAL, "嘿嘿，那这个人我就借走啦！");
    page().frame(14).serif(P, "喂，别拽我……我自己会走！").setPlaySE("SE_WALK_W");
    page().frame(15).serif(P, "……真是拿你没办法。");
    page().frame(16).fade().setPlaySE("SE_DASH0").setBGM(0, 1);
}

}  // namespace tavro
