/*
 * Scripts her false tears, the laugh that follows, the gal's defence of him and the breakup. The
 * constructor runs straight through without a choice, and music changes mark the turns. The class
 * overrides nothing, so the step onward is the base class's, unlike 608, which picks its own
 * branch from the gal gauge.
 */
#include "story/finale/Section607.h"

namespace tavro {

Section607::Section607(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 607) {
    badEndRootFlg = 1;
    page().frame(1).sleep(0.5).setBGM(12);
    page().frame(2).serif(KANO, "……呜……");
    page().frame(3).serif("她忽然蹲了下去，用双手捂住了脸。");
    page().frame(4).serif(KANO, "对不起……对不起……");
    page().frame(5).serif(KANO, "我只是……太寂寞了……");
    page().frame(6).serif(P, "……");
    page().frame(7).serif(KANO, "你总是什么都不说，我根本不知道你在想什么……");
    page().frame(8).serif("哭声，忽然停了。").setBGM(0, 1);
    page().frame(9);
    // Track 12 went with the tears and 0 came in as they stopped; 27 starts with her laugh, one
    // line before she admits the act.
    page().frame(10).serif(KANO, "……呵呵。").setBGM(27);
    page().frame(11).serif(KANO, "骗你的啦。");
    page().frame(12).serif(KANO, "你还真以为，我会哭着求你原谅啊？");
    page().frame(13).serif(P, "……你。");
    page().frame(14).serif(KANO, "学长、咖啡店的店长、健身房的教练、联谊认识的大学生……");
    page().frame(15).serif(P, "……你到底在说什么。");
    page().frame(16).serif(KANO, "还有几个，连名字我都记不清了。比起他们，你真的是最无聊的一个。");
    page().frame(16).fade();
    page().frame(19).serif(KANO, "……说起来。");
    page().frame(19).serif(KANO, "你为什么会在这里啊？");
    page().frame(20).serif(KANO, "是你把他带来的吧？叛徒。");
    page().frame(20).fade();
    // 608 repeats this line and the two after it word for word in its frames 12 to 14, so an edit
    // to any of the three has to be made there too.
    page().frame(21).serif(GAL, "……这跟我们说好的，不一样吧。").setPlaySE("SE_SHOCK2");
    page().frame(22).serif("她的声音很轻，却清清楚楚地落进了我的耳朵里。");
    page().frame(23).serif(KANO, "……你、你在说什么啊？");
    page().frame(24).serif(GAL, "……算了。已经无所谓了。");
    page().frame(25).serif(GAL, "我只想说一句。");
    page().frame(26).serif(GAL, "他是个好人。比你见过的那些男人，好上一百倍。");
    page().frame(27).serif(GAL, "笨拙、死心眼，可他从来没有骗过任何人。");
    page().frame(28).serif(KANO, "……哈？你该不会喜欢上他了吧？");
    page().frame(28).fade();
    page().frame(29).serif(P, "……够了。");
    page().frame(30).serif("我把那个小盒子，放回了她的手里。");
    page().frame(31).serif(P, "我们分手吧。");
    page().frame(32).serif(KANO, "……随便你。");
    page().frame(33).serif(P, "这一周，谢谢你让我看清楚了。");
    page().frame(34).serif(KANO, "说得好像是你甩了我一样。");
    page().frame(35).serif(P, "就是我甩了你。");
    page().frame(36).serif(P, "……再见。");
    page().frame(36).fade().setBGM(0, 1);
    page().frame(37).serif(P, "……走吧。");
    page().frame(39).serif(GAL, "……嗯。");
    page().frame(39).fade().setPlaySE("SE_WALK_W");
    page().frame(40).serif("我和她并肩走着，一次也没有回头。").setPlaySE("SE_WALK_M");
    // The info bar closes after the last narration and a half-second sleep but before the final
    // fade, the same closing order as in 609.
    page().frame(40).sleep(0.5).infobarClose();
    page().frame(41).fade().setBGM(0, 1);
}

}  // namespace tavro
