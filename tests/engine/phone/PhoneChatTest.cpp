// Messages and read marks, the chat list, the bubbles, the column's scrolling and chats restored
// from damaged records.
#include "engine/phone/PhoneFixture.h"

#include "services/Record.h"
#include "services/RecordStore.h"
#include "services/Services.h"
#include "text/TextField.h"
#include "support/RestoreWith.h"

namespace tavro::test {
namespace {

using nlohmann::json;

constexpr int KANO = Smapho::CHARA_KANO;
constexpr int GAL = Smapho::CHARA_GAL;

TEST_F(PhoneTest, ReceivedMessageMovesTheMarkBeforeItIsAppended) {
    sp().addTalkData(KANO, 0, "在吗？");
    EXPECT_EQ(main().state().kidokuMemory[KANO], -1);  // marked on the empty chat
    ASSERT_EQ(main().state().talkDataArray1.size(), 1u);
    EXPECT_EQ(main().state().talkDataArray1[0].charaNo, KANO);
    EXPECT_EQ(main().state().talkDataArray1[0].kidokuFlg, 0);

    sp().addTalkData(KANO, 1, "在的");
    sp().addTalkData(KANO, 1, "怎么了？");
    EXPECT_EQ(main().state().kidokuMemory[KANO], -1);  // the hero's messages leave the mark alone
    showChat(KANO);
    EXPECT_EQ(main().state().talkDataArray1[0].kidokuFlg, 1);  // seen once the page shows it
    ASSERT_EQ(column().objArray.size(), 3u);
    EXPECT_EQ(heroBox(1)->status_txt->text(), "");
    EXPECT_EQ(heroBox(2)->status_txt->text(), "");

    // her answer marks both of the hero's messages read first
    sp().addTalkData(KANO, 0, "没事");
    EXPECT_EQ(main().state().kidokuMemory[KANO], 2);
    ASSERT_EQ(column().objArray.size(), 4u);
    EXPECT_EQ(heroBox(1)->status_txt->text(), TalkBox_S::KIDOKU_TEXT);
    EXPECT_EQ(heroBox(2)->status_txt->text(), TalkBox_S::KIDOKU_TEXT);
    EXPECT_NE(otherBox(3), nullptr);

    // the hero's message with no chat named goes to the chat shown
    sp().addTalkData(0, 1, "好的");
    EXPECT_EQ(main().state().talkDataArray1.back().charaNo, 0);
    EXPECT_EQ(main().state().talkDataArray1.back().msg, "好的");
    EXPECT_EQ(heroBox(4)->status_txt->text(), "");
    sp().kidokuTalkData(KANO);
    EXPECT_EQ(main().state().kidokuMemory[KANO], 4);
    EXPECT_EQ(heroBox(4)->status_txt->text(), TalkBox_S::KIDOKU_TEXT);
    EXPECT_TRUE(heroBox(4)->status_txt->visible());

    // other character numbers add and mark nothing
    sp().addTalkData(3, 0, "?");
    sp().addTalkData(3, 1, "?");
    sp().kidokuTalkData(3);
    EXPECT_EQ(main().state().talkDataArray1.size(), 5u);
    EXPECT_TRUE(main().state().talkDataArray2.empty());
    EXPECT_EQ(main().state().kidokuMemory, (std::vector<int>{0, 4, 0}));
}

TEST_F(PhoneTest, FirstHeroMessageShowsReadAtOnce) {
    showChat(GAL);
    sp().addTalkData(GAL, 1, "你好");
    sp().addTalkData(GAL, 1, "你是谁？");
    ASSERT_EQ(column().objArray.size(), 2u);
    EXPECT_EQ(heroBox(0)->status_txt->text(), TalkBox_S::KIDOKU_TEXT);  // the mark starts at 0
    EXPECT_EQ(heroBox(1)->status_txt->text(), "");
}

TEST_F(PhoneTest, RebuildMarksSeenWhileClosedOnlyForTheChatShown) {
    restoreWith(main(), [&](GameState& state) { state.smaphoModeStat = Main::CHARA_NO_GAL; });
    showChat(KANO);
    EXPECT_FALSE(phone->_isActive());
    sp().addTalkData(KANO, 0, "晚安");
    sp().addTalkData(GAL, 0, "睡了吗");
    EXPECT_EQ(main().state().talkDataArray1[0].kidokuFlg, 1);
    EXPECT_EQ(main().state().talkDataArray2[0].kidokuFlg, 0);
    EXPECT_FALSE(list().list1->child("midoku_mark")->visible());
    EXPECT_TRUE(list().list2->child("midoku_mark")->visible());
    // a message of the hero's own as the last one hides the mark
    sp().addTalkData(GAL, 1, "还没");
    EXPECT_FALSE(list().list2->child("midoku_mark")->visible());
}

TEST_F(PhoneTest, ListRowsShowTheLastMessageCutInUtf16Units) {
    struct Case {
        std::string msg, shown;
    };
    const std::string emoji = "\xF0\x9F\x98\x80";  // two UTF-16 units
    const Case cases[] = {
        {"", ""},
        {"一二三四五六七八九十一", "一二三四五六七八九十一"},            // 11: whole
        {"一二三四五六七八九十一二", "一二三四五六七八九十一..."},     // 12: cut
        {"abcdefghij" + emoji, "abcdefghij..."},                      // the pair is not split
        {"abcdefghi" + emoji, "abcdefghi" + emoji},                   // exactly 11 units
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.msg);
        EXPECT_EQ(PhoneListPage::dispText(c.msg), c.shown);
    }
    sp().addTalkData(KANO, 0, "一二三四五六七八九十一二");
    EXPECT_EQ(list().list1->child<TextField>("msg_text")->text(), "一二三四五六七八九十一...");
    EXPECT_EQ(list().list1->currentFrame(), 1);
    EXPECT_TRUE(list().list1->child("midoku_mark")->visible());
}

TEST_F(PhoneTest, GalRowShowsOnlyInGalMode) {
    sp().addTalkData(GAL, 0, "嗨");
    EXPECT_TRUE(list().list1->visible());
    EXPECT_FALSE(list().list2->visible());
    restoreWith(main(), [&](GameState& state) { state.smaphoModeStat = Main::CHARA_NO_GAL; });
    phone->_open();  // the list is redrawn when the phone starts opening
    EXPECT_TRUE(list().list2->visible());
    EXPECT_EQ(list().list2->currentFrame(), 2);
    EXPECT_EQ(list().list2->child<TextField>("msg_text")->text(), "嗨");
}

TEST_F(PhoneTest, BubblesGrowWithTheirTextAndWrapAt280) {
    AssetLibrary& lib = main().runtime().assets();
    const std::string shortText = "好";
    const std::string longText = "今天晚上我们一起去吃饭吧，我知道一家很好吃的店，就在车站旁边。";
    for (const std::string& text : {shortText, longText}) {
        SCOPED_TRACE(text);
        auto c = lib.make<TalkBox_C>("TalkBox_C", &talk(), KANO);
        c->writeText(text);
        auto s = lib.make<TalkBox_S>("TalkBox_S", 1);
        const double rightEdge = s->right_pX;
        s->writeText(text, 1);
        const std::pair<TextField*, Bitmap*> boxes[] = {{c->talk_txt, c->fukidashiBmp.get()},
                                                        {s->talk_txt, s->fukidashiBmp.get()}};
        for (auto [txt, bmp] : boxes) {
            EXPECT_LE(txt->width(), TalkBox_C::WIDTH_MAX);
            const double minW = bmp->image()->width() - bmp->nineSlice()->width;
            const double minH = bmp->image()->height() - bmp->nineSlice()->height;
            EXPECT_EQ(bmp->width(), std::max(txt->width() + 60, minW));
            EXPECT_EQ(bmp->height(), std::max(txt->height() + 20, minH));
        }
        if (text == longText) {
            EXPECT_TRUE(c->talk_txt->wordWrap());
            EXPECT_EQ(c->fukidashiBmp->width(), 340);
            EXPECT_GT(c->talk_txt->numLines(), 1);
        } else {
            EXPECT_FALSE(c->talk_txt->wordWrap());
            EXPECT_EQ(c->fukidashiBmp->height(), 65);  // raised to the fixed parts of the picture
        }
        // received: centred on the origin, icon 30 below the bubble's top
        const double top = c->_fukidashi->y();
        EXPECT_EQ(top, -c->fukidashiBmp->height() / 2);
        EXPECT_EQ(c->chara_icon->y(), top + 30);
        EXPECT_DOUBLE_EQ(c->talk_txt->y() + c->talk_txt->height() / 2, 0);
        // the hero's: grows left from the holder's editor right edge, label 50 to its left
        EXPECT_EQ(s->_fukidashi->x() + s->fukidashiBmp->width(), rightEdge);
        EXPECT_EQ(s->talk_txt->x(), s->_fukidashi->x() + 20);
        EXPECT_EQ(s->status_txt->x(), s->_fukidashi->x() - 50);
        EXPECT_EQ(s->status_txt->text(), TalkBox_S::KIDOKU_TEXT);
    }
}

TEST_F(PhoneTest, ColumnStacksEntriesAndScrollsToTheNewest) {
    showChat(KANO);
    const int restY = talk().CONTAINER_Y;
    sp().addTalkData(KANO, 0, "第一条");
    sp().addTalkData(KANO, 1, "第二条");
    // entries are centred on their origin, 20 apart
    DisplayObject* a = column().objArray.at(0);
    DisplayObject* b = column().objArray.at(1);
    EXPECT_EQ(a->y(), a->height() / 2 + 20);
    EXPECT_EQ(b->y(), a->y() + a->height() / 2 + b->height() / 2 + 20);
    EXPECT_EQ(a->x(), -10);
    EXPECT_EQ(b->x(), 420);
    EXPECT_LE(column().height(), PhoneTalkPage::CONTAINER_SCROLL_HEIGHT);
    EXPECT_EQ(column().y(), restY);

    int n = 2;
    while (column().height() <= PhoneTalkPage::CONTAINER_SCROLL_HEIGHT) {
        sp().addTalkData(KANO, n % 2, "消息" + std::to_string(n));
        ++n;
    }
    ASSERT_EQ(talk().scrollFlg, 1);
    const int target = restY - (int(column().height()) - PhoneTalkPage::CONTAINER_SCROLL_HEIGHT);
    EXPECT_EQ(talk().scrollToY, target);
    EXPECT_EQ(column().y(), restY);
    int expected = restY;
    while (expected > target) {
        ticks(1);
        expected = std::max(expected - PhoneTalkPage::SCROLL_SPEED, target);
        ASSERT_EQ(column().y(), expected);
    }
    EXPECT_EQ(talk().scrollFlg, 0);
    ticks(2);
    EXPECT_EQ(column().y(), target);

    // a chat being opened jumps to its newest end
    sp().closeTalkPage(1);
    ticks(5);
    sp().addTalkData(KANO, 0, "还在吗？");
    showChat(KANO);
    EXPECT_EQ(talk().scrollFlg, 0);
    EXPECT_EQ(column().y(), restY - (int(column().height()) - PhoneTalkPage::CONTAINER_SCROLL_HEIGHT));

    // and a short chat opened while nothing scrolls rests at the top
    sp().openTalkPage(GAL, 1);
    EXPECT_EQ(column().y(), restY);
}

TEST_F(PhoneTest, DamagedRestoredChatsDoNotBreakThePhone) {
    Record& so = main().runtime().services().store().open("phone-damaged");
    so.set("initFlg", 1);
    so.set("td_MsgArray1", json::array({"a", "b", "c"}));
    so.set("td_ChNoArray1", json::array({0, 7}));  // a sender no chat has
    so.set("td_kidokuFlgArray1", json::array({0, 0, 0, 0}));
    so.set("td_MsgArray2", json::array({"x"}));
    so.set("td_ChNoArray2", "broken");
    so.set("td_kidokuFlgArray2", json::array({1}));
    so.set("kidokuMemory", json::array({0}));
    ASSERT_TRUE(main().saveStore().loadGameData(main().state(), &so));
    ASSERT_EQ(main().state().talkDataArray1.size(), 2u);
    EXPECT_TRUE(main().state().talkDataArray2.empty());
    ASSERT_EQ(main().state().kidokuMemory.size(), 3u);

    // the live phone sees the restored lists (it holds Main's, not copies)
    showChat(KANO);
    ASSERT_EQ(column().objArray.size(), 2u);
    EXPECT_NE(heroBox(0), nullptr);
    EXPECT_EQ(otherBox(1)->chara_icon->currentFrame(), KANO);
    EXPECT_EQ(main().state().talkDataArray1[1].kidokuFlg, 1);

    // marks shorter than the chats, or far past them, read safely
    restoreWith(main(), [&](GameState& state) { state.kidokuMemory = {5}; });
    sp().addTalkData(KANO, 1, "嗯");
    EXPECT_EQ(heroBox(2)->status_txt->text(), "");
    sp().addTalkData(GAL, 0, "喂");
    EXPECT_EQ(main().state().kidokuMemory, (std::vector<int>{5, 0, -1}));
    restoreWith(main(), [&](GameState& state) { state.kidokuMemory[KANO] = 99; });
    sp().openTalkPage(KANO, 0);
    talk()._reload(1);
    EXPECT_EQ(heroBox(2)->status_txt->text(), TalkBox_S::KIDOKU_TEXT);
    list()._reload();
}

}  // namespace
}  // namespace tavro::test
