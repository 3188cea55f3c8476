// The banner ad slot against a real ad server: addresses, the load verdict, the one-second
// tick, pause and resume, placement and the click-out rule.
#include "AdsFixture.h"

namespace tavro::test {
namespace {

const std::string kFooter = "/ad/tavro/tavro_fotter.php" + kQuery;

class AdTest : public AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        answer("/api_v1/ad_ng_list.php?xram=42", 200, "");
        main->ads().adNG = std::make_unique<AD_NG>(main->domain(), *main);
        // The filter list's answer is real network time while the frames below are not: left
        // pending, it times out after ten game seconds and its retry draws a cache-buster meant
        // for the slot.
        ASSERT_TRUE(net([&] { return main->adNG()->done(); }));
    }
    Ad& slot() {
        main->ads().ad_fotter = std::make_unique<Ad>(*main, at(kFooter), 60);
        main->listen(*main->ad_fotter());
        return *main->ad_fotter();
    }
    bool settled(Ad& ad) {
        return net([&] { return !ad.webView().loading(); });
    }
    Rect view(Ad& ad) { return ad.webView().viewport(); }
    static bool same(const Rect& a, const Rect& b) {
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    }
};

TEST_F(AdTest, FooterAddressAndPlacementFollowMainsVisibleArea) {
    struct Case {
        int w, h;
        Rect band;
    } cases[] = {
        {640, 960, {0, 860, 640, 100}},   // the stage's own shape, and every desktop window
        {720, 960, {-40, 860, 720, 100}},  // 768 x 1024: wider than the stage
        {640, 1137, {0, 948, 640, 100}},   // 1080 x 1920: taller
    };
    for (const Case& c : cases) {
        main->setVisibleArea(c.w, c.h);
        page(kFooter + "&xram=42", "Footer ad");
        Ad& ad = slot();
        EXPECT_TRUE(same(view(ad), {-1000, -1000, 640, 640}));
        ad._setDisplayFotter();
        EXPECT_EQ(requests().back(), at(kFooter + "&xram=42"));
        ASSERT_TRUE(settled(ad));
        EXPECT_TRUE(ad.is_conmplete());
        EXPECT_TRUE(same(view(ad), {c.band.x, -1000, c.band.width, c.band.height})) << c.w << "x" << c.h;
        ad._start();
        EXPECT_TRUE(same(view(ad), c.band)) << c.w << "x" << c.h;
    }
}

TEST_F(AdTest, StartedWhileLoadingTheCompletionShowsItAndItReloadsEvery60Ticks) {
    page(kFooter + "&xram=42", "Footer ad");
    page(kFooter + "&xram=7", "Footer ad 2");
    Ad& ad = slot();
    ad._set(0, 860.7, 640.9, 100);
    ad._start();  // loading: no second load
    EXPECT_EQ(requestsTo(at(kFooter)), 1u);
    ASSERT_TRUE(settled(ad));
    EXPECT_EQ(main->log, std::vector<std::string>{"OK"});
    EXPECT_TRUE(same(view(ad), {0, 860, 640, 100}));
    EXPECT_EQ(ad.timeStamp, rt->clock().unixSeconds());

    ad._start();  // again on a shown slot: OK once more, no second timer
    EXPECT_EQ(main->log.back(), "OK");
    const size_t timers = rt->timers().count();
    ad._start();
    EXPECT_EQ(rt->timers().count(), timers);

    draws.push_back(xram(7));
    seconds(59.5);
    EXPECT_EQ(requestsTo(at(kFooter)), 1u);
    seconds(1);
    EXPECT_EQ(requests().back(), at(kFooter + "&xram=7"));
    EXPECT_TRUE(same(view(ad), {0, 860, 640, 100}));  // reloads in place
    ASSERT_TRUE(settled(ad));
    EXPECT_EQ(ad.webView().title(), "Footer ad 2");
    EXPECT_EQ(ad.timerCnt(), 0);
}

TEST_F(AdTest, AFailedLoadIsRetriedAtTheTenthTickWithAFreshCacheBuster) {
    for (int status : {200, 404, 500}) {
        main->log.clear();
        page(kFooter + "&xram=42", status == 200 ? "Not Found" : "Ad", status);
        page(kFooter + "&xram=9", "Ad");
        Ad& ad = slot();
        ad._set(0, 860, 640, 100);
        ad._start();
        ASSERT_TRUE(settled(ad));
        EXPECT_EQ(ad.ngFlg(), 1) << status;
        EXPECT_EQ(main->log, std::vector<std::string>{"NG"});
        EXPECT_EQ(view(ad).y, -1000);

        draws.push_back(xram(9));
        const size_t before = requests().size();
        seconds(9.5);
        EXPECT_EQ(requests().size(), before);
        seconds(1);
        ASSERT_EQ(requests().size(), before + 1);
        EXPECT_EQ(requests().back(), at(kFooter + "&xram=9"));
        ASSERT_TRUE(settled(ad));
        EXPECT_TRUE(ad.is_conmplete());
        EXPECT_EQ(main->log.back(), "OK");
        EXPECT_EQ(view(ad).y, 860);
        main->ads().ad_fotter.reset();
    }
}

TEST_F(AdTest, TitleTestOnCompletions) {
    // A first completion with an empty title fails; a later empty title on a good slot is ignored.
    page(kFooter + "&xram=42", "");
    Ad& ad = slot();
    ad._set(0, 860, 640, 100);
    ad._start();
    ASSERT_TRUE(settled(ad));
    EXPECT_EQ(ad.ngFlg(), 1);
    EXPECT_EQ(main->log.back(), "NG");

    page(kFooter + "&xram=42", "Spring sale", 200, at("/blank"));
    page("/blank", "");
    ad._set(0, 860, 640, 100);  // failed: reloads at once
    ASSERT_TRUE(settled(ad));
    EXPECT_TRUE(ad.is_conmplete());
    main->log.clear();
    rt->services().store().open("ng_ad_string").set("ngArray", std::vector<std::string>{"/blank"});
    ASSERT_TRUE(ad.webView().navigate(at("/blank")));  // a filter entry: loads inside
    ASSERT_TRUE(settled(ad));
    EXPECT_TRUE(ad.is_conmplete());
    EXPECT_TRUE(main->log.empty());
    EXPECT_EQ(view(ad).y, 860);
}

TEST_F(AdTest, PauseResumeAndTheAwayTick) {
    page(kFooter + "&xram=42", "Ad");
    Ad& ad = slot();
    ad._set(0, 860, 640, 100);
    ad._start();
    ASSERT_TRUE(settled(ad));
    seconds(5.2);
    EXPECT_EQ(ad.timerCnt(), 5);

    main->setAway(true);  // the application goes away
    ad._chudan();
    EXPECT_EQ(ad.chudanFlg, 1);
    EXPECT_EQ(view(ad).y, -1000);
    EXPECT_EQ(main->log.back(), "NG");
    seconds(3);
    EXPECT_EQ(ad.timerFlg(), 0);  // the first away tick stopped the timer
    EXPECT_EQ(ad.timerCnt(), 5);

    ad._start();  // paused: stays parked
    EXPECT_EQ(main->log.back(), "NG");
    EXPECT_EQ(view(ad).y, -1000);
    EXPECT_EQ(ad.timerFlg(), 1);  // _start makes a new timer
    ad._set(0, 850, 640, 100);    // placed anew while paused: shown, without an event
    EXPECT_EQ(view(ad).y, 850);
    EXPECT_EQ(main->log.back(), "NG");

    main->setAway(false);
    ad._onActive();
    EXPECT_EQ(ad.chudanFlg, 0);
    EXPECT_EQ(main->log.back(), "OK");
    seconds(1.5);
    EXPECT_EQ(ad.timerCnt(), 6);  // the counter kept its value
}

TEST_F(AdTest, ChudanWithoutARunningTimerSetsNoPauseMark) {
    page(kFooter + "&xram=42", "Ad");
    Ad& ad = slot();
    ad._set(0, 860, 640, 100);
    ASSERT_TRUE(settled(ad));
    ad._chudan();
    EXPECT_EQ(ad.chudanFlg, 0);
    ad._start();
    EXPECT_EQ(main->log.back(), "OK");
    EXPECT_EQ(view(ad).y, 860);
    ad._stop();
    ad._stop();
    EXPECT_EQ(main->log.back(), "NG");
    EXPECT_EQ(main->log[main->log.size() - 2], "NG");
    EXPECT_EQ(ad.timerFlg(), 1);  // _stop keeps the timer
}

TEST_F(AdTest, ANotStartedSlotReloadsAtItsNextPlacementOnceThePeriodHasPassed) {
    page(kFooter + "&xram=42", "Ad");
    Ad& ad = slot();
    ad._set(0, 860, 640, 100);
    ad._start();
    ASSERT_TRUE(settled(ad));
    ad._stop();
    seconds(30.2);
    ad._set(0, 860, 640, 100);
    EXPECT_EQ(requestsTo(at(kFooter)), 1u);
    seconds(45);  // 75 ticks: not started, so the tick itself does not reload
    EXPECT_EQ(requestsTo(at(kFooter)), 1u);
    EXPECT_EQ(ad.timerCnt(), 75);
    ad._set(0, 860, 640, 100);
    EXPECT_EQ(requestsTo(at(kFooter)), 2u);
}

TEST_F(AdTest, NoFilterListStopsStarting) {
    main->ads().adNG.reset();
    Ad& ad = slot();
    ad._start();
    EXPECT_EQ(ad.StartFlg(), 0);
    EXPECT_TRUE(requests().empty() || requests().back().find("tavro_fotter") == std::string::npos);
}

TEST_F(AdTest, NoHostMeansTheSlotFailsAtOnceAndKeepsTrying) {
    main->ads().ad_fotter = std::make_unique<Ad>(*main, "/ad/tavro/tavro_fotter.php" + kQuery, 60);
    Ad& ad = *main->ad_fotter();
    main->listen(ad);
    ad._set(0, 860, 640, 100);
    EXPECT_EQ(ad.ngFlg(), 1);
    EXPECT_EQ(main->log, std::vector<std::string>{"NG"});
    ad._start();  // failed: tries again at once
    EXPECT_EQ(main->log, (std::vector<std::string>{"NG", "NG"}));
    seconds(10.5);
    EXPECT_EQ(ad.ngFlg(), 1);
    EXPECT_EQ(main->log, (std::vector<std::string>{"NG", "NG", "NG"}));
    EXPECT_EQ(requests().size(), 1u);  // the filter list's only: a page without a host is never sent
}

TEST_F(AdTest, ClickOutRule) {
    const std::string target = at("/shop/item?id=3");
    page("/shop/item?id=3", "Shop");
    struct Case {
        std::vector<std::string> list;
        std::string target;
        bool outside;  // opened in the browser, with CLICK
        bool inside;   // loads inside the banner
    } cases[] = {
        {{}, target, false, true},                                  // no list yet: every tap stays inside
        {{"shop/item"}, target, false, true},                    // a filter entry anywhere in the target
        {{"  \r\n", "other.example"}, target, true, false},         // blank entries are skipped
        {{"other.example"}, target, true, false},
        {{"other.example"}, "javascript:alert(1)", false, false},   // not a web address: dropped
        {{"other.example"}, "intent://x#Intent;end", false, false},
        {{"other.example"}, "http://x/" + std::string(3000, 'a'), false, false},  // too long
    };
    page(kFooter + "&xram=42", "Ad", 200);
    Ad& ad = slot();
    int clicks = 0;
    auto listener = ad.addEventListener(Ad::CLICK, [&](const AdEvent& e) {
        EXPECT_EQ(e.target, &ad);
        ++clicks;
    });
    ad._set(0, 860, 640, 100);
    ad._start();
    ASSERT_TRUE(settled(ad));
    Record& so = rt->services().store().open("ng_ad_string");
    for (const Case& c : cases) {
        so.set("ngArray", c.list);
        const int clicksBefore = clicks;
        const size_t openedBefore = opened().size();
        const bool loaded = ad.webView().navigate(c.target);
        EXPECT_EQ(loaded, c.inside) << c.target;
        EXPECT_EQ(clicks - clicksBefore, c.outside ? 1 : 0) << c.target;
        EXPECT_EQ(opened().size() - openedBefore, c.outside ? 1u : 0u) << c.target;
        if (c.outside) {
            EXPECT_EQ(opened().back(), c.target);
        }
        if (loaded) {  // back to the slot's own page for the next case
            settled(ad);
            ad._reload();
            ASSERT_TRUE(settled(ad));
        }
    }
}

TEST_F(AdTest, ATapOnTheBannerFollowsTheFilterList) {
    page(kFooter + "&xram=42", "Ad", 200, at("/shop/item?id=3"));
    page("/shop/item?id=3", "Shop");
    Ad& ad = slot();
    ad._set(0, 860, 640, 100);
    ad._start();
    ASSERT_TRUE(settled(ad));
    Record& so = rt->services().store().open("ng_ad_string");

    so.set("ngArray", std::vector<std::string>{"other.example", "shop/item"});
    EXPECT_TRUE(rt->services().webViews().press({320, 900}));
    ASSERT_TRUE(settled(ad));
    EXPECT_EQ(ad.webView().location(), at("/shop/item?id=3"));  // loaded inside the banner
    EXPECT_TRUE(opened().empty());

    ad._reload();
    ASSERT_TRUE(settled(ad));
    so.set("ngArray", std::vector<std::string>{"other.example"});
    EXPECT_TRUE(rt->services().webViews().press({320, 900}));
    EXPECT_EQ(opened(), std::vector<std::string>{at("/shop/item?id=3")});
    EXPECT_EQ(ad.webView().location(), ad.adUrl_ram());  // the banner keeps its ad
}

TEST_F(AdTest, OnlyTheSlotsOwnLoadedPageClicksOut) {
    page(kFooter + "&xram=42", "Ad", 200);
    silent(kFooter + "&xram=5");
    rt->services().store().open("ng_ad_string").set("ngArray", std::vector<std::string>{"other.example"});
    Ad& ad = slot();
    ad._set(0, 860, 640, 100);
    ad._start();
    ASSERT_TRUE(settled(ad));
    draws.push_back(xram(5));
    ad._reload();  // still loading: compFlg 0, so a redirect stays inside
    page("/shop", "Shop");
    EXPECT_TRUE(ad.webView().navigate(at("/shop")));
    EXPECT_TRUE(opened().empty());
}

}  // namespace
}  // namespace tavro::test
