// The interstitial: its two copies reloaded in turn, which copy an opening shows, what an
// opening closes and pauses, and the player's close.
#include "AdsFixture.h"

#include "display/Bitmap.h"

namespace tavro::test {
namespace {

const std::string kPage = "/ad/tavro/tavro_600_500.php" + kQuery;

class InterAdMCTest : public AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        answer("/api_v1/ad_ng_list.php?xram=42", 200, "");
        main->ads().adNG = std::make_unique<AD_NG>(main->domain(), *main);
        page(kPage + "&xram=42", "Big ad");
    }
    InterAdMC& make() {
        main->fullScreen().interAdMC = InterAdMC::create(*main, at(kPage));
        return *main->interAdMC();
    }
    bool settled(Ad& a) {
        return net([&] { return !a.webView().loading(); });
    }
    // A banner started and shown, so pausing and resuming can be seen.
    Ad& banner() {
        page("/ad/tavro/tavro_fotter.php" + kQuery + "&xram=42", "Footer");
        main->ads().ad_fotter = std::make_unique<Ad>(*main, at("/ad/tavro/tavro_fotter.php" + kQuery), 60);
        main->ad_fotter()->_set(0, 860, 640, 100);
        main->ad_fotter()->_start();
        settled(*main->ad_fotter());
        return *main->ad_fotter();
    }
    // The full-screen ad and the wall, both closed, whose close reports reach the glue.
    void overlays() {
        page("/app_cm/300x250_disp.php" + kQuery + "&xram=42", "Sponsor");
        main->fullScreen().ad_zengamen = Zengamen::create(*main, main->domain(), 85, "1.0.0");
        auto& lib = rt->assets();
        main->fullScreen().ad_appJisha = Appjisha::create(*main, main->domain(), 85, "1.0.0", 1,
                                             std::make_shared<Bitmap>(lib.image("JishaH")),
                                             std::make_shared<Bitmap>(lib.image("JishaC")),
                                             std::make_shared<Bitmap>(lib.image("JishaM")));
    }
};

TEST_F(InterAdMCTest, CopiesAreReloadedInTurnEvery60s) {
    InterAdMC& i = make();
    EXPECT_EQ(requestsTo(at(kPage)), 1u);  // ad1 at once, ad2 placed only
    ASSERT_TRUE(settled(i.ad1()));
    EXPECT_TRUE(i.ad1().is_conmplete());
    EXPECT_EQ(i.ad2().ngFlg(), 99);
    Rect r = i.adRect();
    EXPECT_EQ(r.x, 20);
    EXPECT_EQ(r.y, 230);
    EXPECT_EQ(r.width, 600);
    EXPECT_EQ(r.height, 500);

    seconds(60.2);  // ad1 is newer: ad2 loads
    EXPECT_EQ(requestsTo(at(kPage)), 2u);
    ASSERT_TRUE(settled(i.ad2()));
    EXPECT_GT(i.ad2().timeStamp, i.ad1().timeStamp);
    seconds(60);  // now ad1 is the older
    ASSERT_TRUE(settled(i.ad1()));
    EXPECT_GT(i.ad1().timeStamp, i.ad2().timeStamp);

    main->setAway(true);  // away: no swap
    seconds(60);
    EXPECT_EQ(requestsTo(at(kPage)), 3u);
}

TEST_F(InterAdMCTest, EqualStampsShowAd2AndTheNextTickReloadsAd1) {
    InterAdMC& i = make();
    ASSERT_TRUE(settled(i.ad1()));
    i.ad2()._reload();
    ASSERT_TRUE(settled(i.ad2()));
    ASSERT_EQ(i.ad1().timeStamp, i.ad2().timeStamp);
    EXPECT_TRUE(i._start(0));
    EXPECT_EQ(&i.ad(), &i.ad2());
    EXPECT_EQ(i.ad2().webView().viewport().y, 230);
    EXPECT_EQ(i.ad1().webView().viewport().y, -1000);
    const std::string before = i.ad1().adUrl_ram();
    draws.push_back(xram(11));
    page(kPage + "&xram=11", "Big ad");
    seconds(60.2);
    EXPECT_EQ(i.ad1().adUrl_ram(), at(kPage + "&xram=11"));
    EXPECT_NE(i.ad1().adUrl_ram(), before);
}

TEST_F(InterAdMCTest, WhichCopyAnOpeningShows) {
    // Only ad1 good: ad1; neither good: nothing shown, frame 2, ad2 chosen.
    page(kPage + "&xram=42", "Big ad");
    InterAdMC& i = make();
    ASSERT_TRUE(settled(i.ad1()));
    EXPECT_TRUE(i._start(1));
    EXPECT_EQ(&i.ad(), &i.ad1());
    EXPECT_EQ(i.currentFrame(), 2);
    i._stop();

    page(kPage + "&xram=42", "Not Found");
    i.ad1()._reload();
    ASSERT_TRUE(settled(i.ad1()));
    EXPECT_FALSE(i._start(1));
    EXPECT_FALSE(i.visible());
    EXPECT_EQ(i.dispFlg, 0);
    EXPECT_EQ(&i.ad(), &i.ad2());
    EXPECT_EQ(i.currentFrame(), 2);

    page(kPage + "&xram=42", "Big ad");
    i.ad2()._reload();  // only ad2 good
    ASSERT_TRUE(settled(i.ad2()));
    EXPECT_TRUE(i._start(0));
    EXPECT_EQ(&i.ad(), &i.ad2());
    EXPECT_EQ(i.currentFrame(), 1);
}

TEST_F(InterAdMCTest, OpeningMarksItselfShownBeforeClosingTheOverlays) {
    Ad& footer = banner();
    overlays();
    InterAdMC& i = make();
    ASSERT_TRUE(settled(i.ad1()));
    main->log.clear();
    ASSERT_TRUE(i._start(1));
    // The overlays' close reports find the interstitial up: no banner resume, no stop of it.
    EXPECT_EQ(main->log, (std::vector<std::string>{"appJisha_stop:0", "zengamen_stop:0", "chudan_all"}));
    EXPECT_EQ(i.dispFlg, 1);
    EXPECT_TRUE(i.visible());
    EXPECT_EQ(footer.webView().viewport().y, -1000);
    EXPECT_EQ(main->mainClip().children().back().get(), &i);

    main->log.clear();
    EXPECT_FALSE(i._start(0));  // already up: closes again, pauses again, keeps its copy
    EXPECT_EQ(main->log, (std::vector<std::string>{"appJisha_stop:0", "zengamen_stop:0", "chudan_all"}));
    EXPECT_EQ(i.currentFrame(), 1);
    EXPECT_EQ(i.modeNo(), 0);
}

TEST_F(InterAdMCTest, ThePlayersCloseResumesTheBannersAndReportsTheMode) {
    Ad& footer = banner();
    InterAdMC& i = make();
    ASSERT_TRUE(settled(i.ad1()));
    ASSERT_TRUE(i._start(1));
    main->log.clear();

    main->tapAccepted = false;  // a drag or a slow release
    rt->stage().press({320, 780});
    rt->stage().release({320, 780});
    EXPECT_TRUE(main->log.empty());
    EXPECT_EQ(i.dispFlg, 1);

    main->tapAccepted = true;
    rt->stage().press({320, 780});
    rt->stage().release({320, 780});
    EXPECT_EQ(main->log.front(), "active_all");
    EXPECT_EQ(main->log.back(), "back:1");
    EXPECT_EQ(i.dispFlg, 0);
    EXPECT_FALSE(i.visible());
    EXPECT_EQ(i.ad().webView().viewport().y, -1000);
    EXPECT_EQ(footer.webView().viewport().y, 860);
}

}  // namespace
}  // namespace tavro::test
