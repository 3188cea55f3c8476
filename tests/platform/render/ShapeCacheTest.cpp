#include "render/ShapeCache.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "platform/render/SoftwareTarget.h"

namespace tavro {
namespace {

constexpr double kPi = 3.14159265358979323846;

struct Triangles {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

// An ellipse as the canvas draws it: a fan about its centre.
Triangles fan(double cx, double cy, double rx, double ry, double turn, int points, SDL_Color c) {
    Triangles t;
    t.vertices.push_back({{float(cx), float(cy)}, c, {0, 0}});
    for (int i = 0; i < points; ++i) {
        const double a = 2 * kPi * i / points;
        const double x = rx * std::cos(a), y = ry * std::sin(a);
        t.vertices.push_back({{float(cx + x * std::cos(turn) - y * std::sin(turn)),
                               float(cy + x * std::sin(turn) + y * std::cos(turn))}, c, {0, 0}});
    }
    for (int i = 0; i < points; ++i) t.indices.insert(t.indices.end(), {0, 1 + i, 1 + (i + 1) % points});
    return t;
}

// A gradient band: two corners in one colour, two in another.
Triangles band(float x, float y, float w, float h, SDL_Color top, SDL_Color bottom) {
    Triangles t;
    t.vertices = {{{x, y}, top, {0, 0}}, {{x + w, y}, top, {0, 0}}, {{x + w, y + h}, bottom, {0, 0}},
                  {{x, y + h}, bottom, {0, 0}}};
    t.indices = {0, 1, 2, 0, 2, 3};
    return t;
}

// A background of every colour, so blending shows in each channel.
void paintNoise(SoftwareTarget& t) {
    for (int y = 0; y < t.surface->h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(t.surface->pixels) + y * t.surface->pitch);
        for (int x = 0; x < t.surface->w; ++x) row[x] = 0xFF000000u | uint32_t(x * 7 + y * 13) * 2654435761u >> 8;
    }
}

// The first pixel where two targets differ, or an empty string.
std::string difference(const SoftwareTarget& a, const SoftwareTarget& b) {
    for (int y = 0; y < a.surface->h; ++y)
        for (int x = 0; x < a.surface->w; ++x) {
            const auto pa = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(a.surface->pixels) + y * a.surface->pitch)[x];
            const auto pb = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(b.surface->pixels) + y * b.surface->pitch)[x];
            if (pa != pb) return "at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
        }
    return {};
}

// Drawn from its picture, a shape gives the very pixels of the same triangles drawn directly, in
// whatever colour, alpha or place, clipped or not, on the first draw and on later ones.
TEST(ShapeCacheTest, DrawsTheVeryPixelsOfTheTrianglesDrawnDirectly) {
    const SDL_Color opaque{200, 60, 90, 255}, translucent{30, 180, 240, 140}, faint{250, 250, 250, 3};
    struct Case {
        const char* name;
        Triangles shape;
        bool clip;
    };
    const std::vector<Case> cases = {
        {"opaque ellipse", fan(60.3, 50.7, 40.2, 31.9, 0, 64, opaque), false},
        {"translucent ellipse", fan(70.5, 60.5, 55, 55, 0, 128, translucent), false},
        {"faint turned ellipse", fan(80.25, 70.75, 60, 20, 0.6, 48, faint), false},
        {"translucent ellipse clipped", fan(64.9, 64.1, 50, 45, 0, 96, translucent), true},
        {"ellipse off the top left", fan(10.6, -5.3, 40, 30, 0.3, 64, translucent), false},
        {"ellipse off the bottom right", fan(170.4, 130.8, 40, 30, 0, 64, opaque), false},
        {"gradient band", band(10.4, 20.6, 150.2, 90.7, {255, 0, 0, 255}, {0, 0, 255, 255}), false},
        {"gradient across", [] {
             Triangles t = band(12.2, 8.9, 140.6, 100.3, {255, 0, 0, 255}, {0, 0, 255, 255});
             t.vertices[1].color = t.vertices[2].color = {0, 200, 0, 120};
             t.vertices[3].color = {255, 0, 0, 255};
             return t;
         }(), false},
        {"translucent gradient band clipped", band(5.5, 5.5, 170, 120, {255, 255, 0, 200}, {0, 255, 255, 40}), true},
    };
    for (const Case& c : cases) {
        SoftwareTarget direct(180, 140), cached(180, 140);
        ShapeCache cache(cached.renderer);
        for (int pass = 0; pass < 3; ++pass) {  // drawn once, kept, drawn from the picture
            paintNoise(direct);
            paintNoise(cached);
            const SDL_Rect clip{37, 21, 61, 77};
            for (SoftwareTarget* t : {&direct, &cached}) {
                SDL_SetRenderDrawBlendMode(t->renderer, SDL_BLENDMODE_BLEND);
                SDL_RenderSetClipRect(t->renderer, c.clip ? &clip : nullptr);
            }
            SDL_RenderGeometry(direct.renderer, nullptr, c.shape.vertices.data(), int(c.shape.vertices.size()),
                               c.shape.indices.data(), int(c.shape.indices.size()));
            ASSERT_TRUE(cache.draw(c.shape.vertices, c.shape.indices)) << c.name;
            SDL_RenderFlush(direct.renderer);
            SDL_RenderFlush(cached.renderer);
            EXPECT_EQ(difference(direct, cached), "") << c.name << ", pass " << pass;
        }
        EXPECT_EQ(cache.made(), 1u) << c.name;
    }
}

// A shape fading in and out, its corners in one alpha (or not: a gradient from one alpha to
// another), drawn twice a frame as two regions would, clipped to each: at every alpha the very
// pixels of its triangles drawn directly. One in one alpha keeps one picture, given each new alpha
// once (from an opaque copy, or painted again where a copy would not fit in the cache); one whose
// alpha varies across it is a new shape at each alpha.
TEST(ShapeCacheTest, AFadingShapeKeepsOnePictureAndTheVeryPixelsAtEveryAlpha) {
    auto faded = [](Triangles t, int alpha) {
        for (SDL_Vertex& v : t.vertices) v.color.a = Uint8(std::lround(v.color.a * alpha / 255.0));
        return t;
    };
    struct Case {
        const char* name;
        Triangles shape;
        bool oneAlpha;
        int size = 180;  // of the output, square
    };
    const std::vector<Case> cases = {
        {"opaque ellipse", fan(70.3, 60.7, 50.2, 41.9, 0, 96, {200, 60, 90, 255}), true},
        {"translucent turned ellipse", fan(80.5, 70.5, 60, 25, 0.4, 64, {30, 180, 240, 140}), true},
        {"gradient band", band(10.4, 20.6, 150.2, 90.7, {255, 0, 0, 200}, {0, 0, 255, 200}), true},
        {"gradient from one alpha to another", band(5.5, 5.5, 170, 120, {255, 255, 0, 255}, {0, 255, 255, 60}), false},
        {"gradient too large for a copy", band(0, 0, 1500, 1500, {255, 0, 0, 255}, {0, 0, 255, 255}), true, 1500},
    };
    const int alphas[] = {255, 3, 40, 41, 128, 254, 200, 255, 1};
    for (const Case& c : cases) {
        SoftwareTarget direct(c.size, c.size), cached(c.size, c.size);
        ShapeCache cache(cached.renderer);
        for (int alpha : alphas) {
            SCOPED_TRACE(std::string(c.name) + " at alpha " + std::to_string(alpha));
            const Triangles t = faded(c.shape, alpha);
            paintNoise(direct);
            paintNoise(cached);
            const int half = c.size / 2;
            for (const SDL_Rect& region : {SDL_Rect{0, 0, half, c.size}, SDL_Rect{half, 0, c.size - half, c.size}}) {
                for (SoftwareTarget* target : {&direct, &cached}) {
                    SDL_SetRenderDrawBlendMode(target->renderer, SDL_BLENDMODE_BLEND);
                    SDL_RenderSetClipRect(target->renderer, &region);
                }
                SDL_RenderGeometry(direct.renderer, nullptr, t.vertices.data(), int(t.vertices.size()),
                                   t.indices.data(), int(t.indices.size()));
                ASSERT_TRUE(cache.draw(t.vertices, t.indices));
            }
            cache.sweep();
            SDL_RenderFlush(direct.renderer);
            SDL_RenderFlush(cached.renderer);
            EXPECT_EQ(difference(direct, cached), "");
            EXPECT_LE(cache.bytes(), ShapeCache::kMaxBytes);
        }
        const uint64_t changes = std::size(alphas) - 1;  // from one alpha to the next
        if (c.oneAlpha) {
            EXPECT_EQ(cache.made(), 1u) << c.name;
            EXPECT_EQ(cache.repainted(), changes) << c.name;
        } else {
            EXPECT_EQ(cache.repainted(), 0u) << c.name;
            EXPECT_EQ(cache.made(), changes) << c.name;  // one for each alpha (255 comes twice)
        }
    }
}

// A shape drawn once is not kept; drawn again, at whatever whole-pixel place, it is, once.
TEST(ShapeCacheTest, AShapeSeenTwiceKeepsOnePictureWhereverItIs) {
    SoftwareTarget t(200, 200);
    ShapeCache cache(t.renderer);
    const SDL_Color c{10, 20, 30, 255};
    auto at = [&](double x, double y) {
        const Triangles s = fan(x, y, 20, 20, 0, 32, c);
        return cache.draw(s.vertices, s.indices);
    };
    ASSERT_TRUE(at(50.25, 50.5));
    EXPECT_EQ(cache.made(), 0u);
    ASSERT_TRUE(at(93.25, 71.5));
    ASSERT_TRUE(at(120.25, 30.5));
    EXPECT_EQ(cache.made(), 1u);
    EXPECT_EQ(cache.size(), 1u);
}

TEST(ShapeCacheTest, PicturesNotDrawnGoAndTheBytesStayBounded) {
    SoftwareTarget t(1200, 1200);
    ShapeCache cache(t.renderer);
    const SDL_Color c{10, 20, 30, 255};
    const Triangles kept = fan(30, 30, 20, 20, 0, 32, c), dropped = fan(30, 30, 25, 20, 0, 32, c);
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(cache.draw(kept.vertices, kept.indices));
        ASSERT_TRUE(cache.draw(dropped.vertices, dropped.indices));
    }
    ASSERT_EQ(cache.size(), 2u);
    for (uint64_t i = 0; i <= ShapeCache::kKeepSweeps; ++i) {
        ASSERT_TRUE(cache.draw(kept.vertices, kept.indices));
        cache.sweep();
    }
    EXPECT_EQ(cache.size(), 1u);
    // Large shapes at many places: the oldest give way.
    for (int i = 0; i < 6; ++i) {
        const Triangles big = band(0, 0, float(1100 + i), 1100, c, {0, 0, 0, 255});
        for (int twice = 0; twice < 2; ++twice) ASSERT_TRUE(cache.draw(big.vertices, big.indices));
        ASSERT_LE(cache.bytes(), ShapeCache::kMaxBytes);
    }
    EXPECT_EQ(cache.made(), 8u);
    EXPECT_LT(cache.size(), 8u);  // the oldest gave way

    // A large shape drawn once leaves its scratch picture and buffer; unused, they go too.
    const Triangles once = band(0, 0, 1150, 1150, c, {0, 0, 0, 255});
    ASSERT_TRUE(cache.draw(once.vertices, once.indices));
    EXPECT_GE(cache.scratchBytes(), size_t(1150) * 1150 * 4 * 2);
    for (uint64_t i = 0; i <= ShapeCache::kKeepSweeps; ++i) cache.sweep();
    EXPECT_EQ(cache.size(), 0u);
    EXPECT_EQ(cache.scratchBytes(), 0u);
    ASSERT_TRUE(cache.draw(once.vertices, once.indices));  // and come back when needed
    EXPECT_GT(cache.scratchBytes(), 0u);
}

}  // namespace
}  // namespace tavro
