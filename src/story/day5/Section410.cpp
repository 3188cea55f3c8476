/*
 * Scripts the answer that nothing was strange, and the comfort he takes from the gal's reply.
 */
#include "story/day5/Section410.h"

#include "shell/Main.h"

namespace tavro {

Section410::Section410(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 410) {
    // Selects the talk and opens the chat itself, so the section does not lean on Section409
    // having left it open.
    page().frame(1).setBGM(0).lime_toTalk(G).lime_open();
    page().frame(1).lime_sendMsgToChara("……好像没有。", G).setBGM(17);
    page().frame(1).lime_kidoku(G).sleep(3);
    page().frame(1).lime_getMsg(G, "是吗").sleep(3);
    page().frame(1).lime_getMsg(G, "那就好～\n要是撑不住了，随时找我哦").sleep(2);
    page().frame(1).setClearCharaPoint(Main::CHARA_NO_GAL);
    page().frame(1).serif("我盯着那行字，心里好像轻了一点。");
    page().frame(1).lime_close().fade().setBGM(0, 1);
}

}  // namespace tavro
