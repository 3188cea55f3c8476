// After the data reset the next title start runs the first-launch steps again: the push step
// (its flag is written anew) and the install report (asked for again until it is answered).
#include <gtest/gtest.h>

#include "platform/services/TempDir.h"
#include "platform/services/TestHttpServer.h"
#include "runtime/Runtime.h"
#include "services/Services.h"
#include "support/MainFixture.h"
#include "shell/StoredValues.h"
#include "title/TitleScene.h"
#include "support/SceneOf.h"

namespace tavro::test {
namespace {

size_t installRequests(Runtime& rt) {
    size_t n = 0;
    for (const std::string& r : rt.services().requestLog()) n += r.find("/install/") != std::string::npos;
    return n;
}

int stored(Main& m, const char* key) { return StoredValues::intOr(m.mainRecord().get(key), 0); }

TEST(TitleResetRestart, PushStepAndInstallReportRunAgainAtTheNextTitleStart) {
    TestHttpServer server;
    TempDir dir;
    Device device;
    device.adHost = "http://127.0.0.1:" + std::to_string(server.port());
    Game game(dir.path(), device);
    game.settle();
    game.frames(5);
    Main& m = game.m();
    ASSERT_TRUE(m.titleScene());
    EXPECT_EQ(stored(m, "pushFlg"), 1) << "the push step ran at the first title start";
    const size_t first = installRequests(*game.rt);
    EXPECT_GE(first, 1u);

    // Answered at last: a restart of the title asks no more.
    m.mainRecord().set("install", 1);
    titleSceneOf(m)->_restart();
    game.settle();
    game.frames(5);
    EXPECT_EQ(installRequests(*game.rt), first);

    // The reset erases both marks; the next title start runs both steps again.
    titleSceneOf(m)->resetGameData();
    EXPECT_EQ(stored(m, "pushFlg"), 0);
    EXPECT_EQ(stored(m, "install"), 0);
    titleSceneOf(m)->_restart();
    game.settle();
    game.frames(5);
    EXPECT_EQ(stored(m, "pushFlg"), 1);
    EXPECT_EQ(installRequests(*game.rt), first + 1);
}

}  // namespace
}  // namespace tavro::test
