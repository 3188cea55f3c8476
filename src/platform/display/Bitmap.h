#pragma once
// A picture. With a nine-slice grid set, resizing stretches only the edges (along one axis) and
// the centre (along both); the corners keep their size.
#include <optional>

#include "display/DisplayObject.h"

namespace tavro {

class Bitmap : public DisplayObject {
public:
    explicit Bitmap(ImagePtr image);
    const char* kind() const override { return "Bitmap"; }
    const ImagePtr& image() const { return image_; }

    // The centre rectangle in image pixels. With a grid, width/height set the drawn size
    // (not the scale, which still applies on top); a size below (image size - centre size) is
    // raised to it. A centre reaching outside the image is cut to it; an empty one removes the grid.
    void setNineSlice(const Rect& centre);
    const std::optional<Rect>& nineSlice() const { return grid_; }
    double width() const override;
    double height() const override;
    void setWidth(double w) override;
    void setHeight(double h) override;

    Rect localBounds() const override;
    bool hitSelf(Point stagePoint) const override;

protected:
    void drawSelf(Canvas& canvas, const Matrix& m, double alpha) const override;

private:
    ImagePtr image_;
    std::optional<Rect> grid_;
    double drawW_ = 0, drawH_ = 0;  // the nine-slice size
};

}  // namespace tavro
