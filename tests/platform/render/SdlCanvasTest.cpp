#include "render/SdlCanvas.h"

#include <gtest/gtest.h>

#include "display/Image.h"
#include "platform/render/SoftwareTarget.h"
#include "render/TextureCache.h"

namespace tavro {
namespace {

constexpr Color kRed{255, 0, 0, 255};
constexpr Color kBlue{0, 0, 255, 255};

class SdlCanvasTest : public ::testing::Test {
protected:
    SoftwareTarget target{100, 100};
    SdlCanvas canvas{target.renderer};
    void SetUp() override {
        ASSERT_NE(target.renderer, nullptr);
        target.clear();
        canvas.begin({});
    }
};

TEST_F(SdlCanvasTest, RectFollowsRotationAndScale) {
    // A 20 x 10 rect scaled by 2 and turned 90 degrees clockwise about (50, 50):
    // it covers x 30..50, y 50..90.
    Matrix m = Matrix::translate(50, 50) * Matrix::rotate(90) * Matrix::scale(2, 2);
    canvas.fillRect(m, {0, 0, 20, 10}, kRed, 1);
    EXPECT_EQ(target.rgb(40, 70), 0xFF0000u);
    EXPECT_EQ(target.rgb(40, 45), 0u);  // where the unrotated rect would start
    EXPECT_EQ(target.rgb(60, 55), 0u);
    EXPECT_EQ(target.rgb(40, 95), 0u);
}

TEST_F(SdlCanvasTest, AlphaBlendsOverWhatIsBelow) {
    canvas.fillRect({}, {0, 0, 100, 100}, kBlue, 1);
    canvas.fillRect({}, {0, 0, 50, 100}, kRed, 0.5);
    uint32_t mixed = target.rgb(25, 50);
    EXPECT_NEAR(double(mixed >> 16), 128, 2);
    EXPECT_NEAR(double(mixed & 0xFF), 128, 2);
    EXPECT_EQ(target.rgb(75, 50), 0x0000FFu);
    canvas.fillRect({}, {0, 0, 100, 100}, kRed, 0);  // a hit area draws nothing
    EXPECT_EQ(target.rgb(75, 50), 0x0000FFu);
}

TEST_F(SdlCanvasTest, EllipseAndRoundRectLeaveCornersClear) {
    canvas.fillEllipse({}, {0, 0, 50, 50}, kRed, 1);
    canvas.fillRoundRect({}, {50, 50, 50, 50}, 20, kBlue, 1);
    EXPECT_EQ(target.rgb(25, 25), 0xFF0000u);
    EXPECT_EQ(target.rgb(2, 2), 0u);
    EXPECT_EQ(target.rgb(75, 75), 0x0000FFu);
    EXPECT_EQ(target.rgb(75, 52), 0x0000FFu);  // a straight edge
    EXPECT_EQ(target.rgb(52, 52), 0u);         // a rounded corner
}

TEST_F(SdlCanvasTest, GradientRunsFromFirstStopToLast) {
    GradientStop stops[] = {{0, kRed}, {1, kBlue}};
    canvas.fillGradient({}, {0, 0, 100, 100}, stops, 2, true, 1);
    EXPECT_GT(target.rgb(50, 1) >> 16, 240u);
    EXPECT_GT(target.rgb(50, 98) & 0xFF, 240u);
    uint32_t mid = target.rgb(50, 50);
    EXPECT_NEAR(double(mid >> 16), 128, 8);
    EXPECT_NEAR(double(mid & 0xFF), 128, 8);
}

TEST_F(SdlCanvasTest, NestedClipsIntersectAndPopRestores) {
    canvas.pushClip({0, 0, 60, 60});
    canvas.pushClip({40, 40, 60, 60});
    canvas.fillRect({}, {0, 0, 100, 100}, kRed, 1);
    EXPECT_EQ(target.rgb(50, 50), 0xFF0000u);
    EXPECT_EQ(target.rgb(30, 30), 0u);
    EXPECT_EQ(target.rgb(70, 70), 0u);
    canvas.popClip();
    canvas.fillRect({}, {0, 0, 100, 100}, kBlue, 1);
    EXPECT_EQ(target.rgb(30, 30), 0x0000FFu);
    EXPECT_EQ(target.rgb(70, 70), 0u);
    canvas.pushClip({80, 80, 10, 10});  // no overlap with the outer clip: nothing shows
    canvas.fillRect({}, {0, 0, 100, 100}, kRed, 1);
    EXPECT_EQ(target.rgb(85, 85), 0u);
    EXPECT_EQ(target.rgb(30, 30), 0x0000FFu);
}

TEST_F(SdlCanvasTest, ClipRectsAreMappedToPixels) {
    canvas.begin(Matrix::scale(0.5, 0.5));  // stage points at half size
    canvas.pushClip({0, 0, 100, 100});
    canvas.fillRect({}, {0, 0, 100, 100}, kRed, 1);
    EXPECT_EQ(target.rgb(40, 40), 0xFF0000u);
    EXPECT_EQ(target.rgb(60, 60), 0u);
}

TEST_F(SdlCanvasTest, ImageIsUploadedOncePerVersionAndDrawnFromItsSourceRect) {
    Image img(2, 1);
    img.pixels() = {0xFFFF0000u, 0xFF0000FFu};
    canvas.drawImage({}, img, {1, 0, 1, 1}, {0, 0, 100, 100}, 1);  // the blue half only
    canvas.drawImage({}, img, {1, 0, 1, 1}, {0, 0, 100, 100}, 1);
    EXPECT_EQ(target.rgb(50, 50), 0x0000FFu);
    EXPECT_EQ(canvas.textures().uploads(), 1u);

    img.pixels()[1] = 0xFF00FF00u;
    img.touch();
    canvas.drawImage({}, img, {1, 0, 1, 1}, {0, 0, 100, 100}, 1);
    EXPECT_EQ(target.rgb(50, 50), 0x00FF00u);
    EXPECT_EQ(canvas.textures().uploads(), 2u);
}

TEST_F(SdlCanvasTest, TexturesOfImagesNoLongerDrawnAreReleased) {
    auto kept = std::make_shared<Image>(4, 4);
    auto dropped = std::make_shared<Image>(4, 4);
    canvas.drawImage({}, *kept, {0, 0, 4, 4}, {0, 0, 4, 4}, 1);
    canvas.drawImage({}, *dropped, {0, 0, 4, 4}, {0, 0, 4, 4}, 1);
    dropped.reset();
    for (uint64_t i = 0; i <= TextureCache::kKeepSweeps; ++i) {
        canvas.begin({});
        canvas.drawImage({}, *kept, {0, 0, 4, 4}, {0, 0, 4, 4}, 1);
        canvas.end();
    }
    EXPECT_EQ(canvas.textures().size(), 1u);
    EXPECT_EQ(canvas.textures().uploads(), 2u);  // the kept one was never uploaded again
}

// A painted placeholder gives up its pixels once the texture has them, and paints the same ones
// again when they are wanted after the texture went (here, a device reset). A picture edited
// since it was painted keeps its pixels: they could not be painted back.
TEST_F(SdlCanvasTest, PlaceholderPixelsLiveInTheTextureOnceUploaded) {
    int paints = 0;
    Image placeholder(2, 1, [&paints](Image& img) {
        ++paints;
        img.pixels() = {0xFFFF0000u, 0xFF0000FFu};
    });
    canvas.drawImage({}, placeholder, {1, 0, 1, 1}, {0, 0, 100, 100}, 1);
    EXPECT_EQ(target.rgb(50, 50), 0x0000FFu);
    EXPECT_FALSE(placeholder.painted());
    EXPECT_EQ(paints, 1);

    canvas.textures().clear();
    target.clear();
    canvas.drawImage({}, placeholder, {0, 0, 1, 1}, {0, 0, 100, 100}, 1);
    EXPECT_EQ(target.rgb(50, 50), 0xFF0000u);
    EXPECT_EQ(paints, 2);
    EXPECT_EQ(canvas.textures().uploads(), 2u);
    EXPECT_EQ(placeholder.pixels()[1], 0xFF0000FFu);  // painted once more, on asking

    placeholder.pixels()[1] = 0xFF00FF00u;
    placeholder.touch();
    canvas.drawImage({}, placeholder, {1, 0, 1, 1}, {0, 0, 100, 100}, 1);
    EXPECT_EQ(target.rgb(50, 50), 0x00FF00u);
    EXPECT_TRUE(placeholder.painted());
    EXPECT_EQ(placeholder.pixels()[1], 0xFF00FF00u);
    EXPECT_EQ(paints, 3);
}

// Opaque upright rectangles are filled without blending; where they land, to the pixel, is where
// the renderer puts the same rectangle drawn as triangles.
TEST(SdlCanvasRects, AnOpaqueRectFillsThePixelsItsTrianglesWould) {
    const Rect rects[] = {{10.3, 20.7, 40.2, 30.9}, {-5.5, -3.2, 20.6, 10.1}, {50.5, 60.5, 0.4, 30}, {0, 0, 100, 100},
                          {70.99, 80.01, 29.5, 19.98}, {30, 40, 1e-4, 20}};
    for (const Rect& r : rects) {
        SoftwareTarget direct(100, 100), canvas(100, 100);
        direct.clear(9, 9, 9);
        canvas.clear(9, 9, 9);
        const SDL_Color c{200, 100, 50, 255};
        const float x0 = float(r.x), y0 = float(r.y), x1 = float(r.right()), y1 = float(r.bottom());
        const SDL_Vertex v[4] = {{{x0, y0}, c, {0, 0}}, {{x1, y0}, c, {0, 0}}, {{x1, y1}, c, {0, 0}}, {{x0, y1}, c, {0, 0}}};
        const int idx[6] = {0, 1, 2, 0, 2, 3};
        SDL_SetRenderDrawBlendMode(direct.renderer, SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(direct.renderer, nullptr, v, 4, idx, 6);
        SdlCanvas drawn(canvas.renderer);
        drawn.begin({});
        drawn.fillRect({}, r, {200, 100, 50, 255}, 1);
        drawn.end();
        SDL_RenderFlush(direct.renderer);
        SDL_RenderFlush(canvas.renderer);
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
                ASSERT_EQ(canvas.rgb(x, y), direct.rgb(x, y)) << "rect at " << r.x << ", " << r.y << ": pixel " << x << ", " << y;
    }
}

}  // namespace
}  // namespace tavro
