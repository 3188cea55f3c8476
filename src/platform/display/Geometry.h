#pragma once
// Plain 2D value types shared by the whole platform layer.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tavro {

struct Point {
    double x = 0;
    double y = 0;
};

struct Rect {
    double x = 0, y = 0, width = 0, height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(Point p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    // Smallest rectangle holding both; an empty side is ignored.
    Rect united(const Rect& o) const;
    Rect intersected(const Rect& o) const;
    bool operator==(const Rect&) const = default;
};

// Affine transform: [a c tx; b d ty]. Applied as x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    static Matrix translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Matrix rotate(double degrees);
    // this * o: apply o first, then this.
    Matrix operator*(const Matrix& o) const;
    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Matrix inverted() const;
    Rect applyBounds(const Rect& r) const;  // bounding box of the transformed rectangle
    bool operator==(const Matrix&) const = default;
};

// 0xAARRGGBB; the default is opaque black.
struct Color {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    static Color rgb(uint32_t rgb) { return {uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), 255}; }
    static Color argb(uint32_t v) { return {uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v), uint8_t(v >> 24)}; }
    bool operator==(const Color&) const = default;
};

}  // namespace tavro
