/*
 * Closes the day with an exchange of contacts and her remark that she hates liars, the one line
 * she says without smiling.
 */
#include "story/day3/Section229.h"

namespace tavro {

Section229::Section229(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 229) {
    page().frame(1).sleep(0.5).setBGM(8);
    page().frame(1).serif(GAL, "刚认识又怎么样？");
    page().frame(1).serif(P, "……");
    page().frame(2).serif(GAL, "你啊，一看就是那种什么都憋在心里的类型。");
    page().frame(3).serif("她掏出手机，和我交换了联系方式。");
    page().frame(4).serif(P, "……你为什么要帮我？");
    page().frame(5).serif(GAL, "因为啊，\n我最讨厌说谎的人了。");
    page().frame(6).serif("她说这句话的时候，没有笑。");
    page().frame(7).serif(P, "……");
    page().frame(8).serif(GAL, "那就这样！拜拜～");
    page().frame(9).fade();
    page().frame(10).serif(GAL, "别忘了给我发消息哦！");
    // A last page without text, sleeping only 0.1, follows her parting words.
    page().frame(11).sleep(0.1);
    // Marks this section as the end of the chapter from the moment it is built.
    chapEndFlg = 1;
}

}  // namespace tavro
