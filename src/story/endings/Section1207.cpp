/*
 * Jumps a month ahead to the birthday party and reveals that he now cheats on the girlfriend with
 * the gal. It closes the route by setting the two ending fields after the last page is queued.
 */
#include "story/endings/Section1207.h"

namespace tavro {

Section1207::Section1207(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 1207) {
    page().setBGM(29).sleep(0.5);
    page().frame(1).fade();
    page().frame(3).serif("一个月后。我和她手牵着手，走在夜晚的街上。");
    page().frame(4).serif(GAL, "呐，今天是你的生日吧？");
    page().frame(5).serif(P, "嗯。她说在那家酒吧等我们。");
    page().frame(6).serif(GAL, "「我们」哦。她还真是一点都没发现呢。");
    page().frame(7).serif(P, "……别说了。我现在心里还七上八下的。");
    // Fills the gap left by the previous section, which stopped as he pressed the reply key: he
    // answered, and the affair began.
    page().frame(8).serif("那天晚上，我回复了她。从那以后，我们就偷偷地在一起了。");
    page().frame(9).serif(GAL, "放心吧，我的演技可是一流的。");
    page().frame(10).serif(P, "这我最清楚了。");
    page().frame(11);
    page().frame(12).fade();
    page().frame(13).serif("酒吧的招牌，在夜色里亮着。");
    page().frame(14);
    page().frame(15).fade().setPlaySE("SE_BELL_DOOR");
    page().frame(16);
    page().frame(17).serif(KANO, "生日快乐——！").setVib(3, 0.5);
    page().frame(18).serif(GAL, "哇，好大的蛋糕！");
    page().frame(19).serif(P, "……谢谢你。");
    page().frame(20).serif(KANO, "今天是特别的日子，我们三个人一起好好庆祝吧！");
    page().frame(21).serif("她笑得毫无防备。我的胸口，隐隐作痛。");
    page().frame(22);
    page().frame(23).serif(GAL, "那就，干杯吧～");
    page().frame(24).serif(P, "……干杯。");
    page().frame(25).setPlaySE("SE_KANPAI");
    page().frame(26).serif("桌子底下，辣妹悄悄勾住了我的手指。");
    page().frame(27).fade().setBGM(0, 1);
    page().frame(28);
    page().frame(28).setBGM(26, 1);
    page().frame(28).serif("我怀疑她出轨的那一个星期，现在想起来，就像一场梦。");
    page().frame(29).serif(GAL, "呐……我们的秘密，要一直守住哦。");
    // Turns the week's suspicion round: she was faithful on this route, and he is the one who
    // strayed.
    page().frame(30).serif(P, "……她没有出轨。出轨的，是我。");
    // Both fields belong together: the flag marks the story as over and the number says which
    // ending it reached.
    endFlg = 1;
    endNo = 5;
}

}  // namespace tavro
