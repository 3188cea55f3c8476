/*
 * Takes them from the train to her flat and ends on question 3. Frames follow the clip, not the
 * page count: 4, 6, 11 and 12 are skipped.
 */
#include "story/day1/Section10.h"

namespace tavro {

Section10::Section10(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 10) {
    page().frame(1).setFakeLoad();
    page().frame(1).sleep(0.5).setBGM(4).setPlaySE("SE_TRAIN1");
    page().frame(1).serif("电车摇摇晃晃地开着。她靠在我身上睡着了。").setPlaySE("SE_TRAIN2");
    page().frame(1).sleep(2);
    // Stops by name the sound started two pages earlier, before the scene leaves the train for her
    // flat.
    page().frame(1).sleep(1).setStopSE("SE_TRAIN2");
    page().frame(1).fade();
    page().frame(2);
    page().frame(2).setPlaySE("SE_DOOR_OPEN").fade();
    page().frame(3).serif(KANO, "……到家了……");
    page().frame(5).serif(P, "鞋子脱了再睡。").setPlaySE("SE_DOOR_CLOSE");
    page().frame(7).serif(KANO, "嗯……帮我倒杯水……");
    page().frame(8).serif(P, "好好好。");
    page().frame(9).serif(KANO, "……你今天，不回去了吧？");
    page().frame(10).serif("话还没说完，她就已经睡着了。");
    page().frame(13).serif("桌上，她的手机亮了一下。");
    page().frame(13).fade();
    page().frame(14).serif(P, "……已经一点了啊。");
    page().frame(15).serif("我看着她熟睡的脸，还有那部手机。");
    page().frame(16).setQuestion(3);
}

}  // namespace tavro
