/*
 * Queues the corridor scene page by page in the constructor, from hanging up through a colleague's
 * interruption to an unanswered call and a choice of two ways on.
 */
#include "story/day3/Section208.h"

namespace tavro {

Section208::Section208(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 208) {
    const std::string jie = "[社员阿杰]";
    page().frame(1).sleep(0.5).setBGM(0).lime_phoneEnd(K).lime_open();
    page().frame(3).serif("我收起手机，在走廊里站了一会儿。").lime_close();
    page().frame(4).serif("她说她在家里。");
    page().frame(5).serif("可她家只有她一个人住。");
    page().frame(6).serif(jie, "喂，你躲在这里干嘛？大家都在等你呢！").setBGM(3, 1);
    page().frame(7).serif(P, "……我出去透透气。");
    page().frame(8).serif(jie, "别太久啊！");
    page().frame(10).fade().setBGM(0, 1);
    page().frame(12);
    page().frame(13).lime_toPhone(K).lime_open();
    page().frame(14).lime_phoneCallTo(K).sleep(8);
    page().frame(15).serif("……没有人接。");
    // One page ends the call, closes the phone and offers both labels; the \n breaks the second
    // label over two lines.
    page().frame(16).lime_phoneEnd(K, 1).lime_close().setTp("", "算了，回去喝酒", "去她家\n看看");
}

}  // namespace tavro
