#pragma once
// A canvas that writes down what it was asked to draw.
#include <string>
#include <vector>

#include "display/Canvas.h"

namespace tavro::test {

struct DrawCall {
    std::string op;  // "rect", "round", "ellipse", "gradient", "outline", "image", "push", "pop"
    Matrix m;
    Rect r;          // the local rectangle (dst for images, the stage rect for pushes)
    Rect src;        // images only
    double alpha = 1;
};

class RecordingCanvas : public Canvas {
public:
    std::vector<DrawCall> calls;

    void fillRect(const Matrix& m, const Rect& r, Color, double a) override { calls.push_back({"rect", m, r, {}, a}); }
    void fillRoundRect(const Matrix& m, const Rect& r, double, Color, double a) override {
        calls.push_back({"round", m, r, {}, a});
    }
    void fillEllipse(const Matrix& m, const Rect& r, Color, double a) override {
        calls.push_back({"ellipse", m, r, {}, a});
    }
    void fillGradient(const Matrix& m, const Rect& r, const GradientStop*, int, bool, double a) override {
        calls.push_back({"gradient", m, r, {}, a});
    }
    void strokeRect(const Matrix& m, const Rect& r, double, Color, double a) override {
        calls.push_back({"outline", m, r, {}, a});
    }
    void drawImage(const Matrix& m, const Image&, const Rect& src, const Rect& dst, double a) override {
        calls.push_back({"image", m, dst, src, a});
    }
    void pushClip(const Rect& stageRect) override { calls.push_back({"push", {}, stageRect, {}, 1}); }
    void popClip() override { calls.push_back({"pop", {}, {}, {}, 1}); }
};

}  // namespace tavro::test
