// The full-screen ad: its address, the opening with a page already in, the 3 s time-out, a
// fresh load after a cut-short one, the final failure, closing, and taps in the page.
#include "AdsFixture.h"

namespace tavro::test {
namespace {

// Takes the full-screen ad through loading, opening, time-out, failure, closing and taps. Creating
// it starts the page load while it is parked at x = -3000; _start() brings it to 0,0 and shows the
// page if it is in, or a loading sign if not. stat() reads 2 with a good page, 9 after a final
// failure and 0 after a time-out, and StartFlg is 1 while an opening stands. Outcomes go to
// FakeMain, whose log the tests compare.
const std::string kPage = "/app_cm/300x250_disp.php" + kQuery;

class ZengamenTest : public AdsFixture {
protected:
    Zengamen& make() {
        // FakeMain owns the ad, so the returned reference holds only until the slot is reset or
        // make() runs again.
        main->fullScreen().ad_zengamen = Zengamen::create(*main, main->domain(), main->appID(), main->vNo());
        return *main->ad_zengamen();
    }
    bool settled(Zengamen& z) {
        // True for a failed or stopped load too, so the tests check stat() for the outcome.
        return net([&] { return !z.adZengamen->loading(); });
    }
    static Rect view(Zengamen& z) { return z.adZengamen->webView().viewport(); }
    static bool up(Zengamen& z) { return z.x() == 0 && z.y() == 0; }
    static bool shows(const Zengamen& z, const char* name) { return z.child(name)->visible(); }
};

TEST_F(ZengamenTest, APageLoadedBeforeTheOpeningShowsAtOnce) {
    page(kPage + "&xram=42", "Sponsor");
    Zengamen& z = make();
    EXPECT_EQ(requests().back(), at(kPage + "&xram=42"));
    EXPECT_EQ(z.x(), -3000);
    ASSERT_TRUE(settled(z));
    EXPECT_TRUE(main->log.empty());  // loaded while nobody wanted it: nothing reported
    EXPECT_TRUE(view(z).empty());

    z._start();
    // One report makes two entries, as FakeMain's call_zengamen_ok() itself calls ad_chudan_all().
    EXPECT_EQ(main->log, (std::vector<std::string>{"zengamen_ok", "chudan_all"}));
    EXPECT_EQ(z.stat(), 2);
    EXPECT_TRUE(up(z));
    EXPECT_TRUE(shows(z, "haikei"));
    EXPECT_FALSE(shows(z, "loading"));
    EXPECT_EQ(view(z).x, 80);
    EXPECT_EQ(view(z).y, 235);
    EXPECT_EQ(view(z).width, 480);
    EXPECT_EQ(view(z).height, 400);
    EXPECT_EQ(main->mainClip().children().back().get(), &z);  // on top
    seconds(4);
    EXPECT_EQ(main->log.size(), 2u);  // the time-out found it on screen
}

TEST_F(ZengamenTest, APageThatHasNotArrivedIn3sIsDroppedAndTheNextOpeningLoadsAfresh) {
    silent(kPage + "&xram=42");
    Zengamen& z = make();
    z._start();
    EXPECT_TRUE(shows(z, "loading"));
    EXPECT_FALSE(shows(z, "haikei"));  // the close button lies inside it
    EXPECT_EQ(z.adZengamen->StartFlg, 1);
    // 2.8 s and then 0.4 s more put the two checks on either side of the 3 s limit.
    seconds(2.8);
    EXPECT_TRUE(main->log.empty());
    seconds(0.4);
    ASSERT_FALSE(main->log.empty());
    // Only the first entry is checked: whether "active_all" follows depends on StartFlg being
    // cleared before the report.
    EXPECT_EQ(main->log.front(), "zengamen_ng");
    EXPECT_EQ(z.x(), -3000);
    EXPECT_EQ(z.stat(), 0);
    EXPECT_EQ(z.adZengamen->StartFlg, 0);
    EXPECT_FALSE(z.adZengamen->loading());  // the load was stopped

    main->log.clear();
    page(kPage + "&xram=8", "Sponsor");
    // Queued before _start(), which takes it for the new address; xram=8 instead of 42 tells the
    // fresh load from the dropped one.
    draws.push_back(xram(8));
    z._start();
    EXPECT_EQ(requests().back(), at(kPage + "&xram=8"));
    ASSERT_TRUE(settled(z));
    ASSERT_FALSE(main->log.empty());
    EXPECT_EQ(main->log.front(), "zengamen_ok");
    EXPECT_EQ(z.stat(), 2);
    EXPECT_FALSE(shows(z, "loading"));
    EXPECT_EQ(z.timerFlg(), 0);
}

TEST_F(ZengamenTest, AFailedPageEndsTheAdForTheRun) {
    struct Case {
        const char* title;
        // The first three fail by title although the status is 200, an empty title included; the
        // last has a good title and fails by its status.
        int status;
    } cases[] = {{"404 Not Found", 200}, {"ページが見つかりません", 200}, {"", 200}, {"Sponsor", 503}};
    for (const Case& c : cases) {
        main->log.clear();
        page(kPage + "&xram=42", c.title, c.status);
        Zengamen& z = make();
        ASSERT_TRUE(net([&] { return z.stat() == 9; })) << c.title;
        // Reported although the ad was never opened, unlike a good page, which stays silent until
        // _start().
        EXPECT_EQ(main->log, (std::vector<std::string>{"zengamen_ng", "active_all"}));
        main->log.clear();
        // A reload would now succeed, so the empty log shows that _start() does not try one. The 4
        // s also outlast the time-out.
        page(kPage + "&xram=42", "Sponsor");
        z._start();
        seconds(4);
        EXPECT_TRUE(main->log.empty());
        EXPECT_EQ(z.x(), -3000);
        EXPECT_EQ(z.adZengamen->StartFlg, 0);
        // The slot and the display list are both emptied, so the next row starts without this
        // row's ad.
        main->fullScreen().ad_zengamen.reset();
        main->mainClip().removeAllChildren();
    }
}

TEST_F(ZengamenTest, NoHostFailsAtOnceWhileBeingBuilt) {
    main->config().domain.clear();
    // The failure is reported inside create(), before make() has stored the ad, so ad_active_all()
    // must cope with an empty ad_zengamen().
    Zengamen& z = make();
    EXPECT_EQ(z.stat(), 9);
    ASSERT_FALSE(main->log.empty());
    EXPECT_EQ(main->log.front(), "zengamen_ng");
    EXPECT_TRUE(requests().empty());
}

TEST_F(ZengamenTest, TheCloseButtonClosesItAndReports) {
    page(kPage + "&xram=42", "Sponsor");
    Zengamen& z = make();
    ASSERT_TRUE(settled(z));
    z._start();
    main->log.clear();
    // The press alone closes the ad; no release is needed, unlike the interstitial's close.
    rt->stage().press({320, 670});  // on the close button
    ASSERT_FALSE(main->log.empty());
    EXPECT_EQ(main->log.front(), "zengamen_stop:0");
    EXPECT_EQ(z.x(), -3000);
    EXPECT_EQ(z.adZengamen->StartFlg, 0);
    EXPECT_TRUE(view(z).empty());
    // Closing hides the view but keeps the page's loaded state.
    EXPECT_EQ(z.stat(), 2);
}

TEST_F(ZengamenTest, TapsInTheLoadedPageGoToTheBrowserUnlessTheyNameTheAdNetwork) {
    main->config().adNetworkHost = "/adnet/";
    page(kPage + "&xram=42", "Sponsor", 200, at("/shop/item"));
    page("/adnet/click", "Ad network");
    Zengamen& z = make();
    ASSERT_TRUE(settled(z));
    z._start();
    // Given to the web views, not the stage. The point lies inside the page's area, x 80 to 560
    // and y 235 to 635.
    EXPECT_TRUE(rt->services().webViews().press({300, 400}));  // a tap on the ad's link
    ASSERT_EQ(opened().size(), 1u);
    EXPECT_EQ(opened().back(), at("/shop/item"));
    EXPECT_TRUE(up(z));  // stays up after a click-out

    EXPECT_FALSE(z.adZengamen->webView().navigate("javascript:alert(1)"));
    EXPECT_EQ(opened().size(), 1u);
    // An address containing the ad network's "/adnet/" is accepted by the view but not passed to
    // the browser, so the count stays at 1. The javascript address above is refused outright.
    EXPECT_TRUE(z.adZengamen->webView().navigate(at("/adnet/click")));
    EXPECT_EQ(opened().size(), 1u);
}

}  // namespace
}  // namespace tavro::test
