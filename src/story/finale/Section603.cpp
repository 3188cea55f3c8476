/*
 * Scripts the student card that breaks her nutrition story, and a run of shifting excuses that
 * ends in a grudging apology. Everything is laid out in the constructor in a fixed order, with no
 * choice inside the section. The last two spoken lines already turn to the third day, so the item
 * asked for at the end, 2, belongs to 604's subject and not to the card.
 */
#include "story/finale/Section603.h"

namespace tavro {

Section603::Section603(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 603) {
    page().frame(1).sleep(0.5).setBGM(13);
    page().frame(2).setPlaySE("SE_GIWAKU2");
    page().frame(3).serif(P, "这是学长的学生证。");
    page().frame(3).serif(P, "我在社团活动室的储物柜后面捡到的。");
    page().frame(4).serif(KANO, "……为什么会在你那里？");
    page().frame(5).serif(P, "你看这里。学部那一栏。");
    page().frame(6).serif(KANO, "……");
    page().frame(7).serif(P, "经济学部。他根本就不是学营养学的。");
    page().frame(8).fade();
    page().frame(9).serif(KANO, "……那、那可能是我记错了吧。");
    // Quotes her words from frame 28 of 602, so the two lines have to keep agreeing.
    page().frame(10).serif(P, "你刚才还说，社团里谁都知道。");
    page().frame(11).fade();
    page().frame(12).serif(KANO, "我记错了嘛！别人的专业，我怎么会记得那么清楚。");
    page().frame(13).serif(P, "那料理教室，到底是谁介绍的？");
    page().frame(14).serif(KANO, "……是学长。这个我没有骗你。");
    page().frame(15).serif(P, "一个学经济的人，为什么会和料理教室的老师那么熟？");
    page().frame(16).serif(KANO, "他、他妈妈是那里的学员啦。");
    page().frame(17).serif(P, "刚才是营养学，现在又变成他妈妈了？");
    page().frame(18).serif(KANO, "你烦不烦啊！一直揪着这种小事不放！");
    page().frame(19).serif(P, "是你一直在编。");
    page().frame(20).serif(KANO, "我才没有编！");
    page().frame(21).serif(KANO, "我只是……不想让你多想而已。");
    page().frame(22).serif(P, "不想让我多想，所以就撒谎？");
    page().frame(23).serif(KANO, "因为你一听到学长的名字，就会不高兴嘛！");
    page().frame(24).serif(KANO, "上次聚餐的时候也是，你一直黑着脸。");
    page().frame(25).serif(P, "我不高兴，是因为你什么都不肯告诉我。");
    page().frame(26).serif("她张了张嘴，却什么也没有说出来。");
    page().frame(27).serif(KANO, "……你根本不懂。");
    page().frame(28).serif(KANO, "我想给你准备惊喜，想了好久好久。");
    page().frame(29).serif(P, "准备惊喜，需要对男朋友撒这么多谎吗？");
    page().frame(30).serif(KANO, "你非要这么说的话……我也没办法。");
    page().frame(31).serif(KANO, "学长学的是什么，跟我们有什么关系啊。");
    page().frame(32).serif(P, "有关系。你为了他，在我面前撒了谎。");
    page().frame(33).serif(KANO, "不是为了他！");
    page().frame(34).serif(KANO, "……是我随口说错了而已。");
    page().frame(35).serif(P, "随口说错，能说得那么肯定吗。");
    page().frame(36).serif(KANO, "……");
    // The size markup wraps the whole muttered line, and the newline sits inside it, so the text
    // begins one line lower. Opening and closing tags have to stay paired within the string.
    page().frame(37).serif(KANO, "<font size=\"18\">\n啧。</font>");
    page().frame(38).serif(KANO, "……好啦，是我不对。我说错了，行了吧。");
    page().frame(39).serif(P, "那我们接着说第三天。");
    page().frame(40).serif(P, "那天，你说你一整天都和家人在一起。");
    page().frame(40).setItemQ(2);
}

}  // namespace tavro
