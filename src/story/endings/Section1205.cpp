/*
 * Picks up in the bar with the girlfriend clinging to him, slips in the gal's secret kiss and ends
 * with him running home. The opening asks for track 7, which the bar scene before it also set
 * last, so the music carries over.
 */
#include "story/endings/Section1205.h"

namespace tavro {

Section1205::Section1205(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 1205) {
    page().setBGM(7, 1).sleep(0.5);
    page().frame(1).fade();
    page().frame(3).serif(KANO, "……我还以为，你要被她抢走了。");
    page().frame(4).serif(P, "怎么会。你想太多了。");
    page().frame(5).serif(GAL, "哎呀哎呀，两位感情真好呢～");
    page().frame(6).serif(KANO, "你也是！约他出来，为什么不告诉我？");
    page().frame(7).serif(P, "喂，别在店里抱着不放啊……");
    page().frame(8).fade();
    page().frame(9).serif("她紧紧抱着我的胳膊，怎么也不肯松开。");
    page().frame(10).serif(GAL, "好啦好啦，我投降。今天的主角就还给你吧。");
    page().frame(11).serif(P, "……什么主角啊。");
    page().frame(12).fade().setBGM(0, 1);
    page().frame(13).serif("就在她转身去拿包的那一瞬间——");
    // The kiss is told by sound alone. What happened becomes clear two speeches later, when he
    // feels the touch on his cheek.
    page().frame(14).setPlaySE("SE_KISS");
    page().frame(15).fade();
    page().frame(16);
    page().frame(17).serif(GAL, "……这是我们两个人的秘密哦。");
    page().frame(18).serif(P, "你、你刚才……！").setPlaySE("SE_SHOCK").setVib(1, 0.3);
    page().frame(18).serif("脸颊上，还残留着柔软的触感。").setBGM(21, 1);
    page().frame(19).serif(KANO, "嗯？你的脸怎么这么红？");
    page().frame(20).serif(P, "没、没什么！是酒喝多了！");
    page().frame(21).serif(GAL, "哦～是酒的关系吗～？");
    page().frame(22).serif(KANO, "……你们两个，是不是有事瞒着我？");
    page().frame(23).serif("她眯起眼睛，狐疑地看了看我，又看了看辣妹。");
    page().frame(24).serif(P, "我、我先回去了！");
    // His flight is spread over several pages, one sound effect to a page, with the door bell
    // between two dashes. Track 21 is set again when she calls after him.
    page().frame(24).setVib(1, 0.3).setBGM(0);
    page().frame(25).setPlaySE("SE_DASH1");
    page().frame(26).serif(KANO, "啊，等等我！话还没说完呢！").setBGM(21, 1);
    page().frame(26).fade().setPlaySE("SE_BELL_DOOR");
    page().frame(27).serif("身后传来她追上来的脚步声。");
    page().frame(27).fade().setPlaySE("SE_DASH1");
    page().frame(28);
    page().frame(29).serif("……我的脸，一直烫到了家门口。");
}

}  // namespace tavro
