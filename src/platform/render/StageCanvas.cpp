/*
 * Sends each drawing call on to the inner canvas with its matrix multiplied by map_, so shapes
 * given in stage space land in pixels. Rectangles, radii, line widths and alpha pass through
 * unchanged.
 */
#include "render/StageCanvas.h"

namespace tavro {

void StageCanvas::fillRect(const Matrix& m, const Rect& r, Color c, double alpha) {
    // The order matters: m places the rectangle on the stage first, then map_ takes the stage to
    // pixels.
    inner_.fillRect(map_ * m, r, c, alpha);
}

void StageCanvas::fillRoundRect(const Matrix& m, const Rect& r, double radius, Color c, double alpha) {
    inner_.fillRoundRect(map_ * m, r, radius, c, alpha);
}

void StageCanvas::fillEllipse(const Matrix& m, const Rect& r, Color c, double alpha) {
    inner_.fillEllipse(map_ * m, r, c, alpha);
}

void StageCanvas::fillGradient(const Matrix& m, const Rect& r, const GradientStop* stops, int count,
                               bool vertical, double alpha) {
    inner_.fillGradient(map_ * m, r, stops, count, vertical, alpha);
}

void StageCanvas::strokeRect(const Matrix& m, const Rect& r, double lineWidth, Color c, double alpha) {
    inner_.strokeRect(map_ * m, r, lineWidth, c, alpha);
}

void StageCanvas::drawImage(const Matrix& m, const Image& img, const Rect& src, const Rect& dst, double alpha) {
    inner_.drawImage(map_ * m, img, src, dst, alpha);
}

}  // namespace tavro
