/*
 * Reveals a job he had never heard of, which makes him doubt her, then puts a question as she
 * hurries off.
 */
#include "story/day2/Section103.h"

namespace tavro {

Section103::Section103(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 103) {
    page().frame(1).sleep(0.5).setBGM(5);
    page().frame(1).serif(KANO, "啊，你醒啦？早饭在桌上哦。");
    page().frame(3).serif(P, "你要去哪？");
    page().frame(4).serif(KANO, "今天要去打工呀。");
    page().frame(5).serif(P, "打工？你什么时候开始打工的？");
    page().frame(6).serif(KANO, "上个月呀。我没跟你说过吗？");
    page().frame(7).serif("……第一次听说。").setPlaySE("SE_SHOCK");
    page().frame(8).serif("她以前有什么安排，从来都会先告诉我的。");
    page().frame(9).serif(P, "在哪里打工？");
    page().frame(9).serif(KANO, "车站那边的……一家店。");
    page().frame(10).serif(KANO, "好啦，我要迟到了！");
    // Section3 also passes 0, so the number alone doesn't identify a question across days.
    page().frame(10).setQuestion(0);
}

}  // namespace tavro
