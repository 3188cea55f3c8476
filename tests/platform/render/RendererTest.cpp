/*
 * Draws small stage trees into software targets and reads the pixels back to check the renderer's
 * scaling, screenshots, texture reuse, frame skipping and damage drawing. The fixtures build on
 * one another: a basic stage, then one that tells drawn frames from skipped ones, then one that
 * feeds the same stage to a damage renderer and a whole-redraw renderer. After a change to the
 * tree, both draw and their outputs must match pixel for pixel, while counters on the damage
 * renderer show that it got there with little work. Later tests add a popup marked as the stage's
 * cut, under which the renderer keeps a picture.
 */
#include "render/Renderer.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

#include <unistd.h>

#include "display/Bitmap.h"
#include "display/Shape.h"
#include "display/Stage.h"
#include "render/SdlCanvas.h"
#include "platform/render/SoftwareTarget.h"
#include "render/TextureCache.h"
#include "text/TextField.h"
#include "text/Utf16.h"

namespace tavro {
namespace {

// Packed as 0xRRGGBB, the form in which the tests read pixels back from a target.
constexpr uint32_t kClear = uint32_t(Renderer::kClearColor.r) << 16 | Renderer::kClearColor.g << 8 |
                            Renderer::kClearColor.b;

// The op starts at the origin and the place comes from the shape's position, so a later setX or
// setY gives the square's new left or top edge directly.
std::shared_ptr<Shape> square(double x, double y, double size, uint32_t rgb) {
    ShapeOp op;
    op.rect = {0, 0, size, size};
    op.color = Color::rgb(rgb);
    auto s = std::make_shared<Shape>(std::vector<ShapeOp>{op});
    s->setPosition(x, y);
    return s;
}

std::string readAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(RendererFit, StageIsScaledUniformlyAndCentred) {
    struct Case {
        int w, h;
        double scale, ox, oy;
    } cases[] = {
        {640, 960, 1, 0, 0},     {1280, 960, 1, 320, 0}, {320, 480, 0.5, 0, 0},
        {640, 1280, 1, 0, 160},  {1280, 1920, 2, 0, 0},
    };
    // The smaller of the two ratios to 640 by 960 is the scale, and the space left over is halved.
    // For 1280 by 960 the ratios are 2 and 1, so the scale is 1 and the spare 640 pixels give an
    // offset of 320.
    for (const Case& c : cases) {
        Matrix m = Renderer::fitStage(c.w, c.h);
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        EXPECT_DOUBLE_EQ(m.a, c.scale);
        EXPECT_DOUBLE_EQ(m.d, c.scale);
        EXPECT_DOUBLE_EQ(m.tx, c.ox);
        EXPECT_DOUBLE_EQ(m.ty, c.oy);
    }
}

// Puts the red square at child 0 and the green one at child 1. Derived fixtures add theirs after
// these, and tests pick children by index, so the order matters.
class RendererTest : public ::testing::Test {
protected:
    Stage stage;
    void SetUp() override {
        stage.addChild(square(0, 0, 100, 0xFF0000));
        stage.addChild(square(-100, 0, 100, 0x00FF00));  // beyond the stage's left edge
    }
};

TEST_F(RendererTest, WiderOutputShowsWhatLiesBeyondTheStage) {
    SoftwareTarget target(1280, 960);
    Renderer renderer(target.renderer);
    // At 1280 by 960 the stage is drawn at scale 1, shifted right by 320. The overlay's x of 600
    // therefore lands at 920, and output x 100 is stage x -220, left of the green square.
    renderer.draw(stage, [](Canvas& c) { c.fillRect({}, {600, 0, 40, 40}, Color::rgb(0x0000FF), 1); });
    EXPECT_EQ(target.rgb(350, 50), 0xFF0000u);   // stage (30, 50)
    EXPECT_EQ(target.rgb(250, 50), 0x00FF00u);   // stage (-70, 50): drawn, not clipped
    EXPECT_EQ(target.rgb(100, 50), kClear);
    EXPECT_EQ(target.rgb(940, 20), 0x0000FFu);   // the overlay, in stage space
}

TEST_F(RendererTest, ScreenshotIsTheStageAloneAndRepeatsExactly) {
    SoftwareTarget target(1280, 960);
    Renderer renderer(target.renderer);
    // The process id keeps test processes running at the same time from writing to each other's
    // files.
    auto dir = std::filesystem::temp_directory_path() / ("tavro-render-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::string error;
    ASSERT_TRUE(renderer.screenshot(stage, {}, (dir / "a.png").string(), error)) << error;
    ASSERT_TRUE(renderer.screenshot(stage, {}, (dir / "b.png").string(), error)) << error;
    EXPECT_EQ(readAll(dir / "a.png"), readAll(dir / "b.png"));

    SDL_Surface* png = IMG_Load((dir / "a.png").string().c_str());
    ASSERT_NE(png, nullptr);
    // The picture has the stage's size although the target is 1280 wide, so stage coordinates are
    // pixel coordinates here, with no offset of 320.
    EXPECT_EQ(png->w, 640);
    EXPECT_EQ(png->h, 960);
    // The loader picks the pixel format, so the picture is converted to 32 bits a pixel before it
    // is read as whole integers. The pitch is in bytes, hence the division by 4, and the mask
    // drops alpha.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ARGB8888, 0);
    auto px = [&](int x, int y) { return static_cast<uint32_t*>(argb->pixels)[y * argb->pitch / 4 + x] & 0xFFFFFF; };
    EXPECT_EQ(px(50, 50), 0xFF0000u);
    EXPECT_EQ(px(300, 300), kClear);
    SDL_FreeSurface(argb);
    SDL_FreeSurface(png);
    std::filesystem::remove_all(dir);
}

TEST_F(RendererTest, ScreenshotToAnUnwritablePlaceFailsWithAMessage) {
    SoftwareTarget target(640, 960);
    Renderer renderer(target.renderer);
    std::string error;
    // The directory does not exist, so writing fails. The error text has to name the path.
    EXPECT_FALSE(renderer.screenshot(stage, {}, "/nonexistent-dir/x.png", error));
    EXPECT_NE(error.find("/nonexistent-dir/x.png"), std::string::npos);
}

TEST_F(RendererTest, UnchangedTextIsNotUploadedAgain) {
    SoftwareTarget target(640, 960);
    Renderer renderer(target.renderer);
    auto text = std::make_shared<TextField>();
    text->setText("Hello");
    stage.addChild(text);
    renderer.draw(stage);
    uint64_t first = renderer.canvas().textures().uploads();
    EXPECT_GE(first, 1u);
    // Ticking and redrawing without a change must use the texture already there. New text then
    // costs exactly one upload more.
    for (int i = 0; i < 5; ++i) {
        stage.tick();
        renderer.draw(stage);
    }
    EXPECT_EQ(renderer.canvas().textures().uploads(), first);
    text->setText("Hello again");
    renderer.draw(stage);
    EXPECT_EQ(renderer.canvas().textures().uploads(), first + 1);
}

// The surface's pixels, to tell a drawn frame from a skipped one.
std::vector<uint32_t> pixelsOf(const SoftwareTarget& t) {
    const auto* p = static_cast<const uint32_t*>(t.surface->pixels);
    // Copies whole rows, including padding if the pitch has any, so two outputs can be compared
    // with a single ==.
    return {p, p + size_t(t.surface->h) * size_t(t.surface->pitch / 4)};
}

// When frames draw at all; whole frames, so a blackened output shows whether one was drawn.
class DrawIfChangedTest : public RendererTest {
protected:
    // The target is declared before the renderer because the renderer is built on it, and members
    // are destroyed in reverse order, so the renderer goes first.
    SoftwareTarget target{640, 960};
    Renderer renderer{target.renderer, Renderer::Redraw::Whole};
    std::shared_ptr<Image> image = std::make_shared<Image>(20, 20);
    uint64_t overlayRevision = 0;
    void SetUp() override {
        RendererTest::SetUp();
        std::fill(image->pixels().begin(), image->pixels().end(), 0xFF0000FFu);
        auto bmp = std::make_shared<Bitmap>(image);
        bmp->setPosition(200, 200);
        stage.addChild(bmp);
        // Draws one frame up front. Tests then start with the picture current, and a frame drawn
        // later has to come from what the test did.
        ASSERT_TRUE(drawn());
    }
    // Blackens the output first: a skipped frame leaves it black.
    bool drawn() {
        // This clears the output behind the renderer's back. It does not know that its picture is
        // gone, so an unchanged stage is still skipped.
        target.clear();
        return renderer.drawIfChanged(stage, {}, overlayRevision);
    }
};

TEST_F(DrawIfChangedTest, AnUnchangedFrameIsNeitherDrawnNorCounted) {
    uint64_t frames = renderer.framesDrawn();
    for (int i = 0; i < 3; ++i) {
        stage.tick();
        EXPECT_FALSE(drawn());
    }
    EXPECT_EQ(renderer.framesDrawn(), frames);
    // The red square covers this point, so black proves that nothing was painted.
    EXPECT_EQ(target.rgb(50, 50), 0u);
}

TEST_F(DrawIfChangedTest, WhatChangesThePictureDrawsTheNextFrameOnce) {
    struct Case {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"a property", [this] { stage.childAt(0)->setX(5); }},
        {"a child added", [this] { stage.addChild(square(300, 300, 10, 0xFFFFFF)); }},
        {"the overlay", [this] { ++overlayRevision; }},
        {"an edited image", [this] {
             image->pixels()[0] = 0xFFFFFFFFu;
             // Writing into the pixel buffer alone goes unnoticed; touch() raises the version, and
             // that makes the edit count as a change.
             image->touch();
         }},
        {"the output lost", [this] { renderer.invalidate(); }},
        {"a plain draw", [this] { renderer.draw(stage); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        // A change is good for one frame: the first call draws, the second finds nothing new. The
        // point (210, 210) lies in the bitmap, which these changes leave in place, so its colour
        // shows that the entire frame was painted and not just the changed part.
        EXPECT_TRUE(drawn());
        EXPECT_NE(target.rgb(210, 210), 0u);
        EXPECT_FALSE(drawn());
    }
}

TEST_F(DrawIfChangedTest, AnotherStageDraws) {
    Stage other;
    EXPECT_TRUE(renderer.drawIfChanged(other, {}, overlayRevision));
    EXPECT_FALSE(renderer.drawIfChanged(other, {}, overlayRevision));
    // Going back to the first stage draws too, though nothing in it changed: the output holds the
    // other stage's picture.
    EXPECT_TRUE(drawn());
}

TEST_F(DrawIfChangedTest, AScreenshotLeavesTheNextFrameToDraw) {
    auto file = std::filesystem::temp_directory_path() / ("tavro-render-" + std::to_string(::getpid()) + ".png");
    std::string error;
    // The screenshot goes through the same renderer, so the frame after it may not be skipped,
    // even with the stage untouched.
    ASSERT_TRUE(renderer.screenshot(stage, {}, file.string(), error)) << error;
    std::filesystem::remove(file);
    EXPECT_TRUE(drawn());
}

// Skipping must not change what a drawn frame looks like.
TEST_F(DrawIfChangedTest, ADrawnFrameHasThePixelsOfAPlainDraw) {
    // Without a change drawIfChanged would skip, and the comparison would have no tracked frame to
    // use.
    stage.childAt(0)->setX(7);
    ASSERT_TRUE(drawn());
    std::vector<uint32_t> tracked = pixelsOf(target);
    target.clear();
    renderer.draw(stage);
    EXPECT_EQ(pixelsOf(target), tracked);
}

// Drawing only the damage over the last picture gives the pixels of a whole redraw, whatever
// changed: pictures scaled, rotated, see-through and masked, text, shapes under and over others.
class DamageTest : public RendererTest {
protected:
    // Two outputs for one stage. Both renderers have to notice the same change, so drawing with
    // one must not use it up for the other.
    SoftwareTarget damageOut{640, 960}, wholeOut{640, 960};
    Renderer damage{damageOut.renderer, Renderer::Redraw::Damage};
    Renderer whole{wholeOut.renderer, Renderer::Redraw::Whole};
    std::shared_ptr<Bitmap> scaled, turned;
    std::shared_ptr<TextField> text;
    std::shared_ptr<Container> masked;
    std::shared_ptr<Shape> window, cover, hitArea;

    static ImagePtr checker(int w, int h) {
        auto img = std::make_shared<Image>(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                img->pixels()[size_t(y * w + x)] = ((x / 3 + y / 3) % 2 ? 0xFF2060C0u : 0x80F0E010u) ^ uint32_t(x * 7 + y);
        return img;
    }
    // The order of the additions fixes the indexes: page square 2, scaled 3, turned 4, text 5,
    // masked 6, cover 7, hit area 8. Tests rely on some of them. Fractional positions and scales
    // put edges between pixels, where partial redraws most easily differ from whole ones.
    void SetUp() override {
        RendererTest::SetUp();
        stage.addChild(square(20, 20, 600, 0x405060));
        scaled = std::make_shared<Bitmap>(checker(37, 29));
        scaled->setPosition(101.5, 90.25);
        scaled->setScaleX(2.3);
        scaled->setScaleY(1.7);
        stage.addChild(scaled);
        turned = std::make_shared<Bitmap>(checker(40, 40));
        turned->setPosition(300, 120);
        turned->setRotation(17);
        turned->setAlpha(0.6);
        stage.addChild(turned);
        text = std::make_shared<TextField>();
        text->setPosition(40.5, 400.3);
        text->setWidth(300);
        text->setText("一行目");
        stage.addChild(text);
        masked = std::make_shared<Container>();
        masked->addChild(square(200, 600, 200, 0xC03030));
        window = square(250, 650, 60, 0);
        masked->addChild(window);
        // The window is both a child and the mask, so it moves with its container. Of the red
        // square from (200, 600) to (400, 800), the part from (250, 650) to (310, 710) shows.
        masked->setMask(window);
        stage.addChild(masked);
        cover = square(330, 130, 50, 0x30C030);
        cover->setAlpha(0.5);
        stage.addChild(cover);
        // Takes touches over the whole stage and draws nothing (a page's tap field).
        ShapeOp area;
        area.rect = {0, 0, 640, 960};
        area.alpha = 0;
        hitArea = std::make_shared<Shape>(std::vector<ShapeOp>{area});
        stage.addChild(hitArea);
    }
    // Drawn over the tree by both, when set; bump overlayRevision with what it draws.
    Renderer::Overlay overlay;
    uint64_t overlayRevision = 0;
    // Both drawn; an empty string when they match.
    std::string compare() {
        // Both renderers draw on every call, so they stay in step from one change to the next. A
        // test that draws with one of them alone leaves the other behind.
        damage.drawIfChanged(stage, overlay, overlayRevision);
        whole.drawIfChanged(stage, overlay, overlayRevision);
        if (pixelsOf(damageOut) == pixelsOf(wholeOut)) return {};
        std::vector<uint32_t> a = pixelsOf(damageOut), b = pixelsOf(wholeOut);
        // Turns the first differing index back into a point, counting 640 pixels to a row; this
        // holds as long as the surface has no padding.
        size_t i = size_t(std::mismatch(a.begin(), a.end(), b.begin()).first - a.begin());
        return "differs at (" + std::to_string(i % 640) + ", " + std::to_string(i / 640) + ")";
    }
};

struct Change {
    const char* what;
    std::function<void()> change;
    // By default half of the output, 307200 pixels. A limit of 0 says that the change must not
    // paint a single pixel.
    uint64_t most = 640 * 960 / 2;  // pixels it may draw
};

class DamageChanges : public DamageTest {
protected:
    // The entries build on each other and must run in this order: "shown again" needs "hidden"
    // before it, and the later moves start from where the earlier ones ended. The lambdas refer to
    // the fixture, so the list must not outlive it.
    std::vector<Change> changes() {
        return {
        {"a move by a fraction", [&] { scaled->setX(103.7); }},
        {"a scale", [&] { scaled->setScaleX(1.9); }},
        {"a turn", [&] { turned->setRotation(31); }},
        {"an alpha", [&] { turned->setAlpha(0.25); }},
        {"hidden", [&] { cover->setVisible(false); }},
        {"shown again", [&] { cover->setVisible(true); }},
        {"new text", [&] { text->setText("二行目の長い行です"); }},
        {"shorter text", [&] { text->setText("短"); }},
        {"a text box narrowed", [&] { text->setWidth(40); }},
        {"the mask moved", [&] { window->setX(300); }},
        {"the mask taken off", [&] { masked->setMask(nullptr); }},
        {"a child raised", [&] { stage.setChildIndex(scaled.get(), stage.numChildren() - 1); }},
        {"a child removed", [&] { stage.removeChild(turned.get()); }},
        {"a child added under others", [&] { stage.addChildAt(square(90, 80, 70, 0xFFFFFF), 3); }},
        {"a container moved", [&] { masked->setPosition(-30.5, 12.5); }},
        {"a hit area over the stage hidden", [&] { hitArea->setVisible(false); }},
        {"a hit area over the stage shown", [&] { hitArea->setVisible(true); }},
        {"two changes in one frame", [&] {
             // No frame is drawn between the two setters. The old picture has the cover at 330 and
             // the new one at 400; it is never seen at 20.
             cover->setX(20);
             cover->setX(400);
         }},
        // Drawn at the end of the frame as in the last one: nothing to draw.
        {"hidden and shown in one frame", [&] {
             cover->setVisible(false);
             cover->setVisible(true);
         }, 0},
        {"moved and moved back", [&] {
             // Position and rotation end with exactly the values they had in the last frame, so
             // comparing the drawn states finds no difference, although four setters ran.
             const double x = scaled->x();
             scaled->setX(x + 50);
             scaled->setRotation(5);
             scaled->setX(x);
             scaled->setRotation(0);
         }, 0},
        {"removed and added back where it was", [&] {
             // The index is read before the removal, since afterwards the object has none. With no
             // limit of 0 here, its area may be painted again.
             const long at = stage.childIndex(cover.get());
             stage.removeChild(cover.get());
             stage.addChildAt(cover, size_t(at));
         }},
        {"hidden, moved and shown in one frame", [&] {
             // The cover is hidden when it moves, yet the last picture still shows it at its old
             // y. Both the old and the new place need painting.
             cover->setVisible(false);
             cover->setY(cover->y() + 40);
             cover->setVisible(true);
         }},
        {"a child moved while its container moved and came back", [&] {
             // When the child moves, its container is 60 to the right of where either frame shows
             // it. Damage worked out from that passing position would cover the wrong spot.
             DisplayObject* inner = masked->childAt(0);
             const double x = masked->x();
             masked->setX(x + 60);
             inner->setX(inner->x() + 15);
             masked->setX(x);
         }},
        };
    }
};

TEST_F(DamageChanges, EveryKindOfChangeDrawsTheWholeRedrawsPixels) {
    ASSERT_EQ(compare(), "");
    ASSERT_TRUE(damage.lastWhole());  // the first frame has no picture to draw over
    for (const Change& c : changes()) {
        SCOPED_TRACE(c.what);
        c.change();
        EXPECT_EQ(compare(), "");
        // Equal pixels alone could come from falling back to whole redraws; this check and the
        // pixel limit rule that out.
        EXPECT_FALSE(damage.lastWhole());
        EXPECT_LE(damage.lastPixels(), c.most);
    }
}

// A popup over all of it: a translucent veil, a bubble that bobs, a button drawn after the popup.
// The damage renderer keeps the picture under the popup; whatever changes, under or over it, the
// pixels are those of a whole redraw.
TEST_F(DamageChanges, WithACutEveryChangeUnderOrOverItDrawsTheWholeRedrawsPixels) {
    auto popup = std::make_shared<Container>();
    // A square of 960 is wider than the stage's 640, so the veil covers all of it.
    auto veil = square(0, 0, 960, 0x101020);
    veil->setAlpha(0.55);
    popup->addChild(veil);
    ShapeOp ellipse;
    ellipse.kind = ShapeOp::Kind::Ellipse;
    ellipse.rect = {0, 0, 210, 190};
    ellipse.color = Color::rgb(0xC06080);
    ellipse.alpha = 0.8;
    auto bubble = std::make_shared<Shape>(std::vector<ShapeOp>{ellipse});
    bubble->setPosition(150, 300);
    popup->addChild(bubble);
    stage.addChild(popup);
    auto button = square(560, 880, 60, 0xE0E0E0);
    stage.addChild(button);
    // The cut splits the drawing order. What comes before the popup can be kept as a picture,
    // while the popup and the button after it are drawn on top.
    stage.setCut(popup.get());
    ASSERT_EQ(compare(), "");
    ASSERT_TRUE(damage.lastWhole());

    // The changes run on a stage that now has two more children. "A child raised" therefore lifts
    // the scaled bitmap above the popup and the button, taking it from under the cut to over it.
    std::vector<Change> all = changes();
    int bob = 0;
    const std::vector<Change> over = {
        {"the bubble bobs", [&] { bubble->setY(300 + (++bob % 2 ? 3.5 : -2.25)); }},
        {"the veil fades", [&] { veil->setAlpha(0.5 + 0.05 * (bob % 3)); }},
        {"the button after the popup moves", [&] { button->setX(550 + bob % 4); }},
        {"the popup moves", [&] { popup->setX(bob % 2 ? 0.5 : 0); }},
    };
    int drawnOverCut = 0;
    for (size_t i = 0; i < all.size(); ++i) {
        // Each round draws three frames: one from the shared list, then two neighbours from the
        // four in over, wrapping around at the end.
        for (const Change& c : {all[i], over[i % over.size()], over[(i + 1) % over.size()]}) {
            SCOPED_TRACE(c.what);
            c.change();
            EXPECT_EQ(compare(), "");
            if (damage.lastDrewOverCut()) ++drawnOverCut;
        }
    }
    // The 23 changes make 69 frames, so at least 24 of them must have used the kept picture.
    EXPECT_GT(drawnOverCut, int(all.size()));  // most frames drew over the kept picture
    // With the cut hidden, or none, frames are drawn as without one.
    popup->setVisible(false);
    // The cut is still set here but its object is hidden; further down the object is visible but
    // no longer the cut. Both must go back to drawing without a kept picture.
    EXPECT_EQ(compare(), "");
    EXPECT_FALSE(damage.lastDrewOverCut());
    popup->setVisible(true);
    stage.setCut(nullptr);
    bubble->setY(290);
    EXPECT_EQ(compare(), "");
    EXPECT_FALSE(damage.lastDrewOverCut());
}

TEST_F(DamageTest, AChangeInAHiddenPartDrawsNothing) {
    ASSERT_EQ(compare(), "");
    cover->setVisible(false);
    ASSERT_EQ(compare(), "");
    // The frame that removed the cover is already drawn. Changes to an object that is hidden
    // before and after leave the picture as it is, so the next frame is skipped.
    cover->setX(10);
    cover->setAlpha(1);
    EXPECT_FALSE(damage.drawIfChanged(stage, {}, 0));
}

TEST_F(DamageTest, ASmallMoveDrawsAFewThousandPixels) {
    auto marker = square(500, 800, 28, 0xFFFFFF);
    stage.addChild(marker);
    ASSERT_EQ(compare(), "");
    marker->setY(802);
    ASSERT_EQ(compare(), "");
    // The old and new places overlap and together take 28 by 30, or 840 pixels, which leaves room
    // for margins. Since they overlap, one region is enough.
    EXPECT_LT(damage.lastPixels(), 3000u);
    ASSERT_EQ(damage.lastRegions().size(), 1u);
}

// The page under a popup is not redrawn while the popup is up (the picture kept under the cut),
// yet its pictures are still shown: when the popup closes, they are neither painted nor uploaded
// again, however long it was up.
TEST_F(DamageTest, PicturesUnderAPopupKeepTheirTexturesWhileItIsUp) {
    int paints = 0;
    // The image gets its pixels from this callback, so counting the calls reveals whether they had
    // to be made again.
    auto backdrop = std::make_shared<Bitmap>(std::make_shared<Image>(200, 150, [&paints](Image& img) {
        ++paints;
        std::fill(img.pixels().begin(), img.pixels().end(), 0xFF336699u);
    }));
    backdrop->setPosition(400, 700);
    stage.addChild(backdrop);
    auto popup = std::make_shared<Container>();
    auto marker = square(100, 100, 20, 0xFFFFFF);
    popup->addChild(marker);
    stage.addChild(popup);
    stage.setCut(popup.get());
    ASSERT_EQ(compare(), "");
    // Both counts are taken after the first frame, once the backdrop has been painted and
    // uploaded.
    const uint64_t uploads = damage.canvas().textures().uploads();
    const int painted = paints;
    // Runs for twice kKeepSweeps passes, with the marker going between y 100 and 101. Drawing over
    // the cut leaves the backdrop out, so its texture goes unused all this time and must survive
    // anyway.
    for (uint64_t i = 0; i < 2 * TextureCache::kKeepSweeps; ++i) {
        marker->setY(100 + double(i % 2));
        ASSERT_EQ(compare(), "");
        ASSERT_TRUE(damage.lastDrewOverCut());
    }
    popup->setVisible(false);
    stage.setCut(nullptr);
    // Now the page itself is drawn again, and the backdrop has to come from the texture it had
    // before the popup.
    EXPECT_EQ(compare(), "");
    EXPECT_EQ(damage.canvas().textures().uploads(), uploads);
    EXPECT_EQ(paints, painted);
}

// A frame of stretched slices one under another (a phone's frame): a change that cuts the top one
// grows its region slice by slice down the whole row. The row is drawn, and the picture kept
// under a popup fading in over it all holds, frame after frame.
TEST_F(DamageTest, ARowOfStretchedSlicesUnderAFadingPopupKeepsThePictureUnderIt) {
    for (int i = 0; i < 12; ++i) {
        auto slice = std::make_shared<Bitmap>(checker(30, 10));
        // Each slice is 30 by 10, stretched to 45 by 20, and sits 20 below the last, so neighbours
        // touch without a gap from y 100 to 340.
        slice->setPosition(420, 100 + 20 * i);
        slice->setScaleX(1.5);
        slice->setScaleY(2);
        stage.addChild(slice);
    }
    auto bar = square(400, 90, 30, 0xE0C040);
    stage.addChild(bar);
    auto popup = std::make_shared<Container>();
    popup->addChild(square(60, 150, 300, 0x204080));
    stage.addChild(popup);
    stage.setCut(popup.get());
    ASSERT_EQ(compare(), "");
    for (int frame = 1; frame <= 10; ++frame) {
        SCOPED_TRACE(frame);
        // The bar starts over the corner of the top slice and rises 3 a frame, from 90 to 60 in
        // the end. This changes the page under the cut at the same time as the popup fades.
        bar->setY(90 - frame * 3);
        popup->setAlpha(frame / 10.0);
        ASSERT_EQ(compare(), "");
        EXPECT_TRUE(damage.lastDrewOverCut());
        EXPECT_LT(damage.lastPixels(), 640u * 960u / 2);
    }
}

// A popup opening over the page: the last frame on the output is the picture under it, but where
// it is stale (what changed under the popup, what is drawn after it, the overlay), and is taken
// from there unless the popup was drawn in it or most of it is stale.
TEST_F(DamageTest, APopupOpeningTakesThePictureUnderItFromTheLastFrameWhereThatHolds) {
    // The overlay reads this when it draws. Whoever changes it must raise overlayRevision too,
    // since that number tells the renderer that the overlay is different.
    double bannerX = 20;
    // Both translucent: drawn in the picture under the popup as well, they would show twice.
    overlay = [&](Canvas& c) { c.fillRect({}, {bannerX, 880, 300, 60}, Color::rgb(0xF0F0F0), 0.5); };
    auto button = square(560, 880, 60, 0xE0E0E0);  // drawn after the popup
    button->setAlpha(0.5);
    stage.addChild(button);
    std::shared_ptr<Container> popup;
    // Makes a new object every time, so an opening cannot lean on what the renderer knew about the
    // popup before it.
    const auto makePopup = [&] {
        popup = std::make_shared<Container>();
        auto veil = square(0, 0, 960, 0x101020);
        veil->setAlpha(0.5);
        popup->addChild(veil);
        popup->addChild(square(150, 300, 200, 0xC06080));
    };
    // Inserting at the button's index pushes the button up by one, so it is drawn after the popup.
    const auto addPopup = [&] { stage.addChildAt(popup, size_t(stage.childIndex(button.get()))); };
    DisplayObject* page = stage.childAt(2);
    // Guards the index above: if the fixture adds its children in another order, the test stops
    // here and does not go on with the wrong object.
    ASSERT_EQ(page->stageBounds().width, 600);
    struct Opening {
        const char* what;
        std::function<void()> open;
        bool taken;
    };
    const std::vector<Opening> openings = {
        {"shown over a still page", [&] { popup->setVisible(true); }, true},
        {"added anew", [&] { makePopup(); addPopup(); }, true},
        {"while something under it moves", [&] { popup->setVisible(true); cover->setX(cover->x() + 7.5); }, true},
        {"while the button after it moves", [&] { popup->setVisible(true); button->setX(540); }, true},
        {"as the overlay moves", [&] { popup->setVisible(true); bannerX += 33; ++overlayRevision; }, true},
        {"drawn before it was made the cut", [&] {
             stage.setCut(popup.get());
             popup->childAt(0)->setAlpha(0.6);
         }, false},
        {"as most of the page changes", [&] { popup->setVisible(true); page->setAlpha(0.9); }, false},
    };
    for (const Opening& o : openings) {
        SCOPED_TRACE(o.what);
        makePopup();
        addPopup();
        // Sets the state before opening: hidden in most cases, visible for the one whose last
        // frame must already show the popup, and out of the tree for "added anew". The cases are
        // recognised by their text, so renaming one means changing these two lines as well.
        popup->setVisible(std::string(o.what) == "drawn before it was made the cut");
        if (std::string(o.what) == "added anew") stage.removeChild(popup.get());
        ASSERT_EQ(compare(), "");
        const uint64_t taken = damage.undersTaken();
        o.open();
        // This has to follow open(), because "added anew" replaces the popup and the cut must
        // point to the new object.
        stage.setCut(popup.get());
        EXPECT_EQ(compare(), "");
        // The count rises by one when the last frame could serve. In the final case the page
        // square of 600 by 600 changes, 360000 of 614400 pixels or about 59 percent, so too much
        // is stale.
        EXPECT_EQ(damage.undersTaken() - taken, o.taken ? 1u : 0u);
        EXPECT_TRUE(damage.lastDrewOverCut());
        // A second frame shows that the picture just obtained can be used again, wherever it came
        // from.
        popup->childAt(1)->setY(310);  // a change over the picture under it
        EXPECT_EQ(compare(), "");
        EXPECT_TRUE(damage.lastDrewOverCut());
        // Puts the stage back and draws it, so the next opening starts from a frame without a
        // popup and with the page opaque.
        stage.setCut(nullptr);
        stage.removeChild(popup.get());
        EXPECT_EQ(compare(), "");
        page->setAlpha(1);
        ASSERT_EQ(compare(), "");
    }
}

// On a window the picture is taken from the window's own surface.
TEST(RendererWindow, APopupOpeningOnAWindowTakesThePictureUnderItFromItsSurface) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("t", 0, 0, 640, 960, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    SDL_Renderer* sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_NE(sdl, nullptr) << SDL_GetError();
    {
        // The inner block ends the life of the renderer on the window before the SDL renderer it
        // draws with is destroyed below.
        Renderer onWindow{sdl, Renderer::Redraw::Damage};
        SoftwareTarget wholeOut{640, 960};
        Renderer whole{wholeOut.renderer, Renderer::Redraw::Whole};
        Stage stage;
        stage.addChild(square(20, 20, 600, 0x405060));
        auto marker = square(300, 800, 28, 0xFFFFFF);
        stage.addChild(marker);
        auto popup = std::make_shared<Container>();
        auto veil = square(0, 0, 960, 0x101020);
        veil->setAlpha(0.5);
        popup->addChild(veil);
        popup->setVisible(false);
        stage.addChild(popup);
        const auto same = [&] {
            onWindow.drawIfChanged(stage, {}, 0);
            // Presenting brings the drawn frame to the window, whose surface is then read. Later
            // damage frames build on that content, so the order is draw, present, compare.
            SDL_RenderPresent(sdl);
            whole.drawIfChanged(stage, {}, 0);
            SDL_Surface* s = SDL_GetWindowSurface(window);
            for (int y = 0; y < 960; ++y)
                for (int x = 0; x < 640; ++x) {
                    // The pitch is in bytes, so the row is found with a byte pointer before its
                    // pixels are read as 32-bit values. The mask drops the top byte, which carries
                    // no colour.
                    const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
                    if ((reinterpret_cast<const uint32_t*>(row)[x] & 0xFFFFFF) != wholeOut.rgb(x, y)) return false;
                }
            return true;
        };
        ASSERT_TRUE(same());
        marker->setY(802);
        ASSERT_TRUE(same());
        popup->setVisible(true);
        stage.setCut(popup.get());
        EXPECT_TRUE(same());
        EXPECT_EQ(onWindow.undersTaken(), 1u);
        // With the popup open, a change to the veil must be drawn over the kept picture and not
        // from the page again.
        veil->setAlpha(0.6);
        EXPECT_TRUE(same());
        EXPECT_TRUE(onWindow.lastDrewOverCut());
    }
    SDL_DestroyRenderer(sdl);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The overlay (web views over the tree) redraws where it drew and where it draws, not the whole output.
TEST_F(DamageTest, AnOverlayThatChangesDrawsWhereItWasAndIs) {
    double x = 40;
    overlay = [&](Canvas& c) {
        // The fill reaches from y 860 to 940, but the clip ends at 900, so 200 by 40 pixels show.
        // Damage is expected to follow the clipped area.
        c.pushClip({0, 0, 640, 900});
        c.fillRect({}, {x, 860, 200, 80}, Color::rgb(0xFFFFFF), 1);
        c.popClip();
    };
    ASSERT_EQ(compare(), "");
    x = 300;
    ++overlayRevision;
    EXPECT_EQ(compare(), "");
    EXPECT_FALSE(damage.lastWhole());
    // Allows two strips, one where the overlay was and one where it is, each 200 by 40 with some
    // margin: 21000 pixels in all.
    EXPECT_LT(damage.lastPixels(), 2u * 210u * 50u);
    // With the overlay gone nothing new is drawn by it, but the strip it left must show the tree
    // again.
    overlay = {};
    ++overlayRevision;
    EXPECT_EQ(compare(), "");
    EXPECT_FALSE(damage.lastWhole());
}

TEST_F(DamageTest, AnObjectCanMarkItsOwnDrawingDamaged) {
    auto img = checker(30, 30);
    auto bmp = std::make_shared<Bitmap>(img);
    bmp->setPosition(450, 300);
    stage.addChild(bmp);
    ASSERT_EQ(compare(), "");
    // No property and no image version changes here, so the mark alone has to bring about the
    // frame. It should cover about the bitmap's 30 by 30 pixels.
    bmp->markDamaged();
    EXPECT_TRUE(damage.drawIfChanged(stage, {}, 0));
    EXPECT_FALSE(damage.lastWhole());
    EXPECT_LT(damage.lastPixels(), 40u * 40u);
}

// The dialogue board typing a page, one character a frame, on outputs of the stage's size and of
// another (where text is stretched): every frame a whole redraw's pixels, and at the stage's size
// a typed character redraws about its glyph, not the box.
TEST(TypingDamage, EachCharacterRedrawsItsGlyphAndTheWholeRedrawsPixels) {
    const std::string page =
        "放学后的走廊里只剩下我们两个人。<font color=\"#FFB3C7\">她</font>把书包抱在胸前，低着头说："
        "“明天的社团活动，你会来吗？”窗外的夕阳把她的影子拉得很长，我一时不知道该怎么回答。";
    // At 700 by 1000 the scale is the smaller of 1.094 and 1.042, so glyph edges fall between
    // output pixels.
    for (const auto& [w, h] : {std::pair{640, 960}, std::pair{700, 1000}}) {
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
        Stage stage;
        ShapeOp board;
        board.kind = ShapeOp::Kind::RoundRect;
        board.rect = {12, 690, 616, 212};
        board.radius = 18;
        board.color = Color::rgb(0x1B2030);
        board.alpha = 0.8;
        stage.addChild(square(0, 0, 960, 0x6A8CAF));
        stage.addChild(std::make_shared<Shape>(std::vector<ShapeOp>{board}));
        auto text = std::make_shared<TextField>();
        TextFormat f;
        f.size = 24;
        f.color = Color::rgb(0xF2EEE3);
        text->setFormat(f);
        text->setPosition(34, 708);
        text->setWidth(572);
        text->setHeight(188);
        text->setWordWrap(true);
        stage.addChild(text);
        SoftwareTarget damageOut(w, h), wholeOut(w, h);
        Renderer damage(damageOut.renderer, Renderer::Redraw::Damage), whole(wholeOut.renderer, Renderer::Redraw::Whole);
        std::vector<uint64_t> pixels;
        for (size_t pos = 0; pos < page.size();) {
            if (page[pos] == '<') {
                // Skips a tag in one go without drawing, so the text is never cut inside it. A cut
                // between the opening and closing tags still happens, and the text then holds a
                // font tag that is not closed yet.
                pos = page.find('>', pos) + 1;
                continue;
            }
            // Moves pos past one whole character, however many bytes it takes, so the substring
            // ends on a character boundary.
            utf::decodeNext(page, pos);
            text->setHtmlText(page.substr(0, pos));
            damage.drawIfChanged(stage, {}, 0);
            whole.canvas().dropTextures();  // its pictures uploaded whole, not glyph by glyph
            whole.drawIfChanged(stage, {}, 0);
            ASSERT_EQ(pixelsOf(damageOut), pixelsOf(wholeOut)) << page.substr(0, pos);
            // A whole redraw is counted as the full output, so such frames weigh in the statistics
            // with their real cost.
            pixels.push_back(damage.lastWhole() ? uint64_t(w) * uint64_t(h) : damage.lastPixels());
        }
        // The limits are in output pixels and are meant for scale 1, so the stretched output is
        // checked for equal pixels alone.
        if (w == 640) {
            // Sorting gives the median and the 90th percentile. A few costly frames, such as the
            // first one, therefore do not fail the test, but a generally wasteful redraw does.
            std::sort(pixels.begin(), pixels.end());
            EXPECT_LT(pixels[pixels.size() / 2], 2500u);  // a 24-point glyph and its margins
            EXPECT_LT(pixels[pixels.size() * 9 / 10], 30000u);  // a new line: a strip of the box
        }
    }
}

TEST(RendererRegions, DamageBecomesFewPixelRectanglesInsideTheOutput) {
    const Matrix one = Renderer::fitStage(640, 960);
    auto regions = Renderer::regionsOf({{10.5, 10.5, 5, 5}, {-50, -50, 20, 20}, {700, 10, 5, 5}}, one, 640, 960);
    ASSERT_EQ(regions.size(), 1u);  // the other two lie outside
    // The damage spans 10.5 to 15.5 and the region 8 to 18: whole pixels, with at least two to
    // spare on either side for edges that bleed.
    EXPECT_EQ(regions[0].x, 8);
    EXPECT_EQ(regions[0].w, 10);
    std::vector<Rect> many;
    // Thirty small rectangles along a diagonal, far apart, so there is no overlap to bring their
    // number down.
    for (int i = 0; i < 30; ++i) many.push_back({double(i * 20), double(i * 30), 4, 4});
    auto merged = Renderer::regionsOf(many, one, 640, 960);
    EXPECT_LE(merged.size(), Renderer::kMaxRegions);
    for (const Rect& r : many) {
        // Merging may add area but must not lose any. Each rectangle has to lie entirely within a
        // single region; being covered by two together would not count.
        bool covered = std::any_of(merged.begin(), merged.end(), [&](const Renderer::PixelRect& p) {
            return p.x <= r.x && p.y <= r.y && p.x + p.w >= r.right() && p.y + p.h >= r.bottom();
        });
        EXPECT_TRUE(covered) << r.x << "," << r.y;
    }
}

}  // namespace
}  // namespace tavro
