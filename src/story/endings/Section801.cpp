/*
 * Shows the other end of the call, where the gal sits with the girlfriend and both laugh at him.
 * It turns the gal from his helper into her lookout, then sets the ending fields.
 */
#include "story/endings/Section801.h"

namespace tavro {

Section801::Section801(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 801) {
    const std::string both = "[カノジョ＆ギャル]";
    page().frame(1).sleep(0.5).setBGM(5);
    page().frame(2);
    // Repeats her goodnight from the call word for word, to place this scene at the moment she
    // hangs up.
    page().frame(3).serif(KANO, "……谢谢你。我最喜欢你了。晚安。");
    page().frame(4).serif(GAL, "噗——！");
    page().frame(5).serif(GAL, "哈哈哈哈哈！不行了，笑得肚子好痛！").setVib(2, 1.2);
    page().frame(6).serif(KANO, "笑得太大声了啦。差点就被他听到了。");
    page().frame(7).serif(GAL, "「我会保护你」……他是认真的吗？太好笑了吧！");
    page().frame(8).serif(KANO, "他就是这样的人嘛。老实，好骗。");
    page().frame(9).serif(KANO, "而且，钱包也很大方。");
    page().frame(10).serif(GAL, "上个月那个包包，也是他买的吧？");
    page().frame(11).serif(KANO, "嗯～下个月，我想要一条新项链。");
    page().frame(12).serif(GAL, "真过分～你这是把他当成提款机了吧。");
    page().frame(13).serif(KANO, "所以才方便嘛。");
    page().frame(14).serif(GAL, "话说回来，今天那场质问，我可是吓了一跳。");
    // Undoes her proof of innocence: the phone she smashed was one she did not use.
    page().frame(15).serif(KANO, "他连证据都拿不出来嘛。哭一哭，再摔一部不用的手机，就搞定啦。");
    page().frame(16).serif(GAL, "也是。毕竟我一直在旁边，帮你盯着他呢。");
    page().frame(18).serif(KANO, "啊，手机在震。……是学长。").setPlaySE("SE_PHONE_VIB");
    page().frame(19).serif(GAL, "学长不是星期六的吗？");
    page().frame(20).serif(KANO, "他最近很黏人嘛。……先不管他了。");
    // His message reaches the gal while the girlfriend listens, so the two of them make up the
    // kind answer together.
    page().frame(22).serif(GAL, "啊，他给我发消息了。「今天谢谢你，我决定相信她了」……").setPlaySE("SE_LIME2");
    page().frame(23).serif(KANO, "你看，我就说吧。");
    page().frame(24).serif(GAL, "要怎么回他？「太好了，要好好珍惜她哦」？");
    page().frame(25).serif(KANO, "嗯嗯，就这么回。以后也要继续帮我看着他哦。");
    page().frame(26).serif(GAL, "交给我吧～。报酬可别忘了哦。");
    page().frame(26).fade();
    page().frame(27).serif(both, "他呀，一辈子都不会发现的～");
    page().frame(27);
    // The closing sound follows a page without text on the same frame, after their last line.
    page().frame(27).setPlaySE("SE_HORROR").sleep(0.1);
    endFlg = 1;
    endNo = 3;
}

}  // namespace tavro
