/*
 * Scripts his admission that he still loves her, which explains his doubts to himself.
 */
#include "story/day4/Section335.h"

#include "shell/Main.h"

namespace tavro {

Section335::Section335(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 335) {
    page().frame(1).sleep(0.5).setBGM(14);
    page().frame(2).serif(P, "……当然喜欢。");
    page().frame(3).serif("话一出口，我自己都愣了一下。");
    page().frame(4).serif("是啊。正因为喜欢，才会这么痛苦。");
    page().frame(5).serif(P, "所以才会怀疑她。才会这么难受。");
    // Shares frame 5 with his line and must follow it, being her unspoken reaction to it.
    page().frame(5).serif(GAL, "<font size = \"18\">\n（……真好啊）</font>");
    page().frame(6).setClearCharaPoint(Main::CHARA_NO_GAL);
}

}  // namespace tavro
