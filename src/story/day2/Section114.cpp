/*
 * Takes him into the cinema behind the pair by using the ticket from Section109, then asks whether
 * he can bear to stay.
 */
#include "story/day2/Section114.h"

#include "events/ItemPro.h"

namespace tavro {

Section114::Section114(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 114) {
    page().frame(1).sleep(0.5).setBGM(0, 1);
    page().frame(2).serif("他们走进了车站前的电影院。");
    // This line takes it that he picked up the ticket, so a route into this scene makes sense only
    // after Section109.
    page().frame(3).serif("下午两点的场次。和我捡到的那张票一样。");
    page().frame(4).serif("……她原本打算和谁一起来看这场电影？").setPlaySE("SE_GIWAKU1");
    page().frame(5).serif("我躲在柱子后面，看着他们排队检票。");
    page().frame(6).serif(KANO, "啊，票……我的票呢？");
    page().frame(7).serif("她慌慌张张地翻着包。");
    page().frame(8).serif("男人笑着，又去买了一张。");
    page().frame(9).serif(KANO, "对不起！我太马虎了……");
    page().frame(10).serif("她低头道歉时，男人伸手摸了摸她的头。").setBGM(13).setVib(3, 0.3);
    page().frame(11).serif("我攥紧了口袋里的电影票。");
    // The item is used on the very page where he hands the ticket over, keeping the story and the
    // item call in step.
    page().frame(12).serif("我把票递给检票员，跟着冲进了放映厅。")
        .item_use(ItemPro::ITEM_TICKET).setPlaySE("SE_DASH0");
    page().frame(13).serif(KANO, "第一次和你一起来看电影呢。");
    page().frame(14).serif("黑暗中，我听见她小声地说。");
    page().frame(15).setTp("", "看不下去了，离开", "忍到电影结束");
}

}  // namespace tavro
