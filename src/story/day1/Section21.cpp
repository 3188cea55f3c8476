/*
 * Shows a message in her chat that was meant for the senior, has him keep a screenshot as an item,
 * and closes as a bad end continuing at section 5.
 */
#include "story/day1/Section21.h"

#include "events/ItemPro.h"

namespace tavro {

Section21::Section21(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 21) {
    badEndRootFlg = 1;
    // Frame 9 quotes this text again as a separate literal, so a change of wording has to be made
    // in both places.
    const std::string message = "学长，今天对不起，让你看到那种场面了。\n下次一定不会再被他发现了♡";
    page().frame(1).sleep(0.5);
    page().frame(3).fade().setBGM(1, 1);
    page().frame(4).lime_getMsg(K, message);
    page().frame(5).serif(P, "……是她发来的？");
    page().frame(6).serif("我打开了聊天软件。").lime_toList().lime_open();
    page().frame(7).lime_toTalk(K);
    page().frame(8).serif("消息是发给我的。可是开头叫的，却是「学长」。");
    page().frame(9).serif("「学长，今天对不起，让你看到那种场面了。\n下次一定不会再被他发现了♡」");
    page().frame(10).serif("……原来是这样。");
    page().frame(11).serif("她连道歉，都发错了人。");
    page().frame(12).serif("不，也许从一开始，她就没有把我放在心上。");
    page().frame(13).serif("我的手指，停在了屏幕上。");
    page().frame(14).serif("我按下了截图键。").lime_ss();
    // The announced name and the item given both come from ITEM_SS, which keeps them in step.
    page().frame(15).serif("[" + ItemPro::getItemName(ItemPro::ITEM_SS) + "]获得").item_get(ItemPro::ITEM_SS);
    page().frame(15).serif(P, "……真是个马虎的家伙。").lime_close();
    page().frame(16).serif("这张截图，总有一天会派上用场吧。");
    badEndFlg = 1;
    badEndContinueSectionNo = 5;
}

}  // namespace tavro
