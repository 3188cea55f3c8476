/*
 * Brings a call from a club friend who is one person short for a mixer at seven. He says he has a
 * girlfriend, wavers, and gets changed.
 */
#include "story/day3/Section204.h"

namespace tavro {

Section204::Section204(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 204) {
    const std::string jie = "[社员阿杰]";
    page().frame(1).setFakeLoad();
    page().frame(1).sleep(0.5).setBGM(1);
    page().frame(1);
    // Frame 8 stops this ring by the same name before playing the button sound, so the two strings
    // must match.
    page().frame(2).setPlaySE("SE_PHONE_CALLFROM", true);
    page().frame(3);
    page().frame(3).fade();
    page().frame(4);
    page().frame(5).serif(P, "……谁啊，这种时候。");
    page().frame(6).serif("屏幕上显示着「阿杰」。");
    page().frame(8).setStopSE("SE_PHONE_CALLFROM").setPlaySE("SE_PHONE_BTN").sleep(0.5);
    page().frame(8).serif(P, "喂？");
    page().frame(9).serif(jie, "喂喂！今晚有联谊，缺一个人，你来不来？");
    page().frame(12).serif(P, "联谊？我有女朋友的。");
    page().frame(13).serif(P, "……不过，今天她说和家人在一起。");
    page().frame(14).serif("我犹豫了一下。一个人待着，只会胡思乱想。");
    page().frame(15).serif(jie, "就当喝个酒嘛！晚上七点，车站前的居酒屋！");
    page().frame(16).setPlaySE("SE_PHONE_BTN");
    page().frame(17).serif("电话挂断了。我叹了口气，开始换衣服。");
    page().frame(18);
    page().frame(18).fade().setBGM(0, 1);
}

}  // namespace tavro
