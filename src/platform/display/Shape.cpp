/*
 * Measures, hit-tests and paints a list of drawing ops in the shape's own space. Bounds, ink and
 * touch share one per-op rectangle, except that ellipses are hit by their curve. Painting follows
 * list order, so later ops cover earlier ones.
 */
#include "display/Shape.h"

namespace tavro {

namespace {
// An outline's line is centred on its rectangle's edge.
Rect opBounds(const ShapeOp& op) {
    if (op.kind != ShapeOp::Kind::Outline) return op.rect;
    // Half the line falls outside: a 100 x 50 outline with a line of 4 covers 104 x 54.
    double h = op.lineWidth / 2;
    return {op.rect.x - h, op.rect.y - h, op.rect.width + op.lineWidth, op.rect.height + op.lineWidth};
}

bool inEllipse(const Rect& r, Point p) {
    // Keeps the divisions by the radii below from dividing by zero.
    if (r.empty()) return false;
    double rx = r.width / 2, ry = r.height / 2;
    double dx = (p.x - (r.x + rx)) / rx, dy = (p.y - (r.y + ry)) / ry;
    return dx * dx + dy * dy <= 1;
}
}  // namespace

void Shape::setOps(std::vector<ShapeOp> ops) {
    // Called while the old ops still stand, because damage needs the ink as last drawn.
    changing();
    ops_ = std::move(ops);
    markChanged();
}

Rect Shape::localBounds() const {
    Rect out;
    for (const ShapeOp& op : ops_) out = out.united(opBounds(op));
    return out;
}

// A gradient takes its colours from its stops.
Rect Shape::inkBounds() const {
    Rect out;
    for (const ShapeOp& op : ops_) {
        bool inked = op.alpha > 0 && (op.kind == ShapeOp::Kind::Gradient || op.color.a > 0);
        if (inked) out = out.united(opBounds(op));
    }
    return out;
}

// Every op counts, an alpha of 0 included: invisible rectangles are the game's hit areas.
bool Shape::hitSelf(Point stagePoint) const {
    Point p = stageToLocal(stagePoint);
    for (const ShapeOp& op : ops_) {
        // Round rectangles take touches in their cut corners too, and outlines across their whole
        // inside.
        bool hit = op.kind == ShapeOp::Kind::Ellipse ? inEllipse(op.rect, p) : opBounds(op).contains(p);
        if (hit) return true;
    }
    return false;
}

void Shape::drawSelf(Canvas& canvas, const Matrix& m, double alpha) const {
    for (const ShapeOp& op : ops_) {
        // Opacities multiply: an op at 0.5 in a shape drawn at 0.5 paints at 0.25.
        double a = alpha * op.alpha;
        switch (op.kind) {
        case ShapeOp::Kind::Rect: canvas.fillRect(m, op.rect, op.color, a); break;
        case ShapeOp::Kind::RoundRect: canvas.fillRoundRect(m, op.rect, op.radius, op.color, a); break;
        case ShapeOp::Kind::Ellipse: canvas.fillEllipse(m, op.rect, op.color, a); break;
        case ShapeOp::Kind::Gradient:
            canvas.fillGradient(m, op.rect, op.stops.data(), int(op.stops.size()), op.vertical, a);
            break;
        case ShapeOp::Kind::Outline: canvas.strokeRect(m, op.rect, op.lineWidth, op.color, a); break;
        }
    }
}

}  // namespace tavro
