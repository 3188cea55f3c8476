/*
 * Scripts her excuses for the message screenshot, then moves on to the second day. It is one
 * unbranched constructor script: frames 3 to 22 deal with the message, 23 to 31 with the cooking
 * class, and item question 1 comes after the last spoken line.
 */
#include "story/finale/Section602.h"

namespace tavro {

Section602::Section602(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 602) {
    // Track 13 is set on frame 1 in 601 through 605 alike, so none of them leans on what the
    // section before left playing.
    page().frame(1).sleep(0.5).setBGM(13);
    page().frame(2).setPlaySE("SE_GIWAKU2");
    page().frame(3).serif(P, "这是第一天晚上，你发给我的消息。我截了图。");
    page().frame(3).serif("屏幕上，是那条开头写着「学长」的消息。");
    page().frame(4).serif(P, "「学长，今天对不起，让你看到那种场面了。」");
    page().frame(5).serif(P, "「下次一定不会再被他发现了♡」");
    page().frame(6).serif(P, "这个「他」，说的是我吧？");
    page().frame(7).serif(KANO, "这、这个……");
    page().frame(8).serif("她的脸色一下子变得惨白。");
    page().frame(9).fade();
    page().frame(10).serif(KANO, "……那是在开玩笑啦。");
    page().frame(11).serif(KANO, "那天聚会上气氛怪怪的，我是在替你向学长道歉嘛。");
    page().frame(12).serif(KANO, "「不会再被他发现」，是说下次不会再让你看到我们吵吵闹闹的样子啦。");
    page().frame(13).serif(P, "那颗爱心呢？");
    page().frame(13).fade();
    page().frame(15).serif(KANO, "……随手加的表情而已。你连这个都要管？");
    page().frame(16).serif(KANO, "你啊，疑心病真的太重了。");
    page().frame(17).serif(KANO, "一条消息就能让你想这么多，我才觉得可怕呢。");
    page().frame(18).serif(P, "……是我想太多了吗。");
    page().frame(19).serif(KANO, "就是啊。一直怀疑别人，你自己不累吗？");
    page().frame(20).serif("她抱起胳膊，别过了脸。就好像生气的人是她一样。");
    page().frame(21).serif(GAL, "喂，别被她牵着鼻子走啊。这才第一天而已吧？");
    page().frame(22).serif(P, "……对。还没完。");
    page().frame(23).serif(P, "第二天。你说你要去车站那边打工。");
    page().frame(24).serif(KANO, "……那是去料理教室啦。想给你做生日饭，这个我不是也说过了吗。");
    page().frame(25).serif(P, "那个料理教室，是谁介绍给你的？");
    // Her claim that he studies nutrition, and in frame 28 that everyone in the club knows it, is
    // what the student card in 603 disproves, so a change here has to be carried over.
    page().frame(26).serif(KANO, "是学长。他是学营养学的，和那里的老师很熟。");
    page().frame(27).serif(P, "营养学？");
    page().frame(28).serif(KANO, "对呀。他以后想当营养师，社团里谁都知道。");
    page().frame(29).serif(P, "……是吗。");
    page().frame(30).serif(P, "那就奇怪了。");
    page().frame(31).serif(P, "因为我手上，有一样东西。");
    page().frame(31).setItemQ(1);
}

}  // namespace tavro
