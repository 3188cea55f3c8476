/*
 * Plays the reply in which they follow his girlfriend and lose her in the crowd. Music 11 covers
 * the chase from the overheard call until the trail is lost, and the doubts at the end are spoken
 * without music.
 */
#include "story/day6/Section527.h"

#include "shell/Main.h"

namespace tavro {

Section527::Section527(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 527) {
    page().frame(1).sleep(0.5).setBGM(0, 1);
    page().frame(2).serif(GAL, "走，跟上去！");
    page().frame(3).serif(P, "喂，可丽饼还没吃完……");
    page().frame(4).serif(GAL, "那种东西边走边吃啦！");
    page().frame(5).serif("她拐进了车站后面的小路。");
    page().frame(6).serif(P, "那边……不是回家的方向。").setPlaySE("SE_GIWAKU1");
    page().frame(7).serif("她在路口停下，拿出了手机。").setBGM(11, 1);
    page().frame(8).serif(KANO, "……嗯，我马上就到。你先进去吧。");
    page().frame(9).serif(P, "……「你」？");
    // The fade splits the overheard call from the run across the street.
    page().frame(10).fade();
    page().frame(11).serif(GAL, "啊，绿灯了！快追！");
    page().frame(12);
    page().frame(13).serif(P, "……人太多了，看不到她了。");
    page().frame(14).serif(GAL, "可恶，跟丢了……");
    page().frame(15).setBGM(0, 1).fade();
    page().frame(16).serif("我们在路口站了很久，她再也没有出现。");
    page().frame(17).serif(P, "……她说的「你」，到底是谁？").setPlaySE("SE_GIWAKU2");
    page().frame(18).serif(P, "……回去吧。");
    page().frame(19).setClearCharaPoint(Main::CHARA_NO_GAL);
}

}  // namespace tavro
