/*
 * Plays the gal's confession at the bar in his presence, breaking off twice into scenes from the
 * past and returning each time to the counter. The first shows her advice to the girlfriend, the
 * second the girlfriend's request to spy on him. The last page has no fade, and the next section
 * starts on the same track 14, so the talk runs on unbroken.
 */
#include "story/endings/Section701.h"

namespace tavro {

Section701::Section701(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 701) {
    page().frame(1).sleep(0.5).setBGM(0, 1);
    page().frame(1);
    page().frame(1).fade().setPlaySE("SE_BELL_DOOR").setBGM(14);
    page().frame(2);
    page().frame(3).serif("车站后面的小酒吧。她熟练地在吧台前坐了下来。");
    page().frame(4).serif(GAL, "老板，老样子～他的话，来一杯不那么烈的。");
    page().frame(5).serif(P, "……你经常来这里？");
    page().frame(6).serif(GAL, "嗯。心情不好的时候就会来。");
    page().frame(7).serif(GAL, "不过今天是心情好的时候哦。因为你终于自由了嘛。");
    page().frame(8).serif(P, "自由……吗。");
    page().frame(9).serif("和她分手，已经一个月了。");
    // Quotes a remark he has been carrying since before the break-up; it is the question that sets
    // the whole confession going.
    page().frame(10).serif(P, "「这跟我们说好的，不一样吧」……那句话，今天总该告诉我了吧？");
    page().frame(11).serif(GAL, "……果然，你还记得啊。今天叫你出来，就是想跟你说这个。");
    page().frame(12).serif(P, "你说吧。我听着。");
    page().frame(13).serif("她转着手里的杯子，沉默了很久。");
    page().frame(14).serif(GAL, "我和她，是高中时候的朋友。");
    page().frame(15).serif(P, "……朋友？");
    page().frame(16).serif(GAL, "嗯。你们开始交往的事，我也是第一个知道的。");
    page().frame(17).serif(GAL, "她以前总跟我抱怨。说你什么都不说，她不知道你到底喜不喜欢她。");
    // The music changes for this first look back, and track 14 returns on the fade that leads back
    // to the bar.
    page().frame(18).fade().setBGM(0, 1);
    page().frame(19).serif("——半年前。学校附近的家庭餐厅。");
    page().frame(20).serif(GAL, "那你就让他吃醋嘛。跟别的男生走近一点，他肯定会着急的。");
    page().frame(21).serif(KANO, "……这样真的行吗？他会在意我吗？");
    page().frame(21).fade().setBGM(14, 1);
    page().frame(23).serif(GAL, "我只是随口一说。以为她试一试，就会收手的。");
    page().frame(24).serif(GAL, "可是她跟学长走近以后……就再也停不下来了。");
    page().frame(25).serif(P, "所以，是你让她……");
    page().frame(26).serif(GAL, "是我。是我把她推过去的。");
    page().frame(27).serif(GAL, "后来，学长之外，又多了一个，又多了一个……");
    page().frame(28).serif(P, "……所以这一周，她每天见的都是不同的男人。");
    page().frame(29).serif(GAL, "嗯。她说，被人捧着的感觉，实在太舒服了。");
    page().frame(30).serif(GAL, "然后有一天，她来拜托我。");
    // The second look back is marked by fades alone, with no change of track, and her closing
    // comment in it already belongs to the present.
    page().frame(31).fade();
    page().frame(32).serif(KANO, "呐，帮我个忙嘛。星期天的联谊，你也去。");
    page().frame(33).serif(GAL, "联谊？为什么？");
    page().frame(34).serif(KANO, "他也会去。阿杰拉他去凑人数了。");
    page().frame(35).serif(KANO, "你帮我看着他。他要是起了疑心，就告诉我。");
    page().frame(36).serif(GAL, "……你自己的男朋友，你自己不看着吗？");
    page().frame(37).serif(KANO, "我那天没空嘛。还有约呢。");
    page().frame(38).serif(GAL, "……又是别的男人？");
    page().frame(39).serif(KANO, "嘿嘿，反正他那么老实，什么都不会发现的。");
    page().frame(40).serif(GAL, "那一刻我真的觉得……她变成了一个我不认识的人。");
    page().frame(41).fade();
    page().frame(42).serif(P, "所以，那天在联谊上，你坐到我对面……");
    page().frame(43).serif(GAL, "本来，是去监视你的。");
    page().frame(44).serif(GAL, "可是看到你那副拼命忍着的样子，我就做不到了。");
    // He holds her own words from the group date against what she has just admitted, which leads
    // her to count herself among the liars.
    page().frame(45).serif(P, "「我最讨厌说谎的人了」……你那时候是这么说的。");
    page().frame(46).serif(GAL, "嗯。我讨厌说谎的人。……也包括我自己。");
    page().frame(47).serif(P, "……包括你自己？");
    page().frame(48).serif("她低下头，声音越来越小。");
    page().frame(49).serif(P, "那你之后一直帮我，也是因为……");
    page().frame(50).serif(GAL, "是赎罪啦。……虽然这么说，也太狡猾了。");
    page().frame(51).serif(GAL, "对不起。把你害成这样的，其实是我。");
}

}  // namespace tavro
