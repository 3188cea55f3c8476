/*
 * Builds the gal's plea and his question about the job, then decides which section comes next. The
 * pages break off before she answers, leaving the reason to what follows, and the gal's gauge
 * picks between two ways on.
 */
#include "story/endings/Section1003.h"

#include "shell/Main.h"

namespace tavro {

Section1003::Section1003(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 1003) {
    page().frame(1).sleep(0.5).setBGM(0);
    page().frame(1).fade().setBGM(24);
    page().frame(3).serif("夜风吹过公园，树叶沙沙作响。");
    page().frame(4).serif(GAL, "……我说，你也别太怪她了。");
    page().frame(5).serif(GAL, "她啊，一直很怕自己太黏你，会让你觉得烦。");
    page().frame(6).serif(KANO, "……她说得没错。我不想变成你的负担。");
    page().frame(7).serif(GAL, "所以才想了这种拐弯抹角的办法。笨死了。");
    page().frame(8).serif(GAL, "要怪就怪我吧。主意是我出的，坏人也由我来当。");
    page().frame(9).serif("辣妹笑着耸了耸肩。可那个笑容，看起来有些勉强。");
    page().frame(10).serif(P, "……我没有要怪谁。");
    page().frame(11).serif("生气吗？好像有一点。松了一口气吗？好像也有一点。");
    page().frame(12).serif("被骗了一个星期的不甘心，和她没有出轨的安心，搅在了一起。");
    page().frame(13).serif("而且，让她变得这么不安的，说到底也是我自己。");
    page().frame(14).serif(P, "……对不起。是我一直没有好好看着你。");
    page().frame(15).serif(KANO, "不，是我不好……");
    page().frame(16).serif(GAL, "好啦好啦，你们两个都别道歉了！");
    page().frame(17).serif("气氛一下子轻松了一些。可我心里，还有一个问题。");
    page().frame(18).serif(P, "还有一件事。你为什么要瞒着我去打工？");
    page().frame(19);
    page().frame(20).serif(KANO, "那个是……").setBGM(0, 1);
    page().frame(21).serif("她看了辣妹一眼。辣妹冲她轻轻点了点头。");
    page().frame(22).serif(KANO, "……本来，是想再过一阵子再告诉你的。");
    page().frame(23).serif(P, "告诉我什么？");
    page().frame(24).serif(KANO, "其实，打工的事是因为……");
    page().frame(24).infobarClose().sleep(0.5);
    page().frame(25).fade();
}

// Ignores the branch number passed in and hands the base class its own, 0 or 1, to look up the
// section.
int Section1003::getNextSectionNo(int) {
    const int galFull = Main::GAUGE_MAX;
    // The gauge array starts at 0 and the gal's number is one higher than her slot, hence the
    // minus 1. At GAUGE_MAX the base gets 0; one point short, it gets 1.
    return Section::getNextSectionNo(main.state().gaugePoint[Main::CHARA_NO_GAL - 1] >= galFull ? 0 : 1);
}

}  // namespace tavro
