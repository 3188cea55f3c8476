/*
 * Scripts the gift box, the strange man's card hidden under its padding, and her admission. The
 * constructor carries the scene in one fixed run: her claim that it is a present holds until frame
 * 12, the card breaks it, and from frame 32 he sums up the week. The section asks for no further
 * item; it closes on a spoken question that 607 takes up.
 */
#include "story/finale/Section606.h"

namespace tavro {

Section606::Section606(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 606) {
    // Assigned after the base constructor has run, so a default given there cannot overwrite it.
    // 607 and 608 set the same flag, while 600 to 605 and 609 leave it alone.
    badEndRootFlg = 1;
    page().frame(1).sleep(0.5).setBGM(0);
    page().frame(2).serif("我从包里拿出了那个小盒子。");
    page().frame(3).serif(KANO, "那、那是……！").setVib(3, 0.3);
    page().frame(4).serif(P, "这个小盒子。你还记得吧。");
    page().frame(5).serif(KANO, "……还给我。");
    page().frame(6).serif(P, "这是谁的东西？").setBGM(11, 1);
    page().frame(7).serif(KANO, "……是、是给你的礼物啦！");
    page().frame(8).serif(KANO, "本来想在你生日那天给你的。");
    page().frame(9).serif(P, "给我的？");
    page().frame(10).serif(KANO, "对啊！不信你打开看看！");
    page().frame(11).serif("她一把抢过盒子，拿出了里面那条男式的银手链。");
    page().frame(12).serif("就在这时，垫子下面滑出了一样东西。");
    page().frame(13).serif("是一张叠得小小的卡片。不是她写的那一张。");
    page().frame(14).serif("卡片上，是一个男人的字迹。");
    page().frame(15).serif(P, "……这是什么？").setVib(3, 0.3);
    page().frame(16).serif(KANO, "不、不对……这个不是……");
    page().frame(17).serif("我抢先一步，捡起了那张卡片。");
    page().frame(18).serif(P, "「给我最爱的你。下周六，老地方见。」");
    page().frame(19).serif(P, "落款，是一个我不认识的名字。");
    page().frame(20).serif(P, "这也是，给我的礼物吗？");
    page().frame(21).serif(P, "……说话啊。").setBGM(0, 1);
    page().frame(22).serif(KANO, "……那是，那是……");
    page().frame(23).serif("她的嘴唇在发抖，却再也编不出下一句话。");
    page().frame(24).serif(P, "这个名字，你总该认识吧。");
    page().frame(25).setPlaySE("SE_KUSHA");
    // Carries no text, sound or effect, and so puts an empty frame between the sound and her
    // confession.
    page().frame(26);
    page().frame(27).serif(KANO, "……是啦。");
    page().frame(28).serif(KANO, "是别的男人送的。这下你满意了吧？");
    page().frame(29).serif("她终于承认了。");
    page().frame(30).setPlaySE("SE_CATCH");
    page().frame(31).serif("她把盒子朝我扔了过来。我下意识地接住了它。");
    page().frame(32).serif(P, "……不只是这个人吧。").setBGM(9);
    // The next five lines recap 601 to 605 in order, one man per day, and have to be kept in step
    // with those sections; day 5 is the writer of the card from frame 12.
    page().frame(33).serif(P, "第一天，是学长。");
    page().frame(34).serif(P, "第二天，是那个戴着帽子的男人。");
    page().frame(35).serif(P, "第三天，是在你房间里留下袜子的人。");
    page().frame(36).serif(P, "第四天，是让你把我们的照片撕碎扔掉的人。");
    page().frame(37).serif(P, "第五天，是写这张卡片的人。");
    page().frame(38).serif(P, "这些，我全都知道了。");
    page().frame(39).serif(P, "这一周，你每天见的，都是不同的男人。");
    page().frame(40).serif(KANO, "……你，是什么时候知道的。");
    page().frame(41).serif("她的这句话，比任何回答都更残忍。").setVib(3, 0.3).setPlaySE("SE_SHOCK");
    page().frame(41).serif(P, "……我一直都在骗自己。");
    page().frame(42).serif(P, "告诉自己，是我想太多了。");
    page().frame(42).serif(P, "可是证据，一件一件地都摆在了眼前。");
    page().frame(43).serif(KANO, "……所以呢？").setBGM(0, 1);
    page().frame(44).serif(KANO, "你想怎么样？");
    page().frame(45).serif("她抬起头来。那张脸上，已经没有了一丝慌张。");
    // Frame 46 is entered twice: first with nothing on it, then with the narration.
    page().frame(46);
    page().frame(46).serif("……我从来没有见过，这样的她。");
    page().frame(47).serif(KANO, "呵。");
    page().frame(48).serif(KANO, "……真没意思。");
    page().frame(49).serif(P, "……");
    page().frame(50).serif("我握紧了那个小盒子。");
    page().frame(51).serif(P, "回答我。你到底把我当成什么了？");
}

}  // namespace tavro
