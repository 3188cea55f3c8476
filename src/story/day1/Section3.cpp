/*
 * Scripts the drinking party in one constructor: each page() statement picks a frame and may add a
 * line or an effect, and the scene leads up to a question.
 */
#include "story/day1/Section3.h"

namespace tavro {

Section3::Section3(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 3) {
    page().frame(1).sleep(0.5).setBGM(3);
    page().frame(1);
    page().frame(1).serif("社团聚会定在学校附近的一家居酒屋。");
    page().frame(2).serif("二十几个人挤在包间里，热闹得不得了。");
    page().frame(4).serif("她被几个学妹围着，笑得很开心。");
    page().frame(6).serif("然后，社长——那个「学长」走了过去。");
    page().frame(7).serif("他很自然地坐到了她的身边。");
    page().frame(8).serif("她也很自然地往旁边让了让。");
    page().frame(9).fade();
    page().frame(10).serif("两个人凑在一起，看着同一部手机。");
    page().frame(12).serif("她笑出了声。那样的笑，我好久没见过了。");
    page().frame(13).serif("……我该怎么办？");
    // Question numbers run 0, 1 and 2 through Section3, Section6 and Section8.
    page().frame(13).setQuestion(0);
    page().frame(13).fade();
}

}  // namespace tavro
