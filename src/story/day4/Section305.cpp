/*
 * Takes him through the mall to the album shop and ends by granting the photo. Up to the fade at
 * frame 13 he only watches the pair; after it he goes in himself and the clerk gives him what she
 * left behind.
 */
#include "story/day4/Section305.h"

#include "events/ItemPro.h"

namespace tavro {

Section305::Section305(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 305) {
    page().frame(1).sleep(0.5).setBGM(11);
    page().frame(1);
    page().frame(2).serif("车站前的购物中心，平日的傍晚也很热闹。");
    page().frame(3).serif("我在人群里寻找着她的身影。");
    page().frame(4);
    page().frame(5).serif(P, "……到底在哪里。");
    page().frame(6).serif("——在相册店的门口，我看到了她和学长。").setPlaySE("SE_GIWAKU2");
    page().frame(7).serif("两个人头挨着头，正在挑选着什么。");
    page().frame(8).setBGM(0, 1).setPlaySE("SE_KUSHA");
    page().frame(9);
    page().frame(10);
    page().frame(11).serif("我攥紧了拳头，手里的传单被揉成了一团。");
    page().frame(12).serif("没过多久，两个人说笑着离开了。");
    page().frame(12).serif(P, "……我去看看。");
    page().frame(13).fade();
    page().frame(14).serif("我走进了那家相册店。").setBGM(16);
    page().frame(15).serif("店员叫住了我：「您是刚才那位小姐的朋友吗？」");
    page().frame(16).serif("「她把这张照片落在柜台上了，麻烦您转交给她。」");
    page().frame(17).fade().setBGM(11, 1);
    page().frame(18).serif("照片上，是笑得很开心的她。还有……我。");
    // The displayed name is looked up with the same ITEM_PHOTO constant that item_get receives, so
    // text and item stay in step. Section329 later passes this item to item_use.
    page().frame(19).serif("[" + ItemPro::getItemName(ItemPro::ITEM_PHOTO) + "]获得。").item_get(ItemPro::ITEM_PHOTO);
}

}  // namespace tavro
