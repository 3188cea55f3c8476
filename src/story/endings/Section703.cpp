/*
 * Goes on from the embrace: she nearly slaps him, then holds him back, and he asks her to stay
 * with him. It starts at frame 2 on track 12, the track the previous section ended with, so there
 * is no break between them.
 */
#include "story/endings/Section703.h"

namespace tavro {

Section703::Section703(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 703) {
    page().frame(2).setBGM(12);
    page().frame(3).serif("怀里的她，身体一下子僵住了。");
    page().frame(4).serif(GAL, "……你、你干什么啊，突然……").setBGM(0, 1);
    page().frame(4);
    // The shock sound and his closed eyes set up a slap that does not come; the pages after it
    // turn the raised hand into an embrace.
    page().frame(5).serif("她猛地扬起了手。要挨一巴掌了——我闭上了眼睛。").setPlaySE("SE_SHOCK");
    page().frame(6).serif("……可是，那只手迟迟没有落下来。");
    page().frame(7).serif(P, "……不打我吗？");
    page().frame(8).serif(GAL, "……笨蛋。打不下去啊。");
    page().frame(9).serif("她的手，慢慢地落在了我的背上。");
    page().frame(10).sleep(0.5);
    page().frame(11).serif("然后，她把脸埋进我的胸口，紧紧地回抱住了我。").setPlaySE("SE_HOLD2");
    page().frame(11).serif(GAL, "……就一会儿。让我这样待一会儿。");
    page().frame(12).serif(P, "嗯。");
    page().frame(13).serif("酒吧里，放着慢悠悠的爵士乐。");
    page().frame(13);
    // The track changes as he begins his thanks, and the next section opens with this same track
    // 28.
    page().frame(14).serif(P, "呐，谢谢你。").setBGM(28, 1);
    page().frame(15).serif(GAL, "……谢什么。我明明做了那么过分的事。");
    page().frame(16).serif(P, "谢谢你告诉我真相。");
    page().frame(17).serif(P, "谢谢你在联谊那天，坐到了我的对面。");
    page().frame(18).serif(P, "谢谢你一直陪着我，陪到了最后。");
    page().frame(19).serif("她没有说话，只是抓紧了我的衣服。");
    page().frame(20).serif(P, "所以……这次换我来说。");
    page().frame(21).serif(GAL, "……说什么？");
    page().frame(22).serif(P, "以后，也留在我身边吧。");
    page().frame(23).serif("她的肩膀，轻轻地颤了一下。");
    page().frame(24).serif(GAL, "……你认真的？我可是害你被劈腿的罪魁祸首哦？");
    page().frame(25).serif(P, "我知道。");
    page().frame(26).serif(P, "就算这样，我也想和你在一起。");
    // The fades on frames 26 and 27 frame her tearful smile and answer, setting them apart from
    // the talk on either side.
    page().frame(26).fade();
    page().frame(27).serif("她抬起头。哭花了妆的脸上，露出一个有点难看的笑容。");
    page().frame(27).serif(GAL, "……真拿你没办法。");
    page().frame(27).fade();
    page().frame(29).serif(GAL, "那就说好了。你以后可别后悔哦。");
    // Frame 31 is shown once without text, so his promise comes after a beat.
    page().frame(31);
    page().frame(31).serif(P, "不会后悔的。");
    page().frame(32).serif("那天晚上，我们在酒吧一直待到了打烊。");
    page().frame(33).serif("走出店门的时候，她很自然地牵起了我的手。");
    page().frame(34).serif(P, "……你的手好冷。");
    page().frame(35).serif(GAL, "那你就握紧一点嘛。");
    page().frame(36).serif("我握紧了她的手。这一次，我想好好地抓住。");
    page().frame(37).serif(P, "……走吧。");
    page().frame(37);
    page().frame(38).fade();
}

}  // namespace tavro
