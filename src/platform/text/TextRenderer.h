#pragma once
// Draws the visible lines of a layout into an image covering just the inked part of the box,
// which the field caches and draws until its text, format, box or scroll changes.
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

class TextRenderer {
public:
    // Renders lines first..last (0-based, inclusive) clipped to the box. `image` is reused when
    // its size fits, else replaced; it is reset when nothing would be drawn. Returns where the
    // image goes in the box's space.
    static Rect render(const TextLayout& layout, int first, int last, const TextBox& box, FontBook& fonts,
                       ImagePtr& image);
};

}  // namespace tavro
