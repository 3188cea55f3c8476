/*
 * Plays the gal's apology at the bar up to the moment it is cut off, then turns to the girlfriend,
 * who followed him there. The constructor queues the scene page by page, so the order of the calls
 * is the order of the story.
 */
#include "story/endings/Section1204.h"

namespace tavro {

Section1204::Section1204(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 1204) {
    // Used for her shout from the door; the pages after the next fade name her as KANO.
    const std::string unseen = "[？？？]";  // her, not yet in the picture
    page().sleep(0.5).setBGM(0);
    page().frame(1);
    page().frame(1).fade().setBGM(14, 1);
    page().frame(3).serif("酒吧里很安静。吧台前，她已经在等我了。");
    page().frame(4).serif(GAL, "啊，你来啦！……真的来了呢。");
    page().frame(5).serif(P, "不是说好了吗。");
    page().frame(6).serif(GAL, "嘿嘿。先坐吧，第一杯我请。");
    page().frame(7).serif(P, "……昨天的事，你真的不用放在心上。");
    page().frame(8).serif(GAL, "不行。这一次，我想好好地说出来。");
    page().frame(9).serif(P, "……嗯。");
    page().frame(10).serif(GAL, "这一个星期，一直骗着你，真的对不起。");
    page().frame(11).serif(P, "我已经说过了，没关系的。");
    page().frame(12).serif(GAL, "一开始啊，我只觉得你是个无趣的老实人。");
    page().frame(13).serif(P, "……你还真敢说。");
    page().frame(14).serif(GAL, "可是照着剧本和你相处的时候，我慢慢发现了。");
    page().frame(15).serif("她转着手里的酒杯，没有看我。");
    page().frame(16).serif(GAL, "你会为了她烦恼，为了她拼命，连笨拙的地方都那么认真。");
    page().frame(17).serif(P, "……那只是因为我太没用了吧。");
    page().frame(18).serif(GAL, "才不是。我啊，其实有点羡慕她。");
    page().frame(19).serif(P, "羡慕？");
    page().frame(20).serif(GAL, "嗯。因为我好像，已经……");
    // The door bell gets a page without text, so it breaks in on the gal's unfinished sentence and
    // her confession stays unsaid.
    page().frame(21).setPlaySE("SE_BELL_DOOR").setBGM(0, 1);
    page().frame(22).serif(unseen, "等一下——！").setVib(3, 0.3);
    page().frame(22).fade().setBGM(7, 1);
    page().frame(24).serif(KANO, "果然在这里！你说的朋友，原来是她？");
    page().frame(25).serif(P, "你、你怎么会来这里？！");
    // Stays on frame 25 with his question, so her answer comes over the same frame.
    page().frame(25).serif(KANO, "我一路跟过来的！这次换我来跟踪你了！");
    page().frame(26).serif(GAL, "哇，被抓包了～");
    page().frame(27).serif(P, "不是的，我们只是在说昨天的事……");
    page().frame(28).serif(KANO, "……我知道。我又不是在怀疑你。");
    page().frame(29).serif(P, "那你为什么……");
    page().frame(30).serif("她没有回答，只是快步走了过来。");
    page().frame(31).fade();
    page().frame(32).serif(KANO, "……因为，我想见你嘛。");
    page().frame(32).serif(KANO, "笨蛋。一个人偷偷跑掉什么的，不许再有下次了。").setPlaySE("SE_HOLD");
}

}  // namespace tavro
