#include "assets/PlaceholderPainter.h"

#include <algorithm>
#include <cmath>

namespace tavro {

namespace {

struct Span {
    int begin, end;
};

// Pixels whose centres fall inside [from, from + size), clamped to 0..limit.
Span pixelSpan(double from, double size, int limit) {
    double b = std::clamp(std::ceil(from - 0.5), 0.0, double(limit));
    double e = std::clamp(std::ceil(from + size - 0.5), 0.0, double(limit));
    return {int(b), int(e)};
}

bool inRoundRect(const Rect& r, double radius, double px, double py) {
    double rad = std::min({radius, r.width / 2, r.height / 2});
    double cx = std::clamp(px, r.x + rad, r.right() - rad);
    double cy = std::clamp(py, r.y + rad, r.bottom() - rad);
    double dx = px - cx, dy = py - cy;
    return dx * dx + dy * dy <= rad * rad;
}

bool inEllipse(const Rect& r, double px, double py) {
    double rx = r.width / 2, ry = r.height / 2;
    double dx = (px - (r.x + rx)) / rx, dy = (py - (r.y + ry)) / ry;
    return dx * dx + dy * dy <= 1;
}

bool inOutline(const Rect& r, double line, double px, double py) {
    return px < r.x + line || px >= r.right() - line || py < r.y + line || py >= r.bottom() - line;
}

Color mix(Color a, Color b, double t) {
    auto lerp = [t](uint8_t u, uint8_t v) { return uint8_t(std::lround(u + (v - u) * t)); };
    return {lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b), lerp(a.a, b.a)};
}

Color colorAt(const std::vector<GradientStop>& stops, double t) {
    if (t <= stops.front().at) return stops.front().color;
    for (size_t i = 1; i < stops.size(); ++i) {
        const GradientStop& s0 = stops[i - 1];
        const GradientStop& s1 = stops[i];
        if (t <= s1.at) return s1.at > s0.at ? mix(s0.color, s1.color, (t - s0.at) / (s1.at - s0.at)) : s1.color;
    }
    return stops.back().color;
}

}  // namespace

void PlaceholderPainter::paint(const std::vector<ShapeOp>& ops) {
    for (auto& op : ops) paint(op);
    img_.touch();
}

void PlaceholderPainter::paint(const ShapeOp& op) {
    const Rect& r = op.rect;
    switch (op.kind) {
        case ShapeOp::Kind::Rect: fill(r, op.color, op.alpha, [](double, double) { return true; }); break;
        case ShapeOp::Kind::RoundRect:
            fill(r, op.color, op.alpha, [&](double x, double y) { return inRoundRect(r, op.radius, x, y); });
            break;
        case ShapeOp::Kind::Ellipse:
            fill(r, op.color, op.alpha, [&](double x, double y) { return inEllipse(r, x, y); });
            break;
        case ShapeOp::Kind::Outline:
            fill(r, op.color, op.alpha, [&](double x, double y) { return inOutline(r, op.lineWidth, x, y); });
            break;
        case ShapeOp::Kind::Gradient: gradient(op); break;
    }
}

template <class Covers>
void PlaceholderPainter::fill(const Rect& r, Color c, double alpha, Covers covers) {
    if (r.empty()) return;
    Span xs = pixelSpan(r.x, r.width, img_.width());
    Span ys = pixelSpan(r.y, r.height, img_.height());
    for (int y = ys.begin; y < ys.end; ++y)
        for (int x = xs.begin; x < xs.end; ++x)
            if (covers(x + 0.5, y + 0.5)) blend(x, y, c, alpha);
}

// The colour depends on one axis only, so it is worked out once a row or once a column.
void PlaceholderPainter::gradient(const ShapeOp& op) {
    const Rect& r = op.rect;
    if (r.empty() || op.stops.empty()) return;
    Span xs = pixelSpan(r.x, r.width, img_.width());
    Span ys = pixelSpan(r.y, r.height, img_.height());
    if (op.vertical) {
        for (int y = ys.begin; y < ys.end; ++y) {
            Color c = colorAt(op.stops, (y + 0.5 - r.y) / r.height);
            for (int x = xs.begin; x < xs.end; ++x) blend(x, y, c, op.alpha);
        }
        return;
    }
    std::vector<Color> columns;
    columns.reserve(size_t(std::max(0, xs.end - xs.begin)));
    for (int x = xs.begin; x < xs.end; ++x) columns.push_back(colorAt(op.stops, (x + 0.5 - r.x) / r.width));
    for (int y = ys.begin; y < ys.end; ++y)
        for (int x = xs.begin; x < xs.end; ++x) blend(x, y, columns[size_t(x - xs.begin)], op.alpha);
}

// Source over, on straight (not premultiplied) alpha. An opaque source replaces the pixel and
// an invisible one leaves it, exactly as the full sum would.
void PlaceholderPainter::blend(int x, int y, Color c, double alpha) {
    uint32_t& px = img_.pixels()[size_t(y) * size_t(img_.width()) + size_t(x)];
    double sa = c.a / 255.0 * alpha;
    if (sa >= 1) {
        px = 0xFF000000u | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | uint32_t(c.b);
        return;
    }
    if (sa <= 0) return;
    double da = (px >> 24) / 255.0;
    double oa = sa + da * (1 - sa);
    auto channel = [&](uint8_t s, int shift) {
        double d = (px >> shift) & 0xFF;
        return uint32_t(std::lround((s * sa + d * da * (1 - sa)) / oa)) << shift;
    };
    px = uint32_t(std::lround(oa * 255)) << 24 | channel(c.r, 16) | channel(c.g, 8) | channel(c.b, 0);
}

}  // namespace tavro
