#pragma once
// A Canvas that draws nothing and keeps where each draw would ink: the box of its rectangle
// through its matrix (a stroke's line all round), inside the clips pushed. To know where an
// overlay drew without drawing it.
#include <vector>

#include "display/Canvas.h"

namespace tavro {

class InkCanvas : public Canvas {
public:
    void fillRect(const Matrix& m, const Rect& r, Color, double alpha) override { ink(m, r, alpha); }
    void fillRoundRect(const Matrix& m, const Rect& r, double, Color, double alpha) override { ink(m, r, alpha); }
    void fillEllipse(const Matrix& m, const Rect& r, Color, double alpha) override { ink(m, r, alpha); }
    void fillGradient(const Matrix& m, const Rect& r, const GradientStop*, int, bool, double alpha) override {
        ink(m, r, alpha);
    }
    void strokeRect(const Matrix& m, const Rect& r, double lineWidth, Color, double alpha) override;
    void drawImage(const Matrix& m, const Image&, const Rect&, const Rect& dst, double alpha) override {
        ink(m, dst, alpha);
    }
    void pushClip(const Rect& stageRect) override;
    void popClip() override { clips_.pop_back(); }

    const std::vector<Rect>& inked() const { return inked_; }
    void clear() { inked_.clear(), clips_.clear(); }

private:
    void ink(const Matrix& m, const Rect& r, double alpha);

    std::vector<Rect> inked_;
    std::vector<Rect> clips_;
};

}  // namespace tavro
