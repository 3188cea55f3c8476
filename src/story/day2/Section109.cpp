/*
 * Lets him pick up a cinema ticket from her path and grants it as an item.
 */
#include "story/day2/Section109.h"

#include "events/ItemPro.h"

namespace tavro {

Section109::Section109(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 109) {
    page().frame(1).sleep(0.5).setBGM(6);
    page().frame(2).serif("我压低帽檐，继续跟了上去。");
    page().frame(3).serif("她走过的地方，飘落下一张纸片。");
    page().frame(4).serif("我捡起来一看——是一张电影票，今天下午两点的场次。背面还订着一张蛋包饭的饭票。");
    // One constant supplies both the name shown and the item granted, so the two can't drift
    // apart.
    page().frame(4).serif("[" + ItemPro::getItemName(ItemPro::ITEM_TICKET) + "]获得").item_get(ItemPro::ITEM_TICKET);
    page().frame(5).fade();
}

}  // namespace tavro
