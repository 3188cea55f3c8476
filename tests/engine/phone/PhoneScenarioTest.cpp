// The messenger played through the real game scene: story pages drive the phone with their
// messenger commands, and the test advances the pages as a player's presses would.
#include <gtest/gtest.h>

#include "display/Stage.h"
#include "engine/GameScene.h"
#include "engine/PhoneListPage.h"
#include "engine/PhonePhonePage.h"
#include "engine/PhonePop.h"
#include "engine/PhoneTalkPage.h"
#include "engine/Section.h"
#include "engine/Smapho.h"
#include "engine/TalkBox_S.h"
#include "engine/TalkContainer.h"
#include "platform/services/TempDir.h"
#include "support/MainFixture.h"
#include "shell/SeMaster.h"
#include "shell/SeSound.h"
#include "text/TextField.h"
#include "support/SceneOf.h"
#include "support/RestoreWith.h"

namespace tavro::test {
namespace {

constexpr int KANO = Smapho::CHARA_KANO;

// The prologue's place in the story, written as a messenger scene.
class MessengerSection : public Section {
public:
    MessengerSection(Main& m, GameHost* g, int startNo) : Section(m, g, TYPE_NOVEL, startNo, -1) {
        page();                                                        // 0: the snapshot is taken here
        page().lime_getMsg(KANO, "在吗？");                             // 1: arrives with the phone closed
        page().lime_open();                                            // 2
        page().lime_toTalk(KANO);                                      // 3: her message is seen
        page().lime_sendMsgToChara("在的").lime_kidoku(KANO);           // 4: read at once
        page().lime_phoneCallFrom(KANO);                               // 5
        page().lime_phoneTalk(KANO);                                   // 6
        page().lime_phoneEnd(KANO);                                    // 7
        page().lime_toList().lime_close();                             // 8
        page();                                                        // 9
    }
};

class PhoneScenario : public ::testing::Test {
protected:
    void SetUp() override {
        sections.add<MessengerSection>(Section::className(0));
        game = std::make_unique<Game>(dir.path(), Device{}, &sections);
        game->settle();
        restoreWith(m(), [&](GameState& state) {
            state.startPopFlg = 1;  // straight into the section
        });
        m().moveScene(Main::SCENE_GAME);
        game->settle();
        ASSERT_TRUE(m().gameScene());
        ASSERT_TRUE(gameSceneOf(m())->hasStarted());
        ASSERT_NE(scene().child<PhonePop>("phone_pop"), nullptr);
    }
    void TearDown() override { game.reset(); }

    Main& m() { return game->m(); }
    GameScene& scene() { return *gameSceneOf(m()); }
    Smapho& sp() { return *scene().child<PhonePop>("phone_pop")->smapho; }
    void advance(int frames = 10) {
        scene().toNext();
        game->frames(frames);
    }
    int startsOf(const std::string& id) {
        int n = 0;
        for (const std::string& s : m().soundsStarted()) n += s == id;
        return n;
    }
    int channels(std::string_view id) { return m().seMaster()->getSeSound(id)->getPlayingNum(); }

    SectionClasses sections;
    TempDir dir;
    std::unique_ptr<Game> game;
};

TEST_F(PhoneScenario, MessageCallAndReadMarksThroughThePages) {
    PhonePop& phone = *scene().child<PhonePop>("phone_pop");
    EXPECT_FALSE(phone._isActive());
    EXPECT_EQ(phone.x(), PhonePop::PARK_X);
    Clip& row1 = *sp().list_page->list1;

    advance();  // 1
    EXPECT_EQ(startsOf("SE_LIME2"), 1);
    ASSERT_EQ(m().state().talkDataArray1.size(), 1u);
    EXPECT_TRUE(row1.child("midoku_mark")->visible());
    EXPECT_EQ(row1.child<TextField>("msg_text")->text(), "在吗？");

    advance();  // 2: opened in nine frames, still unread on the list
    EXPECT_EQ(phone.stat, PhonePop::STAT_OPENED);
    EXPECT_TRUE(phone.visible());
    EXPECT_TRUE(row1.child("midoku_mark")->visible());

    advance();  // 3
    EXPECT_TRUE(sp().talk_page->isOpened());
    EXPECT_EQ(m().state().talkDataArray1[0].kidokuFlg, 1);
    EXPECT_FALSE(row1.child("midoku_mark")->visible());

    advance();  // 4
    ASSERT_EQ(m().state().talkDataArray1.size(), 2u);
    EXPECT_EQ(m().state().talkDataArray1[1].charaNo, 0);
    EXPECT_EQ(m().state().kidokuMemory[KANO], 1);
    auto* hero = dynamic_cast<TalkBox_S*>(sp().talk_page->_container->objArray.at(1));
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->status_txt->text(), "既読");
    EXPECT_EQ(startsOf("SE_LIME2"), 1);  // nothing sounds for the player's own message

    advance();  // 5: the call comes in over the chat
    EXPECT_EQ(sp().pageNo, Smapho::PAGE_PHONE);
    EXPECT_TRUE(sp().phone_page->visible());
    EXPECT_EQ(sp().phone_page->currentFrame(), 5);
    EXPECT_EQ(channels("SE_PHONE_CALLFROM"), 1);

    advance();  // 6
    EXPECT_EQ(channels("SE_PHONE_CALLFROM"), 0);
    EXPECT_EQ(sp().phone_page->currentFrame(), 3);

    advance();  // 7
    EXPECT_EQ(startsOf("SE_PHONE_CUT"), 1);
    EXPECT_EQ(sp().phone_page->currentFrame(), 4);

    scene().toNext();  // 8: back to the list, and the phone closes after its pause
    EXPECT_EQ(sp().pageNo, Smapho::PAGE_LIST);
    game->frames(14);
    EXPECT_EQ(phone.stat, PhonePop::STAT_CLOSING);
    EXPECT_EQ(phone.currentFrame(), PhonePop::FRAME_OPENED_NO);  // the closing animation waits
    game->frames(10);
    EXPECT_EQ(phone.stat, PhonePop::STAT_CLOSED);
    EXPECT_FALSE(phone.visible());
    // the chats are Main's: what the phone added is in the game state
    EXPECT_EQ(m().state().talkDataArray1[1].msg, "在的");
}

}  // namespace
}  // namespace tavro::test
