// The context with the ads live against a local ad server: the idle and resume interstitials,
// the latched ads-live test, the reserved ad frames, and the review and share links.
#include "MainFixture.h"

#include "ads/InterAdMC.h"
#include "common/Ad.h"
#include "events/GaugePop.h"
#include "platform/services/PollUntil.h"
#include "platform/services/TestHttpServer.h"
#include "shell/SeMaster.h"
#include "title/MenuPop.h"
#include "time/Random.h"

namespace tavro::test {
namespace {

using Type = InputEvent::Type;

// Routes match on path and query together, so these strings must equal what the game sends, down
// to the random part.
const std::string kQuery = "?app_id=85&v_no=1.0.0";
const std::string kXram = "&xram=42";  // every draw of the fixed source gives 42

class MainAds : public ::testing::Test {
protected:
    // The source has to be fixed before a game is launched, because the addresses contain a random
    // number. With 0.0415 a range of 1 to 1000 gives 1 + floor(41.5) = 42. The destructor hands
    // drawing back to the engine for later tests.
    MainAds() { Random::setSource([] { return 0.0415; }); }
    ~MainAds() override { Random::setSource({}); }

    void page(const std::string& pathAndQuery) {
        server.route(pathAndQuery, {200, "<html><head><title>PR</title></head><body>広告</body></html>", "", false});
    }
    // Footer and, when asked, the interstitial's page.
    void servePages(bool interstitial) {
        // The footer page is served in both cases. Leaving out the interstitial's page makes its
        // load fail, which the test for the idle limit without an ad relies on.
        page("/ad/tavro/tavro_fotter.php" + kQuery + kXram);
        if (interstitial) page("/ad/tavro/tavro_600_500.php" + kQuery + kXram);
    }
    // The port is known only at run time, so the host is put together here. Tests that want ads
    // down build a Game without a Device instead.
    std::unique_ptr<Game> launch() {
        Device d;
        d.adHost = "http://127.0.0.1:" + std::to_string(server.port());
        return std::make_unique<Game>(dir.path(), d);
    }
    // Network only: the frames and clocks stand still while the pages arrive.
    static bool loaded(Game& g, const std::function<bool()>& done) {
        // Only the services are polled, so waiting for the server does not add to the idle count
        // that the tests measure in frames.
        return pollUntil([&] { g.rt->services().poll(); }, done, 5000);
    }
    // Presses once, then runs frames until the interstitial shows or the limit passes; the
    // frame of the press counts as the first.
    static int framesUntilInterstitial(Game& g, int limit) {
        // The press starts the idle count afresh. The release follows after the first frame, so
        // that frame sees the finger down. The result is -1 when nothing has opened within the
        // limit.
        g.press(5, 5);
        for (int n = 1; n <= limit; ++n) {
            g.frames(1);
            if (n == 1) g.release(5, 5);
            if (g.m().interAdMC->dispFlg == 1) return n;
        }
        return -1;
    }

    TestHttpServer server;
    TempDir dir;
};

TEST_F(MainAds, IdleInterstitialOpensOnFrame1681AndPausesSoundUntilClosed) {
    servePages(true);
    auto g = launch();
    Main& m = g->m();
    // Both pages must have arrived before the frames are counted, otherwise the idle limit could
    // pass with nothing to show.
    ASSERT_TRUE(loaded(*g, [&] { return m.ad_fotter->is_conmplete() && m.interAdMC->ad1().is_conmplete(); }));
    g->settle();
    ASSERT_TRUE(m.sinsaCheck());
    // Music has to be playing here, or the check for channel 0 after the opening would prove
    // nothing.
    ASSERT_NE(m.bgmMaster->mainChannel, 0);

    // The frame of the press is number 1, so 1680 more frames pass before the interstitial shows.
    EXPECT_EQ(framesUntilInterstitial(*g, 1700), 1681);
    EXPECT_EQ(m.interAdMC->modeNo(), 1);
    EXPECT_EQ(m.bgmMaster->mainChannel, 0) << "all sound pauses once it has opened";

    m.interAdMC->_stop_and_ad_active();  // the player's close
    EXPECT_EQ(m.interAdMC->dispFlg, 0);
    EXPECT_NE(m.bgmMaster->mainChannel, 0);
    // The flag marks the idle interstitial as used up. It stays set after closing, which is why
    // another 1700 frames open nothing.
    EXPECT_EQ(m.houchiFlg, 1);
    g->frames(1700);
    EXPECT_EQ(m.interAdMC->dispFlg, 0) << "no further idle interstitial before a touch";
}

TEST_F(MainAds, IdleLimitWithNothingLoadedOpensNothingAndKeepsTheMusic) {
    servePages(false);
    auto g = launch();
    Main& m = g->m();
    // Waits for the failure itself, so the limit is reached with the interstitial known to be
    // unavailable and not merely late.
    ASSERT_TRUE(loaded(*g, [&] { return m.ad_fotter->is_conmplete() && m.interAdMC->ad1().ngFlg() == 1; }));
    g->settle();
    EXPECT_EQ(framesUntilInterstitial(*g, 1700), -1);
    // The attempt counts as used although nothing opened: the flag is set and the frame count
    // starts again from 0.
    EXPECT_EQ(m.houchiFlg, 1);
    EXPECT_EQ(m.houchiFrame, 0);
    EXPECT_NE(m.bgmMaster->mainChannel, 0);
}

TEST_F(MainAds, WithAdsDownTheIdleCountRestsAtTheLimit) {
    TempDir data;
    Game g(data.path());
    g.settle();
    g.frames(1700);
    EXPECT_FALSE(g.m().sinsaCheck());
    // The count stops at its maximum instead of running on, and the flag stays 0, so in contrast
    // to a failed load the attempt is not used up.
    EXPECT_EQ(g.m().houchiFrame, Main::HOUCHI_FRAME_MAX);
    EXPECT_EQ(g.m().houchiFlg, 0);
    EXPECT_EQ(g.m().interAdMC->dispFlg, 0);
}

TEST_F(MainAds, ShortAbsenceOpensTheResumeInterstitial) {
    servePages(true);
    auto g = launch();
    Main& m = g->m();
    ASSERT_TRUE(loaded(*g, [&] { return m.ad_fotter->is_conmplete() && m.interAdMC->ad1().is_conmplete(); }));
    g->settle();
    // The title lets the interstitial in once its menu is live.
    for (int i = 0; i < 400 && m.titleScene->moviePlayFlg != TitleScene::MOVIE_MENU_LIVE; ++i) g->frames(1);
    // A frame runs after each lifecycle event so that the game handles leaving and returning
    // separately, with the absence between them.
    g->lifecycle(Type::Deactivate);
    g->frames(1);
    g->rt->sleep(10);
    g->lifecycle(Type::Activate);
    g->frames(1);
    EXPECT_EQ(m.interAdMC->dispFlg, 1);
    // Mode 0 is the interstitial after a return. The idle one reports mode 1.
    EXPECT_EQ(m.interAdMC->modeNo(), 0);
    EXPECT_EQ(m.sceneName(), "title");
}

TEST_F(MainAds, BannerReportsSwitchTheReservedFramesOfTheScreensThatExist) {
    TempDir data;
    Game g(data.path());
    g.settle();
    Main& m = g.m();
    // Builds a stand-alone screen holding one hidden frame of the given name, so a report has
    // something to switch on.
    auto withWaku = [](const char* name) {
        auto screen = std::make_shared<Clip>();
        auto waku = std::make_shared<Clip>();
        waku->setName(name);
        waku->setVisible(false);
        screen->addChild(waku);
        return screen;
    };
    // The game scene has not been entered yet, so this first report must cope with the title's
    // screen alone.
    m.titleScene->setting_pop = withWaku("waku1");
    m._ad_disp_ok(*m.ad_icon_w1);
    EXPECT_TRUE(m.titleScene->setting_pop->child("waku1")->visible());
    m._ad_disp_ng(*m.ad_icon_w1);
    EXPECT_FALSE(m.titleScene->setting_pop->child("waku1")->visible());

    m.gameStartFlg = 1;
    m.moveScene(Main::SCENE_GAME);
    g.settle();
    // The scene's own gauge result (frame inside "_in") and menu; a frame is added where the art has none.
    auto wakuIn = [](Container* screen) {
        if (!screen->child("waku3")) {
            auto waku = std::make_shared<Clip>();
            waku->setName("waku3");
            screen->addChild(waku);
        }
        DisplayObject* waku = screen->child("waku3");
        waku->setVisible(false);
        return waku;
    };
    ASSERT_TRUE(m.gameScene && m.gameScene->gauge_pop && m.gameScene->menu_pop);
    // In the gauge result the frame sits one level deeper, inside "_in", while the menu holds it
    // directly. One report has to reach both places.
    auto* gaugeIn = m.gameScene->gauge_pop->child<Container>("_in");
    ASSERT_TRUE(gaugeIn);
    DisplayObject* gaugeWaku = wakuIn(gaugeIn);
    DisplayObject* menuWaku = wakuIn(m.gameScene->menu_pop.get());
    m._ad_disp_ok(*m.ad_450_375);
    EXPECT_TRUE(gaugeWaku->visible());
    EXPECT_TRUE(menuWaku->visible());
    m._ad_disp_ok(*m.ad_300_250);  // slot 4: neither screen has it
    // Both frames are still visible from the report before last, so this shows that the same
    // banner's failure hides them again.
    m._ad_disp_ng(*m.ad_450_375);
    EXPECT_FALSE(gaugeWaku->visible());
    EXPECT_FALSE(menuWaku->visible());
}

TEST_F(MainAds, LinksOpenTheirAddressesOnTheAdHost) {
    auto g = launch();
    Main& m = g->m();
    const std::string host = "http://127.0.0.1:" + std::to_string(server.port());
    m._line("");
    // The plus sign becomes %2B, the space %20, and the Japanese letter its three UTF-8 bytes. An
    // empty message, as in the call above, still sends the parameter with nothing after the equals
    // sign.
    m._tw("A+B あ");
    m._review();
    const auto& opened = g->rt->services().openedLog();
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[0], host + "/api_v1/line.php?app_id=85&line_ins=1&in_msg=");
    EXPECT_EQ(opened[1], host + "/api_v1/tw_ver2.php?app_id=85&tw_ins=1&in_msg=A%2BB%20%E3%81%82");
    EXPECT_EQ(opened[2], host + "/api_v1/review.php?app_id=85");
    // The mark is kept in the running game and in the stored record, so both are checked.
    EXPECT_EQ(m.reviewFlg, 1);
    EXPECT_EQ(g->record().get("reviewFlg"), 1);
    EXPECT_EQ(m.soundsStarted().back(), "SE_CLICK");
}

TEST_F(MainAds, ReviewIsNotMarkedWhenNothingOpened) {
    TempDir data;
    Game g(data.path());  // no host: the address is not an absolute one
    g.m()._review();
    EXPECT_TRUE(g.rt->services().openedLog().empty());
    EXPECT_EQ(g.m().reviewFlg, 0);
    EXPECT_FALSE(g.record().has("reviewFlg"));
}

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
    // Encoding works byte by byte, so one kanji gives three groups. A plus sign is encoded because
    // form decoding would otherwise turn it into a space.
    for (const Row& r : rows) EXPECT_EQ(Main::escapeMessage(r.in), r.out) << r.in;
}

TEST(MainTap, ReleaseIsATapWithin30PointsAnd500Ms) {
    TempDir data;
    Game g(data.path());
    Main& m = g.m();
    g.frames(20);
    struct Row {
        double dx, dy;
        int64_t ms;
        bool tap;
    } rows[] = {{0, 0, 0, true},     {30, 0, 500, true}, {18, 24, 100, true},
                {31, 0, 0, false},   {0, 0, 501, false}, {-22, -22, 0, false}};
    // Both limits are inclusive: 18 and 24 make a distance of exactly 30, and 500 ms still counts.
    // The diagonal of -22 and -22 is about 31.1 and fails although each axis is below 30.
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.dx << "," << r.dy << " after " << r.ms);
        m._downX = 100;
        m._downY = 200;
        // Dating the press back by the wanted time sets the duration exactly, without running
        // frames.
        m.downTimer = g.rt->clock().millis() - r.ms;
        TouchEvent release;
        release.type = TouchType::Release;
        release.stage = {100 + r.dx, 200 + r.dy};
        EXPECT_EQ(m.isTap(release), r.tap);
    }
    // A real press anywhere is the record.
    const int64_t pressedAt = g.rt->clock().millis();  // touches land before the frame's time passes
    g.press(321, 123);
    g.frames(1);
    EXPECT_EQ(m._downX, 321);
    EXPECT_EQ(m._downY, 123);
    EXPECT_EQ(m.downTimer, pressedAt);
}

}  // namespace
}  // namespace tavro::test
