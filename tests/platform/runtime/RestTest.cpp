// The desktop loop at rest: a still stage is drawn once, while the ticks keep their rate.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "display/Shape.h"
#include "display/Stage.h"
#include "render/Renderer.h"
#include "runtime/Runtime.h"
#include "services/Services.h"
#include "services/WebViewHost.h"

namespace tavro {
namespace {

class RestTest : public ::testing::Test {
protected:
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("tavro-rest-" + std::to_string(::getpid()));
    std::unique_ptr<Runtime> rt;

    void SetUp() override {
        Runtime::Config config;
        config.headless = false;  // the window backend, on the dummy video driver
        config.assetDir = TAVRO_ASSET_DIR;
        config.dataDir = dir / "data";
        rt = std::make_unique<Runtime>(std::move(config));
        rt->start();
        rt->step();
    }
    void TearDown() override {
        rt.reset();
        std::filesystem::remove_all(dir);
    }
    uint64_t drawn() { return rt->backend().renderer().framesDrawn(); }
};

TEST_F(RestTest, AStillStageIsDrawnOnceWhileItTicksAt28ASecond) {
    ASSERT_EQ(drawn(), 1u);
    ASSERT_TRUE(rt->firstPresent());
    const uint64_t ticks = rt->stage().tickCount();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 14; ++i) rt->step();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(drawn(), 1u);
    EXPECT_EQ(rt->stage().tickCount(), ticks + 14);
    // Skipped frames still wait for their turn: 14 frames are half a second, not a spin.
    EXPECT_GE(seconds, 12 / 28.0);
}

TEST_F(RestTest, ChangesOnTheStageOrInAWebViewDrawTheNextFrameOnly) {
    ShapeOp op;
    op.rect = {0, 0, 50, 50};
    rt->stage().addChild(std::make_shared<Shape>(std::vector<ShapeOp>{op}));
    rt->step();
    EXPECT_EQ(drawn(), 2u);
    rt->step();
    EXPECT_EQ(drawn(), 2u);

    // A view made without a viewport shows nothing yet; shown, and gone, it redraws its viewport.
    WebView& view = rt->services().webViews().create();
    rt->step();
    EXPECT_EQ(drawn(), 2u);
    view.setViewport({10, 10, 200, 100});
    rt->step();
    rt->step();
    EXPECT_EQ(drawn(), 3u);
    const Renderer& renderer = rt->backend().renderer();
    EXPECT_FALSE(renderer.lastWhole());
    EXPECT_LT(renderer.lastPixels(), 220u * 120u);
    rt->services().webViews().destroy(view);
    rt->step();
    EXPECT_EQ(drawn(), 4u);
    EXPECT_FALSE(renderer.lastWhole());
}

}  // namespace
}  // namespace tavro
