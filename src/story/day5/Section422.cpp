/*
 * The talk is brief and one-sided: her excuse comes first, his single question gets no reply, and
 * narration carries the rest until the point call and the fade.
 */
#include "story/day5/Section422.h"

#include "shell/Main.h"

namespace tavro {

Section422::Section422(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 422) {
    page().frame(1).sleep(0.5).setBGM(17);
    // The music changes with her very first line, so BGM 17 covers just the opening pause.
    page().frame(2).serif(KANO, "……这个？没什么啦，就是普通的收据。").setBGM(11, 1);
    page().frame(3).serif("她一把抓起收据，揉成一团塞进了口袋。");
    page().frame(4).serif(P, "是礼品店的吧。买给谁的？");
    page().frame(5).serif("她没有回答，只是低头看着自己的鞋尖。");
    page().frame(6).serif("过了好一会儿，她才小声说了句「要迟到了」，转身走进了人群。");
    page().frame(7).setClearCharaPoint(Main::CHARA_NO_KANO);
    page().frame(8).fade().setBGM(0, 1);
}

}  // namespace tavro
