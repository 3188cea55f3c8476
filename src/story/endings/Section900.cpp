/*
 * Plays the reconciliation and the gift of a new phone, then moves to the girlfriend alone, who
 * shows what she thinks of it. The first half plants details that the second half explains, and
 * the section ends by setting the ending fields.
 */
#include "story/endings/Section900.h"

namespace tavro {

Section900::Section900(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 900) {
    page().frame(1).setFakeLoad();
    page().frame(1).sleep(0.5).setBGM(0);
    page().frame(1);
    page().frame(1);
    page().frame(1).fade().setBGM(29, 1);
    page().frame(2).serif("那之后，过了几天。");
    page().frame(3).serif("我们又回到了以前的样子。");
    page().frame(4).serif("一起去上课，一起吃午饭，一起走回家。");
    page().frame(5).serif("就好像那天的事，从来没有发生过一样。");
    page().frame(6).serif(P, "……那个，这个给你。");
    page().frame(7).serif(KANO, "诶？这是什么？");
    page().frame(8).serif(P, "新手机。你的那部，不是摔坏了吗。");
    page().frame(9).serif("她拆开包装，眼睛一下子亮了起来。");
    page().frame(10).serif(KANO, "……是最新款！很贵的吧？");
    page().frame(11).serif(P, "就当是赔罪。我那天，不该那样怀疑你。");
    page().frame(12).serif(KANO, "笨蛋……明明是我让你担心了。");
    page().frame(13).serif(KANO, "谢谢你。我会好好珍惜的。");
    page().frame(14).serif(P, "我帮你把联系人什么的都设置好吧。");
    // Her refusal sounds considerate here; the last pages explain it, since she means the phone
    // for another man.
    page().frame(14).serif(KANO, "不用啦，我自己来就好。");
    page().frame(15).serif("她把新手机抱在胸前，笑得像个孩子。");
    page().frame(16).serif(P, "……那就好。");
    page().frame(17).serif("那天晚上，我送她到了公寓楼下。");
    page().frame(19).serif("她挥着手，一直目送我走远。");
    page().frame(20).serif("这一次，我终于可以安心了。");
    page().frame(21).fade().setBGM(0, 1);
    page().frame(22);
    page().frame(23);
    // The fade and the new track mark the change of viewpoint: he is gone, and what follows is
    // said without him.
    page().frame(24).fade().setBGM(5, 1);
    page().frame(25);
    page().frame(26).serif(KANO, "……真是个好人呢。");
    page().frame(26).serif(KANO, "新手机，我就收下啦。");
    page().frame(26).serif(KANO, "不过呀——");
    page().frame(27);
    // Answers the smashed phone that he replaced: losing one cost her little, because she keeps
    // several.
    page().frame(27).serif(KANO, "我可从来没说过，我只有一部手机哦。");
    page().frame(28);
    page().frame(29).serif(KANO, "这一部是学长的，这一部是星期三的那位……");
    page().frame(30).serif(KANO, "嗯～新的这部，就留给下一个人吧。");
    page().frame(30).setPlaySE("SE_HORROR").sleep(0.1);
    endFlg = 1;
    // Zero is a real ending number here, so the number alone cannot show that the story is over;
    // the flag set before it does.
    endNo = 0;
}

}  // namespace tavro
