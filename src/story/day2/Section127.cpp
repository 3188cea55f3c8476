/*
 * Narrates the bad end: her message, the birthday she misses, and an envelope with her note and
 * another student's card.
 */
#include "story/day2/Section127.h"

#include "engine/GameHost.h"
#include "events/ItemPro.h"

namespace tavro {

Section127::Section127(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 127) {
    badEndRootFlg = 1;
    page().frame(1).sleep(0.5).setBGM(31, 1);
    page().frame(3).serif("那天晚上，她给我发来了一条很长的消息。");
    page().frame(4).serif("「我需要一点时间，想一想我们的事。」");
    page().frame(5);
    page().frame(6).serif(P, "……是我亲手毁掉的。");
    page().frame(7).serif("一周后，是我的生日。她没有来。");
    page().frame(8).setPlaySE("SE_GIWAKU2");
    page().frame(9).serif("社团的学妹塞给我一个信封，说是在活动室的储物柜后面捡到的。");
    page().frame(10).serif("里面是她的字条，和一张学生证。");
    page().frame(11).serif(P, "「本来想做给你吃的。」……");
    page().frame(12);
    page().frame(13).serif(P, "……对不起。");
    page().frame(14).serif("那张学生证，不是她的。");
    page().frame(15).serif("上面的照片和名字……是学长。");
    page().frame(16).serif("为什么，会是他？");
    // Second chain on frame 16. The name shown and the item granted come from the same constant,
    // so they cannot drift apart.
    page().frame(16).serif("[" + ItemPro::getItemName(ItemPro::ITEM_IDCARD) + "]获得").item_get(ItemPro::ITEM_IDCARD);
    page().frame(17).serif("她真的只是在料理修行吗……还是……");
    page().frame(18).serif("答案，我已经没有资格去问了。");
    badEndFlg = 1;
    // Continuing leads back to 118, the confrontation that ends in the choice between pressing her
    // and waiting.
    badEndContinueSectionNo = 118;
}

// The run was won in the section before: the clear banner comes before the first page.
void Section127::_start() {
    // gameScene may be null; then only the banner is skipped, and the base _start still runs.
    if (gameScene) gameScene->openATClearPop();
    StorySection::_start();
}

}  // namespace tavro
