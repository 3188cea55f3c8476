/*
 * Drives the confrontation over the photo to her confession that the album and the cooking class
 * were anniversary surprises. The constructor sets badEndRootFlg and builds the pages; _start runs
 * the base start and then asks the game host for the clear pop-up.
 */
#include "story/day4/Section329.h"

#include "engine/GameHost.h"
#include "events/ItemPro.h"

namespace tavro {

Section329::Section329(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 329) {
    badEndRootFlg = 1;
    page().frame(1).sleep(0.5).setBGM(0);
    page().frame(2).serif(KANO, "……那是什么？");
    page().frame(3).serif(P, "相册店的店员，让我转交给你的。");
    page().frame(4).serif(P, "你和学长一起去相册店，到底要做什么？").setBGM(11);
    page().frame(5).serif(KANO, "你……跟踪我了？");
    page().frame(6).serif(P, "回答我。");
    page().frame(7).serif(KANO, "……从什么时候开始的？");
    page().frame(8).serif(P, "从中午开始。校门口、购物中心，我全都看到了。");
    page().frame(10).setBGM(0, 1);
    page().frame(11).serif(KANO, "……备忘本，也是你拿的？");
    page().frame(12).serif(P, "是你先瞒着我的。");
    page().frame(13).serif(P, "你到底在隐瞒什么？！");
    // Sound and vibration are chained to the page of her outburst, so moving the line moves them
    // with it.
    page().frame(14).serif(KANO, "——因为下个星期，就是我们交往一周年了啊！").setPlaySE("SE_SHOCK").setVib(3, 2);
    page().frame(15).serif(P, "……诶？");
    page().frame(16).serif(KANO, "那本相册，是我想送给你的礼物。").setBGM(12);
    page().frame(17).serif(KANO, "学长在摄影社待过，我只是请他帮我挑照片、做相册……");
    page().frame(18).serif(KANO, "料理教室也是。我想在那一天，亲手给你做一顿饭。");
    page().frame(19).serif(P, "……我……");
    page().frame(20).serif(KANO, "我只是想给你一个惊喜。就只是这样而已。");
    // The photo granted in Section305 goes to item_use on the page where she snatches it from him.
    page().frame(21).serif("她一把夺过了我手里的照片。").setPlaySE("SE_CATCH").item_use(ItemPro::ITEM_PHOTO);
    page().frame(22).serif(KANO, "……可是你，却一直在怀疑我。");
    page().frame(23).serif(P, "对不起，我……");
    page().frame(24).serif(KANO, "跟踪我，偷看我的东西，还这样逼问我。");
    page().frame(25).serif(P, "我只是……害怕失去你。");
    page().frame(26).serif(KANO, "……我现在，也很害怕。");
    page().frame(27).serif("她紧紧地攥着那张照片，肩膀在微微发抖。");
}

// Winning the run ends it here: the clear banner follows the first page.
void Section329::_start() {
    // The base start comes first, so the section's own start has run before the pop-up is
    // requested.
    StorySection::_start();
    // With a null gameScene the section still starts, and only the pop-up is skipped.
    if (gameScene) gameScene->openATClearPop();
}

}  // namespace tavro
