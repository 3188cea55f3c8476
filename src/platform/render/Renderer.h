#pragma once
// Draws a stage onto an SDL renderer: a neutral clear, the display tree, then whatever lies over
// the tree (web views). The stage is scaled uniformly to show all of it and centred; what lies
// beyond its edges is drawn too, not clipped, so a window of another shape shows more.
//
// A frame that would look like the last one drawn is not drawn again (drawIfChanged): the
// renderer compares the stage's revision, the overlay's revision, the versions of the images it
// drew and the output size with those of the last frame.
//
// A frame that is drawn redraws only the stage's damage (Stage::takeDamage) over the picture the
// output kept from the last frame: each damaged rectangle is cleared and the tree drawn again
// clipped to it, which gives the very pixels a whole redraw gives there. The whole frame is drawn
// when the output lost its picture, the output size or the stage changed, an image drawn was
// edited, or the stage says all of it changed; and always, in whole mode (for outputs that keep
// nothing between frames, such as GL's back buffer). An overlay that changed damages where it
// drew in the last frame and where it draws now.
//
// While the stage names a cut (a popup over the page, Stage::setCut), the damage mode also keeps
// a picture of everything drawn under the cut, in the output's own pixel format: a region is then
// that picture copied, with the cut's tree and what follows it drawn over it, which gives the
// same pixels as drawing all of it (the same draws onto the same pixels, in the same order). The
// picture is drawn again where the damage reaches under the cut, and made anew on a frame that
// draws most of the output, once the cut, its place in the tree or the output changed: from the
// output itself where the last frame drew neither the cut nor anything after it (a popup opening
// over the page), else whole.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "display/Canvas.h"
#include "display/Stage.h"

struct SDL_Renderer;

namespace tavro {

class InkCanvas;
class SdlCanvas;

class Renderer {
public:
    // Draws over the tree in stage space.
    using Overlay = std::function<void(Canvas&)>;
    static constexpr Color kClearColor{48, 48, 52, 255};
    enum class Redraw { Damage, Whole };
    struct PixelRect {
        int x = 0, y = 0, w = 0, h = 0;
    };
    // More rectangles than this are merged: each one walks the tree.
    static constexpr size_t kMaxRegions = 8;

    explicit Renderer(SDL_Renderer* renderer, Redraw redraw = Redraw::Damage);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The matrix that fits the stage into an output of this many pixels.
    static Matrix fitStage(int pixelWidth, int pixelHeight);
    // Stage-to-pixels for the current output.
    Matrix stageToPixels() const;

    // Draws a frame onto the current output (the caller presents it), changed or not.
    void draw(const Stage& stage, const Overlay& overlay = {});
    // Draws a frame only when it would differ from the last one drawIfChanged drew; overlayRevision
    // must change whenever the overlay's drawing does. True when it drew (then present it).
    bool drawIfChanged(Stage& stage, const Overlay& overlay, uint64_t overlayRevision);
    bool needsDraw(const Stage& stage, uint64_t overlayRevision) const;
    // The output lost what was shown (exposure, resizing, a reset device): the next frame draws.
    void invalidate() { last_.valid = false; }
    // Draws the stage region alone, at 640 x 960, and writes it as a PNG. On failure returns
    // false and sets error.
    bool screenshot(const Stage& stage, const Overlay& overlay, const std::string& file, std::string& error);

    SdlCanvas& canvas() { return *canvas_; }
    uint64_t framesDrawn() const { return frames_; }
    Redraw redraw() const { return redraw_; }
    // What the last frame of drawIfChanged drew: the whole output, or these pixel rectangles
    // (the only ones to present).
    bool lastWhole() const { return lastWhole_; }
    const std::vector<PixelRect>& lastRegions() const { return regions_; }
    // Pixels drawn by the last frame of drawIfChanged (regions, or the whole output).
    uint64_t lastPixels() const;
    // Whether the last frame of drawIfChanged drew over the picture kept under the stage's cut.
    bool lastDrewOverCut() const { return overCut_; }
    // How many pictures under the cut were taken from the output rather than drawn whole.
    uint64_t undersTaken() const { return undersTaken_; }

    // The damaged stage rectangles as pixel rectangles of an output of this size, grown to cover
    // what a fractional edge touches, clipped to the output and merged to at most kMaxRegions.
    static std::vector<PixelRect> regionsOf(const std::vector<Rect>& stageRects, const Matrix& stageToPixels,
                                            int width, int height);

private:
    // The picture kept under the stage's cut.
    struct Under;
    using RegionDraw = void (Renderer::*)(const Stage&, const Overlay&, const Matrix&, const PixelRect&);
    void drawWith(const Stage& stage, const Overlay& overlay, const Matrix& stageToPixels);
    void drawRegions(const Stage& stage, const Overlay& overlay, const Matrix& stageToPixels,
                     std::vector<PixelRect>& regions, RegionDraw draw);
    // Grows r by walks that only measure until it holds the stretched pictures it cuts.
    void growOverStretched(const Stage& stage, const Overlay& overlay, const Matrix& stageToPixels, PixelRect& r,
                           RegionDraw draw);
    bool growToSpill(PixelRect& r) const;
    void clearRegion(const PixelRect& r);
    void drawRegion(const Stage& stage, const Overlay& overlay, const Matrix& stageToPixels, const PixelRect& r);
    // The stage's cut when it is shown on this stage; null otherwise.
    const DisplayObject* shownCut(const Stage& stage) const;
    bool underFits(const Stage& stage, const DisplayObject* cut) const;
    // Draws the picture under the cut whole; false when no picture can be made.
    bool makeUnder(const Stage& stage, const Matrix& stageToPixels, const DisplayObject* cut);
    // Takes the picture under the cut from the last frame on the output, drawn again where it is
    // stale; false when that frame drew the cut, or when most of it is stale.
    bool underFromOutput(const Stage& stage, const Overlay& overlay, const Matrix& stageToPixels,
                         const DisplayObject* cut, const std::vector<Rect>& underDamage);
    bool underTexture();
    bool outputToUnder();
    void keepUnder(const Stage& stage, const DisplayObject* cut);
    // Where the overlay draws, in stage space, after where it drew in the last frame.
    void takeOverlayInk(const Overlay& overlay);
    void drawUnderRegion(const Stage& stage, const Overlay& overlay, const Matrix& stageToPixels, const PixelRect& r);
    void drawOverRegion(const Stage& stage, const Overlay& overlay, const Matrix& stageToPixels, const PixelRect& r);
    void drawOverWhole(const Stage& stage, const Overlay& overlay, const Matrix& stageToPixels);
    void setPart(const DisplayObject* cut, bool under);
    bool drawCut(Stage::Damage& damage, const Stage& stage, const Overlay& overlay, const Matrix& fit, bool whole);
    bool savePixels(const std::string& file, std::string& error);

    // What the last frame of drawIfChanged showed.
    struct Shown {
        bool valid = false;
        const Stage* stage = nullptr;
        uint64_t stageRevision = 0;
        uint64_t overlayRevision = 0;
        int width = 0, height = 0;
    };

    SDL_Renderer* renderer_;
    Redraw redraw_;
    std::unique_ptr<SdlCanvas> canvas_;
    uint64_t frames_ = 0;
    Shown last_;
    bool lastWhole_ = true;
    std::vector<PixelRect> regions_;
    int lastW_ = 0, lastH_ = 0;
    std::unique_ptr<Under> under_;
    bool overCut_ = false;
    uint64_t undersTaken_ = 0;
    std::unique_ptr<InkCanvas> overlayInk_;  // where the overlay drew in the last frame drawn
    // Of the frame being drawn: the last frame's overlay ink, and how it drew from the cut on
    // (asked only for a frame that may take the picture under the cut from the output).
    std::unique_ptr<InkCanvas> overlayWas_;
    Stage::FromCut fromCut_;
};

}  // namespace tavro
