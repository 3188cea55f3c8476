/*
 * The constructor writes the whole scene out as a row of page() chains, with frames rising from 1
 * to 29. It starts with chat messages that get no answer, closes the chat when a voice breaks in,
 * and carries on as spoken dialogue. Several chains may share a frame number, so that text, fades
 * or music can follow one another while the frame stays put.
 */
#include "story/day5/Section419.h"

namespace tavro {

Section419::Section419(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 419) {
    page().frame(1).sleep(0.5).setBGM(0, 1).lime_toTalk(G).lime_open();
    page().frame(2);
    page().frame(3).lime_sendMsgToChara("……喂？", G).sleep(0.3);
    page().frame(4).lime_kidoku(G);
    page().frame(5).lime_sendMsgToChara("你还在吗？", G).sleep(0.3);
    page().frame(6).lime_kidoku(G);
    // The speaker is labelled with question marks because he has not yet seen who it is; from
    // frame 10 the same voice speaks as GAL.
    page().frame(7).serif("[？？？]", "——喂！你在这种地方发什么呆呢？").lime_close();
    page().frame(8).sleep(0.2);
    page().frame(8).lime_close().fade().setBGM(8);
    page().frame(9);
    page().frame(9).serif(P, "……你怎么会在这里？");
    page().frame(10).serif(GAL, "你的消息怎么看都不对劲嘛。我家就在这附近哦。");
    page().frame(11).serif(P, "……我好像没告诉过你我在哪。");
    page().frame(12).serif(GAL, "直觉！辣妹的直觉可是很准的。");
    page().frame(13).serif(P, "……什么跟什么啊。");
    page().frame(14).serif(GAL, "喏，给你。热的。");
    page().frame(15).fade();
    page().frame(16);
    page().frame(16).serif(P, "……谢了。");
    page().frame(17).serif(GAL, "所以呢？今天发生了什么？");
    page().frame(18).serif(P, "她……又骗了我。");
    page().frame(19).serif(P, "打工、电话、收据……我已经分不清她哪句话是真的了。");
    page().frame(20).serif(GAL, "那你呢？你还想相信她吗？");
    page().frame(21).serif(P, "……我不知道。");
    page().frame(22).serif(GAL, "笨蛋。");
    page().frame(23).serif(P, "好痛！").setPlaySE("SE_DON2");
    page().frame(24).serif(GAL, "不知道的话，就先别想了。累了的时候，就来找我嘛。");
    page().frame(25).serif(P, "……你为什么对我这么好？");
    page().frame(26).serif(GAL, "……谁知道呢～");
    page().frame(27).serif(P, "什么嘛。");
    page().frame(28).serif(P, "……谢谢你。").setBGM(0, 1);
    page().frame(29).serif("她笑着，把头扭到了一边。");
    page().frame(29).serif("路灯下，她的耳朵有一点点红。");
    page().frame(29).setBGM(15, 1).sleep(0.5);
    // This is a plain member assignment, not a page step, so it is already set once construction
    // ends, whatever page is showing.
    chapEndFlg = 1;
}

}  // namespace tavro
