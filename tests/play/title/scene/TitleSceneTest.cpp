// The title played headless: the opening movie and the menu it builds, the way into the story and
// back, the galleries, and the data reset.
#include <algorithm>
#include <array>
#include <string>

#include "ads/Zengamen.h"
#include "common/AdZengamen.h"
#include "ads/MyMovie.h"
#include "engine/GameScene.h"
#include "engine/InfoBar.h"
#include "engine/Section.h"
#include "text/TextField.h"
#include "title/DataBoard1.h"
#include "title/DataBoard2.h"
#include "title/DataPop.h"
#include "title/MenuPop.h"
#include "title/ResetKakunin2Pop.h"
#include "title/ResetKakuninPop.h"
#include "title/ResetPop.h"
#include "shell/BgmMaster.h"
#include "title/SettingPop.h"
#include "title/StillPop.h"
#include "title/TitleBackPop.h"
#include "play/title/scene/TitleFixture.h"
#include "support/SceneOf.h"
#include "support/RestoreWith.h"

namespace tavro::test {
namespace {

using Title = TitleFixture;

// Collects the names of those of the six menu buttons that exist and are visible. The order is
// that of the list here, not of the stage, and tests compare the result with literal vectors, so
// reordering the list breaks them.
std::vector<std::string> visibleButtons(TitleScene& t) {
    std::vector<std::string> out;
    for (const Clip* b : {t.start_btn, t.select_btn, t.data_btn, t.reset_btn, t.setting_btn, t.jisha_btn})
        if (b && b->visible()) out.push_back(b->name());
    return out;
}

int count(const std::vector<std::string>& v, const std::string& s) {
    return static_cast<int>(std::count(v.begin(), v.end(), s));
}

TEST_F(Title, FirstLaunchMovieBuildsTheMenuAndGoesLiveOnFrame361) {
    TitleScene& t = title();
    ASSERT_EQ(t.moviePlayFlg, TitleScene::MOVIE_PLAYING);
    EXPECT_TRUE(visibleButtons(t).empty());
    int flagTwoAt = -1;
    // Stops two frames past FRAME_MENU2, when the buttons are already shown but the menu is not
    // live; the limit of 400 keeps a stuck movie from hanging the test.
    for (int i = 0; i < 400 && t.demo_mc->currentFrame() < TitleScene::FRAME_MENU2 + 2; ++i) {
        game->frames(1);
        // Nobody taps in this loop, so the flag changes by the movie's own progress. Only the
        // first frame on which it is seen is kept, with -1 meaning not seen yet.
        if (flagTwoAt < 0 && t.moviePlayFlg == TitleScene::MOVIE_SKIPPED) flagTwoAt = t.demo_mc->currentFrame();
    }
    EXPECT_EQ(flagTwoAt, TitleScene::FRAME_NO_SKIP);
    // Visible but not live yet: the press is ignored, and the movie no longer skips.
    ASSERT_TRUE(t.reset_btn->visible());
    tap(t.reset_btn);
    tap(t.demo_mc);
    EXPECT_EQ(m().state().gameStartFlg, 0);
    EXPECT_FALSE(m().loadingMC());

    untilLive();
    EXPECT_EQ(t.demo_mc->currentFrame(), TitleScene::FRAME_LIVE);
    game->frames(30);
    EXPECT_EQ(t.demo_mc->currentFrame(), TitleScene::FRAME_LIVE) << "the movie rests on its last scripted frame";
    EXPECT_EQ(visibleButtons(t), (std::vector<std::string>{"reset_btn", "setting_btn", "jisha_btn"}));
    EXPECT_EQ(t.reset_btn->currentFrame(), TitleScene::BTN_REST);
    EXPECT_TRUE(t.openPopups().empty()) << "no prompts before a game has been started";

    // On a first launch the reset button starts a new game.
    tap(t.reset_btn);
    // The flag is set by the tap itself, before the scene has switched; settle() then lets the
    // switch finish.
    EXPECT_EQ(m().state().gameStartFlg, 1);
    EXPECT_EQ(count(m().soundsStarted(), "SE_SELECT"), 1);
    game->settle();
    EXPECT_TRUE(m().gameScene());
}

TEST_F(Title, TheMovieTakesAsLongAsItsFramesUnlessSkipped) {
    // The title started before the curtain opened; count from a title started now.
    freshTitle();
    // Frames that pass inside freshTitle() are not counted, hence a range instead of an exact
    // number. A menu that never goes live returns the limit of 500 and fails the upper bound.
    const int unskipped = untilLive();
    EXPECT_GE(unskipped, 330);
    EXPECT_LE(unskipped, 361);

    freshTitle();
    // Taken only after freshTitle(), since a reference from before would point at the title that
    // was replaced.
    TitleScene& t = title();
    game->frames(10);
    tap(t.demo_mc);
    EXPECT_EQ(t.moviePlayFlg, TitleScene::MOVIE_SKIPPED);
    const int skipAt = t.demo_mc->currentFrame();
    // The skip must land no later than FRAME_MENU0, so that the frames that build the menu are
    // still played.
    EXPECT_LE(skipAt, TitleScene::FRAME_MENU0);
    const int skipped = untilLive();
    EXPECT_LT(skipped, 100);
    EXPECT_EQ(visibleButtons(t).size(), 3u) << "a skipped movie still builds the menu";
}

TEST_F(Title, TheMovieHoldsWhileTheFullScreenAdIsUp) {
    TitleScene& t = title();
    game->frames(5);
    ASSERT_TRUE(m().ad_zengamen() && m().ad_zengamen()->adZengamen);
    // Setting StartFlg by hand puts the ad in its running state without any real ad.
    m().ad_zengamen()->adZengamen->StartFlg = 1;
    const int held = t.demo_mc->currentFrame();
    game->frames(20);
    // One frame of slack is allowed for a step already under way: held at 5, the movie may show 6
    // after 20 frames, but not 7.
    EXPECT_LE(t.demo_mc->currentFrame(), held + 1);
    m().ad_zengamen()->adZengamen->StartFlg = 0;
    game->frames(20);
    EXPECT_GT(t.demo_mc->currentFrame(), held + 15);
}

// Launch, a new game, the prologue's first pages, the in-game menu, home, and continue.
TEST_F(Title, PlaythroughFromLaunchBackToTheTitleAndContinue) {
    goLive();
    tap(title().reset_btn);
    game->settle();
    ASSERT_TRUE(m().gameScene());
    GameScene& g = *gameSceneOf(m());
    // Waits for the third page (nowPageNo counts from 0) with the info bar at its resting height
    // stdY2, because the menu button can be tapped reliably only when the bar has stopped sliding.
    for (int i = 0; i < 600 && !(g.currentSection() && g.currentSection()->nowPageNo >= 2 &&
                                 g.child<InfoBar>("info_bar")->visible() &&
                                 g.child<InfoBar>("info_bar")->y() == g.child<InfoBar>("info_bar")->stdY2);
         ++i) {
        // One tap every six frames turns the pages: press on frame 0, release on frame 1, press
        // again on frame 6.
        if (i % 6 == 0) game->press(320, 880);
        if (i % 6 == 1) game->release(320, 880);
        game->frames(1);
    }
    // The loop may also end by its limit of 600 frames, so the page is checked again.
    ASSERT_GE(g.currentSection()->nowPageNo, 2);
    const int sectionNo = m().state().sectionNo;
    game->frames(10);
    tap(g.child<InfoBar>("info_bar")->menu_btn);
    ASSERT_TRUE(g.popUp("menu_pop")->_isActive());
    // The popup needs these frames to open before its buttons are tapped.
    game->frames(14);
    tap(g.popUp<MenuPop>("menu_pop")->home_btn);
    game->frames(14);
    tap(g.popUp<TitleBackPop>("titleBack_pop")->yes_btn);
    game->settle();
    ASSERT_TRUE(m().titleScene());
    EXPECT_EQ(game->countOnStage("game"), 0);

    goLive();
    EXPECT_TRUE(title().start_btn->visible());
    EXPECT_TRUE(title().select_btn->visible());
    const int built = game->counts.gamesBuilt;
    // The second tap falls while the switch begun by the first is under way and must not build
    // another game.
    tap(title().start_btn);
    tap(title().start_btn);
    game->settle();
    EXPECT_EQ(game->counts.gamesBuilt, built + 1) << "one switch for a double press";
    ASSERT_TRUE(m().gameScene());
    EXPECT_EQ(m().state().sectionNo, sectionNo);
}

// Starts from progress in which the notice, the questionnaire and the first tutorial are already
// done, so that no prompt lies over the data button. SetUp() changes only the context: each test
// adds its own progress and calls freshTitle() before openGallery(). The base SetUp() has to run
// first because it creates the game.
class Gallery : public TitleFixture {
protected:
    void SetUp() override {
        TitleFixture::SetUp();
        restoreWith(m(), [&](GameState& state) {
            state.gameStartFlg = 1;
            state.dataReleaseFlg = 1;
            state.firstEndPopFlg = 1;
            state.reviewAnke = 1;
        });
    }
    // The returned popup belongs to the current title, so the reference must not be used after a
    // new title has been built.
    DataPop& openGallery() {
        goLive();
        tap(title().data_btn);
        settlePopUps();
        return *title().data_pop;
    }
    static std::string numberOn(DataBoard& b, int icon) { return b.icons[icon]->child<TextField>("no_text")->text(); }
};

TEST_F(Gallery, AStillUnlockedInPlayOpensFromTheStillTab) {
    // Still numbers count from 0 in the state and from 1 on screen: index 17 is shown as "18",
    // here on the second icon of the second page.
    ASSERT_TRUE(m().saveStillClear(17));
    freshTitle();
    DataPop& d = openGallery();
    ASSERT_EQ(d.stat, PopUp::STAT_OPENED);
    DataBoard1& b = *d.data_board1;
    EXPECT_TRUE(b.view->visible());
    EXPECT_FALSE(d.data_board2->view->visible());
    EXPECT_FALSE(b.prev_btn->visible());
    EXPECT_TRUE(b.next_btn->visible());
    EXPECT_EQ(numberOn(b, 0), "");
    EXPECT_TRUE(b.icons[0]->child("lock_mark")->visible());
    tap(b.icons[0]);
    EXPECT_EQ(title().still_pop->stat, PopUp::STAT_CLOSED) << "a locked still does nothing";

    tap(b.next_btn);
    EXPECT_EQ(b.pageNo, 1);
    EXPECT_FALSE(b.next_btn->visible());
    for (int i = 0; i < DataBoard::DISP_ICON_NUM; ++i) EXPECT_EQ(b.icons[i]->visible(), i < 3) << i;
    EXPECT_EQ(numberOn(b, 1), "18");
    EXPECT_FALSE(b.icons[1]->child("lock_mark")->visible());
    // The icon's picture lies two frames past the index, frame 19 for index 17, while the large
    // still further down uses frame 18.
    EXPECT_EQ(b.icons[1]->child<Clip>("_in")->currentFrame(), 17 + 2);

    tap(b.icons[1]);
    StillPop& s = *title().still_pop;
    settlePopUps();
    ASSERT_EQ(s.stat, PopUp::STAT_OPENED);
    EXPECT_EQ(s.currentFrame(), 18);
    // A share with the picture ends at the app page line; without one the movie address follows.
    const std::string page = "Tavro\n\nアプリ：" + m().domain() + "/qx-tavro\n";
    EXPECT_EQ(title().shareText("", true), page);
    m().myMovie()->movie_url = "https://example.com/m";
    EXPECT_EQ(title().shareText("", false), page + "\nhttps://example.com/m");
    tap(s.tw_btn);
    EXPECT_EQ(s.stat, PopUp::STAT_OPENED);

    // The picture tap hides the buttons until the 43rd tick after it.
    tap(s.child("tap_field"));
    EXPECT_FALSE(s.close_btn->visible());
    // tap() has already run a frame after the press and another after the release. Forty more make
    // 41 or 42 ticks, just short of the 43rd whichever of the two starts the count, and the last
    // three go past it.
    game->frames(40);
    EXPECT_FALSE(s.close_btn->visible());
    game->frames(3);
    EXPECT_TRUE(s.close_btn->visible());

    tap(s.close_btn);
    settlePopUps();
    EXPECT_EQ(s.stat, PopUp::STAT_CLOSED);
    EXPECT_EQ(b.pageNo, 1) << "the page stays within one visit";

    const int titles = game->counts.titlesBuilt;
    // Closing the gallery replaces the title, so a double tap must still build just one. From
    // settle() on, d and b belong to the old title, and the checks go through title() again.
    tap(d.child("close_btn"));
    tap(d.child("close_btn"));
    game->settle();
    EXPECT_EQ(game->counts.titlesBuilt, titles + 1);
    EXPECT_EQ(title().moviePlayFlg, TitleScene::MOVIE_PLAYING) << "the new title plays its movie again";
    EXPECT_EQ(title().data_pop->data_board1->pageNo, 0);
}

// The gallery opens on the press; the release of that same tap lands on still 15's icon, which
// lies under the button, and must not open the still.
TEST_F(Gallery, TheTapThatOpensTheGalleryOpensNoStill) {
    // The still has to be unlocked: a locked icon ignores taps, and the test would then pass
    // without proving anything.
    ASSERT_TRUE(m().saveStillClear(14));
    freshTitle();
    DataPop& d = openGallery();
    ASSERT_EQ(d.stat, PopUp::STAT_OPENED);
    DataBoard1& b = *d.data_board1;
    const Point under = centre(title().data_btn);
    // The hit may be a child inside the icon, so contains() is accepted as well as the icon
    // itself.
    DisplayObject* hit = game->rt->stage().targetAt(under);
    ASSERT_TRUE(hit == b.icons[14] || b.icons[14]->contains(hit)) << "the fixture needs the icon under the button";
    EXPECT_EQ(title().still_pop->stat, PopUp::STAT_CLOSED);
    tap(b.icons[14]);  // a tap that begins on the icon opens it
    settlePopUps();
    EXPECT_EQ(title().still_pop->stat, PopUp::STAT_OPENED);
}

TEST_F(Gallery, OnlyAClearedEndingStartsItsReplay) {
    restoreWith(m(), [&](GameState& state) {
        state.endClearFlg[2] = 1;
        // Marks the ending as already prompted, so that it is not a new one for the title's
        // prompts.
        state.endReviewPopFlg[2] = 1;
    });
    freshTitle();
    DataPop& d = openGallery();
    // A tab clip shows frame 2 while it is the selected one.
    auto selected = [&](const char* tab) { return d.child<Clip>(tab)->currentFrame() == 2; };
    EXPECT_TRUE(selected("tab1"));
    EXPECT_FALSE(selected("tab2"));
    tap(d.child("tab2"));
    EXPECT_FALSE(selected("tab1")) << "the tab shown is the one marked";
    EXPECT_TRUE(selected("tab2"));
    DataBoard2& b = *d.data_board2;
    ASSERT_TRUE(b.view->visible());
    EXPECT_FALSE(b.next_btn->visible());
    EXPECT_FALSE(b.prev_btn->visible());
    for (int i = 0; i < DataBoard::DISP_ICON_NUM; ++i) EXPECT_EQ(b.icons[i]->visible(), i < 6) << i;
    EXPECT_TRUE(b.side1_mc->visible());
    EXPECT_FALSE(b.side2_mc->visible());
    EXPECT_EQ(numberOn(b, 2), "03");

    // Ending 4 was never cleared, so no scene switch may begin.
    tap(b.icons[4]);
    EXPECT_FALSE(m().loadingMC());
    // A drag of more than 30 points is no tap.
    const Point p = centre(b.icons[2]);
    game->press(p.x, p.y);
    game->frames(1);
    game->release(p.x + 45, p.y);
    game->frames(1);
    EXPECT_FALSE(m().loadingMC());

    tap(b.icons[2]);
    // playEndNo holds the index 2, not the "03" written on the icon.
    EXPECT_EQ(m().state().playEndNo, 2);
    ASSERT_TRUE(m().loadingMC());
    EXPECT_EQ(m().nextSceneNo(), Main::SCENE_GAME2);
    // Runs only until the loading clip reports the switch or is gone, with a limit of 200 frames,
    // so the replay is examined as soon as it exists.
    for (int i = 0; i < 200 && m().loadingMC() && !m().loadingMC()->switched; ++i) game->frames(1);
    ASSERT_TRUE(m().gameScene2());
    EXPECT_EQ(replaySceneOf(m())->getPlayMode(), GameScene::PLAYMODE_REPLAY);
}

TEST_F(Title, ThreeConfirmationsEraseEverythingButFastTapsDoNot) {
    // A started game with progress of every kind.
    restoreWith(m(), [&](GameState& state) { state.gameStartFlg = 1; });
    // The record needs real progress in it, or the zeros checked after the reset would prove
    // nothing.
    m().saveSequenceNo();
    ASSERT_TRUE(m().saveStillClear(0));
    ASSERT_TRUE(m().saveEndClear(1));
    m().saveReviewAnke(2);
    // saveDataReleaseFlg() takes no value, so the state is given its 1 first; the same goes for
    // firstEndPopFlg below.
    restoreWith(m(), [&](GameState& state) { state.dataReleaseFlg = 1; });
    m().saveDataReleaseFlg();
    restoreWith(m(), [&](GameState& state) { state.firstEndPopFlg = 1; });
    m().saveFirstEndPopFlg();
    freshTitle();
    goLive();
    settlePopUps();
    TitleScene& t = title();

    // No at every step closes only that step.
    tap(t.reset_btn);
    settlePopUps();
    tap(t.reset_pop->child("no_btn"));
    settlePopUps();
    EXPECT_TRUE(t.openPopups().empty());
    EXPECT_EQ(m().state().gameStartFlg, 1);

    // Quick taps on the yes button while a question is still fading in do nothing.
    tap(t.reset_btn);
    // Three taps last six frames, well within the opening, so none of them may count as an answer.
    for (int i = 0; i < 3; ++i) tap(t.reset_pop->child("yes_btn"));
    EXPECT_EQ(t.resetKakunin_pop->stat, PopUp::STAT_CLOSED);
    settlePopUps();
    tap(t.reset_pop->child("yes_btn"));
    // The second question gets the same quick taps while it opens; the third must stay closed.
    for (int i = 0; i < 3; ++i) tap(t.resetKakunin_pop->child("yes_btn"));
    EXPECT_EQ(t.resetKakunin2_pop->stat, PopUp::STAT_CLOSED);
    settlePopUps();
    ASSERT_EQ(t.resetKakunin_pop->stat, PopUp::STAT_OPENED);
    EXPECT_EQ(t.reset_pop->stat, PopUp::STAT_CLOSED);
    tap(t.resetKakunin_pop->child("no_btn"));
    settlePopUps();
    EXPECT_TRUE(t.openPopups().empty());
    EXPECT_EQ(m().state().gameStartFlg, 1);
    EXPECT_EQ(m().state().endClearFlg[1], 1);

    tap(t.reset_btn);
    settlePopUps();
    tap(t.reset_pop->child("yes_btn"));
    settlePopUps();
    tap(t.resetKakunin_pop->child("yes_btn"));
    settlePopUps();
    ASSERT_EQ(t.resetKakunin2_pop->stat, PopUp::STAT_OPENED);
    const int titles = game->counts.titlesBuilt;
    // The first tap erases the progress at once, as the checks before settle() show; the second
    // must neither repeat the reset nor build a second title.
    tap(t.resetKakunin2_pop->child("yes_btn"));
    tap(t.resetKakunin2_pop->child("yes_btn"));
    EXPECT_EQ(m().state().gameStartFlg, 0);
    const nlohmann::json& rec = game->record().data();
    EXPECT_EQ(rec.value("initFlg", 0), 1);
    // value() gives 0 for a key that is absent, so an erased key and a stored 0 both pass.
    for (const char* key : {"gameStartFlg", "reviewAnke", "dataReleaseFlg", "firstEndPopFlg", "reviewFlg"})
        EXPECT_EQ(rec.value(key, 0), 0) << key;
    EXPECT_EQ(std::count(m().state().endClearFlg.begin(), m().state().endClearFlg.end(), 1), 0);
    EXPECT_EQ(std::count(m().state().stillClearFlg.begin(), m().state().stillClearFlg.end(), 1), 0);
    game->settle();
    EXPECT_EQ(game->counts.titlesBuilt, titles + 1) << "one new title";
    goLive();
    EXPECT_EQ(visibleButtons(title()), (std::vector<std::string>{"reset_btn", "setting_btn", "jisha_btn"}));
    EXPECT_TRUE(title().openPopups().empty());
}

// A player tapping one spot without reading can pass one of the three prompts, never two: each
// prompt's yes button lies apart from the one before it.
TEST_F(Title, OneSpotPassesAtMostOneResetPrompt) {
    restoreWith(m(), [&](GameState& state) { state.gameStartFlg = 1; });
    m().saveSequenceNo();
    freshTitle();
    goLive();
    settlePopUps();
    TitleScene& t = title();
    // These raw pointers stay valid because the last prompt's yes button is never meant to be
    // passed, so no new title replaces this one.
    const std::array<PopUp*, 3> prompts{t.reset_pop.get(), t.resetKakunin_pop.get(), t.resetKakunin2_pop.get()};
    // Taps a point and not an object, so the press reaches whatever lies on top there, as a finger
    // would.
    auto tapAt = [&](Point p) {
        game->press(p.x, p.y);
        game->frames(1);
        game->release(p.x, p.y);
        game->frames(1);
        settlePopUps();
    };
    auto closeAll = [&] {
        for (PopUp* p : prompts)
            if (p->stat == PopUp::STAT_OPENED) tap(p->child("no_btn"));
        settlePopUps();
        ASSERT_TRUE(t.openPopups().empty());
    };

    // Reached the right way, each prompt shows its yes button where the player reads it.
    std::vector<Point> yes;
    tap(t.reset_btn);
    settlePopUps();
    for (PopUp* p : prompts) {
        ASSERT_EQ(p->stat, PopUp::STAT_OPENED);
        yes.push_back(centre(p->child("yes_btn")));
        // The last yes button is only measured, since tapping it would erase the progress and
        // rebuild the title.
        if (p != prompts.back()) tapAt(yes.back());
    }
    closeAll();

    // A second tap on the spot that passed a prompt does not pass the next one.
    for (size_t i = 0; i + 1 < prompts.size(); ++i) {
        // For i = 1 this taps yes[0] to reach the second prompt and yes[1] to open the third, then
        // yes[1] again, which must not confirm the reset.
        tap(t.reset_btn);
        settlePopUps();
        for (size_t k = 0; k < i; ++k) tapAt(yes[k]);
        ASSERT_EQ(prompts[i]->stat, PopUp::STAT_OPENED);
        tapAt(yes[i]);
        ASSERT_EQ(prompts[i + 1]->stat, PopUp::STAT_OPENED) << "prompt " << i << " passed";
        tapAt(yes[i]);
        EXPECT_EQ(m().state().gameStartFlg, 1) << "prompt " << i + 1 << " passed on the same spot";
        // Only i = 0 has a prompt after the next one; for i = 1 the check on gameStartFlg alone
        // shows that the last prompt was not passed.
        if (i + 2 < prompts.size()) {
            EXPECT_EQ(prompts[i + 2]->stat, PopUp::STAT_CLOSED) << "prompt " << i + 1;
        }
        closeAll();
    }
}

}  // namespace
}  // namespace tavro::test

namespace tavro::test {
namespace {

// The settings and the route map open from the title's menu and close back to it.
TEST_F(Title, SettingsAndRouteMapOpenFromTheMenu) {
    // With a started game the menu also offers select_btn, which opens the route map.
    restoreWith(m(), [&](GameState& state) { state.gameStartFlg = 1; });
    freshTitle();
    goLive();
    TitleScene& t = title();
    tap(t.setting_btn);
    auto* settings = dynamic_cast<SettingPop*>(t.setting_pop.get());
    ASSERT_NE(settings, nullptr);
    settlePopUps();
    ASSERT_EQ(settings->stat, PopUp::STAT_OPENED);
    // The popup works on the context's own BgmMaster, so its button changes the setting for the
    // whole game.
    EXPECT_EQ(settings->bgmMaster, m().bgmMaster());
    const int bgmBefore = m().bgmMaster()->soundNgBGM;
    tap(settings->bgm_btn);
    EXPECT_NE(m().bgmMaster()->soundNgBGM, bgmBefore);
    tap(settings->close_btn);
    settlePopUps();
    EXPECT_EQ(settings->stat, PopUp::STAT_CLOSED);

    ASSERT_TRUE(t.map_pop) << "the route map takes the title as its host";
    tap(t.select_btn);
    settlePopUps();
    EXPECT_EQ(t.map_pop->stat, PopUp::STAT_OPENED);
    t.openMapHelpPop();
    settlePopUps();
    EXPECT_EQ(t.mapHelp_pop->stat, PopUp::STAT_OPENED);
    // The help lies over the map, so both are closed, and one settlePopUps() is enough for the two
    // closings together.
    t.closeMapHelpPop();
    t.closeMapPop();
    settlePopUps();
    EXPECT_TRUE(t.openPopups().empty());
}

}  // namespace
}  // namespace tavro::test
