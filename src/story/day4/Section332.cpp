/*
 * Scripts the aftermath of a break: the narrator, alone a week later, finds the scraps of a card
 * she wrote for him. The constructor writes the scene onto numbered frames, then sets the bad-end
 * fields, so the section is a finished ending once built.
 */
#include "story/day4/Section332.h"

#include "events/ItemPro.h"

namespace tavro {

Section332::Section332(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 332) {
    badEndRootFlg = 1;
    page().frame(1).setFakeLoad();
    page().frame(1).sleep(0.5).setBGM(31);
    page().frame(2);
    page().frame(3).fade().setPlaySE("SE_TRAIN2");
    page().frame(4).serif("一个星期后。我一个人站在车站的月台上。").setPlaySE("SE_TRAIN1");
    page().frame(5).serif("今天，本来是我们交往一周年的日子。");
    page().frame(6).serif("她已经不接我的电话了。");
    page().frame(7).serif("社团的群里，也再没有她的消息。");
    page().frame(8).serif("听说，她把那本相册扔掉了。");
    page().frame(9).serif(P, "……都是我的错。");
    page().frame(10).serif("车站旁的咖啡店，是我们第一次约会的地方。");
    page().frame(11).serif("不知不觉，我推开了那家店的门。");
    page().frame(12).fade().setBGM(0, 1);
    page().frame(13);
    page().frame(15).serif("店员正在收拾店里的垃圾桶。");
    page().frame(16).serif("里面有一些撕碎的纸片，上面的字迹很眼熟。");
    page().frame(17).serif(P, "……这是，她的字。").setBGM(17, 1);
    page().frame(18).serif("「一周年快乐。以后也请多多关照。」").setPlaySE("SE_TRAIN3");
    page().frame(20).serif("拼起来，是一张写给我的卡片。");
    page().frame(21).serif("我攥着那些纸片，冲出了咖啡店。").setPlaySE("SE_DASH1");
    // ITEM_GOMI supplies both the name in the caption and the item given; change both uses
    // together or the text will announce the wrong thing.
    page().frame(21).serif("[" + ItemPro::getItemName(ItemPro::ITEM_GOMI) + "]获得").item_get(ItemPro::ITEM_GOMI);
    page().frame(21).setPlaySE("SE_TRAIN2");
    // A section number, so renumbering section 320 means changing it here.
    badEndContinueSectionNo = 320;
    badEndFlg = 1;
}

}  // namespace tavro
