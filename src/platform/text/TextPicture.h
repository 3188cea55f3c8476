#pragma once
// The picture of a text field's visible lines: an image covering just the inked part of the box,
// the glyphs (cached by the font book) blended into it in reading order.
//
// A change is planned first and composed when drawn. plan() says which part of the box the new
// picture differs in, so a field redraws just that part of the stage. When the new picture only
// adds glyphs after those drawn (the dialogue board typing one more character) and keeps the
// image's left edge, compose() blends in just the new glyphs, over the image as it is (or a
// larger copy of it): each pixel sees the same blends in the same order as a picture composed
// from nothing, so the pixels are the same. Anything else composes the picture afresh.
#include <cstddef>
#include <vector>

#include "display/Geometry.h"
#include "display/Image.h"
#include "text/TextFormat.h"

namespace tavro {

class FontBook;
class TextLayout;

struct TextBox {
    double width = 0, height = 0;
    TextFormat::Align align = TextFormat::Align::Left;
};

class TextPicture {
public:
    // Plans the picture of lines first..last (0-based, inclusive) clipped to the box. Returns the
    // box rectangle (whole pixels) outside which the planned picture and the one composed now
    // have the same pixels; empty when they are the same.
    Rect plan(const TextLayout& layout, int first, int last, const TextBox& box, FontBook& fonts);
    // Makes the image the last plan's picture (nothing to do when it is already).
    void compose(FontBook& fonts);
    // Null when nothing is drawn.
    const ImagePtr& image() const { return image_; }
    // Where the image goes in the box's space.
    Rect placed() const;

private:
    // A glyph as drawn: its coverage (found again by these keys) and its box in the box's space.
    struct Ink {
        char32_t cp = 0;
        int pixelSize = 0;
        bool bold = false;
        Color color;
        int x = 0, y = 0, width = 0, height = 0;
        bool operator==(const Ink&) const = default;
    };
    // The image's place in the box: from x0, the top of the first line drawn, this big.
    struct Area {
        int x0 = 0, width = 0, height = 0;
        bool empty() const { return width <= 0 || height <= 0; }
        bool operator==(const Area&) const = default;
    };
    struct Clip {
        int x0, y0, x1, y1;  // in the image, exclusive ends
    };
    static Rect rectOf(const Area& a);
    bool extendsComposed() const;
    Rect changedBy() const;
    void composeAfresh(FontBook& fonts);
    void composeAdded(FontBook& fonts);
    void draw(Image& img, const Ink& ink, const Clip& clip, FontBook& fonts) const;
    Rect added() const;  // in the box's space, within the planned area

    ImagePtr image_;
    Area area_;              // of the image composed
    std::vector<Ink> inks_;  // drawn in it, in order
    Area planned_;
    std::vector<Ink> plannedInks_;
    bool pending_ = false;
};

}  // namespace tavro
