/*
 * Moves the day from the food court to karaoke by way of a text exchange with his girlfriend.
 * Spoken pages lead into the phone, the phone pages run as one block from opening to closing, and
 * the talk that follows picks her answer apart. The music is silent during the messages and
 * returns as 8 when the questioning sharpens.
 */
#include "story/day6/Section516.h"

namespace tavro {

Section516::Section516(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 516) {
    page().frame(1).sleep(0.5).setBGM(20, 1);
    page().frame(1).setPlaySE("SE_GIWAKU2");
    page().frame(2).serif(GAL, "……呐，你女朋友知道你今天和我在一起吗？");
    page().frame(3).serif(P, "……没说。");
    page().frame(4).serif(GAL, "哦～那她今天在干嘛？");
    page().frame(4).serif(P, "不知道。");
    page().frame(5).serif(GAL, "那就问问看嘛。快点快点。");
    page().frame(6).serif(P, "……好吧。");
    page().frame(7).lime_toList().lime_open().setBGM(0, 1);
    page().frame(8).lime_toTalk(K);
    // The sleeps of 2, 2.5 and 2 on these three pages add up to 6.5, against 2.5 for the matching
    // steps in Section500, so this answer feels slow to come.
    page().frame(9).sleep(2).lime_sendMsgToChara("今天在做什么？", K);
    page().frame(10).sleep(2.5).lime_kidoku(K);
    page().frame(11).sleep(2).lime_getMsg(K, "在和朋友逛街哦～");
    // With no sleep of its own, this second message follows closely on the first.
    page().frame(12).lime_getMsg(K, "晚上给你打电话♪");
    page().frame(13).lime_toList().lime_close();
    page().frame(14).serif(GAL, "怎么样怎么样？");
    page().frame(15).serif(P, "……她说在和朋友逛街。");
    page().frame(16).serif(GAL, "哪个朋友？");
    page().frame(17).serif(GAL, "男的？女的？").setBGM(8);
    page().frame(18).serif(P, "……没问。");
    page().frame(19).serif(GAL, "你啊，就是这样才不行啦！");
    page().frame(20).serif(P, "我又不是侦探。");
    page().frame(21).serif(GAL, "可你不是一直在怀疑她吗？");
    page().frame(22).serif(P, "……");
    page().frame(23).serif("我答不上来。");
    page().frame(24).serif(GAL, "……好啦，不说这个了。");
    page().frame(25).serif(GAL, "难得出来玩，去唱歌吧！");
    page().frame(26).serif(P, "唱歌？");
    page().frame(27).serif(GAL, "对！我知道一家超便宜的店！");
    page().frame(28).serif(P, "……我唱歌很难听的。");
    page().frame(29).serif(GAL, "没关系～我唱给你听！");
    page().frame(30).serif(GAL, "走啦走啦！").setPlaySE("SE_WALK_W");
    page().frame(31).serif(P, "喂，别拉我……");
    page().frame(32).serif(P, "……真是的。").setBGM(0, 1);
    page().frame(33).setPlaySE("SE_DASH0").fade();
}

}  // namespace tavro
