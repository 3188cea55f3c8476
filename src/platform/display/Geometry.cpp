/*
 * Rectangle and 2D affine matrix arithmetic that returns new values. Products chain transforms,
 * inverses take points back, and applyBounds yields upright rectangles that union and intersection
 * can combine.
 */
#include "display/Geometry.h"

#include <limits>
#include <numbers>

namespace tavro {

Rect Rect::united(const Rect& o) const {
    // Empty operands are skipped, or one lying at 0,0 would stretch the union to the origin.
    if (o.empty()) return *this;
    if (empty()) return o;
    double l = std::min(x, o.x), t = std::min(y, o.y);
    double r = std::max(right(), o.right()), b = std::max(bottom(), o.bottom());
    return {l, t, r - l, b - t};
}

Rect Rect::intersected(const Rect& o) const {
    double l = std::max(x, o.x), t = std::max(y, o.y);
    double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
    // Rectangles that only share an edge (r == l) count as disjoint.
    if (empty() || o.empty() || r <= l || b <= t) return {};
    return {l, t, r - l, b - t};
}

// Clockwise on screen, where y points down.
Matrix Matrix::rotate(double degrees) {
    double rad = degrees * std::numbers::pi / 180.0;
    double c = std::cos(rad), s = std::sin(rad);
    return {c, s, -s, c, 0, 0};
}

Matrix Matrix::operator*(const Matrix& o) const {
    // The right operand applies first: translate(10, 0) * scale(2, 2) keeps tx at 10, the reverse
    // order gives 20.
    return {a * o.a + c * o.b,
            b * o.a + d * o.b,
            a * o.c + c * o.d,
            b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx,
            b * o.tx + d * o.ty + ty};
}

// A matrix that cannot be inverted (a zero scale) maps every point to NaN, so nothing is hit.
Matrix Matrix::inverted() const {
    double det = a * d - b * c;
    if (det == 0 || !std::isfinite(det)) {
        double n = std::numeric_limits<double>::quiet_NaN();
        return {n, n, n, n, n, n};
    }
    double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The offset is undone through the inverted linear part: scale 2 with tx 10 gives -5.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Rect Matrix::applyBounds(const Rect& r) const {
    Point corners[4] = {apply({r.x, r.y}), apply({r.right(), r.y}), apply({r.x, r.bottom()}),
                        apply({r.right(), r.bottom()})};
    // All four corners count, since rotation can make any of them the extreme.
    double l = corners[0].x, t = corners[0].y, rt = l, bt = t;
    for (const Point& p : corners) {
        l = std::min(l, p.x);
        t = std::min(t, p.y);
        rt = std::max(rt, p.x);
        bt = std::max(bt, p.y);
    }
    return {l, t, rt - l, bt - t};
}

}  // namespace tavro
