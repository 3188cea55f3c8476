/*
 * Keeps an image of the visible lines and redraws as little of it as it can. plan lists the glyphs
 * in drawing order and returns the rectangle that will change, and compose does the drawing later.
 * area_ and inks_ describe the image as it stands, planned_ and plannedInks_ the one to come, so
 * planning again before composing still compares against what was really drawn. When the new list
 * merely continues the old one, only the additions are drawn; otherwise everything is.
 */
#include "text/TextPicture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "text/FontBook.h"
#include "text/TextLayout.h"

namespace tavro {

namespace {

constexpr int kMaxSide = 4096;  // a runaway box must not become a runaway allocation

// Non-premultiplied "over" of colour c at coverage sa onto dst.
uint32_t blend(uint32_t dst, Color c, uint32_t sa) {
    // Half-covered white (sa 128) over opaque black gives outA 255 and channels of 128. Adding
    // half the divisor before dividing rounds to nearest, and the largest numerator, 255 cubed,
    // fits in 32 bits.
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

}  // namespace

Rect TextPicture::rectOf(const Area& a) {
    if (a.empty()) return {};
    return {double(a.x0), 0, double(a.width), double(a.height)};
}

// Describes the last composed picture, not the planned one, so read it after compose to match
// image().
Rect TextPicture::placed() const { return rectOf(area_); }

Rect TextPicture::plan(const TextLayout& layout, int first, int last, const TextBox& box, FontBook& fonts) {
    const auto& lines = layout.lines();
    // Line indices count from 0 here, unlike scrollV.
    first = std::clamp(first, 0, layout.numLines() - 1);
    last = std::clamp(last, first, layout.numLines() - 1);

    // The inked pixels of the visible lines, clipped to the box.
    double left = box.width, right = 0;
    for (int i = first; i <= last; ++i) {
        const double offset = TextLayout::alignOffset(lines[i].width, box.width, box.align);
        left = std::min(left, offset);
        right = std::max(right, offset + lines[i].width);
    }
    const double top = lines[first].top;
    const double bottom = lines[last].top + lines[last].height();
    planned_.x0 = int(std::floor(std::max(left, 0.0)));
    planned_.width = std::clamp(int(std::ceil(std::min(right, box.width))) - planned_.x0, 0, kMaxSide);
    planned_.height = std::clamp(int(std::ceil(std::min(bottom - top, box.height))), 0, kMaxSide);

    plannedInks_.clear();
    if (!planned_.empty()) {
        for (int i = first; i <= last; ++i) {
            const LayoutLine& line = lines[i];
            const int lineX = int(TextLayout::alignOffset(line.width, box.width, box.align));
            // Measured from the top of the first visible line, which is row 0 of the image. Glyphs
            // of mixed sizes share this baseline: in a line of ascent 30, one with ascent 16
            // starts 14 rows down.
            const int baseline = int(std::lround(line.top - top)) + line.ascent;
            for (size_t g = line.first; g < line.end; ++g) {
                const PlacedGlyph& pg = layout.glyphs()[g];
                const TextStyle& s = layout.style(pg);
                const GlyphBitmap& bmp = fonts.glyph(s.size, s.bold, pg.cp);
                const int ascent = fonts.metrics(s.size, s.bold).ascent;
                // x is kept relative to the box, not the image; draw subtracts planned_.x0.
                plannedInks_.push_back({pg.cp, FontBook::pixelSize(s.size), s.bold, s.color, lineX + pg.x + bmp.offsetX,
                                        baseline - ascent, bmp.width, bmp.height});
            }
        }
    }
    pending_ = true;
    return changedBy();
}

// The plan keeps what is drawn and where, and only adds glyphs after it.
bool TextPicture::extendsComposed() const {
    // Equal x0 means a pixel column stands for the same place in both pictures. Typing at the end
    // of left-aligned text passes; if centring shifts the earlier glyphs, their x differs and all
    // is drawn afresh.
    return image_ && !area_.empty() && planned_.x0 == area_.x0 && planned_.width >= area_.width &&
           planned_.height >= area_.height && plannedInks_.size() >= inks_.size() &&
           std::equal(inks_.begin(), inks_.end(), plannedInks_.begin());
}

Rect TextPicture::added() const {
    Rect r;
    for (size_t i = inks_.size(); i < plannedInks_.size(); ++i) {
        const Ink& ink = plannedInks_[i];
        r = r.united({double(ink.x), double(ink.y), double(ink.width), double(ink.height)});
    }
    return r.intersected(rectOf(planned_));
}

// Added glyphs, and where a grown image shows what the smaller one cut off; else both pictures.
Rect TextPicture::changedBy() const {
    if (!extendsComposed()) return rectOf(area_).united(rectOf(planned_));
    Rect r = added();
    const double x0 = area_.x0;
    // The two strips meet without overlapping: growing from 40x20 to 50x44 adds 10x20 on the right
    // and 50x24 below.
    if (planned_.width > area_.width)
        r = r.united({x0 + area_.width, 0, double(planned_.width - area_.width), double(area_.height)});
    if (planned_.height > area_.height)
        r = r.united({x0, double(area_.height), double(planned_.width), double(planned_.height - area_.height)});
    return r;
}

void TextPicture::compose(FontBook& fonts) {
    // Makes repeated calls free, so the field can call this on every draw.
    if (!pending_) return;
    if (extendsComposed()) {
        composeAdded(fonts);
    } else {
        composeAfresh(fonts);
    }
    // Must follow the drawing, because composeAdded still reads the old area_ and inks_ to know
    // what is already there.
    area_ = planned_;
    inks_.swap(plannedInks_);
    plannedInks_.clear();
    pending_ = false;
}

// The image is reused when its size fits, else replaced; it goes when nothing would be drawn.
void TextPicture::composeAfresh(FontBook& fonts) {
    if (planned_.empty()) {
        image_.reset();
        return;
    }
    if (image_ && image_->width() == planned_.width && image_->height() == planned_.height) {
        // blend draws over what the pixels hold, so old glyphs would show through without this
        // clearing.
        std::fill(image_->pixels().begin(), image_->pixels().end(), 0u);
        image_->touch();
    } else {
        image_ = std::make_shared<Image>(planned_.width, planned_.height);
    }
    const Clip all{0, 0, planned_.width, planned_.height};
    for (const Ink& ink : plannedInks_) draw(*image_, ink, all, fonts);
}

// Over the image as it is, the added glyphs. A larger image starts as a copy of the smaller one,
// and where the smaller one ended the glyphs drawn before are drawn again, clipped to what it
// lacked: every pixel still takes its glyphs in order.
void TextPicture::composeAdded(FontBook& fonts) {
    const size_t from = inks_.size();
    const Clip all{0, 0, planned_.width, planned_.height};
    if (planned_ == area_) {
        for (size_t i = from; i < plannedInks_.size(); ++i) draw(*image_, plannedInks_[i], all, fonts);
        // Only the added part is touched, with x moved from box to image coordinates; y needs no
        // shift.
        const Rect r = added();
        if (!r.empty())
            image_->touch(int(r.x) - area_.x0, int(r.y), int(r.width), int(r.height));
        return;
    }
    auto grown = std::make_shared<Image>(planned_.width, planned_.height);
    const uint32_t* src = image_->pixels().data();
    uint32_t* dst = grown->pixels().data();
    // Copied row by row because a wider image puts each row at a different offset.
    for (int y = 0; y < area_.height; ++y)
        std::memcpy(dst + size_t(y) * size_t(planned_.width), src + size_t(y) * size_t(area_.width),
                    size_t(area_.width) * sizeof(uint32_t));
    // These clips must not overlap each other or the copied part: a glyph edge blended twice grows
    // too opaque, with coverage 128 on a clear pixel ending at 192 instead of 128.
    const Clip right{area_.width, 0, planned_.width, area_.height};
    const Clip below{0, area_.height, planned_.width, planned_.height};
    for (size_t i = 0; i < from; ++i) {
        draw(*grown, plannedInks_[i], right, fonts);
        draw(*grown, plannedInks_[i], below, fonts);
    }
    for (size_t i = from; i < plannedInks_.size(); ++i) draw(*grown, plannedInks_[i], all, fonts);
    image_ = std::move(grown);
}

void TextPicture::draw(Image& img, const Ink& ink, const Clip& clip, FontBook& fonts) const {
    // px is negative when the glyph starts left of the image, as in a line wider than its box.
    const int px = ink.x - planned_.x0, py = ink.y;
    if (px >= clip.x1 || py >= clip.y1 || px + ink.width <= clip.x0 || py + ink.height <= clip.y0) return;
    const GlyphBitmap& bmp = fonts.glyph(ink.pixelSize, ink.bold, ink.cp);
    // The clip in the glyph's own pixels: at px -3 with clip.x0 0, drawing starts at column 3; at
    // px 45 with clip.x1 50, a glyph 8 wide stops before column 5.
    const int x0 = std::max(clip.x0 - px, 0), x1 = std::min(clip.x1 - px, bmp.width);
    const int y0 = std::max(clip.y0 - py, 0), y1 = std::min(clip.y1 - py, bmp.height);
    auto& pixels = img.pixels();
    for (int y = y0; y < y1; ++y) {
        const uint8_t* cov = bmp.coverage.data() + size_t(y) * size_t(bmp.width) + size_t(x0);
        uint32_t* out = pixels.data() + size_t(py + y) * size_t(img.width()) + size_t(px + x0);
        for (int i = 0; i < x1 - x0; ++i) {
            if (cov[i] == 0) continue;
            // The colour's alpha scales the coverage: 128 of each gives 64.
            out[i] = blend(out[i], ink.color, (uint32_t(cov[i]) * ink.color.a + 127) / 255);
        }
    }
}

}  // namespace tavro
