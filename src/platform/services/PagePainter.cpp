/*
 * Draws boxes, borders, pictures and text into an Image whose pixels hold alpha, red, green and
 * blue from the top byte down, not premultiplied. A shape is cut to the current clip first, then
 * each pixel gets a coverage from 0 to 255 that blendPixel mixes in; opaque square shapes are
 * written directly. That cut is what keeps writes inside the image, as blendPixel checks no
 * bounds. Fills, borders and pictures share one routine for rounded corners, and ellipses are
 * boxes with very large radii. The painter keeps a pointer to the pixels, so the image must
 * outlive it and not be resized.
 */
#include "services/PagePainter.h"

#include <algorithm>
#include <cmath>

#include "text/FontBook.h"
#include "text/Utf16.h"

namespace tavro {

namespace {

// That is 16 samples a pixel, so a curved edge has 17 possible levels of coverage.
constexpr int kGrid = 4;  // sub-samples per axis for curved edges

uint8_t channel(uint32_t argb, int shift) { return uint8_t(argb >> shift); }

// Non-premultiplied "over" of colour c at coverage sa (0..255) onto dst.
uint32_t over(uint32_t dst, Color c, uint32_t sa) {
    if (sa >= 255) return (255u << 24) | (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b;
    const uint32_t da = dst >> 24;
    // Half the divisor is added to round: coverage 128 over an opaque pixel gives 128 + 127 = 255,
    // so opaque stays opaque.
    const uint32_t outA = sa + (da * (255 - sa) + 127) / 255;
    // Nothing on nothing stays empty, and the division below never sees zero.
    if (outA == 0) return 0;
    // Each colour counts by its alpha, and dividing by the new alpha makes the result
    // non-premultiplied again. White at 128 over opaque black gives 128. The sums stay near 255
    // cubed, well within 32 bits.
    auto mix = [&](uint32_t sc, uint32_t dc) { return (sc * sa * 255 + dc * da * (255 - sa) + outA * 127) / (outA * 255); };
    return (outA << 24) | (mix(c.r, channel(dst, 16)) << 16) | (mix(c.g, channel(dst, 8)) << 8) | mix(c.b, channel(dst, 0));
}

// Each radius at most half its side, so opposite corners never overlap.
CornerRadii fitted(CornerRadii r, const PixelBox& b) {
    // A side of 21 allows a radius of 10; a negative radius or side gives 0.
    auto fit = [](int& v, int side) { v = std::clamp(v, 0, std::max(0, side / 2)); };
    fit(r.topLeftX, b.width), fit(r.topRightX, b.width), fit(r.bottomRightX, b.width), fit(r.bottomLeftX, b.width);
    fit(r.topLeftY, b.height), fit(r.topRightY, b.height), fit(r.bottomRightY, b.height), fit(r.bottomLeftY, b.height);
    return r;
}

// Scaling by the radii turns the ellipse into a unit circle. Both radii must be above zero, which
// insideRounded checks before calling.
bool insideCorner(double px, double py, double cx, double cy, int rx, int ry) {
    const double dx = (px - cx) / rx, dy = (py - cy) / ry;
    return dx * dx + dy * dy <= 1.0;
}

// Whether the sub-sample point lies inside the rounded box (radii already fitted).
bool insideRounded(const PixelBox& b, const CornerRadii& r, double px, double py) {
    if (px < b.x || py < b.y || px >= b.right() || py >= b.bottom()) return false;
    // Only points in the rectangle between a corner and its ellipse's centre can be cut off. A
    // corner with either radius zero stays square.
    if (r.topLeftX && r.topLeftY && px < b.x + r.topLeftX && py < b.y + r.topLeftY)
        return insideCorner(px, py, b.x + r.topLeftX, b.y + r.topLeftY, r.topLeftX, r.topLeftY);
    if (r.topRightX && r.topRightY && px >= b.right() - r.topRightX && py < b.y + r.topRightY)
        return insideCorner(px, py, b.right() - r.topRightX, b.y + r.topRightY, r.topRightX, r.topRightY);
    if (r.bottomRightX && r.bottomRightY && px >= b.right() - r.bottomRightX && py >= b.bottom() - r.bottomRightY)
        return insideCorner(px, py, b.right() - r.bottomRightX, b.bottom() - r.bottomRightY, r.bottomRightX, r.bottomRightY);
    if (r.bottomLeftX && r.bottomLeftY && px < b.x + r.bottomLeftX && py >= b.bottom() - r.bottomLeftY)
        return insideCorner(px, py, b.x + r.bottomLeftX, b.bottom() - r.bottomLeftY, r.bottomLeftX, r.bottomLeftY);
    return true;
}

// A quick test by whole pixels, using the larger radius on each side. It may include pixels next
// to a smaller corner; those are merely sampled and still come out right.
bool inCornerArea(const PixelBox& b, const CornerRadii& r, int px, int py) {
    const int top = std::max(r.topLeftY, r.topRightY), bottom = std::max(r.bottomLeftY, r.bottomRightY);
    const int left = std::max(r.topLeftX, r.bottomLeftX), right = std::max(r.topRightX, r.bottomRightX);
    return (py < b.y + top || py >= b.bottom() - bottom) && (px < b.x + left || px >= b.right() - right);
}

// Bilinear sample of img at (u, v) in image pixels, edges clamped; non-premultiplied result.
uint32_t sample(const Image& img, double u, double v) {
    const auto& px = img.pixels();
    const int w = img.width(), h = img.height();
    // The picture must have at least one pixel, or the upper bound would fall below zero;
    // drawImage turns empty ones away.
    u = std::clamp(u, 0.0, double(w - 1));
    v = std::clamp(v, 0.0, double(h - 1));
    const int x0 = int(u), y0 = int(v);
    // In the last column or row the neighbour is the pixel itself, so nothing past the end is
    // read.
    const int x1 = std::min(x0 + 1, w - 1), y1 = std::min(y0 + 1, h - 1);
    const double fx = u - x0, fy = v - y0;
    const uint32_t p[4] = {px[size_t(y0) * w + x0], px[size_t(y0) * w + x1], px[size_t(y1) * w + x0], px[size_t(y1) * w + x1]};
    // The weights add up to 1: a quarter of a pixel to the right gives 0.75 and 0.25 in the upper
    // row.
    const double wt[4] = {(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
    double a = 0, r = 0, g = 0, b = 0;
    for (int i = 0; i < 4; ++i) {
        // Colours are weighted by alpha so that transparent pixels do not tint the edge. Halfway
        // between opaque red and transparent black, alpha is about 128 and red is still 255.
        const double pa = channel(p[i], 24) * wt[i];
        a += pa;
        r += channel(p[i], 16) * pa, g += channel(p[i], 8) * pa, b += channel(p[i], 0) * pa;
    }
    // Such an alpha would round to zero anyway, and leaving here avoids dividing by it.
    if (a < 0.5) return 0;
    auto c = [&](double v) { return uint32_t(std::clamp(std::lround(v / a), 0L, 255L)); };
    return (uint32_t(std::lround(a)) << 24) | (c(r) << 16) | (c(g) << 8) | c(b);
}

int wrap(int v, int period) {
    // The remainder takes the sign of v, so left of the origin it needs a period added: -3 with
    // period 10 gives 7. The period must be above zero.
    const int m = v % period;
    return m < 0 ? m + period : m;
}

}  // namespace

PixelBox PixelBox::intersected(const PixelBox& o) const {
    const int l = std::max(x, o.x), t = std::max(y, o.y);
    const int r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
    // Boxes that do not meet give a zero size instead of a negative one.
    if (r <= l || b <= t) return {l, t, 0, 0};
    return {l, t, r - l, b - t};
}

PagePainter::PagePainter(Image& target, FontBook& fonts)
    : target_(target), fonts_(fonts), pixels_(target.pixels().data()), stride_(size_t(target.width())) {
    // The bottom clip is the whole image, and every later clip is cut to it.
    clips_.push_back({0, 0, target.width(), target.height()});
}

void PagePainter::clear(Color c) {
    // The colour replaces every pixel, alpha included; neither the clip nor blending applies.
    const uint32_t v = (uint32_t(c.a) << 24) | (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b;
    std::fill(target_.pixels().begin(), target_.pixels().end(), v);
}

// Cut to the clip in force, so a nested clip can only narrow it.
void PagePainter::pushClip(const PixelBox& box) { clips_.push_back(clip().intersected(box)); }

void PagePainter::popClip() {
    // The bottom clip stays even if there are more pops than pushes.
    if (clips_.size() > 1) clips_.pop_back();
}

void PagePainter::blendPixel(int x, int y, Color c, uint32_t coverage) {
    if (coverage == 0) return;
    uint32_t& dst = pixels_[size_t(y) * stride_ + size_t(x)];
    // Coverage and the colour's own alpha multiply: 128 and 128 give 64. x and y must already lie
    // within the clip.
    dst = over(dst, c, (coverage * c.a + 127) / 255);
}

uint32_t PagePainter::roundCoverage(const PixelBox& box, const CornerRadii& r, int px, int py) {
    // Away from the corners a pixel counts as full without a look at the box, so callers must pass
    // only pixels inside it.
    if (r.none() || !inCornerArea(box, r, px, py)) return 255;
    int hits = 0;
    for (int j = 0; j < kGrid; ++j)
        for (int i = 0; i < kGrid; ++i)
            hits += insideRounded(box, r, px + (i + 0.5) / kGrid, py + (j + 0.5) / kGrid);
    // With 8 of 16 samples inside the coverage is 127, and with all 16 it is exactly 255.
    return uint32_t(hits * 255 / (kGrid * kGrid));
}

void PagePainter::fillBox(const PixelBox& box, const CornerRadii& radii, Color c) {
    const PixelBox area = box.intersected(clip());
    if (area.empty() || c.a == 0) return;
    // Fitted to the whole box, not the visible area, or a clip would change the shape of the
    // corners.
    const CornerRadii r = fitted(radii, box);
    const bool round = !r.none();
    if (!round && c.a == 255) {  // the common case: rows of one value
        const uint32_t v = (255u << 24) | (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b;
        for (int y = area.y; y < area.bottom(); ++y) {
            uint32_t* row = pixels_ + size_t(y) * stride_;
            std::fill(row + area.x, row + area.right(), v);
        }
        return;
    }
    // Rows between the two bands meet no curve, so they skip the corner test altogether.
    const int bandTop = box.y + std::max(r.topLeftY, r.topRightY);
    const int bandBottom = box.bottom() - std::max(r.bottomLeftY, r.bottomRightY);
    for (int y = area.y; y < area.bottom(); ++y) {
        const bool corners = round && (y < bandTop || y >= bandBottom);
        for (int x = area.x; x < area.right(); ++x) blendPixel(x, y, c, corners ? roundCoverage(box, r, x, y) : 255);
    }
}

void PagePainter::strokeBox(const PixelBox& box, const int widths[4], const Color colors[4], const CornerRadii& radii) {
    // widths and colors: left, top, right, bottom
    const PixelBox area = box.intersected(clip());
    if (area.empty()) return;
    const int wl = std::max(0, widths[0]), wt = std::max(0, widths[1]), wr = std::max(0, widths[2]), wb = std::max(0, widths[3]);
    if (!(wl | wt | wr | wb)) return;
    // The hole inside the border. Borders wider than the box leave it without area, and then the
    // whole box is painted.
    const PixelBox inner{box.x + wl, box.y + wt, box.width - wl - wr, box.height - wt - wb};
    const CornerRadii outerR = fitted(radii, box);
    // The inner curve keeps the outer one's centre: radius 10 under a 3 pixel border leaves 7, and
    // a border of 10 or more leaves a square corner.
    CornerRadii innerR{std::max(0, outerR.topLeftX - wl),     std::max(0, outerR.topLeftY - wt),
                       std::max(0, outerR.topRightX - wr),    std::max(0, outerR.topRightY - wt),
                       std::max(0, outerR.bottomRightX - wr), std::max(0, outerR.bottomRightY - wb),
                       std::max(0, outerR.bottomLeftX - wl),  std::max(0, outerR.bottomLeftY - wb)};
    innerR = fitted(innerR, inner);
    // The bands enclose what neither border nor curve reaches, so the loop can jump over the
    // middle of a large box.
    const int bandTop = box.y + std::max({wt, outerR.topLeftY, outerR.topRightY});
    const int bandBottom = box.bottom() - std::max({wb, outerR.bottomLeftY, outerR.bottomRightY});
    const int bandLeft = box.x + std::max({wl, outerR.topLeftX, outerR.bottomLeftX});
    const int bandRight = box.right() - std::max({wr, outerR.topRightX, outerR.bottomRightX});
    for (int y = area.y; y < area.bottom(); ++y) {
        const bool middle = y >= bandTop && y < bandBottom;
        for (int x = area.x; x < area.right(); ++x) {
            if (middle && x >= bandLeft && x < bandRight) {
                // One short of the band's end, because the loop adds one more.
                x = bandRight - 1;
                continue;
            }
            const uint32_t outer = roundCoverage(box, outerR, x, y);
            const bool inInner = !inner.empty() && x >= inner.x && y >= inner.y && x < inner.right() && y < inner.bottom();
            const uint32_t in = inInner ? roundCoverage(inner, innerR, x, y) : 0;
            // The border covers what the outer shape has and the hole does not: 255 outside and
            // 127 inside leave 128 for the border colour.
            if (outer <= in) continue;
            // Rows above or below the hole are tested first, so the top and bottom borders own the
            // square corners and no diagonal joint is drawn.
            const int side = y < inner.y ? 1 : y >= inner.bottom() ? 3 : x < inner.x ? 0 : x >= inner.right() ? 2 : 1;
            blendPixel(x, y, colors[side], outer - in);
        }
    }
}

void PagePainter::drawImage(const Image& img, const PixelBox& to, const PixelBox& clipBox, bool tileX, bool tileY,
                            const CornerRadii& radii) {
    // Also keeps the scale from dividing by zero and wrap() from getting a period of zero.
    if (img.width() <= 0 || img.height() <= 0 || to.empty()) return;
    PixelBox area = clipBox.intersected(clip());
    // An axis that does not tile is limited to the picture's own box; on a tiled one wrap()
    // repeats it across the clip.
    if (!tileX) area = area.intersected({to.x, area.y, to.width, area.height});
    if (!tileY) area = area.intersected({area.x, to.y, area.width, to.height});
    if (area.empty()) return;
    // The radii round the clip box, which may be larger or smaller than one tile.
    const CornerRadii r = fitted(radii, clipBox);
    const bool round = !r.none();
    const bool exact = to.width == img.width() && to.height == img.height();
    const double sx = double(img.width()) / to.width, sy = double(img.height()) / to.height;
    const uint32_t* src = img.pixels().data();
    if (exact && !round) {  // the common case: the picture at its own size, square-cornered
        for (int y = area.y; y < area.bottom(); ++y) {
            const uint32_t* srow = src + size_t(wrap(y - to.y, to.height)) * size_t(img.width());
            uint32_t* row = pixels_ + size_t(y) * stride_;
            // Only the start of a row needs the remainder; after that the column steps on and
            // returns to 0 at the tile's end. A tile at x 5, 10 wide, drawn from x 0 starts at its
            // column 5.
            int lx = wrap(area.x - to.x, to.width);
            for (int x = area.x; x < area.right(); ++x, lx = lx + 1 == to.width ? 0 : lx + 1) {
                const uint32_t p = srow[lx];
                if ((p >> 24) == 255) row[x] = p;
                else blendPixel(x, y, {channel(p, 16), channel(p, 8), channel(p, 0), channel(p, 24)}, 255);
            }
        }
        return;
    }
    const int bandTop = clipBox.y + std::max(r.topLeftY, r.topRightY);
    const int bandBottom = clipBox.bottom() - std::max(r.bottomLeftY, r.bottomRightY);
    for (int y = area.y; y < area.bottom(); ++y) {
        const int ly = wrap(y - to.y, to.height);
        const bool corners = round && (y < bandTop || y >= bandBottom);
        uint32_t* row = pixels_ + size_t(y) * stride_;
        int lx = wrap(area.x - to.x, to.width);
        for (int x = area.x; x < area.right(); ++x, lx = lx + 1 == to.width ? 0 : lx + 1) {
            // Scaling maps pixel centres, hence the halves: at half size, column 0 reads at 0.5,
            // midway between the first two source pixels.
            const uint32_t p = exact ? src[size_t(ly) * size_t(img.width()) + size_t(lx)]
                                     : sample(img, (lx + 0.5) * sx - 0.5, (ly + 0.5) * sy - 0.5);
            const uint32_t cover = corners ? roundCoverage(clipBox, r, x, y) : 255;
            if (cover == 255 && (p >> 24) == 255) {
                row[x] = p;  // opaque pixel, wholly inside: no blending to do
                continue;
            }
            const Color c{channel(p, 16), channel(p, 8), channel(p, 0), channel(p, 24)};
            blendPixel(x, y, c, cover);
        }
    }
}

void PagePainter::fillEllipse(const PixelBox& box, Color c) {
    const int rx = box.width / 2, ry = box.height / 2;
    // Radii of half the box turn it into an ellipse. For width 21 the halves are 10 and 11, and
    // fitted() trims both to 10, leaving a middle column that is straight.
    fillBox(box, {rx, ry, box.width - rx, ry, box.width - rx, box.height - ry, rx, box.height - ry}, c);
}

void PagePainter::strokeEllipse(const PixelBox& box, int width, Color c) {
    const int rx = box.width / 2, ry = box.height / 2;
    const int w[4] = {width, width, width, width};
    const Color cs[4] = {c, c, c, c};
    // strokeBox takes the width off the radii for the hole, so the ring follows the ellipse inside
    // as well.
    strokeBox(box, w, cs, {rx, ry, box.width - rx, ry, box.width - rx, box.height - ry, rx, box.height - ry});
}

void PagePainter::drawText(const std::string& utf8, int x, int baseline, double size, bool bold, Color c) {
    const FontMetrics& m = fonts_.metrics(size, bold);
    const PixelBox area = clip();
    int pen = x;
    // Row 0 of a glyph lies one ascent above the baseline, whatever the character.
    const int top = baseline - m.ascent;
    for (size_t pos = 0; pos < utf8.size();) {
        const char32_t cp = utf::decodeNext(utf8, pos);
        const GlyphBitmap& g = fonts_.glyph(size, bold, cp);
        const int gx = pen + g.offsetX;
        for (int row = 0; row < g.height; ++row) {
            const int py = top + row;
            // Skipped by pixel, so a glyph across the clip's edge is drawn in part.
            if (py < area.y || py >= area.bottom()) continue;
            for (int col = 0; col < g.width; ++col) {
                const int px = gx + col;
                if (px < area.x || px >= area.right()) continue;
                // The glyph's coverage is multiplied by the colour's alpha in blendPixel, so
                // translucent text keeps smooth edges.
                blendPixel(px, py, c, g.coverage[size_t(row) * size_t(g.width) + size_t(col)]);
            }
        }
        // The pen moves by the advance, not by the width of the ink, and does so for hidden glyphs
        // too, so clipping never shifts the text after them.
        pen += fonts_.advance(size, bold, cp);
    }
}

}  // namespace tavro
