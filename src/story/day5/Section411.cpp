/*
 * Scripts her return from the kitchen, his lie about the messages, and the walk that ends the
 * evening.
 */
#include "story/day5/Section411.h"

namespace tavro {

Section411::Section411(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 411) {
    page().frame(1).sleep(0.5).setBGM(17, 1);
    page().frame(2).serif(KANO, "洗好啦～！……你在跟谁发消息？");
    page().frame(3).serif(P, "……社团的群。");
    page().frame(4).serif("我把手机扣在了桌上。");
    page().frame(5).serif(KANO, "哦～");
    page().frame(6).serif("她没有再问。");
    page().frame(10).serif("时钟指向了九点。");
    // The fade on frame 10 separates the room from the narration of her leaving.
    page().frame(10).fade().setBGM(0, 1);
    page().frame(11).serif("她说明天要早起，今晚得回自己家。");
    page().frame(12).serif("我送她回去。夜风有点凉。");
    page().frame(13).fade();
}

}  // namespace tavro
