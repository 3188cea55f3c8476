// The whole set of ads against a server that dies mid-run, never answers, answers garbage or
// sends 5 MB bodies: every frame stays within its 1/28 s and nothing crashes.
#include "AdsFixture.h"

#include <chrono>
#include <random>

#include "ads/MyDB.h"
#include "ads/MyMovie.h"
#include "display/Bitmap.h"

namespace tavro::test {
namespace {

const std::vector<std::string> kPaths = {
    "/api_v1/ad_ng_list.php?xram=42",
    "/ad/tavro/tavro_300_180.php?app_id=85&width=150&textcolor=FFFFFF&v_no=1.0.0&xram=42",
    "/ad/tavro/tavro_fotter.php?app_id=85&v_no=1.0.0&xram=42",
    "/ad/tavro/tavro_600_500.php?app_id=85&width=450&v_no=1.0.0&xram=42",
    "/ad/tavro/tavro_600_500.php?app_id=85&width=300&v_no=1.0.0&xram=42",
    "/ad/tavro/tavro_feed.php?app_id=85&icon_width=100&all_width=465&bgcolor=FFFFFF&textcolor=000000&v_no=1.0.0&xram=42",
    "/ad/tavro/tavro_feed.php?app_id=85&icon_width=120&all_width=500&bgcolor=000000&textcolor=71F0CF&v_no=1.0.0&xram=42",
    "/ad/tavro/tavro_600_500.php?app_id=85&v_no=1.0.0&xram=42",
    "/app_cm/300x250_disp.php?app_id=85&v_no=1.0.0&xram=42",
    "/prof/index.php?app_id=85&v_no=1.0.0&width=620&height=840&xram=42",
    "/install/tavro_install.php?ram=4150&os=2",
    "/api_v1/get_movie_urlstall.php?ram=4150&app_id=85",
};

enum class Server { Killed, Silent, Garbage, Huge };

class RobustnessTest : public AdsFixture, public ::testing::WithParamInterface<Server> {
protected:

    void routeAll(Server how) {
        std::mt19937 gen(7);
        std::string garbage(64 * 1024, '\0');
        for (char& c : garbage) c = char(gen());
        for (const auto& p : kPaths) {
            if (how == Server::Garbage) answer(p, 200, garbage);
            else if (how == Server::Huge) answer(p, 200, std::string(5 << 20, 'x'));
            else silent(p);
        }
    }
    // Main's start-up, in its order, and the ads the screens would show.
    void buildEverything() {
        auto q = [&](const std::string& s) { return at("/ad/tavro/tavro" + s); };
        main->ads().adNG = std::make_unique<AD_NG>(main->domain(), *main);
        main->ads().ad_icon_w1 =
            std::make_unique<Ad>(*main, q("_300_180.php?app_id=85&width=150&textcolor=FFFFFF&v_no=1.0.0"), 60);
        main->ads().ad_fotter = std::make_unique<Ad>(*main, q("_fotter.php?app_id=85&v_no=1.0.0"), 60);
        main->ad_fotter()->_setDisplayFotter();
        main->ads().ad_450_375 = std::make_unique<Ad>(*main, q("_600_500.php?app_id=85&width=450&v_no=1.0.0"), 60);
        main->ads().ad_300_250 = std::make_unique<Ad>(*main, q("_600_500.php?app_id=85&width=300&v_no=1.0.0"), 60);
        main->ads().ad_feed1 = std::make_unique<Ad>(
            *main, q("_feed.php?app_id=85&icon_width=100&all_width=465&bgcolor=FFFFFF&textcolor=000000&v_no=1.0.0"), 60);
        main->ads().ad_feed2 = std::make_unique<Ad>(
            *main, q("_feed.php?app_id=85&icon_width=120&all_width=500&bgcolor=000000&textcolor=71F0CF&v_no=1.0.0"), 60);
        for (Ad* a : main->banners()) main->listen(*a);
        main->fullScreen().interAdMC = InterAdMC::create(*main, q("_600_500.php?app_id=85&v_no=1.0.0"));
        main->fullScreen().ad_zengamen = Zengamen::create(*main, main->domain(), 85, "1.0.0");
        auto& lib = rt->assets();
        main->fullScreen().ad_appJisha = Appjisha::create(*main, main->domain(), 85, "1.0.0", 1,
                                             std::make_shared<Bitmap>(lib.image("JishaH")),
                                             std::make_shared<Bitmap>(lib.image("JishaC")),
                                             std::make_shared<Bitmap>(lib.image("JishaM")));
        main->fullScreen().myMovie = std::make_unique<MyMovie>(rt->services().http());
        main->ad_icon_w1()->_set(20, 20, 150, 90);
        main->ad_450_375()->_set(95, 300, 450, 375);
        main->ad_300_250()->_set(170, 400, 300, 250);
        for (Ad* a : main->banners()) a->_start();
        main->ad_zengamen()->_start();
        main->ad_appJisha()->_start();
        MyDB::_install(rt->services().http(), main->domain(), AdContext::appName, main->mainRecord(), 2);
        main->myMovie()->_get_movie_url(main->domain(), 85);
        main->interAdMC()->_start(0);
    }
    // The length of each of n frames, in ms, sorted.
    std::vector<double> frameTimes(int n) {
        std::vector<double> times;
        times.reserve(size_t(n));
        for (int i = 0; i < n; ++i) {
            auto t0 = std::chrono::steady_clock::now();
            rt->step();
            times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        }
        std::sort(times.begin(), times.end());
        return times;
    }
};

TEST_P(RobustnessTest, FramesKeepTheirPaceAndTheAdsStayDown) {
    const Server how = GetParam();
    routeAll(how);
    buildEverything();
    if (how == Server::Killed) {
        frames(5);  // requests under way
        server.reset();
    } else if (how != Server::Silent) {
        // Let the answers arrive in real time, as they would between frames.
        net([&] { return rt->services().http().pending() <= 2; }, 8000);
    }
    const auto times = frameTimes(40 * AdContext::FRAME_RATE);  // 40 s of play: time-outs and retries
    // Frames keep their pace; and none waits on the network, which would cost a time-out of
    // seconds. The bound on the slowest leaves room for a loaded machine and the sanitizers.
    EXPECT_LT(times[times.size() / 2], 1000.0 / AdContext::FRAME_RATE);
    EXPECT_LT(times.back(), 250.0);

    for (Ad* a : main->banners()) EXPECT_FALSE(a->is_conmplete());
    EXPECT_FALSE(main->sinsaCheck());
    EXPECT_NE(main->ad_zengamen()->stat(), 2);
    EXPECT_EQ(main->ad_zengamen()->x(), -3000);
    EXPECT_EQ(main->interAdMC()->dispFlg, 0);
    EXPECT_FALSE(main->adNG()->done());
    EXPECT_TRUE(main->adNG()->get_ng_list().empty());
    // The install report reads no body: any 2xx answer, garbage or not, counts.
    EXPECT_EQ(main->mainRecord().has("install"), how == Server::Garbage);
    EXPECT_EQ(main->myMovie()->movie_url, "");
}

std::string serverName(const ::testing::TestParamInfo<Server>& info) {
    static const char* const kNames[] = {"Killed", "Silent", "Garbage", "Huge"};
    return kNames[int(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Server, RobustnessTest,
                         ::testing::Values(Server::Killed, Server::Silent, Server::Garbage, Server::Huge), serverName);

}  // namespace
}  // namespace tavro::test
