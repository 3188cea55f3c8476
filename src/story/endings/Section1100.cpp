/*
 * Builds the birthday evening, where the reason for her secret job comes out. Light, sound and
 * music set its stages: the walk to the bar, the dark room and the shout, the cake under track 25,
 * the present, and the quiet drinks under track 14. It ends on his firm belief in her, which
 * section 1101 then puts in question.
 */
#include "story/endings/Section1100.h"

namespace tavro {

Section1100::Section1100(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 1100) {
    // Two labels for voices without a constant: one still unseen in the dark, and one for a line
    // both women say together, so that it needs only one page.
    const std::string unseen = "[？？？]";
    const std::string both = "[カノジョ＆ギャル]";
    page().frame(1).setFakeLoad();
    page().frame(1).sleep(0.5).setBGM(0);
    page().frame(1);
    page().frame(1).fade().setBGM(1, 1);
    page().frame(2);
    page().frame(3).serif("那件事之后，转眼过了一个月。");
    page().frame(4).serif("我们之间，好像什么都没变，又好像什么都变了。");
    page().frame(5).serif("今天晚上，她约我在那家酒吧见面。");
    page().frame(6).serif("就是那个辣妹曾经把我骗进圈套的地方。");
    page().frame(7).serif("我推开了大楼一楼的玻璃门。").setPlaySE("SE_DOOR_OPEN");
    page().frame(8).serif("……说起来，今天好像是什么日子来着？");
    // The music stops as the street door shuts, and frame 9 stays bare until the bell brings in
    // track 14, which keeps the two doors apart.
    page().frame(8).fade().setPlaySE("SE_DOOR_CLOSE").setBGM(0, 1);
    page().frame(9);
    page().frame(9).fade().setBGM(14, 1).setPlaySE("SE_BELL_DOOR");
    page().frame(10);
    page().frame(10).serif("酒吧里一片漆黑，一个客人都没有。");
    page().frame(11).serif("……奇怪。今天不营业吗？");
    page().frame(12).serif(unseen, "三、二、一——就是现在！").setPlaySE("SE_CATCH");
    page().frame(13).serif(KANO, "生日快乐——！");
    page().frame(15).serif(P, "哇啊？！");
    page().frame(16).serif("拉炮的声音一齐炸开，一个人影朝我扑了过来。").setPlaySE("SE_DASH0");
    page().frame(17).serif(P, "这、这是怎么回事？");
    page().frame(18).serif(KANO, "今天是你的生日呀。你自己都忘了吧？");
    page().frame(19).serif(P, "……啊。");
    page().frame(20).serif(P, "真的忘了。");
    page().frame(21).serif(KANO, "我就知道～所以才要给你一个惊喜嘛。");
    page().frame(22).serif(P, "……所以你今天才约我来这里？");
    page().frame(23).serif(GAL, "惊喜大成功～！好啦，接下来是重头戏！").setBGM(0, 1);
    // The finger snap comes before the line that tells of it: the sound on a page without text,
    // then the words on the same frame.
    page().frame(24).setPlaySE("SE_FINGER").setBGM(0);
    page().frame(24).serif("辣妹打了个响指，店里的灯光一下子暗了下来。");
    page().frame(25).setBGM(25);
    page().frame(26);
    page().frame(27).serif(P, "……蛋糕？");
    page().frame(28).serif(both, "祝你生日快乐～！");
    page().frame(29).serif(P, "……谢谢。我都不知道该说什么好了。");
    page().frame(30).serif(P, "那……我吹蜡烛了哦。");
    page().frame(31).fade();
    page().frame(32).serif(KANO, "呐，这个……是给你的礼物。");
    page().frame(33).serif(P, "我可以打开吗？");
    page().frame(33).fade();
    // A sound and then an empty page hold the present back until he names it on frame 35.
    page().frame(34).setPlaySE("SE_KUSHA");
    page().frame(34);
    page().frame(35).serif(P, "这是……相机？");
    page().frame(36).serif("是我一直想要、却怎么也买不起的那台相机。");
    page().frame(37).serif(P, "这么贵的东西，你怎么……");
    page().frame(38).serif(KANO, "我打工存的钱呀。");
    // Two months reaches back past the one month since the truth came out, so the weekend job in
    // the week of doubt falls inside it.
    page().frame(39).serif(KANO, "这两个月，每个周末我都在打工哦。");
    page().frame(40).serif(P, "……所以，你才一直瞒着我？");
    page().frame(41).serif(KANO, "要是说了，就不是惊喜了嘛。");
    page().frame(42).serif("周末的打工，不肯说出口的店名。原来全都是为了今天。");
    page().frame(43).serif(P, "……笨蛋。我还以为……");
    page().frame(44).serif(KANO, "以为我出轨了？");
    page().frame(45).serif("她笑着吐了吐舌头。我的脸一下子烧了起来。");
    page().frame(46).serif(P, "……对不起。还有，谢谢你。");
    page().frame(47).serif(KANO, "嘿嘿。生日快乐。");
    page().frame(48).serif("我把相机捧在手里，怎么看也看不够。");
    page().frame(49).serif("……回过神来的时候，辣妹已经不见了。");
    page().frame(49).fade().setBGM(14, 1);
    // The bartender's words, in narration.
    page().frame(52).serif("「这是那位小姐请两位的。她说，祝你们幸福。」");
    page().frame(53).serif("酒保把两杯鸡尾酒，轻轻放在了我们面前。");
    page().frame(54).serif(KANO, "……真是的，她总是这样。");
    page().frame(55).serif("吧台的角落里，只留下一只空了的酒杯。");
    page().frame(56).serif(P, "她是什么时候走的？");
    page().frame(57).serif("没有人看见。她就像来的时候一样，悄无声息地走了。");
    page().frame(58).serif(KANO, "她啊，嘴上不饶人，其实比谁都替我们着想。");
    page().frame(58).serif(P, "……嗯。我知道。");
    page().frame(59).serif(KANO, "呐，以后不管发生什么，都要先跟我说哦。");
    page().frame(60).serif(KANO, "我也会好好说出来的。不会再用那种笨办法了。");
    page().frame(61).serif(P, "嗯。说好了。");
    page().frame(62).serif(KANO, "那，干杯吧？");
    page().frame(63).serif(P, "……为了什么干杯？");
    page().frame(64).serif(KANO, "当然是为了你的生日，还有我们呀。");
    page().frame(65).setPlaySE("SE_KANPAI");
    page().frame(66).serif("玻璃杯轻轻碰在一起，发出清脆的声响。");
    page().frame(67).serif("她没有出轨。从一开始，她就只看着我一个人。");
    page().frame(68).fade();
}

}  // namespace tavro
