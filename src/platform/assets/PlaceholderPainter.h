#pragma once
// Paints placeholder drawings into an Image on the CPU, so a bitmap symbol has pixels even with
// no PNG. Plain fills, no anti-aliasing: a pixel is covered when its centre is inside. Each row
// is filled as runs, so the cost is the pixels covered, not a test of every pixel.
#include <cstdint>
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
    template <class RowRun>
    void fill(const Rect& r, Color c, double alpha, RowRun rowRun);
    void outline(const ShapeOp& op);
    void gradient(const ShapeOp& op);
    uint32_t* row(int y);

    Image& img_;
};

}  // namespace tavro
