/*
 * Explains the clues gathered so far and then turns the scene against him. The kitten, the vet's
 * receipt and the television account for her lies about family, lunch and laughter, after which
 * she accuses him of coming to catch her cheating. The constructor only queues these pages; the
 * start hook shows the clear banner and then hands over to the base class.
 */
#include "story/day3/Section217.h"

#include "engine/GameHost.h"

namespace tavro {

Section217::Section217(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 217) {
    // Keeps the mark that section 216 sets, since each section in this chain sets it for itself.
    badEndRootFlg = 1;
    page().frame(1).sleep(0.5).setBGM(0);
    // A page with a frame and no text gives the picture a beat of its own before he speaks.
    page().frame(2);
    page().frame(3).serif(P, "这只猫……是你养的？");
    page().frame(4).serif("小猫缩在毛巾里，怯生生地叫了一声。");
    page().frame(5).serif("纸箱里铺着旧毛巾，还有一只盛着水的小碟子。").setBGM(11);
    page().frame(6).serif("房间里到处都是猫粮和玩具。");
    page().frame(7).serif(P, "你说和家人在一起，其实是……");
    page().frame(8).serif("她低着头，没有说话。");
    page().frame(9).serif(P, "为什么要骗我？");
    page().frame(10).serif("她咬着嘴唇，过了好一会儿才开口。");
    page().frame(11).serif("上周下大雨的晚上，她在车站旁捡到了这只小猫。");
    page().frame(12).serif(P, "可是你这栋公寓，不是不能养宠物吗？");
    // Frames 14, 27 and 45 have no page, so frame numbers are not a count of pages; a new page can
    // also reuse a frame, as the last two do.
    page().frame(13).serif(KANO, "……所以才不能告诉任何人啊。");
    page().frame(15).serif(P, "连我也不能说？");
    page().frame(16).serif(KANO, "你那么正经，一定会让我把它送走的。");
    page().frame(17).serif("……我无法否认。");
    page().frame(18).serif(P, "今天中午呢？你说和家人一起吃饭。");
    page().frame(19).serif(KANO, "我带它去了宠物医院。它前几天一直拉肚子。");
    page().frame(20).serif("桌上放着一张宠物医院的收据。");
    page().frame(21).serif("日期是今天。");
    page().frame(22).sleep(0.5).setBGM(0);
    page().frame(23).serif("[小猫]", "喵～").setPlaySE("SE_CAT");
    page().frame(24).serif(P, "……那电话里的笑声呢？");
    page().frame(25).serif(KANO, "笑声？那是电视啦。");
    page().frame(26).serif(KANO, "……你连这个都要怀疑吗？");
    page().frame(28).serif(P, "我……").setBGM(17);
    page().frame(29).serif(KANO, "你是来抓我出轨的，对吧。");
    page().frame(30).serif(KANO, "电话打不通，就跑到我家来。");
    page().frame(31).serif(KANO, "一进门就到处看。");
    page().frame(32).serif(KANO, "你根本就不相信我。");
    page().frame(33).serif(P, "不是的，我只是担心你……");
    page().frame(34).serif(KANO, "担心？");
    page().frame(35).serif(P, "……对不起。");
    page().frame(36).serif("她抱起小猫，把脸埋进了它小小的身体里。").setBGM(4, 1);
    page().frame(37).serif(KANO, "我本来想，等找到愿意领养它的人，再告诉你的。");
    page().frame(38).serif(P, "我可以帮你一起找。");
    page().frame(39).serif(KANO, "……不用了。");
    page().frame(40).serif("她的声音很轻，却很坚定。");
    page().frame(41).serif(P, "你生气了？");
    page().frame(42).serif(KANO, "没有生气。只是……有点累了。");
    page().frame(43).serif(P, "我明天再来看你，好吗？");
    page().frame(44).serif(KANO, "……今天，你先回去吧。");
    page().frame(46).serif(P, "嗯。");
    page().frame(47).serif(KANO, "还有……");
    page().frame(48).serif(P, "什么？");
    page().frame(49).serif("她看着我，像是想说什么。");
    page().frame(50).serif("可最后，她只是摇了摇头。");
    page().frame(51).serif(KANO, "……路上小心。");
    page().frame(52).serif(P, "……晚安。");
    page().frame(53).serif("小猫在她怀里，又轻轻叫了一声。");
    // Both closing pages use frame 54: the door opens with a sleep of 1.5, then shuts as the
    // picture fades.
    page().frame(54).sleep(1.5).setPlaySE("SE_DOOR_OPEN");
    page().frame(54).fade().setPlaySE("SE_DOOR_CLOSE");
}

// The run was won in the section before: the clear banner comes before the first page.
void Section217::_start() {
    // With no game scene the banner is skipped and the story still starts.
    if (gameScene) gameScene->openATClearPop();
    // The override replaces the base start, so without this call the base class's own start work
    // would not run.
    StorySection::_start();
}

}  // namespace tavro
