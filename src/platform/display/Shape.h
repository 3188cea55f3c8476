#pragma once
// Placeholder vector drawing: rectangles, rounded rectangles, ellipses, gradients and outlines.
// Captions are text fields placed beside the shape by the library.
#include <vector>

#include "display/DisplayObject.h"

namespace tavro {

struct ShapeOp {
    enum class Kind { Rect, RoundRect, Ellipse, Gradient, Outline };
    Kind kind = Kind::Rect;
    Rect rect;
    Color color;                      // fill or line colour
    double radius = 0;                // round rectangles
    double lineWidth = 1;             // outlines
    std::vector<GradientStop> stops;  // gradients
    bool vertical = true;             // gradients
    double alpha = 1;                 // an alpha of 0 still takes touches (a hit area)
};

class Shape : public DisplayObject {
public:
    Shape() = default;
    explicit Shape(std::vector<ShapeOp> ops) : ops_(std::move(ops)) {}
    const char* kind() const override { return "Shape"; }
    const std::vector<ShapeOp>& ops() const { return ops_; }
    void setOps(std::vector<ShapeOp> ops);
    Rect localBounds() const override;
    // The ops drawn at an alpha above 0.
    Rect inkBounds() const override;
    bool hitSelf(Point stagePoint) const override;

protected:
    void drawSelf(Canvas& canvas, const Matrix& m, double alpha) const override;

private:
    std::vector<ShapeOp> ops_;
};

}  // namespace tavro
