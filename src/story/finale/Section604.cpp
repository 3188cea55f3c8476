/*
 * Scripts the sock from the third day, her contradictory explanations, and the turn to the fourth
 * day, which she claims not to remember. The constructor writes it as one straight run: frames 3
 * to 37 argue over the sock, and 38 to 47 lead up to the photo. The closing item question, 3,
 * concerns the torn pieces that 605 opens with.
 */
#include "story/finale/Section604.h"

namespace tavro {

Section604::Section604(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 604) {
    page().frame(1).sleep(0.5).setBGM(13);
    page().frame(2).setPlaySE("SE_GIWAKU2");
    page().frame(3).serif(P, "这是第三天晚上，粘在我外套袖口上的。");
    page().frame(3).serif(P, "一双男式的黑袜子。从你房间的那个纸箱里带出来的。");
    page().frame(4).serif(KANO, "……袜子？");
    page().frame(5).serif(P, "尺码比我的脚还大一圈。不是我的。");
    page().frame(6).serif(KANO, "那是……给小猫铺窝用的旧衣服啦。");
    page().frame(7).serif(P, "你一个人住。哪来的男人的旧衣服？");
    // First account of where the sock came from: her father left it. Frame 28 changes that to a
    // bag of clothes from someone else, and frame 29 sets the two side by side, so these three
    // lines depend on one another.
    page().frame(8).serif(KANO, "……是我爸爸的。上次他来的时候落下的。");
    page().frame(9).serif(P, "你爸爸？你不是说，你爸妈从来没来过你的公寓吗？");
    page().frame(10).serif(KANO, "……那是以前啦。");
    page().frame(11).serif(P, "那天你说你和家人在一起。");
    page().frame(12).serif(P, "可你其实一个人在家。");
    page().frame(13).serif(KANO, "我不是解释过了吗？我是在偷偷照顾小猫。");
    page().frame(14).serif(P, "小猫的事，我相信。");
    page().frame(15).serif(P, "可是电话里，我听到了男人的笑声。");
    page().frame(16).serif(KANO, "那是电视的声音！");
    page().frame(17).serif(P, "我去你家的时候，你死死挡着门，不让我进去。");
    page().frame(18).serif(KANO, "因为房间很乱啊！而且公寓里不能养猫……");
    page().frame(19).serif(P, "只是因为猫吗？");
    page().frame(20).serif(KANO, "……你到底想说什么？");
    page().frame(21).serif(P, "那天晚上，你的房间里还有别人。");
    page().frame(22).serif(KANO, "没有！房间里就我一个！");
    page().frame(23).serif(P, "我不是在瞎猜。");
    page().frame(24).serif(P, "那这双袜子，是自己长了脚，走进你房间的吗？");
    page().frame(25).serif(KANO, "……");
    page().frame(26).serif(P, "说啊。");
    page().frame(27).serif(KANO, "……我说了，是旧衣服。");
    page().frame(28).serif(KANO, "别人送的一袋旧衣服，我哪知道里面有什么！");
    page().frame(29).serif(P, "刚才是你爸爸的，现在又变成别人送的了？");
    page().frame(30).serif(KANO, "你怎么总是这样，专抓别人的话柄！");
    page().frame(31).serif(P, "因为你的话，前后根本对不上。");
    // Smaller type and brackets mark this as a mutter. His next line asks what she just said, so
    // it has to follow directly.
    page().frame(32).serif(KANO, "<font size=\"18\">（……早知道就把它扔掉了）</font>");
    page().frame(33).serif(P, "你刚才说什么？");
    page().frame(34).serif(KANO, "……没什么。");
    page().frame(35).serif(P, "……");
    page().frame(36).serif(P, "好。袜子的事，先放一边。");
    page().frame(37).serif(P, "反正你也不会承认。");
    page().frame(38).serif(P, "第四天。");
    page().frame(39).serif(P, "那天的事，你总该记得吧。");
    page().frame(40).serif(KANO, "……第四天？");
    page().frame(41).serif(KANO, "这一周发生了这么多事，谁还记得哪天是哪天啊。");
    page().frame(42).serif(P, "你不记得了？");
    page().frame(43).serif(KANO, "不记得了。");
    page().frame(44).serif(P, "……那张照片的事，也不记得了？");
    page().frame(45).serif(KANO, "什么照片？我不知道。");
    page().frame(46).serif(P, "你答应过我，会一直好好留着的。");
    page().frame(47).serif(P, "……看来，只能让你亲眼看看了。");
    // Shares frame 47 with the line above and comes after it in the script, as the item questions
    // of 601 to 603 do with their last lines.
    page().frame(47).setItemQ(3);
}

}  // namespace tavro
