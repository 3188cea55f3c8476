/*
 * Has him call the girlfriend at night, take back his suspicion and talk himself into trusting
 * her. The phone calls must run in order: turn to the phone screen, open the app, dial, talk, hang
 * up, close. The next section replays the end of this call from her side and mocks what he says
 * here.
 */
#include "story/endings/Section800.h"

namespace tavro {

Section800::Section800(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 800) {
    page().frame(1).setFakeLoad();
    page().frame(1).sleep(0.5).setBGM(0);
    page().frame(1);
    page().frame(1).fade().setBGM(1, 1);
    page().frame(2);
    page().frame(4).serif("那天夜里，送她回家以后，我一个人回到了自己的房间。");
    page().frame(5).serif("房间里很安静。白天发生的事，就像一场梦。");
    page().frame(6).serif("她哭着摔碎手机的样子，一直在我眼前晃。");
    page().frame(7).serif("……我想听听她的声音。");
    page().frame(8).lime_toPhone(K).lime_open();
    // The three-second pause lets the call ring before she picks up.
    page().frame(9).lime_phoneCallTo(K).setBGM(0, 1).sleep(3);
    page().frame(10).lime_phoneTalk(K).sleep(0.5);
    page().frame(11).serif(KANO, "……喂？");
    page().frame(12).serif(P, "是我。……你还好吗？");
    page().frame(13).serif(KANO, "嗯。……手机摔坏了，我现在用的是家里的备用机。");
    page().frame(14).serif("电话那头，她的声音还有些沙哑。");
    page().frame(15).serif(KANO, "今天……对不起。是我让你不安了。");
    page().frame(16).serif(P, "不，该道歉的是我。我不该那样怀疑你。");
    page().frame(17).serif("沉默了一会儿，她轻轻地笑了。");
    page().frame(18).serif(KANO, "呐，你知道吗？我最喜欢的，就是你这么认真的地方。");
    page().frame(19).serif("……胸口，一下子暖了起来。");
    page().frame(20).serif(P, "我以后，再也不会怀疑你了。");
    page().frame(20).serif(KANO, "真的？那，要是有人在你面前说我的坏话呢？");
    // The gal quotes this promise to protect her in the next section, so the two wordings have to
    // stay in step.
    page().frame(20).serif(P, "我不会信的。我会保护你。");
    page().frame(21).serif("说出口的那一瞬间，我觉得自己终于成了一个合格的男朋友。").setBGM(31);
    page().frame(22).serif("电话那头，传来她小声吸鼻子的声音。");
    // The next section opens with this same sentence, which tells the reader that both scenes show
    // one moment.
    page().frame(23).serif(KANO, "……谢谢你。我最喜欢你了。晚安。");
    page().frame(24).sleep(0.5);
    page().frame(25).setPlaySE("SE_PHONE_BTN").lime_phoneEnd(K, 1);
    // The app closes after the call has been ended, leaving the picture free for his thoughts in
    // bed.
    page().frame(26).serif("我挂断电话，把手机贴在胸口，躺了下来。").lime_close();
    page().frame(27).serif("对，我应该相信她。");
    page().frame(28).serif("她摔碎手机，是为了证明自己的清白。");
    page().frame(29).serif("那些所谓的证据，说到底只是我的胡思乱想。");
    page().frame(30).serif("她哭着说「心里只有你一个人」的样子，不可能是在演戏。");
    page().frame(31).serif("可我却差一点，就亲手毁掉了这一切。");
    // From here each vow is followed by a fade on its own frame number: text on 31 then fade on
    // 31, and likewise for 32, 33 and 34.
    page().frame(31).fade();
    page().frame(32).serif("从明天起，我要对她更好。");
    page().frame(32).fade();
    page().frame(33).serif("要是有谁在背后说她的坏话，我就站出来保护她。");
    page().frame(33).fade();
    page().frame(34).serif("就算是社团的朋友，就算是那个辣妹，也一样。");
    page().frame(34).fade();
    page().frame(36).serif("……说起来，那个辣妹今天什么都没说就走了。");
    page().frame(37).serif("她大概，也在为我担心吧。");
    page().frame(38).serif("明天，得好好跟她道个谢才行。");
    page().frame(39).serif("我带着久违的安心，沉沉地睡着了。");
    page().frame(40).fade().setBGM(0, 1);
}

}  // namespace tavro
