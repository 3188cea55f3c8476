// The painter fills rows as runs and works each blend out once for equal pixels; what it paints
// must be, pixel for pixel, the plain rule: a pixel is covered when its centre is inside, and a
// covered pixel takes the colour source over. The reference below tests every pixel that way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "assets/PlaceholderPainter.h"

namespace tavro {
namespace {

using Kind = ShapeOp::Kind;

// reference() has already dropped centres outside the rectangle, so plain rectangles and gradients
// are simply true here and an outline only needs to test its four bands.
bool covers(const ShapeOp& op, double px, double py) {
    const Rect& r = op.rect;
    switch (op.kind) {
        case Kind::Rect:
        case Kind::Gradient: return true;
        case Kind::RoundRect: {
            // Capping at half the shorter side keeps each clamp range below the right way round,
            // which std::clamp needs. The 50 x 12 case with radius 40 gets rad 6, so its y range
            // shrinks to the single value 30 and the ends become half circles.
            double rad = std::min({op.radius, r.width / 2, r.height / 2});
            // The clamp finds the nearest point of the inner rectangle, so dx and dy are both
            // non-zero only in a corner; radius 0 leaves both at 0 and covers everything.
            double dx = px - std::clamp(px, r.x + rad, r.right() - rad);
            double dy = py - std::clamp(py, r.y + rad, r.bottom() - rad);
            return dx * dx + dy * dy <= rad * rad;
        }
        case Kind::Ellipse: {
            double rx = r.width / 2, ry = r.height / 2;
            double dx = (px - (r.x + rx)) / rx, dy = (py - (r.y + ry)) / ry;
            return dx * dx + dy * dy <= 1;
        }
        case Kind::Outline:
            return px < r.x + op.lineWidth || px >= r.right() - op.lineWidth || py < r.y + op.lineWidth ||
                   py >= r.bottom() - op.lineWidth;
    }
    return false;
}

Color colourAt(const ShapeOp& op, double px, double py) {
    if (op.kind != Kind::Gradient) return op.color;
    const double t = op.vertical ? (py - op.rect.y) / op.rect.height : (px - op.rect.x) / op.rect.width;
    const auto& s = op.stops;
    if (t <= s.front().at) return s.front().color;
    for (size_t i = 1; i < s.size(); ++i) {
        // The first stop at or beyond t closes the span. With two stops at 0.5, a t of exactly 0.5
        // ends on the first of them and anything above passes both, which makes the hard edge.
        if (t > s[i].at) continue;
        if (s[i].at <= s[i - 1].at) return s[i].color;
        const double u = (t - s[i - 1].at) / (s[i].at - s[i - 1].at);
        // Channels are mixed unpremultiplied, alpha like the rest. b - a is an int, so falling
        // ramps work: 220 to 0 at u 0.5 gives 110.
        auto lerp = [u](uint8_t a, uint8_t b) { return uint8_t(std::lround(a + (b - a) * u)); };
        return {lerp(s[i - 1].color.r, s[i].color.r), lerp(s[i - 1].color.g, s[i].color.g),
                lerp(s[i - 1].color.b, s[i].color.b), lerp(s[i - 1].color.a, s[i].color.a)};
    }
    return s.back().color;
}

// Pixels are 0xAARRGGBB with colour not premultiplied, so each channel is an average weighted by
// alpha and divided by the resulting alpha. White with alpha 90 over an empty pixel gives
// 0x5AFFFFFF, as the empty pixel has no weight.
uint32_t over(uint32_t px, Color c, double alpha) {
    double sa = c.a / 255.0 * alpha;
    if (sa >= 1) return 0xFF000000u | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | uint32_t(c.b);
    // Must come before the division: a clear source over a clear pixel would make oa 0.
    if (sa <= 0) return px;
    double da = (px >> 24) / 255.0;
    double oa = sa + da * (1 - sa);
    auto channel = [&](uint8_t s, int shift) {
        double d = (px >> shift) & 0xFF;
        return uint32_t(std::lround((s * sa + d * da * (1 - sa)) / oa)) << shift;
    };
    return uint32_t(std::lround(oa * 255)) << 24 | channel(c.r, 16) | channel(c.g, 8) | channel(c.b, 0);
}

std::vector<uint32_t> reference(int w, int h, const std::vector<ShapeOp>& ops) {
    std::vector<uint32_t> px(size_t(w) * size_t(h), 0u);
    for (const ShapeOp& op : ops) {
        // colourAt() reads the first stop, so a gradient without stops must not reach it.
        if (op.rect.empty() || (op.kind == Kind::Gradient && op.stops.empty())) continue;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const double cx = x + 0.5, cy = y + 0.5;
                // Left and top sides are inclusive, right and bottom exclusive, so a fill starting
                // at y 2.5 takes row 2, whose centre is exactly 2.5.
                if (cx < op.rect.x || cx >= op.rect.right() || cy < op.rect.y || cy >= op.rect.bottom()) continue;
                if (!covers(op, cx, cy)) continue;
                uint32_t& p = px[size_t(y) * size_t(w) + size_t(x)];
                p = over(p, colourAt(op, cx, cy), op.alpha);
            }
    }
    return px;
}

ShapeOp op(Kind kind, Rect r, Color c, double alpha = 1) {
    ShapeOp o;
    o.kind = kind;
    o.rect = r;
    o.color = c;
    o.alpha = alpha;
    return o;
}

ShapeOp round(Rect r, double radius, Color c, double alpha = 1) {
    ShapeOp o = op(Kind::RoundRect, r, c, alpha);
    o.radius = radius;
    return o;
}

ShapeOp frame(Rect r, double line, Color c, double alpha = 1) {
    ShapeOp o = op(Kind::Outline, r, c, alpha);
    o.lineWidth = line;
    return o;
}

ShapeOp ramp(Rect r, bool vertical, std::vector<GradientStop> stops, double alpha = 1) {
    ShapeOp o = op(Kind::Gradient, r, {});
    o.vertical = vertical;
    o.stops = std::move(stops);
    o.alpha = alpha;
    return o;
}

TEST(PlaceholderPainter, PaintsWhatThePixelRuleGives) {
    const Color red{220, 40, 30, 255}, teal{0, 150, 160, 255}, glass{255, 255, 255, 90}, ink{10, 10, 20, 255};
    const std::vector<GradientStop> three = {{0.2, red}, {0.5, glass}, {0.5, teal}, {1, ink}};
    struct Case {
        std::string what;
        std::vector<ShapeOp> ops;
    } cases[] = {
        {"fills cut by the edges, at fractions of a pixel",
         {op(Kind::Rect, {-3.7, 2.5, 20.2, 9.49}, red), op(Kind::Rect, {30.5, 30.5, 40, 40}, teal, 0.5)}},
        {"round corners: small, large, over half the side, none",
         {round({1.3, 1.8, 30.4, 20.1}, 4.5, red), round({5, 24, 50, 12}, 40, teal, 0.7),
          round({33, 2, 20, 20}, 0, glass), round({-10, 30, 25, 25}, 9.7, ink, 0.3)}},
        {"ellipses: thin, off the picture, one pixel, translucent stacked",
         {op(Kind::Ellipse, {2.2, 3.1, 45.3, 3.2}, red), op(Kind::Ellipse, {30, 20, 60, 45}, teal),
          op(Kind::Ellipse, {10, 30, 0.9, 0.9}, ink), op(Kind::Ellipse, {0, 10, 40, 30}, glass),
          op(Kind::Ellipse, {5, 15, 40, 30}, glass, 0.6)}},
        {"outlines: thin, fractional, wider than half",
         {frame({0.5, 0.5, 40, 30}, 1, red), frame({6.3, 8.7, 30.2, 20.6}, 2.6, teal, 0.5),
          frame({20, 20, 12, 40}, 7, ink), frame({-5, -5, 70, 70}, 6, glass)}},
        {"gradients both ways, with a hard stop and translucent stops, under translucent fills",
         {ramp({0, 0, 48, 40}, false, three), ramp({0.5, 10.25, 40, 30}, true, three, 0.8),
          round({4, 4, 40, 32}, 8, glass), op(Kind::Ellipse, {8, 6, 30, 34}, {0, 0, 0, 255}, 0.35),
          ramp({20, 0, 28, 40}, false, {{0, glass}, {1, {30, 60, 200, 40}}})}},
        {"nothing drawn: empty, invisible, no stops",
         {op(Kind::Rect, {2, 2, 0, 10}, red), op(Kind::Ellipse, {2, 2, 10, 10}, red, 0),
          ramp({0, 0, 10, 10}, true, {})}},
    };
    const int w = 48, h = 40;
    for (const Case& c : cases) {
        Image img(w, h);
        // Pixels no operation covers are compared too, so this needs a new Image to start as all
        // zeros, as reference() does.
        PlaceholderPainter(img).paint(c.ops);
        const std::vector<uint32_t> want = reference(w, h, c.ops);
        int wrong = 0;
        // Stops after five mismatches, as a broken rule could otherwise report up to 1920 pixels.
        for (size_t i = 0; i < want.size() && wrong < 5; ++i)
            if (img.pixels()[i] != want[i]) {
                ++wrong;
                ADD_FAILURE() << c.what << ": pixel (" << i % w << ", " << i / w << ") is " << std::hex
                              << img.pixels()[i] << ", not " << want[i];
            }
    }
}

}  // namespace
}  // namespace tavro
