/*
 * Scripts the outcome without evidence: she turns the accusation round, smashes her phone and gets
 * an apology and a promise from him. The constructor lays out the scene, and getNextSectionNo then
 * chooses between two continuations by the gal gauge. The scene itself plays the same whatever the
 * gauge holds.
 */
#include "story/finale/Section609.h"

#include "shell/Main.h"

namespace tavro {

namespace {

// Below this the gal gauge leads to her call-back night; from it on, to the new phone.
constexpr int GAL_CARES_POINT = 10;

}  // namespace

Section609::Section609(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 609) {
    page().frame(1).sleep(0.5).setBGM(11, 1);
    page().frame(4).serif(KANO, "……证据呢？");
    page().frame(5).serif(KANO, "你说你有证据，结果什么都拿不出来嘛。");
    page().frame(6).serif(P, "我……");
    page().frame(7).serif(KANO, "这一周，你一直在跟踪我、怀疑我。");
    page().frame(8).serif(KANO, "结果呢？全都是你自己的想象。");
    page().frame(9).serif(P, "可是，学长他……");
    page().frame(10).serif(KANO, "学长只是社团的前辈！刚才也只是在安慰我而已！");
    page().frame(11).serif(KANO, "最近你一直对我冷冰冰的，我每天都很难过……");
    page().frame(12).serif(KANO, "所以才找学长商量的。就只是这样。");
    page().frame(13).serif("她的眼睛里，噙满了泪水。");
    page().frame(14).serif(P, "……真的，只是这样？");
    page().frame(16).serif(KANO, "你还是不相信我？");
    page().frame(17).serif(KANO, "好。那你看着。");
    page().frame(18).serif("她从包里拿出了自己的手机。");
    page().frame(19).serif(KANO, "你不是一直怀疑我在和别人联系吗？");
    page().frame(20).serif(KANO, "只要没有这个，我就谁也联系不上了吧。");
    page().frame(21).serif(P, "喂，你要干什么——").setBGM(0, 1);
    page().frame(22).serif(KANO, "这样，你总该相信我了吧！");
    page().frame(23).serif("她把手机高高举起，狠狠地摔在了地上。");
    // The short sleep comes before the crash, and the second sound goes with the fade as a
    // separate step on the same frame.
    page().frame(24).sleep(0.1).setPlaySE("SE_PHONE_CRASH");
    page().frame(24).fade().setPlaySE("SE_LIMQ_BAD");
    page().frame(25).serif("屏幕碎成了蛛网，再也亮不起来了。");
    page().frame(26).serif(KANO, "……我的心里，从来就只有你一个人啊。").setBGM(12);
    page().frame(27).serif("她的声音哽咽着，一遍又一遍地重复着「为什么」。");
    page().frame(28).serif(P, "……");
    page().frame(29).serif(KANO, "你不相信我的话，我就什么都没有了。");
    page().frame(30).serif(P, "……对不起。");
    page().frame(32).serif(P, "是我不好。是我太多疑了。");
    page().frame(33).serif(KANO, "……笨蛋。");
    page().frame(34).serif(KANO, "以后，不许再怀疑我了哦。");
    page().frame(35).serif(P, "……嗯。");
    page().frame(36).serif(KANO, "约好了？");
    page().frame(37).fade();
    page().frame(38).serif(P, "约好了。");
    page().frame(39).serif("她扑进我的怀里，小声地抽泣着。");
    page().frame(40).serif(KANO, "……最喜欢你了。");
    page().frame(40).fade();
    // The fade before this ends the embrace. The gal's line is nothing but an ellipsis, so she is
    // present without speaking.
    page().frame(41).serif(GAL, "……");
    page().frame(42).fade().setPlaySE("SE_WALK_W");
    page().frame(43).serif(KANO, "呐，我们回家吧。");
    page().frame(43).serif(P, "……嗯。回家吧。");
    page().frame(43).sleep(0.5).infobarClose();
    page().frame(44).fade().setBGM(0, 1);
}

// The argument is ignored, and the gauge is read at each call instead of being stored at
// construction, so its value at that moment decides. A gauge of 9 passes branch 0, and 10 passes
// branch 1. Unlike 608, no ending is set here on either branch.
int Section609::getNextSectionNo(int) {
    return Section::getNextSectionNo(main.state().gaugePoint[1] < GAL_CARES_POINT ? 0 : 1);
}

}  // namespace tavro
