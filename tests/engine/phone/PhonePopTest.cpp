// The phone popup's open-close cycle, its pages and call states, the screenshot effect and the
// feed ad on the chat list.
#include "engine/phone/PhoneFixture.h"

#include "common/Ad.h"
#include "shell/PopUp.h"
#include "shell/SeRegister.h"

namespace tavro::test {
namespace {

TEST_F(PhoneTest, OpensAndClosesInNineTicks) {
    EXPECT_FALSE(phone->visible());
    EXPECT_EQ(phone->x(), PhonePop::PARK_X);
    EXPECT_FALSE(phone->_isActive());

    phone->_open();
    EXPECT_TRUE(phone->_isActive());
    EXPECT_FALSE(phone->visible());  // nothing shows before the first tick
    EXPECT_EQ(phone->x(), 0);
    ticks(1);
    EXPECT_TRUE(phone->visible());
    EXPECT_EQ(phone->currentFrame(), phone->frameOfLabel("FRAME_OPEN"));
    ticks(7);
    EXPECT_EQ(phone->stat, PhonePop::STAT_OPENING);
    EXPECT_EQ(phone->currentFrame(), phone->frameOfLabel("FRAME_OPEN") + 7);
    ticks(1);
    EXPECT_EQ(phone->stat, PhonePop::STAT_OPENED);
    EXPECT_EQ(phone->currentFrame(), 10);

    phone->_open();  // already open: nothing changes
    ticks(3);
    EXPECT_EQ(phone->stat, PhonePop::STAT_OPENED);
    EXPECT_EQ(phone->currentFrame(), 10);

    phone->_close();
    ticks(1);
    EXPECT_EQ(phone->currentFrame(), phone->frameOfLabel("FRAME_CLOSE"));
    ticks(7);
    EXPECT_EQ(phone->stat, PhonePop::STAT_CLOSING);
    EXPECT_TRUE(phone->visible());
    ticks(1);
    EXPECT_EQ(phone->stat, PhonePop::STAT_CLOSED);
    EXPECT_EQ(phone->currentFrame(), 1);
    EXPECT_FALSE(phone->visible());
    EXPECT_EQ(phone->x(), PhonePop::PARK_X);

    phone->_close();  // already closed
    ticks(2);
    EXPECT_EQ(phone->stat, PhonePop::STAT_CLOSED);
    EXPECT_FALSE(phone->visible());
}

TEST_F(PhoneTest, OpeningWhileClosingRestartsTheOpening) {
    openPhone();
    phone->_close();
    ticks(4);
    phone->_open();
    EXPECT_EQ(phone->stat, PhonePop::STAT_OPENING);
    EXPECT_EQ(phone->animeCnt, 0);
    ticks(1);
    EXPECT_EQ(phone->currentFrame(), phone->frameOfLabel("FRAME_OPEN"));
    ticks(8);
    EXPECT_EQ(phone->stat, PhonePop::STAT_OPENED);

    // and closing while opening turns back at once
    phone->_close();
    ticks(2);
    phone->_open();
    ticks(3);
    phone->_close();
    EXPECT_EQ(phone->animeCnt, 0);
    ticks(9);
    EXPECT_EQ(phone->stat, PhonePop::STAT_CLOSED);
}

TEST_F(PhoneTest, PagesSwitchAndTheListCommandEndsOnTheList) {
    EXPECT_EQ(sp().pageNo, Smapho::PAGE_LIST);
    sp().openTalkPage(Smapho::CHARA_KANO, 1);
    EXPECT_EQ(sp().pageNo, Smapho::PAGE_TALK);
    EXPECT_EQ(talk().stat, PhoneTalkPage::STAT_OPENING);
    EXPECT_TRUE(talk().visible());
    ticks(4);
    EXPECT_FALSE(talk().isOpened());
    ticks(1);  // frame 7
    EXPECT_TRUE(talk().isOpened());
    EXPECT_EQ(talk().currentFrame(), PhoneTalkPage::FRAME_OPENED_NO);

    sp().openPhonePage(Smapho::CHARA_GAL);
    EXPECT_EQ(sp().pageNo, Smapho::PAGE_PHONE);
    EXPECT_TRUE(call().visible());
    EXPECT_EQ(call().icon->currentFrame(), 2);
    EXPECT_EQ(call().currentFrame(), 1);

    // the story's list command: the call screen, then the chat page
    sp().closePhonePage();
    sp().closeTalkPage(1);
    EXPECT_EQ(sp().pageNo, Smapho::PAGE_LIST);
    EXPECT_FALSE(call().visible());
    ticks(3);
    EXPECT_TRUE(talk().isActive());
    ticks(1);  // frame 12
    EXPECT_TRUE(talk().isClosed());
    EXPECT_FALSE(talk().visible());

    // another character number opens nothing, but the call screen still closes
    sp().openPhonePage(Smapho::CHARA_KANO);
    sp().openTalkPage(3, 1);
    EXPECT_FALSE(call().visible());
    EXPECT_TRUE(talk().isClosed());
    EXPECT_EQ(sp().pageNo, Smapho::PAGE_TALK);
}

TEST_F(PhoneTest, CallStatesShowTheirFrameAndPlayTheirSounds) {
    // an incoming call rings at once, with the popup closed
    sp().setPhoneStat(PhonePhonePage::STAT_CALLFROM, Smapho::CHARA_KANO);
    EXPECT_TRUE(call().visible());
    EXPECT_EQ(call().currentFrame(), 5);
    EXPECT_EQ(call().icon->currentFrame(), 1);
    EXPECT_EQ(channels(SeRegister::SE_PHONE_CALLFROM), 1);
    const ChannelId first = main().seMaster()->getSeSound(SeRegister::SE_PHONE_CALLFROM)->channelList.at(0);

    // set again: the ring starts over on one channel
    sp().setPhoneStat(PhonePhonePage::STAT_CALLFROM, Smapho::CHARA_KANO);
    EXPECT_EQ(channels(SeRegister::SE_PHONE_CALLFROM), 1);
    EXPECT_NE(main().seMaster()->getSeSound(SeRegister::SE_PHONE_CALLFROM)->channelList.at(0), first);
    EXPECT_EQ(startsOf("SE_PHONE_CALLFROM"), 2);

    // closing the popup does not silence it; a chat page does
    openPhone();
    phone->_close();
    ticks(9);
    EXPECT_EQ(channels(SeRegister::SE_PHONE_CALLFROM), 1);
    sp().openTalkPage(Smapho::CHARA_KANO, 1);
    EXPECT_EQ(channels(SeRegister::SE_PHONE_CALLFROM), 0);
    EXPECT_FALSE(call().visible());

    struct Case {
        int stat, oreActionFlg;
        const char* sound;  // started by the state, or null
        int frame;
    };
    const Case cases[] = {
        {PhonePhonePage::STAT_CALLTO, 0, "SE_PHONE_CALLTO", 2},
        {PhonePhonePage::STAT_TALK, 0, nullptr, 3},
        {PhonePhonePage::STAT_END, 0, "SE_PHONE_CUT", 4},
        {PhonePhonePage::STAT_END, 1, nullptr, 4},
        {PhonePhonePage::STAT_DEFAULT, 0, nullptr, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.stat << " action " << c.oreActionFlg);
        sp().setPhoneStat(PhonePhonePage::STAT_CALLTO, Smapho::CHARA_GAL);  // a ring to be stopped
        const size_t before = main().soundsStarted().size();
        sp().setPhoneStat(c.stat, Smapho::CHARA_GAL, c.oreActionFlg);
        EXPECT_EQ(call().currentFrame(), c.frame);
        EXPECT_EQ(call().icon->currentFrame(), 2);
        const auto& started = main().soundsStarted();
        ASSERT_EQ(started.size(), before + (c.sound ? 1 : 0));
        if (c.sound) {
            EXPECT_EQ(started.back(), c.sound);
        }
        EXPECT_EQ(channels(SeRegister::SE_PHONE_CALLTO), c.stat == PhonePhonePage::STAT_CALLTO ? 1 : 0);
    }
    // the call page in its default state stops every call sound
    sp().setPhoneStat(PhonePhonePage::STAT_CALLTO, Smapho::CHARA_GAL);
    sp().openPhonePage(Smapho::CHARA_GAL);
    EXPECT_EQ(channels(SeRegister::SE_PHONE_CALLTO), 0);
    EXPECT_EQ(call().dispStat, PhonePhonePage::STAT_DEFAULT);
}

TEST_F(PhoneTest, ScreenShotPlaysOnceFromFrameTwo) {
    Clip& ss = *sp().ss_mc;
    EXPECT_EQ(ss.currentFrame(), 1);
    EXPECT_FALSE(ss.isPlaying());
    sp().dispScreenShot();
    EXPECT_EQ(ss.currentFrame(), 2);
    ASSERT_NE(ss.child("flash"), nullptr);
    ticks(ss.totalFrames() - 2);
    EXPECT_EQ(ss.currentFrame(), 1);
    EXPECT_FALSE(ss.isPlaying());
    EXPECT_EQ(ss.child("flash"), nullptr);
}

TEST_F(PhoneTest, FeedAdShowsAfterFourteenListChecksWithoutAPopup) {
    Ad& feed = *main().ad_feed1();
    phone->_open();
    ticks(8);
    EXPECT_EQ(phone->anyPopUpActiveCnt, 0);  // no check while opening
    ticks(1);                                  // opened: two checks on this tick
    EXPECT_EQ(phone->anyPopUpActiveCnt, 2);
    ticks(12);
    EXPECT_EQ(phone->anyPopUpActiveCnt, 14);
    EXPECT_EQ(phone->adStat, 0);
    EXPECT_EQ(feed.StartFlg(), 0);
    ticks(1);  // the 15th check
    EXPECT_EQ(phone->adStat, 1);
    EXPECT_EQ(feed.StartFlg(), 1);

    // a chat page stops it at once and leaves the count alone
    sp().openTalkPage(Smapho::CHARA_KANO, 1);
    EXPECT_EQ(phone->adStat, 0);
    EXPECT_EQ(feed.StartFlg(), 0);
    ticks(5);
    EXPECT_EQ(phone->adStat, 0);
    EXPECT_EQ(phone->anyPopUpActiveCnt, 14);

    // back on the list it shows at the first check
    sp().closePhonePage();
    sp().closeTalkPage(1);
    ticks(1);
    EXPECT_EQ(phone->adStat, 1);

    // closing stops it; reopening checks on the completing tick
    phone->_close();
    EXPECT_EQ(phone->adStat, 0);
    ticks(9);
    openPhone();
    EXPECT_EQ(phone->adStat, 1);

    // a popup of the scene resets the count
    PopUp* pop = scene->popUp("menu_pop");
    ASSERT_NE(pop, nullptr);
    pop->stat = PopUp::STAT_OPENED;
    ticks(1);
    EXPECT_EQ(phone->adStat, 0);
    EXPECT_EQ(phone->anyPopUpActiveCnt, 0);
    pop->stat = PopUp::STAT_CLOSED;
    ticks(14);
    EXPECT_EQ(phone->adStat, 0);
    ticks(1);
    EXPECT_EQ(phone->adStat, 1);
}

TEST_F(PhoneTest, FeedAdTakesTheListPlaceholderRectangle) {
    // placed at set-up from the list page's placeholder, though the closed phone waits off-stage
    const DisplayObject& dummy = *list().ad_dummy;
    const Rect at = main().ad_feed1()->webView().viewport();  // parked: only y differs
    EXPECT_EQ(at.x, int(list().x() + dummy.x()));
    EXPECT_EQ(at.width, int(dummy.width()));
    EXPECT_EQ(at.height, int(dummy.height()));
    EXPECT_GT(at.width, 0);
    EXPECT_GT(at.height, 0);
}

}  // namespace
}  // namespace tavro::test
