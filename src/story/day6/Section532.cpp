/*
 * Builds the watch from the corner table, which leads up to a choice: the music settles on track
 * 22, the two at the other table get ready to go, and a question closes the scene.
 */
#include "story/day6/Section532.h"

namespace tavro {

Section532::Section532(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 532) {
    page().frame(1).setFakeLoad();
    page().frame(1).sleep(0.5).setBGM(0, 1);
    page().frame(1);
    page().frame(1).setBGM(22, 1).fade();
    page().frame(2);
    page().frame(3).serif("我们坐在角落里，隔着几张桌子看着她。");
    page().frame(3).serif("她笑得很开心。");
    page().frame(4).serif(P, "……她好久没对我那样笑过了。");
    page().frame(5).fade();
    page().frame(6).serif(GAL, "呐，别一直盯着看，会被发现的。");
    page().frame(7).serif(P, "……嗯。");
    page().frame(8).serif("店员端来了两杯咖啡。");
    page().frame(9).serif(GAL, "先喝一口吧。你的脸色好吓人。");
    page().frame(10).serif("咖啡很苦。");
    page().frame(11).serif(GAL, "……你打算怎么办？");
    page().frame(12).serif(P, "我不知道。");
    page().frame(13).serif(GAL, "直接过去问清楚，也是一个办法。");
    page().frame(14).serif(GAL, "不过，要是弄错了……");
    page().frame(17).serif(P, "……就变成我在怀疑她了。");
    page().frame(18).serif("那个男人从包里拿出一个小纸袋，递给了她。");
    page().frame(19).serif("她接过来，小心地放进了包里。");
    page().frame(20).serif(GAL, "……他们好像要走了。");
    page().frame(21).serif(P, "……再等一下。");
    page().frame(22).serif(GAL, "快决定吧。");
    // Question 6 stands on a page of its own, after the gal's last line, so nothing is said past
    // the choice.
    page().frame(23).setQuestion(6);
}

}  // namespace tavro
