#pragma once
// The Canvas on an SDL renderer. Everything goes through triangle geometry, so rotated and
// scaled objects draw as they should; on a software renderer filled shapes other than plain
// rectangles are drawn from pictures made once (ShapeCache). The matrices handed to the draw calls already map to
// pixels (the renderer passes its stage-to-pixels matrix as the tree's root); clip rectangles
// arrive in stage points and are mapped with the same matrix.
#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "display/Canvas.h"

struct SDL_Renderer;
struct SDL_FPoint;
struct SDL_Color;

namespace tavro {

class ShapeCache;
class TextureCache;

class SdlCanvas : public Canvas {
public:
    explicit SdlCanvas(SDL_Renderer* renderer);
    ~SdlCanvas() override;

    // Starts a whole frame: sets the stage-to-pixels matrix and drops any clip left over.
    void begin(const Matrix& stageToPixels);
    // Starts a frame drawn in regions over the last one: the images of earlier frames are still
    // shown, so their edits are still watched.
    void beginRegions(const Matrix& stageToPixels);
    // Clips what follows to this pixel rectangle (masks clip inside it); draws wholly outside it
    // are skipped.
    void setRegion(int x, int y, int w, int h);
    // After drawing a region: the pixel box of the stretched pictures it cut (see noteStretch),
    // to draw the region again grown by it; false when there were none.
    bool regionSpill(int& x, int& y, int& w, int& h) const {
        x = spill_.x, y = spill_.y, w = spill_.w, h = spill_.h;
        return spill_.w > 0;
    }
    // While measuring, draws in a region draw nothing and only find those pictures, which is
    // all a region about to grow needs: the same walk finds the same cuts.
    void setMeasuring(bool on) { measuring_ = on; }
    bool measuring() const { return measuring_; }
    // Ends a frame: releases textures of images neither drawn nor still on the picture.
    void end();
    TextureCache& textures() { return *textures_; }
    // Null unless the renderer is a software one.
    ShapeCache* shapes() { return shapes_.get(); }
    // Drops every texture made, as when the device lost them.
    void dropTextures();
    // Whether an image drawn since the last begin() has been edited since (a new version); also
    // when so many were drawn that a whole frame should start the list again.
    bool drawnImagesEdited() const;

    void fillRect(const Matrix& m, const Rect& r, Color c, double alpha) override;
    void fillRoundRect(const Matrix& m, const Rect& r, double radius, Color c, double alpha) override;
    void fillEllipse(const Matrix& m, const Rect& r, Color c, double alpha) override;
    void fillGradient(const Matrix& m, const Rect& r, const GradientStop* stops, int count, bool vertical,
                      double alpha) override;
    void strokeRect(const Matrix& m, const Rect& r, double lineWidth, Color c, double alpha) override;
    void drawImage(const Matrix& m, const Image& img, const Rect& src, const Rect& dst, double alpha) override;
    void pushClip(const Rect& stageRect) override;
    void popClip() override;

private:
    struct Geometry;
    struct DrawnImage {
        std::weak_ptr<const Image> image;  // empty for an image no shared pointer owns
        uint64_t version = 0;
    };
    static constexpr size_t kMaxDrawn = 4096;
    void noteDrawn(const Image& img);
    struct PixelRect {
        int x = 0, y = 0, w = 0, h = 0;
    };
    void applyClip();
    void fillPolygon(const Matrix& m, Point centre, Color c, double alpha);
    void addCorner(Point centre, double radius, double fromDeg, int segments);
    int segmentsFor(const Matrix& m, double radius) const;
    void flush(void* texture);
    void fillOpaqueRect(SDL_FPoint topLeft, SDL_FPoint bottomRight, SDL_Color col);
    // Through the shape cache where there is one and it can take them.
    void flushShape(bool cacheable);
    std::array<float, 4> vertexBounds() const;
    bool outsideClip() const;
    void noteStretch(const Matrix& m, const Rect& src, const Rect& dst);

    SDL_Renderer* renderer_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<ShapeCache> shapes_;
    std::unique_ptr<Geometry> geo_;
    Matrix stageToPixels_;
    std::vector<PixelRect> clips_;  // in region mode the first is the region
    bool region_ = false;
    bool measuring_ = false;
    PixelRect spill_;
    std::vector<Point> outline_;  // reused polygon outline, local points
    std::unordered_map<uint64_t, DrawnImage> drawn_;  // the images on the picture, by id
};

}  // namespace tavro
