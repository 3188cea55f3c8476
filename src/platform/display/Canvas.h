#pragma once
// What a display object may draw with. The renderer implements it (SDL in both backends);
// tests can implement it to record draw calls. Coordinates are stage points; the matrix
// maps the object's local space to the stage.
#include <string>
#include <vector>

#include "display/Geometry.h"
#include "display/Image.h"

namespace tavro {

class DisplayObject;

struct GradientStop {
    double at = 0;  // 0..1
    Color color;
};

class Canvas {
public:
    virtual ~Canvas() = default;
    virtual void fillRect(const Matrix& m, const Rect& r, Color c, double alpha) = 0;
    virtual void fillRoundRect(const Matrix& m, const Rect& r, double radius, Color c, double alpha) = 0;
    virtual void fillEllipse(const Matrix& m, const Rect& r, Color c, double alpha) = 0;
    // Linear gradient from the top (first stop) to the bottom (last stop) of r, or left to right.
    virtual void fillGradient(const Matrix& m, const Rect& r, const GradientStop* stops, int count,
                              bool vertical, double alpha) = 0;
    virtual void strokeRect(const Matrix& m, const Rect& r, double lineWidth, Color c, double alpha) = 0;
    // Draws src (a sub-rectangle of the image, in image pixels) into dst (local points).
    virtual void drawImage(const Matrix& m, const Image& img, const Rect& src, const Rect& dst, double alpha) = 0;
    // Clipping to a stage-space rectangle (masks); nested pushes intersect.
    virtual void pushClip(const Rect& stageRect) = 0;
    virtual void popClip() = 0;

    // Set by a renderer that draws a part of the tree only (see Stage::setCut): with a cut, either
    // what is drawn before it (under) or the cut and what is drawn after it; the cut's ancestors
    // are walked by both, and draw themselves in the part under it. The tree keeps reached.
    struct Part {
        const DisplayObject* cut = nullptr;
        bool under = false;
        bool reached = false;
        std::vector<const DisplayObject*> ancestors;  // the cut's, up to the root
    };
    Part part;
};

}  // namespace tavro
