// Bitmaps, plain and nine-sliced.
#include <gtest/gtest.h>

#include "RecordingCanvas.h"
#include "display/Bitmap.h"

namespace tavro::test {
namespace {

// A 30 x 20 picture whose centre is (10, 5) 12 x 8: borders 10 left, 8 right, 5 top, 7 bottom.
std::shared_ptr<Bitmap> panelBitmap() {
    auto bmp = std::make_shared<Bitmap>(std::make_shared<Image>(30, 20));
    bmp->setNineSlice({10, 5, 12, 8});
    return bmp;
}

// The floor on each axis is the sum of its two fixed borders: 10 + 8 = 18 across and 5 + 7 = 12
// down. So 5 x 3 lands on 18 x 12, and 0 x 40 on 18 x 40, because each axis is raised on its own.
TEST(NineSlice, RequestedSizesBelowTheBordersAreRaised) {
    struct Case {
        double askW, askH, w, h;
    };
    for (Case c : {Case{100, 60, 100, 60}, Case{30, 20, 30, 20}, Case{18, 12, 18, 12}, Case{5, 3, 18, 12},
                   Case{0, 40, 18, 40}}) {
        auto bmp = panelBitmap();
        bmp->setWidth(c.askW);
        bmp->setHeight(c.askH);
        EXPECT_DOUBLE_EQ(bmp->width(), c.w) << c.askW;
        EXPECT_DOUBLE_EQ(bmp->height(), c.h) << c.askH;
        EXPECT_DOUBLE_EQ(bmp->scaleX(), 1);  // the drawn size changes, not the scale
    }
}

TEST(NineSlice, CornersKeepTheirSizeEdgesStretchAlongOneAxis) {
    auto bmp = panelBitmap();
    bmp->setWidth(100);
    bmp->setHeight(60);
    RecordingCanvas canvas;
    bmp->render(canvas, {}, 1);
    // Stops the test here if the count differs, since the loop below indexes nine calls.
    ASSERT_EQ(canvas.calls.size(), 9u);
    // Row by row: source piece -> destination piece.
    Rect expectSrc[9] = {{0, 0, 10, 5},   {10, 0, 12, 5},  {22, 0, 8, 5},  {0, 5, 10, 8},  {10, 5, 12, 8},
                         {22, 5, 8, 8},   {0, 13, 10, 7},  {10, 13, 12, 7}, {22, 13, 8, 7}};
    // The middle column takes what the side borders leave, 100 - 10 - 8 = 82, and the middle row
    // 60 - 5 - 7 = 48. The last column therefore starts at 10 + 82 = 92 and the last row at 5 + 48
    // = 53.
    Rect expectDst[9] = {{0, 0, 10, 5},   {10, 0, 82, 5},  {92, 0, 8, 5},  {0, 5, 10, 48}, {10, 5, 82, 48},
                         {92, 5, 8, 48},  {0, 53, 10, 7},  {10, 53, 82, 7}, {92, 53, 8, 7}};
    for (int i = 0; i < 9; ++i) {
        const DrawCall& c = canvas.calls[size_t(i)];
        EXPECT_EQ(c.op, "image");
        EXPECT_DOUBLE_EQ(c.src.x, expectSrc[i].x) << i;
        EXPECT_DOUBLE_EQ(c.src.y, expectSrc[i].y) << i;
        EXPECT_DOUBLE_EQ(c.src.width, expectSrc[i].width) << i;
        EXPECT_DOUBLE_EQ(c.src.height, expectSrc[i].height) << i;
        EXPECT_DOUBLE_EQ(c.r.x, expectDst[i].x) << i;
        EXPECT_DOUBLE_EQ(c.r.y, expectDst[i].y) << i;
        EXPECT_DOUBLE_EQ(c.r.width, expectDst[i].width) << i;
        EXPECT_DOUBLE_EQ(c.r.height, expectDst[i].height) << i;
    }
}

TEST(NineSlice, HitFollowsTheDrawnSize) {
    auto bmp = panelBitmap();
    bmp->setWidth(100);
    // x = 95 lies far outside the 30-wide image, so it hits only if the requested width of 100 is
    // used.
    EXPECT_TRUE(bmp->hitSelf({95, 10}));
    EXPECT_FALSE(bmp->hitSelf({101, 10}));
}

// Without a nine-slice the width is turned into a scale, 120 / 40 = 3, and the destination
// rectangle stays in image units.
TEST(PlainBitmap, ResizingScalesTheWholePicture) {
    Bitmap bmp(std::make_shared<Image>(40, 10));
    bmp.setWidth(120);
    EXPECT_DOUBLE_EQ(bmp.scaleX(), 3);
    EXPECT_DOUBLE_EQ(bmp.width(), 120);
    RecordingCanvas canvas;
    bmp.render(canvas, {}, 1);
    ASSERT_EQ(canvas.calls.size(), 1u);
    EXPECT_DOUBLE_EQ(canvas.calls[0].r.width, 40);  // drawn at image size through the scaled matrix
    EXPECT_DOUBLE_EQ(canvas.calls[0].m.a, 3);
}

}  // namespace
}  // namespace tavro::test
