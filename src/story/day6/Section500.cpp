/*
 * Lays out the opening morning as a chain of page() calls made once in the constructor, so the
 * scene runs in source order. The narration wraps a phone exchange that must keep its own order:
 * the message arrives, the list and her talk are opened, he answers, and the phone is closed
 * before the story goes on.
 */
#include "story/day6/Section500.h"

namespace tavro {

Section500::Section500(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 500) {
    page().frame(1).sleep(0.5).setBGM(0, 1);
    page().frame(1);
    page().frame(1).setBGM(15).fade();
    page().frame(3).serif("第六天的早晨。");
    page().frame(4).serif("窗帘的缝隙里，透进来一点阳光。");
    // Her first message comes in with the phone still in the pocket, so it rings.
    page().frame(5).lime_getMsg(G, "早安～☆\n今天有空吗？");
    page().frame(6).lime_toList().lime_open();
    page().frame(7).serif("是那个辣妹发来的。").lime_toTalk(G);
    page().frame(8).serif("……一大早就这么有精神。");
    page().frame(9).sleep(0.5).lime_sendMsgToChara("有空。怎么了？", G);
    page().frame(10).sleep(2).lime_kidoku(G);
    page().frame(11).lime_getMsg(G, "那陪我出去一趟！\n十点，车站前见♪");
    page().frame(12).serif("……看样子，没有拒绝的余地。");
    page().frame(13).lime_toList().lime_close();
    page().frame(14).serif("我从床上爬起来，去洗了把脸。");
    page().frame(15).serif("镜子里的自己，脸色有点差。");
    page().frame(16).serif("这几天发生的事，一直在脑子里打转。");
    page().frame(17).serif("她的笑容，她的谎言，还有那些说不清的东西。");
    page().frame(18).serif("……今天就先不去想了吧。");
    // Frame 18 is repeated so that the fade gets a page of its own after the text instead of
    // sharing one with it.
    page().frame(18).fade();
    page().frame(19).serif("换好衣服，我拿起了钥匙和钱包。");
    page().frame(20).serif("出门前，我看了一眼手机。");
    page().frame(21).serif("她没有发来任何消息。");
    page().frame(22).serif("我推开了家门。").setPlaySE("SE_DOOR_OPEN");
    page().frame(23).serif("外面的天空，蓝得有些刺眼。");
    page().frame(24).setPlaySE("SE_DOOR_CLOSE").fade();
}

}  // namespace tavro
