/*
 * Scripts the gal's interruption and the accusation that opens the questioning. The constructor
 * does all the work: it lays out text, sounds, music and fades frame by frame, and the class
 * overrides nothing, so playback and the step to the next section stay with the base class. Frame
 * numbers run upward but start at 13 and skip 25 and 34.
 */
#include "story/finale/Section600.h"

namespace tavro {

Section600::Section600(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 600) {
    const std::string senior = "[学长]";
    page().frame(13).serif(GAL, "——喂！你们两个，在干什么呢！").setPlaySE("SE_SHOCK2").setBGM(0);
    page().frame(14).serif("一个熟悉的声音，从背后划破了夜色。").setVib(3, 0.3);
    page().frame(15).serif("回过头，是那个辣妹。她气喘吁吁地站在路灯下。");
    page().frame(15).fade();
    page().frame(16).serif(GAL, "跟了你一路，你怎么就傻站着啊！");
    page().frame(17).serif(P, "你……怎么会在这里。");
    page().frame(18).serif(KANO, "诶……？你、你怎么也在……");
    page().frame(19).serif("她慌忙松开了学长的手。");
    page().frame(20).serif(KANO, "不、不是的！刚才我差点摔倒，学长只是扶了我一下！");
    page().frame(21).serif(P, "扶了一下？我从车站一直跟到了这里。").setBGM(11);
    page().frame(22).serif(KANO, "跟……你在跟踪我？");
    page().frame(23).serif(GAL, "少装蒜了。手都牵了一路了吧？");
    page().frame(24).serif(senior, "……看来我不方便在场。我先走了。");
    page().frame(26).serif("学长耸了耸肩，头也不回地走开了。");
    page().frame(27).serif(KANO, "学长！……等一下！");
    page().frame(28).serif(P, "你要追上去吗？");
    page().frame(29).serif(KANO, "……你误会了。我们真的什么都没有。");
    page().frame(30).serif(KANO, "你总是这样，什么事都往坏处想。");
    page().frame(31).serif(P, "……我一直在忍。");
    page().frame(32).serif(P, "可我已经不想再假装什么都没看见了。");
    page().frame(33).serif(P, "你出轨了。");
    page().frame(35).serif(KANO, "……证据呢？你有证据吗？");
    page().frame(36).serif(P, "有。这一周发生的每一件事，我都记得。");
    page().frame(37).serif(P, "我们从头开始，一天一天地说清楚。");
    // Track 11 was set at frame 21; it is replaced here, before 601 sets track 13 on its first
    // frame.
    page().frame(38).serif("她咬紧了嘴唇。辣妹站在我的身后，静静地看着。").setBGM(0, 1);
}

}  // namespace tavro
