/*
 * Works out the whole-pixel rectangle the chosen lines cover, gets an image of that size, then
 * blends the glyphs into it line by line. Glyph positions are turned into image coordinates by
 * taking off the rectangle's left edge and the first line's top, so image row 0 is the top of the
 * first line drawn. Clipping happens per pixel while a glyph is drawn, so nothing earlier has to
 * trim glyphs to the image.
 */
#include "text/TextRenderer.h"

#include <algorithm>
#include <cmath>

#include "text/FontBook.h"
#include "text/TextLayout.h"

namespace tavro {

namespace {

constexpr int kMaxSide = 4096;  // a runaway box must not become a runaway allocation

struct PixelArea {
    int x0 = 0, y0 = 0, width = 0, height = 0;
};

// Non-premultiplied "over" of colour c at coverage sa onto dst.
uint32_t blend(uint32_t dst, Color c, uint32_t sa) {
    // All divisions round to nearest. Over a transparent pixel the result keeps the full colour
    // and takes sa as its alpha; black at sa 128 over opaque white gives alpha 255 and channels of
    // 127.
    const uint32_t da = dst >> 24;
    const uint32_t outA = sa + (da * (255 - sa) + 127) / 255;
    if (outA == 0) return 0;
    auto channel = [&](uint32_t sc, uint32_t dc) {
        const uint32_t num = sc * sa * 255 + dc * da * (255 - sa);
        return (num + outA * 255 / 2) / (outA * 255);
    };
    const uint32_t r = channel(c.r, (dst >> 16) & 0xFF);
    const uint32_t g = channel(c.g, (dst >> 8) & 0xFF);
    const uint32_t b = channel(c.b, dst & 0xFF);
    return (outA << 24) | (r << 16) | (g << 8) | b;
}

// Inked pixels of the visible lines, clipped to the box.
PixelArea inkedArea(const TextLayout& layout, int first, int last, const TextBox& box) {
    const auto& lines = layout.lines();
    // Starts inside out, so the first line sets both edges.
    double left = box.width, right = 0;
    for (int i = first; i <= last; ++i) {
        const double offset = TextLayout::alignOffset(lines[i].width, box.width, box.align);
        left = std::min(left, offset);
        right = std::max(right, offset + lines[i].width);
    }
    const double top = lines[first].top;
    const double bottom = lines[last].top + lines[last].height();
    PixelArea a;
    // The left edge rounds down and the right edge up, so partly covered pixels are kept: a line
    // at offset 34.75, 30.5 wide, gives x0 34 and width 66 - 34 = 32.
    a.x0 = int(std::floor(std::max(left, 0.0)));
    a.width = std::clamp(int(std::ceil(std::min(right, box.width))) - a.x0, 0, kMaxSide);
    a.height = std::clamp(int(std::ceil(std::min(bottom - top, box.height))), 0, kMaxSide);
    return a;
}

void drawGlyph(Image& img, const GlyphBitmap& bmp, int px, int py, Color color) {
    auto& pixels = img.pixels();
    for (int y = 0; y < bmp.height; ++y) {
        const int iy = py + y;
        if (iy < 0 || iy >= img.height()) continue;
        for (int x = 0; x < bmp.width; ++x) {
            const int ix = px + x;
            if (ix < 0 || ix >= img.width()) continue;
            const uint32_t cov = bmp.coverage[size_t(y) * size_t(bmp.width) + size_t(x)];
            if (cov == 0) continue;
            uint32_t& dst = pixels[size_t(iy) * size_t(img.width()) + size_t(ix)];
            // The colour's own alpha scales the coverage: 128 of 255 on both gives 64.
            dst = blend(dst, color, (cov * color.a + 127) / 255);
        }
    }
}

}  // namespace

Rect TextRenderer::render(const TextLayout& layout, int first, int last, const TextBox& box, FontBook& fonts,
                          ImagePtr& image) {
    const auto& lines = layout.lines();
    // Both ends are clamped to real lines, and last to no less than first, so the range holds at
    // least one line. The layout itself must not be empty.
    first = std::clamp(first, 0, layout.numLines() - 1);
    last = std::clamp(last, first, layout.numLines() - 1);
    const PixelArea area = inkedArea(layout, first, last, box);
    if (area.width <= 0 || area.height <= 0) {
        image.reset();
        return {};
    }
    if (image && image->width() == area.width && image->height() == area.height) {
        // Glyphs blend over what is already there, so old pixels must be cleared first.
        std::fill(image->pixels().begin(), image->pixels().end(), 0u);
        image->touch();
    } else {
        image = std::make_shared<Image>(area.width, area.height);
    }
    const double top = lines[first].top;
    for (int i = first; i <= last; ++i) {
        const LayoutLine& line = lines[i];
        const int lineX = int(TextLayout::alignOffset(line.width, box.width, box.align)) - area.x0;
        const int baseline = int(std::lround(line.top - top)) + line.ascent;
        for (size_t g = line.first; g < line.end; ++g) {
            const PlacedGlyph& pg = layout.glyphs()[g];
            const TextStyle& s = layout.style(pg);
            const GlyphBitmap& bmp = fonts.glyph(s.size, s.bold, pg.cp);
            const int ascent = fonts.metrics(s.size, s.bold).ascent;
            // Glyphs of different sizes share the line's baseline: with a line ascent of 20, a
            // glyph whose font ascent is 12 starts 8 rows down.
            drawGlyph(*image, bmp, lineX + pg.x + bmp.offsetX, baseline - ascent, s.color);
        }
    }
    return {double(area.x0), 0, double(area.width), double(area.height)};
}

}  // namespace tavro
