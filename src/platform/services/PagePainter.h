#pragma once
// Paints a laid-out page into a picture on the CPU: rectangles (with rounded corners), borders,
// images and text from the font book. Whole-pixel geometry and fixed sampling make the same page
// paint the same bytes on every run and machine. Everything is clipped to the picture and to
// the clip rectangles pushed.
#include <string>
#include <vector>

#include "display/Geometry.h"
#include "display/Image.h"

namespace tavro {

class FontBook;

// The four corner radii of a box, in pixels (x and y apart, as CSS has them).
struct CornerRadii {
    int topLeftX = 0, topLeftY = 0, topRightX = 0, topRightY = 0;
    int bottomRightX = 0, bottomRightY = 0, bottomLeftX = 0, bottomLeftY = 0;
    bool none() const {
        return !(topLeftX | topLeftY | topRightX | topRightY | bottomRightX | bottomRightY | bottomLeftX | bottomLeftY);
    }
};

struct PixelBox {
    int x = 0, y = 0, width = 0, height = 0;
    int right() const { return x + width; }
    int bottom() const { return y + height; }
    bool empty() const { return width <= 0 || height <= 0; }
    PixelBox intersected(const PixelBox& o) const;
};

class PagePainter {
public:
    // Paints into `target`, which keeps its size; clear() first for a fresh page.
    PagePainter(Image& target, FontBook& fonts);

    void clear(Color c);
    void pushClip(const PixelBox& box);
    void popClip();

    void fillBox(const PixelBox& box, const CornerRadii& radii, Color c);
    // The ring between box and box shrunk by the side widths, each side in its own colour.
    void strokeBox(const PixelBox& box, const int widths[4], const Color colors[4], const CornerRadii& radii);
    // Draws img scaled to `to`, clipped to `clip` and the clip stack, within the rounded box when
    // radii are set. Tiles along x and/or y when asked, from `to`'s position.
    void drawImage(const Image& img, const PixelBox& to, const PixelBox& clip, bool tileX, bool tileY,
                   const CornerRadii& radii = {});
    void fillEllipse(const PixelBox& box, Color c);
    void strokeEllipse(const PixelBox& box, int width, Color c);
    // UTF-8 text on a baseline, from the pen position x; the font book's font at `size`.
    void drawText(const std::string& utf8, int x, int baseline, double size, bool bold, Color c);

private:
    PixelBox clip() const { return clips_.back(); }
    void blendPixel(int x, int y, Color c, uint32_t coverage);
    // Coverage (0..255) of a pixel by the rounded box, sampled on a 4 x 4 grid inside the corners.
    static uint32_t roundCoverage(const PixelBox& box, const CornerRadii& r, int px, int py);

    Image& target_;
    FontBook& fonts_;
    uint32_t* pixels_;  // the target's, which keeps its size while painted
    size_t stride_;
    std::vector<PixelBox> clips_;
};

}  // namespace tavro
