/*
 * Covers the route where he agrees to wait: she promises the truth for next Saturday and leaves
 * down the lane.
 */
#include "story/day2/Section119.h"

#include "events/ItemPro.h"

namespace tavro {

Section119::Section119(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 119) {
    page().frame(1).sleep(0.5).setBGM(11);
    page().frame(2).serif(P, "……好，我等你。");
    page().frame(3).serif(KANO, "谢谢你……");
    page().frame(4).serif(KANO, "对了，这个给你。");
    // The item is granted on the same chain as the line describing the handover. Section 128
    // spends it through the same ITEM_TICKET constant.
    page().frame(5).serif("她从包里拿出订在一起的电影票和饭票，塞进了我的手里。").item_get(ItemPro::ITEM_TICKET);
    page().frame(6).serif(KANO, "下周六，我们一起去看吧。");
    page().frame(7).serif(KANO, "到时候，我会把一切都告诉你。");
    page().frame(8).serif(P, "……一言为定。");
    page().frame(9).serif(KANO, "嗯，一言为定！");
    page().frame(10).serif(P, "我送你回去。");
    page().frame(11).serif(KANO, "不用啦，我还要去一个地方。");
    page().frame(12).setBGM(0, 1);
    page().frame(13).serif("她挥挥手，消失在小路的尽头。");
    page().frame(14).serif("我握着那张票，站了很久。");
    page().frame(15).fade();
}

}  // namespace tavro
