/*
 * One long night in three parts: a phone call, the search behind the cafe, and the clerk's
 * disclosure. The phone screen is opened, used and closed before he leaves home. The call plants
 * her claim of an early shift, and the pay slip and the clerk then take it apart.
 */
#include "story/day5/Section444.h"

#include "events/ItemPro.h"

namespace tavro {

Section444::Section444(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 444) {
    page().frame(1).setFakeLoad();
    page().frame(1).sleep(0.5).setBGM(0);
    page().frame(1).fade();
    page().frame(2).serif("……还是打个电话吧。");
    page().frame(3).serif("听听她的声音，也许就能安心了。").setBGM(14, 1);
    page().frame(3).serif("我打开了通讯录。");
    page().frame(4).serif("她的名字旁边，是我们上个月一起拍的照片。");
    page().frame(5).serif("照片里的她，笑得很开心。");
    page().frame(6).serif("我深吸了一口气。");
    page().frame(7).serif("按下了通话键。");
    // The phone steps run in order: toPhone and open, phoneCallTo, phoneTalk together with her
    // first words, phoneEnd, and at last lime_close on frame 16.
    page().frame(8).lime_toPhone(K).lime_open().sleep(1);
    page().frame(9).lime_phoneCallTo(K).sleep(3);
    page().frame(10).serif(KANO, "……喂？怎么了？这么晚。").lime_phoneTalk(K);
    page().frame(11).serif(P, "没什么。只是想听听你的声音。");
    page().frame(12).serif(KANO, "噗，突然说什么呢。我已经躺下了哦。");
    page().frame(13).serif(KANO, "明天还要早起打工……先挂啦，晚安。");
    page().frame(14).lime_phoneEnd(K);
    page().frame(15).serif("电话那头，好像隐约有音乐的声音。");
    page().frame(16).serif("……是我听错了吗。").lime_close();
    page().frame(17).serif("我再也坐不住了，抓起外套走出了家门。");
    page().frame(18).serif("深夜的商店街，只剩下自动贩卖机的灯还亮着。");
    page().frame(19).serif("不知不觉，我走到了她打工的那家咖啡店。");
    page().frame(20).serif("店里的灯已经熄了。");
    page().frame(21).setPlaySE("SE_GIWAKU2").setBGM(11, 1);
    page().frame(22).serif("后门旁边的纸箱里，塞满了废纸和旧传单。");
    page().frame(23).serif("其中一张纸上，印着她的名字。");
    // As in Section440, a single constant supplies both the displayed name and the item, and the
    // item is given before the text explains what the paper is.
    page().frame(23).serif("[" + ItemPro::getItemName(ItemPro::ITEM_MEISAI) + "]获得").item_get(ItemPro::ITEM_MEISAI);
    page().frame(24).serif("是这家咖啡店上个月的工资明细表。");
    page().frame(25);
    page().frame(26);
    // The attendance column reads 3, which contradicts her claim on the next page of working
    // nearly every day.
    page().frame(27).serif("出勤天数那一栏，只写着一个「3」。");
    page().frame(28).serif("……她明明说过，几乎每天都来这里打工。");
    // The clerk has no speaker constant and is named by a literal label. His statement that she
    // quit last month agrees with her confession in Section438.
    page().frame(29).serif("[店员]", "喂，你在那里翻什么？……找那个女孩子？她上个月就辞职了哦。").setBGM(14);
    page().frame(30).serif("……辞职了？");
    page().frame(31).serif("那她每天说的「打工」，到底是去了哪里？");
    page().frame(32).fade().setBGM(0, 1).setPlaySE("SE_WALK_M");
    page().frame(33);
    page().frame(33).fade();
    page().frame(34);
}

}  // namespace tavro
