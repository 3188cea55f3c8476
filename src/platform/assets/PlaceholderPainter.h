#pragma once
// Paints placeholder drawings into an Image on the CPU, so a bitmap symbol has pixels even with
// no PNG. Plain fills, no anti-aliasing: a pixel is covered when its centre is inside.
#include <vector>

#include "display/Image.h"
#include "display/Shape.h"

namespace tavro {

class PlaceholderPainter {
public:
    explicit PlaceholderPainter(Image& target) : img_(target) {}
    void paint(const std::vector<ShapeOp>& ops);
    void paint(const ShapeOp& op);

private:
    template <class Covers>
    void fill(const Rect& r, Color c, double alpha, Covers covers);
    void gradient(const ShapeOp& op);
    void blend(int x, int y, Color c, double alpha);

    Image& img_;
};

}  // namespace tavro
