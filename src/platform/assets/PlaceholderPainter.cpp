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

// The run of a row that a convex shape covers: its first and last covered pixels found from the
// ends. The tests above grow with the distance from the centre (rounding keeps that order), so
// whatever lies between two covered pixels of a row is covered too.
template <class Covers>
Span convexRun(Span xs, double py, Covers covers) {
    int b = xs.begin, e = xs.end;
    while (b < e && !covers(b + 0.5, py)) ++b;
    while (e > b && !covers(e - 0.5, py)) --e;
    return {b, e};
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

// Source over, on straight (not premultiplied) alpha, for one source colour. An opaque source
// replaces the pixel and an invisible one leaves it, exactly as the full sum would. A placeholder
// is mostly flat fills and one-axis gradients, so few different pixels lie under a translucent
// fill: each one's sum is worked out once and kept in a small table, filled as it is needed.
class Blender {
public:
    // One pixel remembered instead of a table: for a gradient's column, under which the pixels
    // change only down the column.
    Blender(Color c, double alpha, bool table = true)
        : c_(c),
          sa_(c.a / 255.0 * alpha),
          opaque_(0xFF000000u | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | uint32_t(c.b)),
          table_(table) {}

    bool invisible() const { return sa_ <= 0; }

    void run(uint32_t* px, int n) {
        if (n <= 0 || sa_ <= 0) return;
        if (sa_ >= 1) {
            std::fill_n(px, n, opaque_);
            return;
        }
        for (int i = 0; i < n; ++i) px[i] = over(px[i]);
    }

    uint32_t over(uint32_t dst) {
        if (sa_ >= 1) return opaque_;
        if (sa_ <= 0) return dst;
        Known* k = &last_;
        if (table_) {
            if (known_.empty()) known_.resize(kKnown);
            k = &known_[(dst * 0x9E3779B1u) >> (32 - kKnownBits)];
        }
        if (!k->valid || k->in != dst) *k = {dst, sum(dst), true};
        return k->out;
    }

private:
    static constexpr int kKnownBits = 10;
    static constexpr size_t kKnown = size_t(1) << kKnownBits;
    struct Known {
        uint32_t in = 0, out = 0;
        bool valid = false;
    };

    uint32_t sum(uint32_t px) const {
        double da = (px >> 24) / 255.0;
        double oa = sa_ + da * (1 - sa_);
        auto channel = [&](uint8_t s, int shift) {
            double d = (px >> shift) & 0xFF;
            return uint32_t(std::lround((s * sa_ + d * da * (1 - sa_)) / oa)) << shift;
        };
        return uint32_t(std::lround(oa * 255)) << 24 | channel(c_.r, 16) | channel(c_.g, 8) | channel(c_.b, 0);
    }

    Color c_;
    double sa_;
    uint32_t opaque_;
    bool table_;
    Known last_;
    std::vector<Known> known_;
};

}  // namespace

void PlaceholderPainter::paint(const std::vector<ShapeOp>& ops) {
    for (auto& op : ops) paint(op);
    img_.touch();
}

void PlaceholderPainter::paint(const ShapeOp& op) {
    const Rect& r = op.rect;
    switch (op.kind) {
        case ShapeOp::Kind::Rect: fill(r, op.color, op.alpha, [](Span xs, double) { return xs; }); break;
        case ShapeOp::Kind::RoundRect:
            fill(r, op.color, op.alpha, [&](Span xs, double py) {
                return convexRun(xs, py, [&](double x, double y) { return inRoundRect(r, op.radius, x, y); });
            });
            break;
        case ShapeOp::Kind::Ellipse:
            fill(r, op.color, op.alpha, [&](Span xs, double py) {
                return convexRun(xs, py, [&](double x, double y) { return inEllipse(r, x, y); });
            });
            break;
        case ShapeOp::Kind::Outline: outline(op); break;
        case ShapeOp::Kind::Gradient: gradient(op); break;
    }
}

template <class RowRun>
void PlaceholderPainter::fill(const Rect& r, Color c, double alpha, RowRun rowRun) {
    if (r.empty()) return;
    Blender blender(c, alpha);
    if (blender.invisible()) return;
    Span xs = pixelSpan(r.x, r.width, img_.width());
    Span ys = pixelSpan(r.y, r.height, img_.height());
    if (xs.begin >= xs.end) return;
    for (int y = ys.begin; y < ys.end; ++y) {
        Span run = rowRun(xs, y + 0.5);
        blender.run(row(y) + run.begin, run.end - run.begin);
    }
}

// A frame of lineWidth inside the rectangle: whole rows at the top and bottom, else a run at
// either end of the row (the two meet where the frame is wider than half the rectangle).
void PlaceholderPainter::outline(const ShapeOp& op) {
    const Rect& r = op.rect;
    if (r.empty()) return;
    Blender blender(op.color, op.alpha);
    if (blender.invisible()) return;
    Span xs = pixelSpan(r.x, r.width, img_.width());
    Span ys = pixelSpan(r.y, r.height, img_.height());
    if (xs.begin >= xs.end) return;
    const double line = op.lineWidth;
    for (int y = ys.begin; y < ys.end; ++y) {
        uint32_t* px = row(y);
        const double py = y + 0.5;
        if (py < r.y + line || py >= r.bottom() - line) {
            blender.run(px + xs.begin, xs.end - xs.begin);
            continue;
        }
        int left = xs.begin;
        while (left < xs.end && left + 0.5 < r.x + line) ++left;
        int right = xs.end;
        while (right > xs.begin && right - 0.5 >= r.right() - line) --right;
        if (left >= right) {
            blender.run(px + xs.begin, xs.end - xs.begin);
            continue;
        }
        blender.run(px + xs.begin, left - xs.begin);
        blender.run(px + right, xs.end - right);
    }
}

// The colour depends on one axis only, so it is worked out once a row or once a column.
void PlaceholderPainter::gradient(const ShapeOp& op) {
    const Rect& r = op.rect;
    if (r.empty() || op.stops.empty()) return;
    Span xs = pixelSpan(r.x, r.width, img_.width());
    Span ys = pixelSpan(r.y, r.height, img_.height());
    if (xs.begin >= xs.end) return;
    if (op.vertical) {
        for (int y = ys.begin; y < ys.end; ++y) {
            Blender blender(colorAt(op.stops, (y + 0.5 - r.y) / r.height), op.alpha);
            blender.run(row(y) + xs.begin, xs.end - xs.begin);
        }
        return;
    }
    std::vector<Blender> columns;
    columns.reserve(size_t(xs.end - xs.begin));
    for (int x = xs.begin; x < xs.end; ++x) columns.emplace_back(colorAt(op.stops, (x + 0.5 - r.x) / r.width), op.alpha, false);
    for (int y = ys.begin; y < ys.end; ++y) {
        uint32_t* px = row(y);
        for (int x = xs.begin; x < xs.end; ++x) px[x] = columns[size_t(x - xs.begin)].over(px[x]);
    }
}

uint32_t* PlaceholderPainter::row(int y) { return img_.pixels().data() + size_t(y) * size_t(img_.width()); }

}  // namespace tavro
