/*
 * Reduces draws to clipped bounding boxes and records those not empty.
 */
#include "render/InkCanvas.h"

namespace tavro {

void InkCanvas::strokeRect(const Matrix& m, const Rect& r, double lineWidth, Color, double alpha) {
    // Width 2 turns a 10 by 10 rect into 14 by 14.
    ink(m, {r.x - lineWidth, r.y - lineWidth, r.width + 2 * lineWidth, r.height + 2 * lineWidth}, alpha);
}

void InkCanvas::pushClip(const Rect& stageRect) {
    // Already cut by the outer clips, so ink needs only the last.
    clips_.push_back(clips_.empty() ? stageRect : clips_.back().intersected(stageRect));
}

void InkCanvas::ink(const Matrix& m, const Rect& r, double alpha) {
    if (r.empty() || alpha <= 0) return;
    Rect box = m.applyBounds(r);
    if (!clips_.empty()) box = box.intersected(clips_.back());
    if (!box.empty()) inked_.push_back(box);
}

}  // namespace tavro
