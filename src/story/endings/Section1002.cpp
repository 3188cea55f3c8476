/*
 * Builds the explanation of the week in three steps: she says the signs were staged, the gal steps
 * out and owns to the script, and a look back shows the two making the plan. The fade on frame 34
 * parts the park from the look back. Track 29 holds throughout and stops on the last page.
 */
#include "story/endings/Section1002.h"

namespace tavro {

Section1002::Section1002(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 1002) {
    // Hides who is speaking: the gal's first line uses this label because she is still out of
    // sight, and GAL takes over once he has seen her.
    const std::string unseen = "[？？？]";
    page().frame(1).sleep(0.5).setBGM(29);
    page().frame(1).serif(KANO, "……你还记得吗？这个星期发生的那些事。");
    // The signs she lists belong to the plan made in the look back, whose last words, to begin
    // with late-night messages, match the two o'clock message named first here.
    page().frame(3).serif(KANO, "深夜两点才发来的消息，手机里的那颗爱心……");
    page().frame(4).serif(KANO, "周末的打工，电影院里的男人，电话里的笑声。");
    page().frame(5).serif(P, "……当然记得。每一件，我都记得清清楚楚。");
    page().frame(6).serif(KANO, "那些，全都是我故意做给你看的。");
    page().frame(7).serif(P, "……故意的？");
    page().frame(8).serif(KANO, "我想让你吃醋。想让你……再多看我一眼。");
    page().frame(9).serif("我一时间，不知道该说什么才好。");
    page().frame(9).fade();
    page().frame(11).serif(P, "可是……那么多事，你一个人怎么安排得过来？");
    page().frame(12).serif(KANO, "……嗯。只靠我一个人，是做不到的。");
    page().frame(14).serif(unseen, "——所以啊，是我帮她安排的哦～");
    page().frame(15).serif("熟悉的声音。路灯下，走出了一个金发的身影。");
    page().frame(16).serif(P, "……是你？！");
    page().frame(17).serif(GAL, "嗨～又见面了呢。");
    page().frame(18).serif(GAL, "联谊那天坐在你对面，也是计划的一部分哦。");
    page().frame(19).serif(P, "从那个时候……就已经开始了？");
    page().frame(20).serif(GAL, "对呀。她拜托我，让你好好地紧张一下。");
    page().frame(21).serif(KANO, "对不起……是我求她帮忙的。");
    page().frame(22).serif(GAL, "奇怪的消息、可疑的备注，剧本全都是我写的。");
    page().frame(23).serif(P, "那你说「想找人商量就联系我」，也是剧本里的？");
    page().frame(24).serif("「……一点都不好笑。」");
    page().frame(25).serif(KANO, "不要怪她。说到底，都是我的错。");
    page().frame(26).serif(KANO, "是我太胆小了，才会想出这种办法。");
    page().frame(27).serif(P, "为什么……要做到这种地步？");
    page().frame(28).serif(KANO, "因为……你好像已经不在乎我了。");
    page().frame(29).serif(KANO, "和我在一起的时候，你总是在看手机。我说什么，你都只会说「嗯」。");
    page().frame(30).serif(P, "……我，是那样的吗？");
    page().frame(31).serif(KANO, "我好害怕。害怕你哪一天，就这样悄悄地离开我。");
    page().frame(32).serif(P, "所以，你就去找了她？");
    page().frame(33).serif(KANO, "嗯。那是一个月前的事了……");
    page().frame(34).fade();
    // The month-old evening she asked the gal for help.
    page().frame(35).serif("——一个月前。车站前的家庭餐厅。");
    page().frame(36).serif(KANO, "我们交往两年了。可他最近，好像对我一点兴趣都没有了。");
    page().frame(37).serif(GAL, "哈？那种男人，直接甩了不就好了。");
    page().frame(38).serif(KANO, "不要！我……还是很喜欢他。");
    page().frame(39).serif(KANO, "我只是想让他，再像以前那样看着我。");
    page().frame(40).serif(GAL, "……真拿你没办法。好吧，我来帮你。");
    page().frame(41).serif(GAL, "让他吃点醋，他就会明白你有多重要了。");
    page().frame(42).serif(KANO, "真的吗？……那，拜托你了！");
    page().frame(43).serif(GAL, "包在我身上。首先嘛——就从深夜的消息开始吧。");
    // Ends while still in the past scene; section 1003 opens in the park again.
    page().frame(44).fade().setBGM(0, 1);
}

}  // namespace tavro
