/*
 * Scripts the morning that starts the day's suspicion, mostly through a phone chat. The gal's
 * message reports a sighting at a gift shop, then he switches to his girlfriend's talk, where her
 * plans for the afternoon sound like an excuse.
 */
#include "story/day5/Section400.h"

namespace tavro {

// The script is written in full whatever startNo is; the value goes straight to the base class.
Section400::Section400(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 400) {
    page().frame(1).sleep(0.5).setBGM(1, 1);
    page().frame(1).fade();
    page().frame(2).serif("闹钟还没响，我就醒了。");
    page().frame(3).serif("昨晚又没怎么睡好。");
    page().frame(3).fade();
    page().frame(4).serif("洗脸，刷牙，换好衣服。");
    page().frame(5).serif("镜子里的我，黑眼圈好像又重了一点。");
    page().frame(5).fade();
    page().frame(6).serif("出门前，我坐在玄关系鞋带。");
    page().frame(7).serif("这几天发生的事，在脑子里转个不停。");
    page().frame(8).lime_getMsg(G, "早～醒了没？");
    page().frame(9).serif(P, "……这么早，是谁？");
    // Comes after the message on frame 8, so the news arrives before the chat is opened. The
    // matching lime_close is on frame 30.
    page().frame(9).lime_toList().lime_open();
    page().frame(10).lime_toTalk(G).sleep(2);
    page().frame(11).serif("是联谊那天认识的辣妹。");
    page().frame(12).serif("交换了联系方式之后，她时不时就会发消息过来。");
    page().frame(13).lime_sendMsgToChara("醒了。怎么了？", G).sleep(0.5);
    page().frame(14).lime_kidoku(G).sleep(2);
    page().frame(15).lime_getMsg(G, "跟你说哦\n昨天我在购物中心看到你女朋友了\n在礼品店，和一个男的一起").sleep(2);
    page().frame(16).serif(P, "……礼品店？和一个男的？");
    page().frame(17).serif("我盯着那几行字，看了一遍又一遍。");
    page().frame(18).serif("指尖有些发凉。我退回了聊天列表。");
    page().frame(20).lime_toList().sleep(1);
    page().frame(21).lime_toTalk(K).sleep(1);
    page().frame(22).lime_sendMsgToChara("早上好。今天有空吗？", K).sleep(2);
    // Sleeps 4 here against 2 after the gal's read mark, which bears out the next line about a
    // slow reply.
    page().frame(23).lime_kidoku(K).sleep(4);
    page().frame(24).serif("「已读」很快就出现了。回复却迟迟没有来。");
    page().frame(25).serif("过了好一会儿，屏幕才又亮了起来。");
    page().frame(26).lime_getMsg(K, "早～下午要去咖啡店打工哦\n中午一起吃饭吧！").sleep(1.5);
    page().frame(27).serif("打工。……她最近，总是这么说。");
    page().frame(28).lime_sendMsgToChara("好。食堂见。", K).sleep(0.3);
    page().frame(29).lime_kidoku(K).sleep(1.7);
    page().frame(30).serif("购物中心的礼品店。那个男人，到底是谁？").lime_close();
    page().frame(32).fade().setBGM(0, 1);
}

}  // namespace tavro
