/*
 * Plays the refusal, which she turns into a joke while the narration hints that she is hurt.
 */
#include "story/day6/Section518.h"

#include "shell/Main.h"

namespace tavro {

Section518::Section518(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 518) {
    page().frame(1).sleep(0.5).setBGM(21);
    page().frame(2).serif(P, "……对不起。");
    page().frame(3).serif(P, "我有女朋友。");
    page().frame(3).serif("她的手臂，轻轻松开了。");
    // The fade stands between his refusal and her laugh, and the music goes only when the laugh
    // comes.
    page().frame(4).fade();
    page().frame(5).serif(GAL, "……噗，哈哈哈！").setBGM(0, 1);
    page().frame(6).serif(GAL, "骗你的啦～你当真了？");
    page().frame(7).serif(P, "……你这家伙。");
    page().frame(8).serif("她笑得前仰后合。");
    page().frame(9).serif("可她的眼角，好像有一点湿。");
    page().frame(10).serif(GAL, "不过……你果然是个老实人呢。");
    page().frame(11).serif("她背过身去，又点了一首歌。");
    page().frame(12).setClearCharaPoint(Main::CHARA_NO_GAL);
}

}  // namespace tavro
