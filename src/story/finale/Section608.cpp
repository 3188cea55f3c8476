#include "story/finale/Section608.h"

#include "engine/GameHost.h"
#include "shell/Main.h"

namespace tavro {

namespace {

// Below this the gal gauge ends the story here; from it on her route follows.
constexpr int GAL_ROUTE_POINT = 80;
constexpr int END_NO = 1;

}  // namespace

Section608::Section608(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 608) {
    badEndRootFlg = 1;
    const std::string junior = "[学妹]";
    page().frame(1).sleep(0.5).setBGM(0);
    page().frame(1);
    page().frame(1);
    page().frame(1).fade().setBGM(29, 1);
    page().frame(2).serif("那之后，过了一个月。");
    page().frame(3).serif("我和她分手的事，很快就在社团里传开了。");
    page().frame(4).serif("听说，她后来退出了社团。学长也再没有出现过。");
    page().frame(5).serif("我又变回了一个人。");
    page().frame(6).serif("可奇怪的是，心里却比以前轻松了许多。");
    page().frame(7).serif("不用再盯着谁的手机，也不用再去猜谁的谎话。");
    page().frame(8).serif("一个人吃饭，一个人上课，一个人回家。");
    page().frame(9).serif("这样的日子，其实也不坏。");
    page().frame(10).serif("……只是，偶尔还是会想起那天晚上。");
    page().frame(10).fade();
    // The moment he keeps coming back to, word for word as it was said.
    page().frame(12).serif(GAL, "……这跟我们说好的，不一样吧。");
    page().frame(13).serif("她的声音很轻，却清清楚楚地落进了我的耳朵里。");
    page().frame(14).serif(KANO, "……你、你在说什么啊？");
    page().frame(14).fade();
    page().frame(16).serif("那句话到底是什么意思，辣妹始终没有告诉我。");
    page().frame(17).serif("我问过她一次。她只是笑着说了句「秘密」，就岔开了话题。");
    page().frame(18).serif("她现在还是和以前一样，时不时给我发些没头没脑的消息。");
    page().frame(20).serif(junior, "学长——！原来你在这里啊！");
    page().frame(21).serif("活动室的门口，社团的学妹探进头来。");
    page().frame(22).serif(junior, "大家都在等你呢！今天的迎新会，你可是负责人哦！");
    page().frame(23).serif(P, "知道了，马上就来。");
    page().frame(24).serif("我合上笔记本，站了起来。");
    page().frame(25).serif("……说起来，这一路上，只有她从来没有骗过我。");
    page().frame(26).serif("我在心里，悄悄地对她说了一声「谢谢」。");
    page().frame(27).serif("然后，我推开了活动室的门。").setPlaySE("SE_DOOR_OPEN");
    page().frame(27).fade();
    page().frame(28).setPlaySE("SE_DOOR_CLOSE");
}

// A run won with the fifth item is still open when this section starts: the clear banner
// comes up over its first page.
void Section608::_start() {
    StorySection::_start();
    if (gameScene) gameScene->openATClearPop();
}

// Asked at every advance; with a gal gauge short of her route the section ends the story, so
// the ending is set before the last page is left.
int Section608::getNextSectionNo(int) {
    int branch = 1;
    if (main.state().gaugePoint[1] < GAL_ROUTE_POINT) {
        branch = 0;
        endFlg = 1;
        endNo = END_NO;
    }
    return Section::getNextSectionNo(branch);
}

}  // namespace tavro
