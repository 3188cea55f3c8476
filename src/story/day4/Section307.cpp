/*
 * Takes him from aimless walking to the ramen shop, with a message to the gal in between, and
 * stops at setQuestion(1) once she has asked what happened.
 */
#include "story/day4/Section307.h"

namespace tavro {

Section307::Section307(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 307) {
    page().frame(1).setFakeLoad();
    page().frame(1).sleep(0.5).setBGM(0, 1);
    page().frame(1);
    page().frame(1).serif("傍晚。我漫无目的地在街上走着。");
    page().frame(1).serif("脑子里乱糟糟的，谁都不想见……除了一个人。");
    page().frame(2).fade();
    page().frame(3).serif("我想起了昨晚那个辣妹。").setBGM(8);
    // Opening, sending and closing the chat take three pages that share frame 3, all before the
    // fade that leads towards the shop.
    page().frame(3).lime_toTalk(G).lime_open();
    page().frame(3).lime_sendMsgToChara("现在有空吗？想找你聊聊", G);
    page().frame(3).lime_close();
    page().frame(3).fade();
    page().frame(3);
    page().frame(4).fade();
    page().frame(5).serif("约好的拉面店里，她已经在等我了。").setPlaySE("SE_SLIDE_DOOR");
    page().frame(5).serif(GAL, "哟！你的脸色好差哦。今天发生什么事了？");
    page().frame(6).setQuestion(1);
}

}  // namespace tavro
