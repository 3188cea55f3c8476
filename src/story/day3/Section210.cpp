/*
 * Carries him from the party to her door: an apology to the table, a train ride told mostly
 * through sound, then the doorbell and her face in the gap.
 */
#include "story/day3/Section210.h"

namespace tavro {

Section210::Section210(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 210) {
    const std::string jie = "[社员阿杰]";
    page().frame(1).sleep(0.5).setBGM(11, 1);
    page().frame(2).serif("我再也坐不住了。");
    page().frame(3).serif("回到包间，我抓起外套。");
    page().frame(6).serif("大家都愣住了。");
    page().frame(7).fade().setBGM(3, 1);
    page().frame(9).serif(P, "抱歉，我有急事，先走了。");
    page().frame(10).serif(jie, "喂！联谊才刚开始啊！");
    page().frame(11).serif(jie, "……真拿你没办法。路上小心！");
    page().frame(12).serif(P, "谢了。");
    page().frame(14).fade().setBGM(0, 1).setPlaySE("SE_DASH0");
    // The whole ride sits on frame 15, with seven pages sharing it while only the sounds change.
    page().frame(15).setFakeLoad();
    page().frame(15).setPlaySE("SE_TRAIN1").sleep(0.5);
    page().frame(15).setPlaySE("SE_TRAIN2");
    page().frame(15);
    // Stops by name the sound begun two pages earlier, so both strings must match.
    page().frame(15).setStopSE("SE_TRAIN2");
    page().frame(15);
    page().frame(15).fade().setBGM(11);
    page().frame(16).setPlaySE("SE_INTERPHONE");
    page().frame(16);
    page().frame(17).serif(KANO, "……谁呀？这么晚了。");
    page().frame(18).fade();
    page().frame(19);
    page().frame(20).fade().setPlaySE("SE_DOOR_OPEN");
    page().frame(21).serif("门开了一条缝。她穿着睡衣，一脸惊讶地看着我。");
}

}  // namespace tavro
