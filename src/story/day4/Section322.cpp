/*
 * Has him open her memo book, read of today's trip to the mall and take the book, just before her
 * voice and the senior's reach him from the corridor.
 */
#include "story/day4/Section322.h"

#include "events/ItemPro.h"

namespace tavro {

Section322::Section322(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 322) {
    page().frame(1).sleep(0.5).setBGM(11);
    page().frame(1);
    page().frame(2).serif("我回到了社团活动室。老师已经不在了。");
    page().frame(3).serif("她的桌上，放着一本粉色的备忘本。").setPlaySE("SE_GIWAKU2");
    // Two pages with only a frame number separate the sight of the book from his decision to look.
    page().frame(4);
    page().frame(5);
    page().frame(6).serif(P, "……只看一眼。");
    page().frame(7).setPlaySE("SE_PAGE");
    page().frame(8);
    page().frame(9).serif("上面密密麻麻地写满了日程。");
    page().frame(10).serif("「星期六：和学长去料理教室」");
    page().frame(11).serif("而今天这一栏写着：「放学后 和学长 购物中心」。");
    page().frame(12).serif(P, "……果然，是这样吗。");
    // ITEM_SCHEDULE supplies both the name shown and the item granted, so the two can't disagree.
    page().frame(13).serif("[" + ItemPro::getItemName(ItemPro::ITEM_SCHEDULE) + "]获得。").item_get(ItemPro::ITEM_SCHEDULE);
    page().frame(14).serif("我把备忘本塞进了包里。");
    page().frame(14).serif("走廊里传来了说笑声。");
    page().frame(15).serif("是她和学长的声音。").setBGM(10);
    page().frame(16).fade().setPlaySE("SE_DOOR_OPEN_LAUGH");
    page().frame(17).setPlaySE("SE_DASH1");
    page().frame(18);
}

}  // namespace tavro
