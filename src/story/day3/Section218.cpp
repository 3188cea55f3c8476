/*
 * Follows him home in regret, plants a new doubt with a man's sock on his sleeve, and ends the run
 * with news that she has given up on him.
 */
#include "story/day3/Section218.h"

#include "events/ItemPro.h"

namespace tavro {

Section218::Section218(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 218) {
    badEndRootFlg = 1;
    const std::string jie = "[社员阿杰]";
    page().frame(1).sleep(0.5).setBGM(4);
    page().frame(2).serif("我走出了她的公寓。");
    page().frame(3).sleep(0.5);
    page().frame(4).serif(P, "……我到底在干什么。");
    page().frame(5).serif("她没有出轨。她只是在偷偷照顾一只小猫。");
    page().frame(6).serif("而我，却像个侦探一样闯进了她的房间。");
    page().frame(7).serif("她最后看我的眼神，我大概一辈子都忘不了。");
    page().frame(8).fade().setBGM(0, 1);
    // The train ride stays on frame 9, using the same run of sounds as section 210.
    page().frame(9).setFakeLoad();
    page().frame(9).setPlaySE("SE_TRAIN1").sleep(0.5);
    page().frame(9).setPlaySE("SE_TRAIN2");
    page().frame(9);
    page().frame(9).setStopSE("SE_TRAIN2");
    page().frame(9);
    page().frame(10).fade().setPlaySE("SE_DOOR_CLOSE").setBGM(1, 1);
    page().frame(11);
    page().frame(12).serif("回到家，我脱下了外套。");
    page().frame(13).serif("袖口上，粘着一团黑色的东西。");
    page().frame(14).serif(P, "……袜子？").setPlaySE("SE_GIWAKU2");
    page().frame(15).serif("是一双男式的黑袜子。大概是从那个纸箱里粘上的。");
    page().frame(16).serif(P, "纸箱里铺的……是男人的袜子？");
    page().frame(17).serif("尺码比我的脚还大上一圈。");
    page().frame(18).serif("……是拿来给小猫做窝的旧衣服吧。");
    page().frame(19).serif("可她一个人住，哪来的男式袜子？");
    page().frame(20).serif(P, "……别想了。");
    // The name shown and the item given come from the same id, so the message cannot name a
    // different item.
    page().frame(21).serif("[" + ItemPro::getItemName(ItemPro::ITEM_SOCKS) + "]获得").item_get(ItemPro::ITEM_SOCKS);
    page().frame(22).setPlaySE("SE_PHONE_CALLFROM").setBGM(0);
    page().frame(23).serif(P, "……这么晚了，谁啊。");
    // The ringing is stopped by the name it was started with two pages earlier, before the button
    // sound, so it does not run on under the talk.
    page().frame(24).setStopSE("SE_PHONE_CALLFROM").setPlaySE("SE_PHONE_BTN");
    page().frame(25).serif(jie, "喂，你还好吧？你女朋友刚才在社团群里发了一句话……").setBGM(17);
    page().frame(26).serif("我的心一下子沉了下去。");
    page().frame(27).serif(P, "她说了什么？");
    page().frame(28).serif(jie, "「我们好像不太合适」……你们，是不是吵架了？");
    page().frame(29).serif("……原来，失去一个人，只需要一个晚上。");
    // Continuing after this end leads back to section 208, which holds the choice between the
    // party and her flat.
    badEndContinueSectionNo = 208;
    // Assigned as the section is built, not when the last page is reached.
    badEndFlg = 1;
}

}  // namespace tavro
