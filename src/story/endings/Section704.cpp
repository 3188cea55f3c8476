/*
 * Shows the couple three months later, first as a cheerful dinner, then under a doubt that is left
 * open. The television programme, her word "secret" and the message on her phone build on one
 * another, so their order matters. The section finishes by setting the ending fields.
 */
#include "story/endings/Section704.h"

namespace tavro {

Section704::Section704(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 704) {
    // The second label covers the gal's shout from the kitchen; once she stands before him, her
    // own name takes over.
    const std::string tv = "[电视]", unseen = "[？？？]";
    page().frame(1).setFakeLoad();
    page().frame(1).sleep(0.5).setBGM(28);
    page().frame(1);
    page().frame(1).setBGM(0, 1);
    page().frame(1);
    // The cooking sounds take a page apiece on frame 1, and the fade waits for the third, so the
    // kitchen is heard before the story text starts.
    page().frame(1).setPlaySE("SE_COOK1");
    page().frame(1).setPlaySE("SE_COOK2");
    page().frame(1).fade().setPlaySE("SE_COOK3");
    page().frame(2);
    page().frame(5).serif("三个月后。星期天的傍晚，我的房间里飘着饭菜的香味。");
    page().frame(6).serif(unseen, "不是说了不许偷看厨房的吗——！").setVib(3, 0.5).setPlaySE("SE_DON2");
    // The blow is heard on a page of its own with a short pause, so his cry follows it.
    page().frame(7).setPlaySE("SE_BINTA").sleep(0.3);
    page().frame(7).serif(P, "好痛！……我只是想帮个忙而已啊。").setPlaySE("SE_DON1");
    page().frame(8);
    page().frame(8).serif(GAL, "帮忙？上次你把锅烧穿的事，我可还记得哦！").setBGM(1);
    page().frame(9).serif("她系着围裙，叉着腰站在厨房门口。");
    page().frame(10).serif("金色的头发，扎成了一个小小的揪揪。");
    page().frame(11).serif("我们开始交往，已经三个月了。");
    page().frame(12).serif(GAL, "乖乖去看电视！马上就好！");
    page().frame(13).serif("她一溜烟地跑回了厨房。").setPlaySE("SE_DASH0");
    page().frame(14).serif("我笑着叹了口气，在沙发上坐下，打开了电视。");
    page().frame(15).serif(tv, "今天的主题是——「恋人的谎言」。");
    page().frame(16).serif("……又是这个节目啊。");
    page().frame(17).serif(tv, "据调查，出过一次轨的人，再次出轨的可能性非常高。");
    page().frame(18).serif(P, "……换个台吧。");
    page().frame(19).serif("可遥控器在她那边的茶几上。我懒得起身。");
    page().frame(20).serif(tv, "而且，越是看起来专一的人，越是擅长隐藏。");
    page().frame(21).serif(tv, "你身边的那个人，真的只属于你吗？");
    page().frame(21).fade();
    page().frame(22).serif(GAL, "久等啦～！今天是汉堡肉哦！");
    page().frame(23);
    page().frame(24).serif("桌上摆满了菜。形状虽然有点奇怪，味道却意外地好。");
    page().frame(25).serif(P, "……好吃。");
    page().frame(26).serif(GAL, "真的？太好了～！我可是偷偷练了好久呢。");
    page().frame(28).serif("她笑得眼睛都眯成了一条线。");
    page().frame(29).serif(P, "偷偷练？在哪里？");
    page().frame(30).serif(GAL, "秘～密～。");
    page().frame(31).serif("……秘密。");
    page().frame(32).serif("这个词，让我的心里轻轻地咯噔了一下。");
    page().frame(33).serif("不，她不一样。她是最讨厌说谎的人。");
    page().frame(34).serif(GAL, "啊，我去拿饮料～");
    page().frame(35).serif("她起身走进厨房。她的手机，就放在桌上。");
    page().frame(36).serif("……换作以前的我，大概会忍不住去看吧。");
    page().frame(37).setPlaySE("SE_LIME2");
    // The chime comes before the narration mentions the phone, so he and the reader notice it
    // together.
    page().frame(38).serif("手机亮了。屏幕上弹出了一条新消息的通知。");
    page().frame(39);
    page().frame(40).serif("发件人的名字，我不认识。");
    // Asking which weekday comes next recalls the former girlfriend, who met a different man each
    // day of the week; that is why one harmless-looking message shakes him.
    page().frame(41).serif("「今天也谢谢你啦。下次见面，是星期几？」").setBGM(0, 1);
    page().frame(42).serif(P, "……星期几？");
    page().frame(43).serif("心脏，像是被谁狠狠地攥住了一样。").setBGM(23);
    page().frame(44).serif(GAL, "怎么啦？脸色好差哦。");
    page().frame(45).serif(P, "……没什么。");
    page().frame(46).serif("她看了一眼手机，若无其事地把它翻了过去。");
    page().frame(47).serif(GAL, "是打工那边的店长啦。又要我多排班，烦死了～");
    // Track 1 from the dinner returns with her explanation, but the text does not confirm it and
    // his doubt goes on.
    page().frame(48).serif(P, "……是吗。").setBGM(1);
    page().frame(49).serif("她笑着，又给我添了一碗饭。");
    // Three narration pages share frame 49, so her smile stays in place while he wonders whether
    // to trust her.
    page().frame(49).serif("那个笑容，和三个月前一模一样。");
    page().frame(49).serif("……我到底，该不该相信她呢。");
    page().frame(50).serif("这个问题的答案，我大概一辈子也找不到了。");
    // The flag ends the story here and the number records ending 2.
    endFlg = 1;
    endNo = 2;
}

}  // namespace tavro
