/*
 * Checks that each Page setter changes exactly the fields it should and leaves the others alone. A
 * page is flattened into a map from field name to text, and comparing it with the map of a fresh
 * page of the same number gives the changes. The setter table is run through that comparison one
 * row at a time, while the plain tests pin the starting values, the result of several calls on one
 * page and the numbering of pages added to a list. A field added to Page must also be added to the
 * map by hand, or changes to it go unnoticed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include "engine/Page.h"

using namespace tavro;

namespace {

using Fields = std::map<std::string, std::string>;

// Turns numbers and flags into text so that fields of different types fit in one map. With the
// stream's default format 320.0 reads "320", 0.5 reads "0.5" and a true bool reads "1". Only six
// significant digits are kept, so values that differ beyond those look equal here.
template <typename T>
std::string text(const T& value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// Every field of a page by name, so a test can say exactly which fields a call changed.
Fields fieldsOf(const Page& p) {
    // An unset sleepTime is NaN, which equals nothing, not even itself; the word "unset" gives it
    // a text that compares cleanly. The four tpText entries read fixed indexes, so tpTextVector
    // must hold at least four texts.
    return {
        {"pageNo", text(p.pageNo)},
        {"frameNo", text(p.frameNo)},
        {"bgmNo", text(p.bgmNo)},
        {"bgmFadeFlg", text(p.bgmFadeFlg)},
        {"sePlayName", p.sePlayName},
        {"seStopName", p.seStopName},
        {"seLoopFlg", text(p.seLoopFlg)},
        {"seSingleMode", text(p.seSingleMode)},
        {"serifCharaName", p.serifCharaName},
        {"serifText", p.serifText},
        {"sleepTime", std::isnan(p.sleepTime) ? "unset" : text(p.sleepTime)},
        {"selectType", text(p.selectType)},
        {"tpTitle", p.tpTitle},
        {"questionNo", text(p.questionNo)},
        {"clearCharaPNo", text(p.getClearCharaPNo())},
        {"zoomFlg", text(p.zoomFlg)},
        {"zoomPosX", text(p.zoomPosX)},
        {"zoomPosY", text(p.zoomPosY)},
        {"zoomTime", text(p.zoomTime)},
        {"zoomScale", text(p.zoomScale)},
        {"vibFlg", text(p.vibFlg)},
        {"vibLevel", text(p.vibLevel)},
        {"vibTime", text(p.vibTime)},
        {"fadeFlg", text(p.fadeFlg)},
        {"limeNo", text(p.limeNo)},
        {"limeOpenFlg", text(p.limeOpenFlg)},
        {"limeCloseFlg", text(p.limeCloseFlg)},
        {"limeToTalk", text(p.limeToTalk)},
        {"limeToList", text(p.limeToList)},
        {"limeToPhone", text(p.limeToPhone)},
        {"limeCharaNo", text(p.limeCharaNo)},
        {"limeOreFlg", text(p.limeOreFlg)},
        {"limeSerif", p.limeSerif},
        {"limePhoneStat", text(p.limePhoneStat)},
        {"limeKidokuFlg", text(p.limeKidokuFlg)},
        {"limeKidokuCharaNo", text(p.limeKidokuCharaNo)},
        {"limeSSFlg", text(p.limeSSFlg)},
        {"limePhone_oreActionFlg", text(p.limePhone_oreActionFlg)},
        {"itemNo_get", text(p.itemNo_get)},
        {"itemNo_use", text(p.itemNo_use)},
        {"infobarCloseFlg", text(p.infobarCloseFlg)},
        {"itemQNo", text(p.itemQNo)},
        {"fakeLoadFlg", text(p.fakeLoadFlg)},
        {"tpText0", p.tpTextVector[0]},
        {"tpText1", p.tpTextVector[1]},
        {"tpText2", p.tpTextVector[2]},
        {"tpText3", p.tpTextVector[3]},
    };
}

// The fields whose values differ from the untouched page, with their new values.
Fields changedFields(const Page& p) {
    // The fresh page gets the same number, so pageNo does not count as a change. A setter that
    // writes a field's starting value cannot be told from one that leaves the field alone, because
    // only differences from the fresh page are reported.
    const Fields base = fieldsOf(Page(p.pageNo));
    Fields changed;
    // Both maps come from fieldsOf and so have the same keys, which is why at() finds every name.
    for (const auto& [name, value] : fieldsOf(p))
        if (base.at(name) != value) changed[name] = value;
    return changed;
}

TEST(Page, EveryFieldStartsAtItsDoNothingValue) {
    // The number 7 is unlike any default in the list, so it shows that the constructor's argument
    // reaches the page.
    const Page page(7);
    // The whole map is compared, so a field added to fieldsOf needs its starting value here as
    // well. Several defaults are not zero: -1 for numbers such as bgmNo and itemQNo, where 0 can
    // be a real choice, as setBGM(0, 1) shows, and 320, 420, 1 and 2 for the zoom.
    const Fields expected{
        {"pageNo", "7"}, {"frameNo", "1"}, {"bgmNo", "-1"}, {"bgmFadeFlg", "0"},
        {"sePlayName", ""}, {"seStopName", ""}, {"seLoopFlg", "0"}, {"seSingleMode", "0"},
        {"serifCharaName", ""}, {"serifText", ""}, {"sleepTime", "unset"},
        {"selectType", "-1"}, {"tpTitle", ""}, {"questionNo", "0"}, {"clearCharaPNo", "0"},
        {"zoomFlg", "0"}, {"zoomPosX", "320"}, {"zoomPosY", "420"}, {"zoomTime", "1"},
        {"zoomScale", "2"}, {"vibFlg", "0"}, {"vibLevel", "0"}, {"vibTime", "1"},
        {"fadeFlg", "0"}, {"limeNo", "-1"}, {"limeOpenFlg", "0"}, {"limeCloseFlg", "0"},
        {"limeToTalk", "0"}, {"limeToList", "0"}, {"limeToPhone", "0"}, {"limeCharaNo", "-1"},
        {"limeOreFlg", "0"}, {"limeSerif", ""}, {"limePhoneStat", "-1"},
        {"limeKidokuFlg", "0"}, {"limeKidokuCharaNo", "0"}, {"limeSSFlg", "0"},
        {"limePhone_oreActionFlg", "0"}, {"itemNo_get", "-1"}, {"itemNo_use", "-1"},
        {"infobarCloseFlg", "0"}, {"itemQNo", "-1"}, {"fakeLoadFlg", "0"},
        {"tpText0", ""}, {"tpText1", ""}, {"tpText2", ""}, {"tpText3", ""},
    };
    EXPECT_EQ(fieldsOf(page), expected);
    EXPECT_EQ(Page::SELECT_NUM_MAX, 4);
}

// One row of the setter table. The name also becomes the end of the gtest test name, so it must be
// unique and made of letters, digits and underscores only.
struct SetterCase {
    const char* name;
    // Wraps setters with different parameters in one common form; what a setter returns for
    // chaining is dropped.
    std::function<void(Page&)> call;
    Fields written;  // exactly the fields that must change, with their values
};

// Adds nothing of its own, but TEST_P needs a fixture type that carries the parameter, and the
// table below is tied to the test through this name.
class PageSetter : public ::testing::TestWithParam<SetterCase> {};

TEST_P(PageSetter, WritesOnlyItsOwnFields) {
    Page page(3);
    GetParam().call(page);
    // Comparing whole maps makes a field too many fail just like a missing one. For setVib(8) the
    // map must hold vibFlg 1 and vibLevel 8 and nothing else, so vibTime has to stay at 1. When a
    // setter gains a field, its row must gain it too.
    EXPECT_EQ(changedFields(page), GetParam().written);
}

// Arguments differ from the defaults wherever they can, so a field written from the wrong
// argument, or not written at all, shows.
INSTANTIATE_TEST_SUITE_P(
    AllSetters, PageSetter,
    ::testing::Values(
        SetterCase{"frame", [](Page& p) { p.frame(12); }, {{"frameNo", "12"}}},
        SetterCase{"narration", [](Page& p) { p.serif("line"); }, {{"serifText", "line"}}},
        SetterCase{"serif",
                   [](Page& p) { p.serif("[ギャル]", "hi"); },
                   {{"serifCharaName", "[ギャル]"}, {"serifText", "hi"}}},
        SetterCase{"sleep", [](Page& p) { p.sleep(0.5); }, {{"sleepTime", "0.5"}}},
        SetterCase{"fade", [](Page& p) { p.fade(); }, {{"fadeFlg", "1"}}},
        SetterCase{"infobarClose", [](Page& p) { p.infobarClose(); }, {{"infobarCloseFlg", "1"}}},
        SetterCase{"setVib", [](Page& p) { p.setVib(8); },
                   {{"vibFlg", "1"}, {"vibLevel", "8"}}},
        SetterCase{"setVibTimed", [](Page& p) { p.setVib(8, 0.3); },
                   {{"vibFlg", "1"}, {"vibLevel", "8"}, {"vibTime", "0.3"}}},
        SetterCase{"setZoomDefaults", [](Page& p) { p.setZoom(); }, {{"zoomFlg", "1"}}},
        SetterCase{"setZoom", [](Page& p) { p.setZoom(3, 0.5, 100, 200); },
                   {{"zoomFlg", "1"}, {"zoomScale", "3"}, {"zoomTime", "0.5"},
                    {"zoomPosX", "100"}, {"zoomPosY", "200"}}},
        SetterCase{"setBGM", [](Page& p) { p.setBGM(5); }, {{"bgmNo", "5"}}},
        SetterCase{"setBGMFaded", [](Page& p) { p.setBGM(0, 1); },
                   {{"bgmNo", "0"}, {"bgmFadeFlg", "1"}}},
        SetterCase{"setPlaySE", [](Page& p) { p.setPlaySE("SE_DOOR_OPEN"); },
                   {{"sePlayName", "SE_DOOR_OPEN"}}},
        SetterCase{"setPlaySELooped", [](Page& p) { p.setPlaySE("SE_PHONE_CALLFROM", true, true); },
                   {{"sePlayName", "SE_PHONE_CALLFROM"}, {"seLoopFlg", "1"},
                    {"seSingleMode", "1"}}},
        SetterCase{"setStopSE", [](Page& p) { p.setStopSE("SE_PHONE_CALLFROM"); },
                   {{"seStopName", "SE_PHONE_CALLFROM"}}},
        SetterCase{"lime_phoneCallFrom", [](Page& p) { p.lime_phoneCallFrom(2); },
                   {{"limeToPhone", "1"}, {"limeCharaNo", "2"}, {"limePhoneStat", "4"}}},
        SetterCase{"lime_phoneCallTo", [](Page& p) { p.lime_phoneCallTo(1); },
                   {{"limeToPhone", "1"}, {"limeCharaNo", "1"}, {"limePhoneStat", "1"}}},
        SetterCase{"lime_phoneEnd", [](Page& p) { p.lime_phoneEnd(2, 1); },
                   {{"limeToPhone", "1"}, {"limeCharaNo", "2"}, {"limePhone_oreActionFlg", "1"},
                    {"limePhoneStat", "3"}}},
        SetterCase{"lime_phoneTalk", [](Page& p) { p.lime_phoneTalk(1); },
                   {{"limeCharaNo", "1"}, {"limePhoneStat", "2"}}},
        SetterCase{"lime_getMsg", [](Page& p) { p.lime_getMsg(2, "msg"); },
                   {{"limeCharaNo", "2"}, {"limeSerif", "msg"}}},
        SetterCase{"lime_sendMsgToChara", [](Page& p) { p.lime_sendMsgToChara("mine", 1); },
                   {{"limeOreFlg", "1"}, {"limeCharaNo", "1"}, {"limeSerif", "mine"}}},
        SetterCase{"lime_sendMsgToOpenChat", [](Page& p) { p.lime_sendMsgToChara("mine"); },
                   {{"limeOreFlg", "1"}, {"limeCharaNo", "0"}, {"limeSerif", "mine"}}},
        SetterCase{"lime_kidoku", [](Page& p) { p.lime_kidoku(2); },
                   {{"limeKidokuFlg", "1"}, {"limeKidokuCharaNo", "2"}}},
        SetterCase{"lime_open", [](Page& p) { p.lime_open(); }, {{"limeOpenFlg", "1"}}},
        SetterCase{"lime_close", [](Page& p) { p.lime_close(); }, {{"limeCloseFlg", "1"}}},
        SetterCase{"lime_toTalk", [](Page& p) { p.lime_toTalk(2); },
                   {{"limeCharaNo", "2"}, {"limeToTalk", "1"}}},
        SetterCase{"lime_toList", [](Page& p) { p.lime_toList(); }, {{"limeToList", "1"}}},
        SetterCase{"lime_toPhone", [](Page& p) { p.lime_toPhone(1); },
                   {{"limeCharaNo", "1"}, {"limeToPhone", "1"}}},
        SetterCase{"lime_ss", [](Page& p) { p.lime_ss(); }, {{"limeSSFlg", "1"}}},
        SetterCase{"item_get", [](Page& p) { p.item_get(4); }, {{"itemNo_get", "4"}}},
        SetterCase{"item_use", [](Page& p) { p.item_use(9); }, {{"itemNo_use", "9"}}},
        SetterCase{"setTp", [](Page& p) { p.setTp("Q", "left", "right"); },
                   {{"selectType", "2"}, {"tpTitle", "Q"}, {"tpText0", "left"},
                    {"tpText1", "right"}}},
        SetterCase{"setTpTwoTexts", [](Page& p) { p.setTp("Q", "left"); },
                   {{"selectType", "2"}, {"tpTitle", "Q"}, {"tpText0", "left"}}},
        SetterCase{"setQuestion", [](Page& p) { p.setQuestion(6); },
                   {{"selectType", "0"}, {"questionNo", "6"}}},
        SetterCase{"setLimitQ", [](Page& p) { p.setLimitQ(2); },
                   {{"selectType", "1"}, {"questionNo", "2"}}},
        SetterCase{"setItemQ", [](Page& p) { p.setItemQ(4); },
                   {{"selectType", "3"}, {"itemQNo", "4"}}},
        SetterCase{"setClearCharaPoint", [](Page& p) { p.setClearCharaPoint(2); },
                   {{"clearCharaPNo", "2"}}},
        SetterCase{"setFakeLoad", [](Page& p) { p.setFakeLoad(); }, {{"fakeLoadFlg", "1"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Page, ALaterCallOnTheSamePageWins) {
    Page page(0);
    // The second call gives no fade argument, so the flag goes from 0 to 1 and back to 0. A setter
    // that wrote the flag only when asked to fade would leave the 1 of the first call behind.
    page.setBGM(3, 1).setBGM(7);
    EXPECT_EQ(page.bgmNo, 7);
    EXPECT_EQ(page.bgmFadeFlg, 0);

    // A received message after one of the player's own turns the page back to received.
    page.lime_sendMsgToChara("mine", 1).lime_getMsg(2, "theirs");
    // The setter table cannot show this reset, because on a fresh page the flag is already 0. Only
    // a page that was first turned to the player's side, as here, proves that lime_getMsg writes
    // it.
    EXPECT_EQ(page.limeOreFlg, 0);
    EXPECT_EQ(page.limeCharaNo, 2);
    EXPECT_EQ(page.limeSerif, "theirs");

    // One choice to a page: the last choice setter decides the popup.
    page.setTp("", "a", "b").setQuestion(1);
    // setTp had set the type to 2 and setQuestion turns it to 0. Since the texts of the earlier
    // choice remain, code that reads a page must look at selectType before it uses them.
    EXPECT_EQ(page.selectType, Page::SELECT_TYPE_QUESTION);
    EXPECT_EQ(page.tpTextVector[0], "a");  // left as written; the choice type decides
}

TEST(Page, ASectionScriptNumbersItsPagesInOrder) {
    std::vector<Page> pages;
    // append hands back the page just added, and the rest of the chain fills it in place in the
    // vector. Each chain ends before the next append, which matters because a growing vector may
    // move its pages and leave a kept reference dangling.
    Page::append(pages).frame(3).serif("[カノジョ]", "one").setBGM(5, 1);
    Page::append(pages).frame(3).serif("two").setPlaySE("SE_DOOR_OPEN");
    Page::append(pages).frame(5).setTp("", "left", "right");

    // Stops the test here on a wrong count, because the checks below index the vector directly.
    ASSERT_EQ(pages.size(), 3u);
    // The number is the page's position, counted from 0 in the order of the calls. It does not
    // depend on frame(): the first two pages share frame 3 and still get the numbers 0 and 1.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(pages[i].pageNo, i);
    EXPECT_EQ(changedFields(pages[0]), (Fields{{"frameNo", "3"}, {"serifCharaName", "[カノジョ]"},
                                               {"serifText", "one"}, {"bgmNo", "5"},
                                               {"bgmFadeFlg", "1"}}));
    // Page 1 was given a line without a speaker and must not take over the name from page 0, since
    // each page starts from the defaults and not from the page before it.
    EXPECT_EQ(pages[1].serifCharaName, "");
    EXPECT_EQ(pages[1].sePlayName, "SE_DOOR_OPEN");
    EXPECT_EQ(pages[2].selectType, Page::SELECT_TYPE_TP);
}

}  // namespace
