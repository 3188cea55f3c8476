// The context with the ads live against a local ad server: the idle and resume interstitials,
// the latched ads-live test, the reserved ad frames, and the review and share links.
#include "support/MainFixture.h"

#include "display/Stage.h"

#include "ads/InterAdMC.h"
#include "ads/Zengamen.h"
#include "common/AdZengamen.h"
#include "display/Stage.h"
#include "common/Ad.h"
#include "engine/InfoBar.h"
#include "events/ATClearPop.h"
#include "events/ATFailPop.h"
#include "events/ContinuePop.h"
#include "events/FakeLoadPop.h"
#include "events/GaugePop.h"
#include "events/HappyEndPop.h"
#include "platform/services/PollUntil.h"
#include "platform/services/TestHttpServer.h"
#include "shell/SeMaster.h"
#include "title/LogPop.h"
#include "title/MenuPop.h"
#include "title/SettingPop.h"
#include "title/TitleBackPop.h"
#include "time/Random.h"
#include "support/SceneOf.h"
#include "support/RestoreWith.h"

namespace tavro::test {
namespace {

using Type = InputEvent::Type;

// The server is asked for exact addresses, so these two tails must match what is sent, down to the
// order of the parameters. Banners with parameters of their own put them between app_id and v_no,
// so BannersPauseAndResumeEachInTheirOwnOrder spells its addresses out instead of using kQuery.
const std::string kQuery = "?app_id=85&v_no=1.0.0";
const std::string kXram = "&xram=42";  // every draw of the fixed source gives 42

// Fixture for the tests that need a live ad host. The usual order is to route the pages, launch a
// Game that points at the server, wait in loaded for the answers and then run frames, so that
// frame counts do not depend on how fast the pages came. Tests of the state without ads build a
// Game with no host instead of calling launch.
class MainAds : public ::testing::Test {
protected:
    // Random's source is shared by the whole process. Fixing it before the first request makes
    // xram predictable, and a page routed under kXram is found only by a request with that number.
    // The destructor takes the lambda out again so that later tests do not inherit it.
    MainAds() { Random::setSource([] { return 0.0415; }); }
    ~MainAds() override { Random::setSource({}); }

    void page(const std::string& pathAndQuery) {
        server.route(pathAndQuery, {200, "<html><head><title>PR</title></head><body>広告</body></html>", "", false});
    }
    // Footer and, when asked, the interstitial's page.
    void servePages(bool interstitial) {
        page("/ad/tavro/tavro_fotter.php" + kQuery + kXram);
        // Without this route the interstitial's load fails and ad1 ends with ngFlg 1. That gives a
        // test live ads, through the footer, with nothing to open at the idle limit.
        if (interstitial) page("/ad/tavro/tavro_600_500.php" + kQuery + kXram);
    }
    // A call starts a new Game on the fixture's one data directory, so a second launch in the same
    // test finds the records of the first. The port is known only at run time, hence the host
    // built here.
    std::unique_ptr<Game> launch() {
        Device d;
        d.adHost = "http://127.0.0.1:" + std::to_string(server.port());
        return std::make_unique<Game>(dir.path(), d);
    }
    // Network only: the frames and clocks stand still while the pages arrive.
    static bool loaded(Game& g, const std::function<bool()>& done) {
        // The wait is bounded and the result tells whether done was met, so callers assert on it
        // before they go on.
        return pollUntil([&] { g.rt->services().poll(); }, done, 5000);
    }
    // Presses once, then runs frames until the interstitial shows or the limit passes; the
    // frame of the press counts as the first.
    static int framesUntilInterstitial(Game& g, int limit) {
        // The press restarts the idle count, whatever the frames before it had added. The result
        // is the number of the frame on which dispFlg was first seen as 1, or -1 if limit frames
        // went by without it.
        g.press(5, 5);
        for (int n = 1; n <= limit; ++n) {
            g.frames(1);
            if (n == 1) g.release(5, 5);
            if (g.m().interAdMC()->dispFlg == 1) return n;
        }
        return -1;
    }

    // The server and the directory outlive the Game of a test, which is a local of the test body
    // and is destroyed before the fixture's members.
    TestHttpServer server;
    TempDir dir;
};

TEST_F(MainAds, IdleInterstitialOpensOnFrame1681AndPausesSoundUntilClosed) {
    servePages(true);
    auto g = launch();
    Main& m = g->m();
    // Both loads are needed: the footer makes sinsaCheck true, and ad1 is the page that the
    // interstitial shows.
    ASSERT_TRUE(loaded(*g, [&] { return m.ad_fotter()->is_conmplete() && m.interAdMC()->ad1().is_conmplete(); }));
    g->settle();
    ASSERT_TRUE(m.sinsaCheck());
    ASSERT_NE(m.bgmMaster()->mainChannel, 0);

    // At the stage's 28 frames a second this is just over a minute: 60 * 28 = 1680, and the frame
    // of the press counts as 1. The limit of 1700 leaves 19 frames of room.
    EXPECT_EQ(framesUntilInterstitial(*g, 1700), 1681);
    EXPECT_EQ(m.interAdMC()->modeNo(), 1);
    EXPECT_EQ(m.bgmMaster()->mainChannel, 0) << "all sound pauses once it has opened";

    m.interAdMC()->_stop_and_ad_active();  // the player's close
    EXPECT_EQ(m.interAdMC()->dispFlg, 0);
    EXPECT_NE(m.bgmMaster()->mainChannel, 0);
    // houchiFlg stays at 1 after the close and holds back the idle path. The 1700 frames that
    // follow are more than the 1681 needed the first time, so a second opening would show.
    EXPECT_EQ(m.houchiFlg(), 1);
    g->frames(1700);
    EXPECT_EQ(m.interAdMC()->dispFlg, 0) << "no further idle interstitial before a touch";
}

TEST_F(MainAds, IdleLimitWithNothingLoadedOpensNothingAndKeepsTheMusic) {
    servePages(false);
    auto g = launch();
    Main& m = g->m();
    ASSERT_TRUE(loaded(*g, [&] { return m.ad_fotter()->is_conmplete() && m.interAdMC()->ad1().ngFlg() == 1; }));
    g->settle();
    EXPECT_EQ(framesUntilInterstitial(*g, 1700), -1);
    // The limit is used up although nothing opened: houchiFlg is 1 and the count is back at 0. Had
    // it gone on counting, the 19 frames between 1681 and 1700 would have left it above 0.
    EXPECT_EQ(m.houchiFlg(), 1);
    EXPECT_EQ(m.houchiFrame(), 0);
    EXPECT_NE(m.bgmMaster()->mainChannel, 0);
}

// With no ad host sinsaCheck stays false and the limit is not acted on. The count stops at
// HOUCHI_FRAME_MAX instead of going back to 0, and houchiFlg stays 0, unlike the case of live ads
// whose interstitial failed to load.
TEST_F(MainAds, WithAdsDownTheIdleCountRestsAtTheLimit) {
    TempDir data;
    Game g(data.path());
    g.settle();
    g.frames(1700);
    EXPECT_FALSE(g.m().sinsaCheck());
    EXPECT_EQ(g.m().houchiFrame(), Main::HOUCHI_FRAME_MAX);
    EXPECT_EQ(g.m().houchiFlg(), 0);
    EXPECT_EQ(g.m().interAdMC()->dispFlg, 0);
}

TEST_F(MainAds, ShortAbsenceOpensTheResumeInterstitial) {
    servePages(true);
    auto g = launch();
    Main& m = g->m();
    ASSERT_TRUE(loaded(*g, [&] { return m.ad_fotter()->is_conmplete() && m.interAdMC()->ad1().is_conmplete(); }));
    g->settle();
    // The title lets the interstitial in once its menu is live.
    for (int i = 0; i < 400 && titleSceneOf(m)->moviePlayFlg != TitleScene::MOVIE_MENU_LIVE; ++i) g->frames(1);
    // Each lifecycle event gets a frame of its own, so that leaving is handled before the time
    // passes and before the return arrives. Ten seconds are far below the 900 that would send the
    // player back to the title.
    g->lifecycle(Type::Deactivate);
    g->frames(1);
    g->rt->sleep(10);
    g->lifecycle(Type::Activate);
    g->frames(1);
    EXPECT_EQ(m.interAdMC()->dispFlg, 1);
    // modeNo tells the two openings apart: 0 on a resume, 1 at the idle limit.
    EXPECT_EQ(m.interAdMC()->modeNo(), 0);
    EXPECT_EQ(m.sceneName(), "title");
}

// The screens' own reserved frames, as the library draws them: each one follows its banner.
TEST_F(MainAds, BannerReportsSwitchTheReservedFramesOfTheScreensThatExist) {
    TempDir data;
    Game g(data.path());
    g.settle();
    Main& m = g.m();
    ASSERT_TRUE(titleSceneOf(m)->setting_pop);
    DisplayObject* titleWaku = titleSceneOf(m)->setting_pop->child("waku1");
    ASSERT_TRUE(titleWaku) << "the title's settings popup carries the icon ad's frame";
    // The report is handed to Main directly, with no page loaded, because the way from a slot to
    // its frame is what is tested here.
    m._ad_disp_ok(*m.ad_icon_w1());
    EXPECT_TRUE(titleWaku->visible());
    m._ad_disp_ng(*m.ad_icon_w1());
    EXPECT_FALSE(titleWaku->visible());

    restoreWith(m, [&](GameState& state) { state.gameStartFlg = 1; });
    m.moveScene(Main::SCENE_GAME);
    g.settle();
    GameScene& s = *gameSceneOf(m);
    // Some popups keep their content one level down, in _in. One that is not built yet gives null
    // here and is skipped by the loop like any other null clip.
    auto inner = [](const Clip* screen) -> Container* { return screen ? screen->child<Container>("_in") : nullptr; };
    struct Screen {
        const char* name;
        Container* clip;
        Ad* banner;
        const char* waku;
    };
    // The slot goes with the name of the frame: ad_icon_w1 with waku1, ad_450_375 with waku3 and
    // ad_300_250 with waku4. A new popup with a banner needs a row here and an entry in the
    // library check below, since the loop passes over it until it is built.
    const Screen screens[] = {
        {"info_bar", s.child<InfoBar>("info_bar"), m.ad_icon_w1(), "waku1"},
        {"setting_pop", s.popUp<SettingPop>("setting_pop"), m.ad_icon_w1(), "waku1"},
        {"log_pop", s.popUp<LogPop>("log_pop"), m.ad_icon_w1(), "waku1"},
        {"atClear_pop", s.popUp<ATClearPop>("atClear_pop"), m.ad_450_375(), "waku3"},
        {"atFail_pop", s.popUp<ATFailPop>("atFail_pop"), m.ad_450_375(), "waku3"},
        {"continue_pop", s.popUp<ContinuePop>("continue_pop"), m.ad_450_375(), "waku3"},
        {"fakeLoad_pop", s.popUp<FakeLoadPop>("fakeLoad_pop"), m.ad_450_375(), "waku3"},
        {"happyEnd_pop/_in", inner(s.popUp<HappyEndPop>("happyEnd_pop")), m.ad_450_375(), "waku3"},
        {"gauge_pop/_in", inner(s.popUp<GaugePop>("gauge_pop")), m.ad_450_375(), "waku3"},
        {"menu_pop", s.popUp<MenuPop>("menu_pop"), m.ad_450_375(), "waku3"},
        {"titleBack_pop", s.popUp<TitleBackPop>("titleBack_pop"), m.ad_300_250(), "waku4"},
    };
    int live = 0;
    for (const Screen& sc : screens) {
        SCOPED_TRACE(sc.name);
        if (!sc.clip) continue;  // built on first use: the library check below covers it
        ++live;
        DisplayObject* waku = sc.clip->child(sc.waku);
        ASSERT_TRUE(waku) << "the library's screen has no " << sc.waku;
        EXPECT_FALSE(waku->visible()) << "hidden until its banner shows";
        m._ad_disp_ok(*sc.banner);
        EXPECT_TRUE(waku->visible());
        m._ad_disp_ok(*m.ad_feed1());  // another slot leaves it alone
        // Besides testing the hiding, this puts the slot back for the rows that follow. They share
        // banners, and a frame left visible by one row would break the hidden-at-first check of
        // another.
        m._ad_disp_ng(*sc.banner);
        EXPECT_FALSE(waku->visible());
    }
    // Keeps the loop from passing merely because it skipped its rows: of the eleven, at least six
    // must have been there to test.
    EXPECT_GE(live, 6) << "the screens built with the scene";
    // Every screen of the table carries its frame in the library, built yet or not.
    EXPECT_EQ(m.runtime().assets().check({{"ATClearPop", {"waku3"}, {}, 0},
                                          {"ATFailPop", {"waku3"}, {}, 0},
                                          {"ContinuePop", {"waku3"}, {}, 0},
                                          {"FakeLoadPop", {"waku3"}, {}, 0},
                                          {"HappyEndPop", {"_in/waku3"}, {}, 0},
                                          {"GaugePop", {"_in/waku3"}, {}, 0},
                                          {"MenuPop", {"waku3"}, {}, 0},
                                          {"TitleBackPop", {"waku4"}, {}, 0},
                                          {"LogPop", {"waku1"}, {}, 0},
                                          {"SettingPop", {"waku1"}, {}, 0}}),
              std::vector<std::string>{});
}

TEST_F(MainAds, BannersPauseAndResumeEachInTheirOwnOrder) {
    // Two slots use _600_500.php and two use _feed.php, told apart by their parameters alone. The
    // footer's extra part is empty, which gives the same address as kQuery.
    const std::vector<std::pair<std::string, std::string>> pages = {
        {"_300_180.php", "&width=150&textcolor=FFFFFF"},
        {"_fotter.php", ""},
        {"_600_500.php", "&width=450"},
        {"_600_500.php", "&width=300"},
        {"_feed.php", "&icon_width=100&all_width=465&bgcolor=FFFFFF&textcolor=000000"},
        {"_feed.php", "&icon_width=120&all_width=500&bgcolor=000000&textcolor=71F0CF"}};
    for (const auto& [suffix, extra] : pages) page("/ad/tavro/tavro" + suffix + "?app_id=85" + extra + "&v_no=1.0.0" + kXram);
    auto g = launch();
    Main& m = g->m();
    const std::vector<std::pair<Ad*, std::string>> names = {
        {m.ad_300_250(), "300x250"}, {m.ad_450_375(), "450x375"}, {m.ad_fotter(), "footer"},
        {m.ad_icon_w1(), "icon"},    {m.ad_feed1(), "feed1"},     {m.ad_feed2(), "feed2"}};
    // No frame runs in this test, so the banners get their area and their start from here and not
    // from a screen.
    for (auto& [ad, name] : names) {
        ad->_set(0, 0, 100, 100);
        ad->_start();
    }
    ASSERT_TRUE(loaded(*g, [&] {
        for (auto& [ad, name] : names)
            if (!ad->is_conmplete()) return false;
        return true;
    }));
    std::vector<std::string> shown, hidden;
    std::vector<AdListenerHandle> listening;
    for (auto& [ad, name] : names) {
        // Listening begins after the loads, so that reports made while loading stay out of the
        // lists. The capture n = name gives each listener its own copy, as a structured binding
        // cannot be captured directly before C++20.
        listening.push_back(
            ad->addEventListener(Ad::DISPLAY_OK, [&shown, n = name](const AdEvent&) { shown.push_back(n); }));
        listening.push_back(
            ad->addEventListener(Ad::DISPLAY_NG, [&hidden, n = name](const AdEvent&) { hidden.push_back(n); }));
    }
    m.ad_chudan_all();
    // The pause begins with 300x250, while the resume takes 450x375 first and 300x250 second; the
    // other four keep their places. Comparing whole lists also catches a slot that reports twice
    // or not at all.
    EXPECT_EQ(hidden, (std::vector<std::string>{"300x250", "450x375", "footer", "icon", "feed1", "feed2"}));
    m.ad_active_all();
    EXPECT_EQ(shown, (std::vector<std::string>{"450x375", "300x250", "footer", "icon", "feed1", "feed2"}));
}

// The full-screen ad opens at the first title start of a run that does not run the push step, and
// again only after a long absence; never at the first start ever, nor on coming back from the game.
TEST_F(MainAds, TheFullScreenAdOpensOnlyAtTheFirstTitleStartOfALaterRun) {
    servePages(false);
    page("/app_cm/300x250_disp.php" + kQuery + kXram);
    auto opened = [](Main& m) { return m.ad_zengamen()->adZengamen->StartFlg == 1; };
    {
        // The inner block destroys the first Game before the second one opens the same directory.
        // The second then finds the records of an earlier run, which makes its title start a later
        // one.
        auto g = launch();
        // Waiting for the ad gives the negative check below its meaning: the page is there by the
        // title start, so the ad stays shut because of the push step and not for want of content.
        ASSERT_TRUE(loaded(*g, [&] { return !g->m().ad_zengamen()->adZengamen->loading(); }));
        g->settle();
        ASSERT_EQ(g->counts.titlesStarted, 1);
        EXPECT_FALSE(opened(g->m())) << "the first start ever runs the push step instead";
    }
    auto g = launch();
    Main& m = g->m();
    ASSERT_TRUE(loaded(*g, [&] { return !m.ad_zengamen()->adZengamen->loading(); }));
    g->settle();
    ASSERT_EQ(g->counts.titlesStarted, 1);
    EXPECT_TRUE(opened(m)) << "the first title start of a later run";
    // Closing the ad clears StartFlg. Without this the check after the return from the game would
    // see the flag of this opening.
    g->rt->stage().press({320, 670});  // its close button
    ASSERT_FALSE(opened(m));

    restoreWith(m, [&](GameState& state) { state.gameStartFlg = 1; });
    m.moveScene(Main::SCENE_GAME);
    g->settle();
    m.moveScene(Main::SCENE_TITLE);
    g->settle();
    ASSERT_EQ(g->counts.titlesStarted, 2);
    EXPECT_FALSE(opened(m)) << "back from the game in the same run";
}

// On resume the title's movie is asked first: a resume during the movie leaves the push mark for
// the first resume after it, which opens nothing; only the one after that opens the interstitial.
TEST_F(MainAds, AResumeDuringTheTitleMovieKeepsThePushMarkForTheNextResume) {
    servePages(true);
    Device d;
    d.adHost = "http://127.0.0.1:" + std::to_string(server.port());
    // On this device the first launch sets pushInitFlg. ShortAbsenceOpensTheResumeInterstitial
    // uses the default device, where the first resume after the movie already opens the
    // interstitial.
    d.os = "iOS";
    d.manufacturer = "Apple iOS";
    Game g(dir.path(), d);
    Main& m = g.m();
    ASSERT_TRUE(loaded(g, [&] { return m.ad_fotter()->is_conmplete() && m.interAdMC()->ad1().is_conmplete(); }));
    g.settle();
    ASSERT_TRUE(m.pushInitFlg()) << "a first launch on iOS registers for pushes";
    auto awayAndBack = [&] {
        g.lifecycle(Type::Deactivate);
        g.frames(1);
        g.rt->sleep(10);
        g.lifecycle(Type::Activate);
        g.frames(1);
    };
    ASSERT_NE(titleSceneOf(m)->moviePlayFlg, TitleScene::MOVIE_MENU_LIVE);
    awayAndBack();
    EXPECT_EQ(m.interAdMC()->dispFlg, 0);
    EXPECT_TRUE(m.pushInitFlg()) << "the movie is asked before the push mark";

    // The loop is bounded, so a movie that does not end fails the checks below instead of hanging
    // the test.
    for (int i = 0; i < 400 && titleSceneOf(m)->moviePlayFlg != TitleScene::MOVIE_MENU_LIVE; ++i) g.frames(1);
    awayAndBack();
    EXPECT_EQ(m.interAdMC()->dispFlg, 0);
    EXPECT_FALSE(m.pushInitFlg());
    awayAndBack();
    EXPECT_EQ(m.interAdMC()->dispFlg, 1);
    EXPECT_EQ(m.interAdMC()->modeNo(), 0);
}

TEST_F(MainAds, AdsFoundLiveStayLiveWhenTheFooterFailsLater) {
    servePages(false);
    auto g = launch();
    Main& m = g->m();
    ASSERT_TRUE(loaded(*g, [&] { return m.ad_fotter()->is_conmplete(); }));
    EXPECT_TRUE(m.sinsaCheck());
    server.route("/ad/tavro/tavro_fotter.php" + kQuery + kXram, {404, "", "", false});
    // The same address now answers 404, and the reload asks for it again. The two asserts that
    // follow make sure the footer really is in its failed state, so that a true from sinsaCheck
    // must come from what was found earlier.
    m.ad_fotter()->_reload();
    ASSERT_TRUE(loaded(*g, [&] { return m.ad_fotter()->ngFlg() != 0; }));
    ASSERT_FALSE(m.ad_fotter()->is_conmplete());
    EXPECT_TRUE(m.sinsaCheck());
}

TEST_F(MainAds, TheIdleInterstitialWaitsForTheTitleMovieToEnd) {
    servePages(true);
    auto g = launch();
    Main& m = g->m();
    ASSERT_TRUE(loaded(*g, [&] { return m.ad_fotter()->is_conmplete() && m.interAdMC()->ad1().is_conmplete(); }));
    g->settle();
    // Every title start plays the movie: the opening one is timed, then the player idles in the
    // game so long that the idle limit passes while the title's next movie plays.
    auto movieLive = [&] { return titleSceneOf(m)->moviePlayFlg == TitleScene::MOVIE_MENU_LIVE; };
    // Ends up as the number of frames from here to the live menu. It is measured and not written
    // down, so the test follows a change in the movie's length.
    int movie = 0;
    for (; !movieLive() && movie < 400; ++movie) g->frames(1);
    ASSERT_TRUE(movieLive());
    restoreWith(m, [](GameState& state) { state.gameStartFlg = 1; });
    m.moveScene(Main::SCENE_GAME);
    const int curtain = g->settle();
    // Aims the idle limit at the middle of the next movie. With a movie of 100 frames and a
    // curtain of 40, the count is brought to 90 below the limit; the curtain back to the title
    // adds about 40, and the last 50 pass during the movie.
    g->frames(Main::HOUCHI_FRAME_MAX - m.houchiFrame() - curtain - movie / 2);
    ASSERT_EQ(m.interAdMC()->dispFlg, 0);
    m.moveScene(Main::SCENE_TITLE);
    g->settle();
    ASSERT_FALSE(movieLive());
    // Together with the assert before it, this proves the aim: the movie is playing again and the
    // limit still lies ahead.
    ASSERT_LT(m.houchiFrame(), Main::HOUCHI_FRAME_MAX);
    bool limitPassed = false;
    for (int frame = 1; !movieLive() && frame < 400; ++frame) {
        ASSERT_EQ(m.interAdMC()->dispFlg, 0) << "frame " << frame << " of the movie";
        g->frames(1);
        // Kept once seen, since the limit may be reached on an early frame and the loop goes on
        // until the menu is live.
        limitPassed |= m.houchiFrame() == Main::HOUCHI_FRAME_MAX;
    }
    ASSERT_TRUE(limitPassed) << "the idle limit is reached while the movie plays";
    ASSERT_EQ(titleSceneOf(m)->moviePlayFlg, TitleScene::MOVIE_MENU_LIVE);
    // The menu may become live after that frame's idle check has run, so one more frame is allowed
    // before the interstitial has to be there.
    if (m.interAdMC()->dispFlg == 0) g->frames(1);
    EXPECT_EQ(m.interAdMC()->dispFlg, 1) << "as soon as the menu is live";
    EXPECT_EQ(m.interAdMC()->modeNo(), 1);
}

TEST_F(MainAds, AReplaySceneKeepsItsReservedFramesAsTheyAre) {
    TempDir data;
    SectionClasses sections;
    registerSections(sections, {0, 606});  // the replay of ending 1 starts at 606
    Game g(data.path(), Device{}, &sections);
    g.settle();
    Main& m = g.m();
    // playEndNo chooses the ending to replay, so it has to agree with the section registered
    // above.
    restoreWith(m, [&](GameState& state) { state.playEndNo = 1; });
    m.moveScene(Main::SCENE_GAME2);
    g.settle();
    ASSERT_TRUE(m.gameScene2());
    ASSERT_FALSE(m.gameScene());
    ASSERT_TRUE(replaySceneOf(m)->child<InfoBar>("info_bar"));
    DisplayObject* waku = replaySceneOf(m)->child<InfoBar>("info_bar")->child("waku1");
    ASSERT_TRUE(waku);
    // The state found is compared, not a fixed one. Since OK would show the frame and NG would
    // hide it, at least one of the two reports would change it if they reached this scene.
    const bool before = waku->visible();
    m._ad_disp_ok(*m.ad_icon_w1());
    EXPECT_EQ(waku->visible(), before);
    m._ad_disp_ng(*m.ad_icon_w1());
    EXPECT_EQ(waku->visible(), before);
}

// Main's own title start sends the install report every time until one has been answered.
TEST_F(MainAds, TheInstallIsReportedAtEveryTitleStartUntilOneIsAnswered) {
    const std::string install = "/install/tavro_install.php?ram=4150&os=2";
    server.route(install, {500, "", "", false});
    auto g = launch();
    Main& m = g->m();
    auto sent = [&] {
        const auto& log = g->rt->services().requestLog();
        return std::count_if(log.begin(), log.end(),
                             [](const std::string& u) { return u.find("/install/") != std::string::npos; });
    };
    // The answer arrives after the title start, so the counts and the install mark are read only
    // once no request is pending.
    auto quiet = [&] { return loaded(*g, [&] { return g->rt->services().http().pending() == 0; }); };
    // A failed ASSERT in here leaves the lambda and not the test: the failure is recorded and the
    // counting below goes on.
    auto backToTheTitle = [&] {
        restoreWith(m, [&](GameState& state) { state.gameStartFlg = 1; });
        m.moveScene(Main::SCENE_GAME);
        g->settle();
        m.moveScene(Main::SCENE_TITLE);
        g->settle();
        ASSERT_TRUE(quiet());
    };
    g->settle();
    ASSERT_TRUE(quiet());
    // Four title starts follow one another: a 500 makes one report, a second 500 makes two, a 200
    // makes three and sets install to 1, and the fourth start adds none.
    EXPECT_EQ(sent(), 1);
    EXPECT_FALSE(g->record().has("install"));
    backToTheTitle();
    EXPECT_EQ(sent(), 2) << "a failed report is sent again";
    server.route(install, {200, "", "", false});
    backToTheTitle();
    EXPECT_EQ(sent(), 3);
    EXPECT_EQ(g->record().get("install"), 1);
    backToTheTitle();
    EXPECT_EQ(sent(), 3) << "not after one was answered";
}

TEST_F(MainAds, LinksOpenTheirAddressesOnTheAdHost) {
    auto g = launch();
    Main& m = g->m();
    const std::string host = "http://127.0.0.1:" + std::to_string(server.port());
    m._line("");
    m._tw("A+B あ");
    m._review();
    const auto& opened = g->rt->services().openedLog();
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[0], host + "/api_v1/line.php?app_id=85&line_ins=1&in_msg=");
    // The message is escaped byte by byte: the plus becomes %2B, the blank %20, and あ its three
    // UTF-8 bytes E3 81 82. An empty message, as in the line above, still sends in_msg.
    EXPECT_EQ(opened[1], host + "/api_v1/tw_ver2.php?app_id=85&tw_ins=1&in_msg=A%2BB%20%E3%81%82");
    EXPECT_EQ(opened[2], host + "/api_v1/review.php?app_id=85");
    EXPECT_EQ(m.state().reviewFlg, 1);
    // The mark is kept twice, in the state for this run and in the record for the next launch.
    EXPECT_EQ(g->record().get("reviewFlg"), 1);
    EXPECT_EQ(m.soundsStarted().back(), "SE_CLICK");
}

TEST_F(MainAds, ReviewIsNotMarkedWhenNothingOpened) {
    TempDir data;
    Game g(data.path());  // no host: the address is not an absolute one
    g.m()._review();
    EXPECT_TRUE(g.rt->services().openedLog().empty());
    // The mark depends on a page having opened, so both the state and the record stay as they
    // were.
    EXPECT_EQ(g.m().state().reviewFlg, 0);
    EXPECT_FALSE(g.record().has("reviewFlg"));
}

// A byte that is not kept becomes a percent sign and two upper-case hex digits, so one character
// can give several groups: 恋 is E6 81 8B in UTF-8. The plus is escaped because a query string
// commonly reads it as a blank.
TEST(MainLinks, MessagesKeepOnlyLettersDigitsAndFewMarks) {
    struct Row {
        const char* in;
        const char* out;
    } rows[] = {
        {"", ""},
        {"abcXYZ019", "abcXYZ019"},
        {"*_-./@", "*_-./@"},
        {"+", "%2B"},
        {" &=?#%", "%20%26%3D%3F%23%25"},
        {"恋", "%E6%81%8B"},
        {"a\nb", "a%0Ab"},
    };
    for (const Row& r : rows) EXPECT_EQ(Main::escapeMessage(r.in), r.out) << r.in;
}

TEST(MainTap, ReleaseIsATapWithin30PointsAnd500Ms) {
    TempDir data;
    Game g(data.path());
    Main& m = g.m();
    g.frames(20);
    // A real press anywhere is the record; touches land before the frame's time passes.
    auto pressAt = [&](double x, double y) {
        const int64_t at = g.rt->clock().millis();
        g.press(x, y);
        g.frames(1);
        return at;
    };
    const int64_t pressedAt = pressAt(321, 123);
    EXPECT_EQ(m._downX(), 321);
    EXPECT_EQ(m._downY(), 123);
    EXPECT_EQ(m.downTimer(), pressedAt);

    auto releaseAt = [&](double x, double y, Container* on) {
        TouchEvent release;
        release.type = TouchType::Release;
        release.stage = {x, y};
        release.currentTarget = on;
        // The press target is the stage unless a test changes it, so with the stage as current
        // target too, distance and time alone decide.
        release.pressTarget = &g.rt->stage();
        return release;
    };
    // ms: from the press to the release; the press's own frame takes 35 or 36 of them.
    struct Row {
        // The distance is a straight line and both limits are inclusive. (18, 24) is exactly 30
        // away and passes; (-22, -22) is about 31.1 away and fails, although neither offset
        // exceeds 30.
        double dx, dy;
        int64_t ms;
        bool tap;
    } rows[] = {{0, 0, 40, true},   {30, 0, 500, true}, {18, 24, 100, true},
                {31, 0, 40, false}, {0, 0, 501, false}, {-22, -22, 40, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.dx << "," << r.dy << " after " << r.ms);
        const int64_t at = pressAt(100, 200);
        // Sleeps for what is left of ms after the frame that pressAt ran: for a row of 40 that is
        // 4 or 5 ms. A row below 36 could ask for a negative sleep.
        g.rt->sleep(double(at + r.ms - g.rt->clock().millis()) / 1000);
        ASSERT_EQ(g.rt->clock().millis() - at, r.ms);
        EXPECT_EQ(m.isTap(releaseAt(100 + r.dx, 200 + r.dy, &g.rt->stage())), r.tap);
    }
    // Short and still, but the press began elsewhere: not a tap on this control.
    pressAt(100, 200);
    // Time and distance are well within the limits here, so the result turns on the targets alone:
    // a tap needs the press and the release on the same control.
    auto control = std::make_shared<Container>();
    TouchEvent release = releaseAt(100, 200, control.get());
    EXPECT_FALSE(m.isTap(release));
    release.pressTarget = control.get();
    EXPECT_TRUE(m.isTap(release));
}

}  // namespace
}  // namespace tavro::test
