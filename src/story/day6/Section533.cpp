/*
 * Builds the eavesdropping scene, in which what she says can be read two ways. Fades cut it into
 * short stretches, track 11 takes over from 22 once they sit behind her, and silence falls as they
 * leave. The gal's points are settled near the end, not on the last page.
 */
#include "story/day6/Section533.h"

#include "shell/Main.h"

namespace tavro {

Section533::Section533(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 533) {
    page().frame(1).sleep(0.5).setBGM(22);
    page().frame(2).serif("我们端着咖啡，悄悄换到了她身后的座位。");
    // Round brackets inside the text mark the lines the gal whispers; her spoken lines in the
    // other sections go without them.
    page().frame(5).serif(GAL, "（……小声点哦。）");
    page().frame(6).fade();
    page().frame(6);
    page().frame(7).setBGM(11, 1).fade();
    page().frame(8).serif(KANO, "……最近，他好像一直很累。");
    page().frame(9).serif("她的声音，隔着一盆观叶植物传了过来。");
    page().frame(10).serif(KANO, "问他怎么了，他也什么都不说。");
    page().frame(10).serif("男人低声说了些什么。我听不清。");
    page().frame(11).fade();
    page().frame(12).serif(KANO, "……嗯。我知道。");
    // She names neither the secret nor the man she means. His doubts on frames 28 and 33 rest on
    // that, so her lines have to stay open.
    page().frame(13).serif(KANO, "我也不知道，还能瞒他多久。");
    page().frame(14).serif("我握着杯子的手，一下子收紧了。");
    page().frame(15).serif(GAL, "（……冷静。）");
    page().frame(15).serif("她的手，轻轻按住了我的手背。");
    page().frame(16).fade();
    page().frame(17).serif("男人看了看时间，站起身来。");
    page().frame(18).serif("他拿起账单，对她笑了笑。");
    page().frame(19).serif(KANO, "今天真的谢谢你。");
    page().frame(20).serif(KANO, "等这件事结束了，我会全部告诉他的。");
    page().frame(21).serif("男人点了点头，走出了店门。");
    page().frame(22).serif("门上的风铃轻轻晃了晃。");
    page().frame(23).serif("她一个人留在座位上，看着窗外发呆。");
    page().frame(24).serif("过了一会儿，她拿出手机，打了几个字。");
    page().frame(25).serif("然后，又一个字一个字地删掉了。");
    page().frame(26).serif(GAL, "（……她在给谁发消息？）");
    page().frame(27).serif("我不知道。");
    page().frame(28).serif("我只知道，她说的那个「他」，也许就是我。");
    page().frame(29).serif("也许，不是。");
    page().frame(30).serif("她终于站起身，走出了咖啡店。");
    page().frame(31).serif(GAL, "（……走吧。）");
    page().frame(32).setBGM(0, 1).fade();
    // The points are settled before he has finished thinking it over.
    page().frame(32).setClearCharaPoint(Main::CHARA_NO_GAL);
    page().frame(32).serif("我们走出咖啡店的时候，天已经完全黑了。");
    page().frame(33).serif("「等这件事结束了」——");
    page().frame(34).serif("她说的「这件事」，到底是什么？");
    page().frame(35).serif("是瞒着我的秘密，还是别的什么？");
    page().frame(36).serif("我怎么想，都想不明白。");
}

}  // namespace tavro
