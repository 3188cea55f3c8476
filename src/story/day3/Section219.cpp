/*
 * Restarts the party with a new round of introductions, brings in the late guest, seats her
 * opposite him and leaves the player to choose a greeting.
 */
#include "story/day3/Section219.h"

namespace tavro {

Section219::Section219(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 219) {
    const std::string jie = "[社员阿杰]";
    page().frame(1).setFakeLoad();
    page().frame(1).sleep(0.5).setBGM(3);
    page().frame(3).serif(jie, "好啦好啦，重新来一轮自我介绍吧！");
    page().frame(5).serif(P, "……我就不用了吧。");
    page().frame(6).serif(P, "我只是来凑人数的。");
    page().frame(7).serif(jie, "别这么扫兴嘛！啊，最后一位好像到了！");
    page().frame(9).serif("包间的拉门被猛地拉开。");
    // The two sounds are separate pages on frame 10, so the sleeps of 2 and 1 let the door finish
    // before the footsteps, and the footsteps before the greeting.
    page().frame(10).setPlaySE("SE_SLIDE_DOOR").sleep(2);
    page().frame(10).setPlaySE("SE_WALK_W").sleep(1);
    page().frame(11).serif(jie, "哟，你终于来了！");
    page().frame(12).serif(GAL, "抱歉抱歉～！电车坐过站了，嘿嘿。");
    page().frame(13);
    page().frame(14).serif("金色的头发，夸张的美甲，亮闪闪的手机壳。");
    page().frame(15).serif("是个一看就很会玩的辣妹。");
    page().frame(16).serif("她扫视了一圈，径直坐到了我的对面。");
    page().frame(17).serif("……为什么偏偏是我对面。");
    page().frame(18).serif("她托着腮，毫不客气地打量着我。");
    page().frame(19).serif("看得我浑身不自在。");
    page().frame(20).serif("她冲我眨了眨眼睛。");
    page().frame(21).serif("好像在等我先开口。");
    page().frame(22).serif("……该怎么跟她打招呼？");
    // Stays on the frame of the line that asks how to greet her; sections 220, 221 and 222 play a
    // polite, a teasing and a silent answer.
    page().frame(22).setQuestion(1);
}

}  // namespace tavro
