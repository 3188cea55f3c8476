/*
 * Scripts the torn photo, his tearing of the matching copy, and the turn to the fifth day. The
 * constructor lays it out in order, and the music follows the scene: track 13 for the questions, 0
 * from the moment he gives up at frame 27, and 11 when she wants to leave. It ends with item
 * question 4, the last of the five that 601 to 605 ask.
 */
#include "story/finale/Section605.h"

namespace tavro {

Section605::Section605(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 605) {
    page().frame(1).sleep(0.5).setBGM(13);
    page().frame(2).setPlaySE("SE_GIWAKU2");
    page().frame(3).serif("我从口袋里拿出一个信封，把里面的碎纸片倒在了手心。");
    page().frame(3).serif(P, "这些，是我在咖啡店的垃圾桶里找到的。我们第一次约会的那家店。");
    page().frame(4).serif("拼起来，正面是我们两个人的合照，背面是她写给我的话。");
    page().frame(5).serif(P, "「一周年快乐。以后也请多多关照。」……你说过，这张照片会一辈子留着。");
    page().frame(6).fade();
    page().frame(7).serif(P, "……还记得吗？");
    page().frame(8).fade();
    // His own copy has to come out here, because that is the one he tears at frame 28, not the
    // pieces he already holds.
    page().frame(9).serif(P, "我也有一张。一模一样的。");
    page().frame(10).serif("我把钱包里的那张照片，放在了碎片的旁边。");
    page().frame(11).serif("连边角的折痕，都对得上。");
    page().frame(12).serif(KANO, "……所以呢？");
    page().frame(12).serif(KANO, "照片而已嘛。不小心弄坏了，就扔掉了。");
    page().frame(15).serif(P, "不小心，会撕得这么碎吗？");
    page().frame(16).serif(KANO, "你要我怎么说，你才满意啊。");
    page().frame(17).serif(KANO, "那种旧照片，留着也没什么意思吧。");
    page().frame(18).fade();
    page().frame(19).serif("她说得那么轻松，就好像在说一张用过的车票。");
    page().frame(20).fade();
    page().frame(21).serif(P, "……对你来说，只是一张旧照片吗。");
    page().frame(22).serif(KANO, "不然呢？");
    page().frame(23).serif(KANO, "你今天真的很奇怪。拿着一堆垃圾来质问我。");
    page().frame(24).serif(P, "垃圾……");
    page().frame(25).serif("我看着手里的那张照片。照片里的她，笑得那么开心。");
    page().frame(26).serif("……原来，一直珍惜着它的，只有我一个人。");
    page().frame(27).serif(P, "……我明白了。").setBGM(0, 1);
    page().frame(27).serif("我用两只手，捏住了照片的两边。");
    // Picks up the word she used for the pieces in frame 23 and turns it on his own copy.
    page().frame(28).serif(P, "既然是垃圾，那我的这张，也不需要了。");
    // Three tears over the same picture, one a second, with no tap between them.
    page().frame(28).setPlaySE("SE_YABURU").sleep(1);
    page().frame(28).setPlaySE("SE_YABURU").sleep(1);
    page().frame(28).setPlaySE("SE_YABURU").sleep(1);
    page().frame(29).serif("碎片从我的指间，散落在了地上。");
    page().frame(30).serif(KANO, "……你、你干什么啊。");
    page().frame(31).serif(KANO, "……无聊。我要回去了。");
    page().frame(31).fade().setBGM(11, 1);
    page().frame(32).serif("她转过身，头也不回地往前走去。");
    page().frame(33).serif(P, "等一下。");
    page().frame(34).serif(KANO, "还有什么好说的？");
    page().frame(35).serif(P, "还有最后一件。");
    page().frame(36).serif(P, "第五天。你在购物中心的礼品店里买的东西。");
    page().frame(37).serif(KANO, "……！");
    page().frame(38).serif(P, "这个，你总不会说不认识吧。");
    // The question gets a frame of its own, whereas 601 to 604 put theirs on the frame of the last
    // spoken line.
    page().frame(40).setItemQ(4);
}

}  // namespace tavro
