#pragma once
// An ad server on 127.0.0.1 for the tests that play the real game with its ads live. The context
// counts the ads as live once its footer has loaded (sinsaCheck), so a test gives the device this
// server as its ad host and brings the ads up by serving the footer's page, as a device whose ad
// server begins to answer. Every other page stays missing, so the other banners fail.
#include <string>

#include "common/Ad.h"
#include "platform/services/PollUntil.h"
#include "platform/services/TestHttpServer.h"
#include "runtime/Runtime.h"
#include "services/Services.h"
#include "shell/Main.h"

namespace tavro::test {

class AdHost {
public:
    // The device's ad host setting for this server.
    std::string url() const { return "http://127.0.0.1:" + std::to_string(server_.port()); }

    // Serves the footer's page under every cache-buster it may carry, has the footer ask again
    // if it holds no page yet, and waits for the page to arrive (network only: the frames and
    // clocks stand still). True once the ads count as live.
    bool bringUp(Main& m) {
        const std::string footer = "/ad/tavro/tavro_fotter.php?app_id=85&v_no=1.0.0&xram=";
        const std::string body = "<html><head><title>PR</title></head><body>広告</body></html>";
        const TestHttpServer::Answer page{200, body, "", false};
        for (int n = 1; n <= 1000; ++n) server_.route(footer + std::to_string(n), page);
        Ad& ad = *m.ad_fotter();
        if (!ad.is_conmplete()) ad._reload();
        pollUntil([&] { m.runtime().services().poll(); }, [&] { return ad.is_conmplete(); });
        return m.sinsaCheck();
    }

private:
    TestHttpServer server_;
};

}  // namespace tavro::test
