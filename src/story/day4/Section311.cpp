/*
 * Plays the curt answer and his apology for it, then passes CHARA_NO_GAL to setClearCharaPoint as
 * the last step, like Section308.
 */
#include "story/day4/Section311.h"

#include "shell/Main.h"

namespace tavro {

Section311::Section311(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 311) {
    page().frame(1).sleep(0.5).setBGM(14);
    page().frame(2).serif(P, "……这跟你没关系吧。");
    page().frame(2).serif(GAL, "哎呀，被讨厌了～");
    page().frame(4).serif(P, "……抱歉。我不是那个意思。");
    page().frame(5).setClearCharaPoint(Main::CHARA_NO_GAL);
}

}  // namespace tavro
