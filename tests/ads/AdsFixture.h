#pragma once
// A headless runtime with the ads' own library, a real HTTP server on 127.0.0.1 and a stand-in
// Main whose ad server host is that server. The random source is fixed, so every cache-buster
// is known: xram 42 and ram 4150 unless a test queues other draws.
#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "FakeMain.h"
#include "platform/services/PollUntil.h"
#include "platform/services/TestHttpServer.h"
#include "services/WebView.h"
#include "time/Random.h"

namespace tavro::test {

inline const std::string kQuery = "?app_id=85&v_no=1.0.0";

class AdsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("tavro-ads-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "assets" / "library");
        std::filesystem::copy_file(std::filesystem::path(TAVRO_ASSET_DIR) / "library" / "ads.json",
                                   dir / "assets" / "library" / "ads.json");
        Random::setSource([this] { return nextDraw(); });
        server = std::make_unique<TestHttpServer>();
        Runtime::Config config;
        config.headless = true;
        config.assetDir = dir / "assets";
        config.dataDir = dir / "data";
        rt = std::make_unique<Runtime>(std::move(config));
        main = std::make_unique<FakeMain>(*rt);
        main->config().domain = "http://127.0.0.1:" + std::to_string(server->port());
    }
    void TearDown() override {
        main.reset();
        rt.reset();
        server.reset();
        Random::setSource({});
        std::filesystem::remove_all(dir);
    }

    // Draws queued by the test come first; then a constant that gives xram 42 (1..1000).
    double nextDraw() {
        if (draws.empty()) return 0.0415;
        double d = draws.front();
        draws.pop_front();
        return d;
    }
    // The draw that makes xGetRandom(1, 1000) answer n.
    static double xram(int n) { return (n - 1 + 0.5) / 1000.0; }

    std::string host() const { return main->domain(); }
    std::string at(const std::string& pathAndQuery) const { return host() + pathAndQuery; }
    void page(const std::string& pathAndQuery, const std::string& title, int status = 200,
              const std::string& link = "") {
        // The link covers the whole page, so a tap anywhere on the ad lands on it.
        std::string body = "<html><head><title>" + title + "</title>"
                           "<style>body { margin: 0 } a { display: block; height: 2000px }</style></head><body>";
        if (!link.empty()) body += "<a href=\"" + link + "\">ad</a>";
        server->route(pathAndQuery, {status, body + "</body></html>", "", false});
    }
    void answer(const std::string& pathAndQuery, int status, const std::string& body) {
        server->route(pathAndQuery, {status, body, "", false});
    }
    void silent(const std::string& pathAndQuery) { server->route(pathAndQuery, {200, "", "", true}); }

    // HTTP progress only: the clocks stand still.
    bool net(const std::function<bool()>& done, int ms = 5000) {
        return pollUntil([this] { rt->services().poll(); }, done, ms);
    }
    // Whole frames of the game: clocks, timers, HTTP, the stage.
    void frames(int n) {
        for (int i = 0; i < n; ++i) rt->step();
    }
    void seconds(double s) { frames(int(s * AdContext::FRAME_RATE + 0.5)); }
    const std::vector<std::string>& requests() { return rt->services().requestLog(); }
    size_t requestsTo(const std::string& prefix) {
        size_t n = 0;
        for (auto& r : requests())
            if (r.rfind(prefix, 0) == 0) ++n;
        return n;
    }
    const std::vector<std::string>& opened() { return rt->services().openedLog(); }

    std::filesystem::path dir;
    std::deque<double> draws;
    std::unique_ptr<TestHttpServer> server;
    std::unique_ptr<Runtime> rt;
    std::unique_ptr<FakeMain> main;
};

}  // namespace tavro::test
