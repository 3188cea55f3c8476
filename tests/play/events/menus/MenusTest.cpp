// The in-game menu, the back-to-title confirmation, the settings, the backlog's frame and the
// route map's help card, opened through the game scene.
#include "events/EndingPop.h"
#include "events/MapHelpPop.h"
#include "play/events/flow/PopupStage.h"
#include "audio/AudioMixer.h"
#include "shell/BgmMaster.h"
#include "shell/SeMaster.h"
#include "shell/SeSound.h"
#include "text/TextField.h"
#include "title/LogPop.h"
#include "title/MenuPop.h"
#include "title/SettingPop.h"
#include "title/TitleBackPop.h"
#include "support/RestoreWith.h"

namespace tavro::test {
namespace {

using Menus = PopupStage;

// Opens the in-game popups through the game scene and checks their look, sounds, advert flags and
// effect on the game. The usual course is to open a popup, run its 14 opening frames, mark the
// sound log, tap a button and compare the sounds made since. Adverts are tied to a popup's life,
// beginning at its opening or once it is open and ending on the tap that closes it. Settings are
// followed further, into the audio mixer, the saved record and a restarted game.
TEST_F(Menus, MenuUsesTheAdLayoutOnlyWhenAdsAreLiveAndRunsItsAdWhileOpen) {
    for (bool adsLive : {false, true}) {
        SCOPED_TRACE(adsLive);
        start(GameScene::PLAYMODE_DEFAULT, adsLive);
        scene->openMenuPop();
        MenuPop& menu = *scene->popUp<MenuPop>("menu_pop");
        // The clip has two layouts: frame 1 with room for the advert, frame 2 without. The child
        // waku3 exists in the first only.
        EXPECT_EQ(menu.currentFrame(), adsLive ? 1 : 2);
        EXPECT_EQ(menu.child("waku3") != nullptr, adsLive);
        // Stops one frame short of the 14, to show that the advert waits until the popup counts as
        // opened.
        frames(13);
        EXPECT_EQ(m().ad_450_375()->StartFlg(), 0);
        frames(1);
        EXPECT_EQ(menu.stat, PopUp::STAT_OPENED);
        // The flag is raised in both rounds, so it tells that the menu asked for its advert, not
        // that adverts are live.
        EXPECT_EQ(m().ad_450_375()->StartFlg(), 1);
        tap(menu.close_btn);
        EXPECT_EQ(m().ad_450_375()->StartFlg(), 0);
        frames(13);  // the release's own frame was the first of the 14
        EXPECT_EQ(menu.stat, PopUp::STAT_CLOSED);
        EXPECT_FALSE(menu.visible());
    }
}

// Each menu button clicks, opens its popup and closes the menu in the same step.
TEST_F(Menus, MenuButtonsOpenTheirPopupsOverTheClosingMenu) {
    MenuPop& menu = *scene->popUp<MenuPop>("menu_pop");
    struct Case {
        DisplayObject* btn;
        PopUp* target;
    };
    // Pairs each button with the popup it must open; the popups belong to the scene and are reused
    // in each round.
    for (const Case& c : {Case{menu.home_btn, scene->popUp<TitleBackPop>("titleBack_pop")},
                          Case{menu.log_btn, scene->popUp<LogPop>("log_pop")},
                          Case{menu.setting_btn, scene->popUp<SettingPop>("setting_pop")}}) {
        SCOPED_TRACE(c.btn->name());
        scene->openMenuPop();
        frames(14);
        const size_t mark = soundMark();
        tap(c.btn);
        // The order matters: the click, then the menu's closing, then the new popup's opening, all
        // from a single tap.
        EXPECT_EQ(soundsSince(mark), (std::vector<std::string>{"SE_CLICK", "SE_POP_CLOSE", "SE_POP_OPEN"}));
        EXPECT_TRUE(c.target->_isActive());
        EXPECT_EQ(menu.stat, PopUp::STAT_CLOSING);
        // Closes the target and lets 14 frames pass, so the next round opens the menu with neither
        // popup still moving.
        c.target->_close();
        frames(14);
    }
}

TEST_F(Menus, MenuButtonsIgnoreALongPress) {
    scene->openMenuPop();
    MenuPop& menu = *scene->popUp<MenuPop>("menu_pop");
    frames(14);
    const size_t mark = soundMark();
    const Rect r = menu.close_btn->stageBounds();
    game->press(r.x + 5, r.y + 5);
    frames(20);  // past the tap test's 500 ms
    game->release(r.x + 5, r.y + 5);
    frames(1);
    // A press held too long is dropped silently: no click is heard and the menu stays open.
    EXPECT_TRUE(soundsSince(mark).empty());
    EXPECT_EQ(menu.stat, PopUp::STAT_OPENED);
}

TEST_F(Menus, BackToTitleAsksByPlayModeAndYesGoesToTheTitle) {
    for (int mode : {GameScene::PLAYMODE_DEFAULT, GameScene::PLAYMODE_REPLAY}) {
        SCOPED_TRACE(mode);
        start(mode);
        scene->openTitleBackPop();
        TitleBackPop& pop = *scene->popUp<TitleBackPop>("titleBack_pop");
        // The question depends on the play mode: leaving a game returns to the home screen,
        // leaving a replay ends the playback.
        EXPECT_EQ(pop._text->text(), mode == GameScene::PLAYMODE_DEFAULT ? "ホーム画面へ戻りますか？" : "再生を終了しますか？");
        EXPECT_EQ(m().ad_300_250()->StartFlg(), 1);  // at once, while it fades in
        frames(14);
        const size_t mark = soundMark();
        tap(pop.yes_btn);
        // Yes gives the select sound alone, without the closing sound that a refusal makes.
        EXPECT_EQ(soundsSince(mark), std::vector<std::string>{"SE_SELECT"});
        EXPECT_EQ(m().ad_300_250()->StartFlg(), 0);
        EXPECT_EQ(m().nextSceneNo(), Main::SCENE_TITLE);
        EXPECT_NE(m().loadingMC(), nullptr);
    }
}

TEST_F(Menus, BackToTitleBackgroundAnswersLikeNo) {
    TitleBackPop& pop = *scene->popUp<TitleBackPop>("titleBack_pop");
    for (bool onBackground : {true, false}) {
        SCOPED_TRACE(onBackground);
        scene->openTitleBackPop();
        frames(14);
        const size_t mark = soundMark();
        if (onBackground) {
            // The backdrop's centre lies under the panel; its corner is the backdrop alone.
            game->press(5, 5);
            frames(1);
            game->release(5, 5);
            frames(1);
        } else {
            tap(pop.no_btn);
        }
        EXPECT_EQ(soundsSince(mark), (std::vector<std::string>{"SE_CLICK", "SE_POP_CLOSE"}));
        EXPECT_EQ(pop.stat, PopUp::STAT_CLOSING);
        EXPECT_EQ(m().ad_300_250()->StartFlg(), 0);
        // The popup must be fully closed before the second round opens it again.
        frames(14);
    }
    // Neither refusal may begin a scene change, and a loading clip would be the sign of one.
    EXPECT_EQ(m().loadingMC(), nullptr);
}

// The replay's only way out must not open beneath the ending screen built after it.
TEST_F(Menus, BackToTitleOpensAboveAnOpenEndingScreenInAReplay) {
    start(GameScene::PLAYMODE_REPLAY);
    scene->openEndingPop(0);
    // Gives the ending screen 352 frames to build itself up, so the confirmation is opened over a
    // finished one.
    frames(42 + 310);
    scene->openTitleBackPop();
    TitleBackPop& pop = *scene->popUp<TitleBackPop>("titleBack_pop");
    // A higher child index is drawn later and so lies on top; below the ending screen, the yes
    // button could not be relied on to get the tap.
    EXPECT_GT(scene->childIndex(&pop), scene->childIndex(scene->popUp<EndingPop>("ending_pop")));
    frames(14);
    tap(pop.yes_btn);
    EXPECT_EQ(m().nextSceneNo(), Main::SCENE_TITLE);
}

TEST_F(Menus, SettingsSwitchAndStoreMusicEffectsSpeedAndJumpConfirmation) {
    // Begins at the middle of the speeds 0 to 2, so both ends can be reached. The display shows
    // frame speed + 1, here 2.
    restoreWith(m(), [&](GameState& state) { state.textSpeed = 1; });
    scene->openSettingPop();
    SettingPop& pop = *scene->popUp<SettingPop>("setting_pop");
    frames(14);
    EXPECT_EQ(m().ad_icon_w1()->StartFlg(), 1);
    EXPECT_EQ(pop.textSpeed_btn->currentFrame(), 2);

    tap(pop.se_btn);
    // The stored flags mean off: 1 silences the effects and puts the button on frame 2, and a
    // second tap brings 0 back.
    EXPECT_EQ(m().seMaster()->soundNgSE, 1);
    EXPECT_EQ(pop.se_btn->currentFrame(), 2);
    tap(pop.se_btn);
    EXPECT_EQ(m().seMaster()->soundNgSE, 0);

    tap(pop.bgm_btn);
    EXPECT_EQ(m().bgmMaster()->soundNgBGM, 1);
    EXPECT_EQ(pop.bgm_btn->currentFrame(), 2);
    // The record is read while the popup is still open, so the setting is saved by the tap and not
    // by closing.
    EXPECT_EQ(game->record().get("soundNgBGM"), 1);

    // One step from 1 reaches 2, the fastest, where the button for going faster disappears.
    tap(pop.fast_btn);
    EXPECT_EQ(m().state().textSpeed, 2);
    EXPECT_FALSE(pop.fast_btn->visible());
    EXPECT_TRUE(pop.late_btn->visible());
    // Two taps take the speed from 2 through 1 to 0, where the slower button disappears in turn.
    tap(pop.late_btn);
    tap(pop.late_btn);
    EXPECT_EQ(m().state().textSpeed, 0);
    EXPECT_FALSE(pop.late_btn->visible());
    EXPECT_EQ(pop.textSpeed_btn->currentFrame(), 1);

    tap(pop.loadOption_btn);
    EXPECT_EQ(m().state().loadOptionNGFlg, 1);
    EXPECT_EQ(pop.loadOption_btn->currentFrame(), 2);
    EXPECT_EQ(game->record().get("loadOptionNGFlg"), 1);

    const size_t mark = soundMark();
    tap(pop.close_btn);
    EXPECT_EQ(soundsSince(mark), (std::vector<std::string>{"SE_CLICK", "SE_POP_CLOSE"}));
    EXPECT_EQ(m().ad_icon_w1()->StartFlg(), 0);
}

// The switches reach what plays at once, and every setting outlasts a restart of the game.
TEST_F(Menus, SettingsAreHeardAtOnceAndOutlastARestart) {
    AudioMixer* mixer = &m().runtime().audio();
    m().bgmMaster()->setMainSound(5);
    frames(2);
    const ChannelId music = m().bgmMaster()->mainChannel;
    // The track must have a channel and be audible first, or the volume of 0 checked later would
    // prove nothing.
    ASSERT_NE(music, 0);
    ASSERT_GT(mixer->volume(music), 0);
    // Reads the volume through m() on each call, so it also works for the game started later in
    // this test.
    auto clickVolume = [&] { return m().seMaster()->clickSoundTransform.volume; };

    scene->openSettingPop();
    frames(14);
    SettingPop& pop = *scene->popUp<SettingPop>("setting_pop");
    tap(pop.bgm_btn);
    // Music is muted, not stopped: its channel keeps playing at volume 0, ready to be heard again.
    EXPECT_TRUE(mixer->playing(music));
    EXPECT_DOUBLE_EQ(mixer->volume(music), 0);
    tap(pop.se_btn);
    EXPECT_EQ(m().seMaster()->soundNgSE, 1);
    EXPECT_DOUBLE_EQ(clickVolume(), 0);  // the clicks of the buttons after it are silent
    EXPECT_DOUBLE_EQ(m().seMaster()->soundTransform100.volume, 0);
    tap(pop.late_btn);
    tap(pop.loadOption_btn);
    tap(pop.close_btn);
    frames(14);

    start(GameScene::PLAYMODE_DEFAULT);  // the same data folder, as a fresh launch
    // The restart builds a new runtime, so the mixer has to be fetched again, as do the popup and
    // the music channel below.
    mixer = &m().runtime().audio();
    EXPECT_EQ(m().bgmMaster()->soundNgBGM, 1);
    EXPECT_EQ(m().seMaster()->soundNgSE, 1);
    // One tap on the slower button took the speed from 2 to 1 before the restart, and the stored 1
    // is read back.
    EXPECT_EQ(m().state().textSpeed, 1);
    EXPECT_EQ(m().state().loadOptionNGFlg, 1);
    scene->openSettingPop();
    frames(14);
    SettingPop& again = *scene->popUp<SettingPop>("setting_pop");
    EXPECT_EQ(again.bgm_btn->currentFrame(), 2);
    EXPECT_EQ(again.se_btn->currentFrame(), 2);
    EXPECT_EQ(again.textSpeed_btn->currentFrame(), 2);
    EXPECT_EQ(again.loadOption_btn->currentFrame(), 2);

    // Both back on: music returns to the track that plays, effects to the clicks.
    m().bgmMaster()->setMainSound(5);
    frames(2);
    // The track was started while music was still switched off, so this shows that the switch
    // raises one already set.
    tap(again.bgm_btn);
    tap(again.se_btn);
    EXPECT_GT(mixer->volume(m().bgmMaster()->mainChannel), 0);
    EXPECT_GT(clickVolume(), 0);
    tap(again.fast_btn);
    // Switching back on writes 0 over the stored 1; otherwise the next start would be silent
    // again.
    EXPECT_EQ(game->record().get("soundNgBGM"), 0);
    EXPECT_EQ(game->record().get("soundNgSE"), 0);
    EXPECT_EQ(game->record().get("textSpeed"), 2);
}

// The backlog and the help card take their close button only once opened.
TEST_F(Menus, CloseButtonsCountOnlyOnceOpened) {
    // Holds a member function for opening and the popup it opens, so one body serves both popups.
    struct Case {
        void (GameScene::*open)();
        PopUp* pop;
    };
    for (const Case& c : {Case{&GameScene::openLogPop, scene->popUp<LogPop>("log_pop")},
                          Case{&GameScene::openMapHelpPop, scene->popUp<MapHelpPop>("mapHelp_pop")}}) {
        DisplayObject* closeBtn = c.pop->child("close_btn");
        (scene.get()->*c.open)();
        // Only part of the opening has run, so the button is on the stage but the popup is not yet
        // opened and the tap must be ignored.
        frames(6);
        size_t mark = soundMark();
        tap(closeBtn);
        EXPECT_TRUE(soundsSince(mark).empty());
        frames(6);
        // The early tap must not have disturbed the opening, which goes on and completes; the same
        // button now works.
        ASSERT_EQ(c.pop->stat, PopUp::STAT_OPENED);
        // A fresh mark keeps the check to the second tap's sounds.
        mark = soundMark();
        tap(closeBtn);
        EXPECT_EQ(soundsSince(mark), (std::vector<std::string>{"SE_CLICK", "SE_POP_CLOSE"}));
        EXPECT_EQ(c.pop->stat, PopUp::STAT_CLOSING);
        frames(14);
    }
    scene->openLogPop();
    frames(14);
    EXPECT_EQ(m().ad_icon_w1()->StartFlg(), 1);
    // Closing through the scene ends the advert at once, without waiting for the closing frames.
    scene->closeLogPop();
    EXPECT_EQ(m().ad_icon_w1()->StartFlg(), 0);
}

}  // namespace
}  // namespace tavro::test
