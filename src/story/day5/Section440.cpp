/*
 * The farewell ends the bad-end route. After she runs off, he opens the box, and the item is
 * handed over in the story itself. The last statements set the data for the bad end: the section
 * number to continue from and the flag.
 */
#include "story/day5/Section440.h"

#include "events/ItemPro.h"

namespace tavro {

Section440::Section440(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 440) {
    badEndRootFlg = 1;
    // All five chains up to the fade stay on frame 1, so the opening is prepared before the first
    // line is spoken.
    page().frame(1).setFakeLoad();
    page().frame(1).sleep(0.5).setBGM(4, 1);
    page().frame(1);
    page().frame(1);
    page().frame(1).fade();
    page().frame(2).serif(KANO, "……这个，给你。");
    page().frame(3).serif(KANO, "反正，已经没有意义了。");
    page().frame(4).serif("她走到路边的长椅前。");
    page().frame(5).serif("弯下腰，把小盒子轻轻放在了上面。");
    page().frame(6).serif(P, "……等一下。");
    page().frame(7).setPlaySE("SE_KOTO");
    page().frame(8).sleep(0.3);
    page().frame(9).serif(KANO, "……再见了。");
    page().frame(10).serif(KANO, "这一次，是真的再见了。");
    page().frame(11).setPlaySE("SE_DASH0");
    page().frame(11).fade();
    page().frame(12);
    page().frame(13).serif("我一个人站在购物中心门口。");
    page().frame(14).serif("长椅上的小盒子，在路灯下泛着光。");
    page().frame(14).serif("我拿起盒子，打开了盖子。");
    page().frame(14).serif(P, "……这是？").setPlaySE("SE_GIWAKU2");
    page().frame(15).serif("里面是一条男式的银手链。");
    page().frame(16).serif("盒子底下，压着一张小小的卡片。");
    page().frame(17).serif(KANO, "「一直以来，谢谢你的照顾。」");
    page().frame(18).serif("是她的字迹。");
    page().frame(19).serif("……这句话，到底是写给谁的？");
    // The name in the message is looked up while the constructor runs, and the same constant goes
    // to item_get, so the text and the item received cannot drift apart.
    page().frame(20).serif("[" + ItemPro::getItemName(ItemPro::ITEM_KOBAKO) + "]获得").item_get(ItemPro::ITEM_KOBAKO);
    page().frame(21);
    page().frame(21).sleep(0.2).setPlaySE("SE_TRAIN1");
    page().frame(21).sleep(0.1).setPlaySE("SE_TRAIN2");
    // The number refers to Section 416 and needs changing if that section is renumbered.
    badEndContinueSectionNo = 416;
    // Set at construction like the route flag, so it is true before the first page is shown.
    badEndFlg = 1;
}

}  // namespace tavro
