/*
 * Scripts a lighter turn in the talk: he asks about the gal's day, she shows her photos, then sees
 * through the change of subject.
 */
#include "story/day4/Section334.h"

#include "shell/Main.h"

namespace tavro {

Section334::Section334(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 334) {
    page().frame(1).sleep(0.5).setBGM(8);
    page().frame(2).serif(P, "你呢？你今天过得怎么样？");
    page().frame(3).serif(GAL, "我？嘿嘿，翘课去逛街了～");
    page().frame(4).serif("她笑嘻嘻地把手机里的照片给我看。");
    page().frame(5).serif("全是可爱的衣服和甜点。");
    page().frame(6).serif(GAL, "不过呀，你这是在转移话题吧？");
    page().frame(6).serif(P, "……被你发现了。");
    page().frame(7).setClearCharaPoint(Main::CHARA_NO_GAL);
}

}  // namespace tavro
