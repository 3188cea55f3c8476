// The promotion wall: layout and page address by Main's visible area, the first load at the
// first opening, a page that completed while closed, a failed page, and closing.
#include "AdsFixture.h"

#include "display/Bitmap.h"

namespace tavro::test {
namespace {

class AppjishaTest : public AdsFixture {
protected:
    Appjisha& make() {
        auto& lib = rt->assets();
        main->fullScreen().ad_appJisha =
            Appjisha::create(*main, main->domain(), main->appID(), main->vNo(), 1,
                             std::make_shared<Bitmap>(lib.image("JishaH")), std::make_shared<Bitmap>(lib.image("JishaC")),
                             std::make_shared<Bitmap>(lib.image("JishaM")));
        return *main->ad_appJisha();
    }
    static std::string path(int height) {
        return "/prof/index.php?app_id=85&v_no=1.0.0&width=620&height=" + std::to_string(height);
    }
    bool settled(Appjisha& w) {
        return net([&] { return !w.adZengamen->webView().loading(); });
    }
    static bool loadingShown(const Appjisha& w) { return w.child("loading")->visible(); }
    static bool errorShown(const Appjisha& w) { return w.child("load_error")->visible(); }
};

TEST_F(AppjishaTest, LayoutAndAddressFollowTheVisibleArea) {
    struct Case {
        int w, h;
        Rect page;
        double closeX;
        int heightSent;
    } cases[] = {
        {640, 960, {10, 100, 620, 840}, 562, 840},     // the stage's shape, and every desktop window
        {720, 960, {-30, 100, 700, 840}, 602, 840},    // 3:4, wider: 40 more on each side
        {640, 1137, {10, 11, 620, 1017}, 562, 1017},   // 9:16, taller: up by 88.5, cut to 11
    };
    for (const Case& c : cases) {
        main->setVisibleArea(c.w, c.h);
        Appjisha& w = make();
        EXPECT_EQ(w.adUrl(), at(path(c.heightSent)));
        Rect r = w.adZengamen->rect();
        EXPECT_EQ(r.x, c.page.x) << c.h;
        EXPECT_EQ(r.y, c.page.y) << c.h;
        EXPECT_EQ(r.width, c.page.width) << c.h;
        EXPECT_EQ(r.height, c.page.height) << c.h;
        EXPECT_DOUBLE_EQ(w.child("close_btn")->x(), c.closeX);
        EXPECT_EQ(w.x(), -3000);
        EXPECT_TRUE(w.adZengamen->webView().viewport().empty());
    }
    EXPECT_TRUE(requests().empty());  // nothing loads before the first opening
}

TEST_F(AppjishaTest, FirstOpeningLoadsAndAPageThatCameWhileClosedShowsAtOnce) {
    page(path(840) + "&xram=42", "Our apps");
    silent(path(840) + "&xram=3");
    Appjisha& w = make();
    draws.push_back(xram(3));
    w._start();
    EXPECT_EQ(requests().back(), at(path(840) + "&xram=3"));
    EXPECT_TRUE(loadingShown(w));
    EXPECT_EQ(w.x(), 0);
    EXPECT_EQ(w.adZengamen->StartFlg, 1);

    w.call_stop(0);  // closed before the page came
    EXPECT_EQ(main->log.back(), "active_all");
    EXPECT_TRUE(main->has("appJisha_stop:0"));
    EXPECT_EQ(w.x(), -3000);

    w._start();  // a fresh load, replacing the one still running
    EXPECT_EQ(requests().back(), at(path(840) + "&xram=42"));
    w.call_stop(0);
    ASSERT_TRUE(settled(w));
    EXPECT_EQ(w.stat(), 0);  // came while closed: nothing shown
    EXPECT_TRUE(w.adZengamen->webView().viewport().empty());

    const size_t before = requests().size();
    w._start();
    EXPECT_EQ(requests().size(), before);
    EXPECT_EQ(w.stat(), 2);
    EXPECT_FALSE(loadingShown(w));
    EXPECT_EQ(w.adZengamen->webView().viewport().height, 840);
}

TEST_F(AppjishaTest, AFailedPageSaysSoUntilClosedAndTheNextOpeningReloads) {
    page(path(840) + "&xram=42", "ページが見つかりません");
    Appjisha& w = make();
    w._start();
    EXPECT_TRUE(loadingShown(w));
    EXPECT_FALSE(errorShown(w));
    ASSERT_TRUE(settled(w));
    EXPECT_EQ(w.stat(), 9);
    EXPECT_FALSE(loadingShown(w));
    EXPECT_TRUE(errorShown(w));
    EXPECT_EQ(w.x(), 0);
    EXPECT_TRUE(w.adZengamen->webView().viewport().empty());
    EXPECT_FALSE(main->has("appJisha_stop:0"));  // a failure is reported to nobody

    rt->stage().press({590, 50});  // the close button
    EXPECT_TRUE(main->has("appJisha_stop:0"));
    EXPECT_EQ(w.x(), -3000);

    page(path(840) + "&xram=6", "Our apps");
    draws.push_back(xram(6));
    w._start();
    EXPECT_TRUE(loadingShown(w));
    EXPECT_FALSE(errorShown(w));
    EXPECT_EQ(requests().back(), at(path(840) + "&xram=6"));
    ASSERT_TRUE(settled(w));
    EXPECT_EQ(w.stat(), 2);
    EXPECT_FALSE(loadingShown(w));
    EXPECT_FALSE(errorShown(w));
}

// With no ad host the address is refused at once: the wall says so at its opening.
TEST_F(AppjishaTest, WithNoHostTheWallSaysTheListCannotLoad) {
    main->config().domain = "";
    Appjisha& w = make();
    w._start();
    EXPECT_EQ(w.stat(), 9);
    EXPECT_FALSE(loadingShown(w));
    EXPECT_TRUE(errorShown(w));
    rt->stage().press({590, 50});
    EXPECT_TRUE(main->has("appJisha_stop:0"));
}

TEST_F(AppjishaTest, TapsInTheLoadedWallGoToTheBrowser) {
    page(path(840) + "&xram=42", "Our apps", 200, at("/store/app1"));
    Appjisha& w = make();
    w._start();
    ASSERT_TRUE(settled(w));
    EXPECT_TRUE(rt->services().webViews().press({320, 500}));
    ASSERT_EQ(opened().size(), 1u);
    EXPECT_EQ(opened().back(), at("/store/app1"));
    EXPECT_EQ(w.x(), 0);
}

}  // namespace
}  // namespace tavro::test
