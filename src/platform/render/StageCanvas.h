#pragma once
// A Canvas that takes stage-space matrices and hands them on mapped to pixels, for drawing that
// is not part of the display tree (web views drawn over it).
#include "display/Canvas.h"

namespace tavro {

class StageCanvas : public Canvas {
public:
    StageCanvas(Canvas& inner, const Matrix& stageToPixels) : inner_(inner), map_(stageToPixels) {}

    void fillRect(const Matrix& m, const Rect& r, Color c, double alpha) override;
    void fillRoundRect(const Matrix& m, const Rect& r, double radius, Color c, double alpha) override;
    void fillEllipse(const Matrix& m, const Rect& r, Color c, double alpha) override;
    void fillGradient(const Matrix& m, const Rect& r, const GradientStop* stops, int count, bool vertical,
                      double alpha) override;
    void strokeRect(const Matrix& m, const Rect& r, double lineWidth, Color c, double alpha) override;
    void drawImage(const Matrix& m, const Image& img, const Rect& src, const Rect& dst, double alpha) override;
    void pushClip(const Rect& stageRect) override { inner_.pushClip(stageRect); }
    void popClip() override { inner_.popClip(); }

private:
    Canvas& inner_;
    Matrix map_;
};

}  // namespace tavro
