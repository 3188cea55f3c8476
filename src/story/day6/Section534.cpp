/*
 * Builds the way out by the back door and the walk to the river, all of it in narration with no
 * speaker given.
 */
#include "story/day6/Section534.h"

#include "shell/Main.h"

namespace tavro {

Section534::Section534(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 534) {
    page().frame(1).sleep(0.5).setBGM(22, 1);
    page().frame(1).serif("……我站了起来。");
    page().frame(2).fade();
    page().frame(3).serif("我们从后门离开了咖啡店。");
    page().frame(4).serif("她一句话也没有问，只是默默地跟在我身后。");
    page().frame(5).serif("我不想知道。");
    page().frame(5).serif("……不，是不敢知道。");
    page().frame(6).fade();
    // Settled halfway, not at the end as in sections 528 and 529; the riverside pages still
    // follow.
    page().frame(7).setClearCharaPoint(Main::CHARA_NO_GAL);
    page().frame(8).serif("回过神来的时候，我们已经走到了河边。");
    page().frame(9).serif("河面上，倒映着城市的灯光。");
    page().frame(9).serif("我一直在想，那个纸袋里装的是什么。");
    page().frame(10).serif("是给我的礼物吗？还是给那个男人的？").setBGM(11, 1);
    page().frame(11).fade();
    page().frame(12).serif("……为什么，她要说谎？").setPlaySE("SE_GIWAKU2");
    page().frame(13).serif("这个问题，我终究没能问出口。");
}

}  // namespace tavro
