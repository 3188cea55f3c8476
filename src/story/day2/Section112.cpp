/*
 * Lets him overhear her share a secret with a man in a hat, then offers a choice.
 */
#include "story/day2/Section112.h"

namespace tavro {

Section112::Section112(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 112) {
    page().frame(1).sleep(0.5).setBGM(7, 1);
    page().frame(2).serif("二十分钟后，她从店里走了出来。身边多了一个男人。");
    page().frame(3).serif(KANO, "今天也要谢谢你，总是麻烦你。");
    page().frame(4).serif("[陌生男人]", "别客气。下午的事，都准备好了吗？");
    page().frame(5).serif("男人戴着帽子，看不清他的脸。");
    page().frame(6).serif(KANO, "嗯！我已经很期待了。");
    page().frame(7).serif(KANO, "不过，千万别告诉他哦。");
    page().frame(8).serif(KANO, "这是我们两个人的秘密。");
    page().frame(9).serif("……两个人的秘密？");
    page().frame(10).serif("他们并肩朝车站的另一头走去。");
    // Following fits the cinema scene in Section114, while calming down fits Section113, where he
    // loses them.
    page().frame(11).setTp("", "悄悄跟在后面", "先让自己冷静一下");
}

}  // namespace tavro
