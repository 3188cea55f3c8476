#include "render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "display/DisplayObject.h"
#include "display/Stage.h"
#include "render/InkCanvas.h"
#include "render/SdlCanvas.h"
#include "render/StageCanvas.h"

namespace tavro {

namespace {

constexpr int kStageW = int(Stage::kWidth);
constexpr int kStageH = int(Stage::kHeight);

struct TextureDeleter {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};

std::string& bytesOf(SDL_RWops* rw) { return *static_cast<std::string*>(rw->hidden.unknown.data1); }

// The PNG is encoded into memory and written by us: SDL_image does not report a write that
// fails (a full disk, /dev/full), and a screenshot that was not written must say so.
bool encodePng(SDL_Surface* surface, std::string& png) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return false;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &png;
    rw->size = [](SDL_RWops* c) { return Sint64(bytesOf(c).size()); };
    rw->seek = [](SDL_RWops* c, Sint64 offset, int whence) {
        return whence == RW_SEEK_CUR && offset == 0 ? Sint64(bytesOf(c).size()) : Sint64(-1);  // tell only
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) { return size_t(0); };
    rw->write = [](SDL_RWops* c, const void* data, size_t size, size_t count) {
        bytesOf(c).append(static_cast<const char*>(data), size * count);
        return count;
    };
    rw->close = [](SDL_RWops* c) {
        SDL_FreeRW(c);
        return 0;
    };
    return IMG_SavePNG_RW(surface, rw, 1) == 0;
}

bool writeAll(const std::string& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    out.close();  // the last bytes reach the file here, or fail to
    return bool(out);
}

}  // namespace

// The cut and each of its ancestors, with its index in its parent: a picture under the cut holds
// while these stay the same (what is drawn before the cut is drawn before it still).
using Place = std::vector<std::pair<const DisplayObject*, long>>;

namespace {

Place placeOf(const DisplayObject& cut) {
    Place place;
    for (const DisplayObject* o = &cut; o; o = o->parent())
        place.emplace_back(o, o->parent() ? o->parent()->childIndex(o) : 0);
    return place;
}

}  // namespace

struct Renderer::Under {
    std::unique_ptr<SDL_Texture, TextureDeleter> texture;
    uint32_t format = 0;
    int w = 0, h = 0;
    bool valid = false;
    std::weak_ptr<const DisplayObject> cut;
    uint64_t cutRevision = 0;
    Place place;
};

Renderer::Renderer(SDL_Renderer* renderer, Redraw redraw)
    : renderer_(renderer), redraw_(redraw), canvas_(std::make_unique<SdlCanvas>(renderer)),
      under_(std::make_unique<Under>()), overlayInk_(std::make_unique<InkCanvas>()),
      overlayWas_(std::make_unique<InkCanvas>()) {}

Renderer::~Renderer() = default;

Matrix Renderer::fitStage(int pixelWidth, int pixelHeight) {
    if (pixelWidth <= 0 || pixelHeight <= 0) return {};
    double s = std::min(pixelWidth / Stage::kWidth, pixelHeight / Stage::kHeight);
    double ox = (pixelWidth - Stage::kWidth * s) / 2;
    double oy = (pixelHeight - Stage::kHeight * s) / 2;
    return Matrix::translate(ox, oy) * Matrix::scale(s, s);
}

Matrix Renderer::stageToPixels() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return fitStage(w, h);
}

// Whatever it draws, the output no longer shows the frame drawIfChanged remembers.
void Renderer::draw(const Stage& stage, const Overlay& overlay) {
    drawWith(stage, overlay, stageToPixels());
    invalidate();
}

// The last frame's ink kept, this one's found in the other canvas (both keep their room).
void Renderer::takeOverlayInk(const Overlay& overlay) {
    std::swap(overlayWas_, overlayInk_);
    overlayInk_->clear();
    if (overlay) overlay(*overlayInk_);
}

bool Renderer::needsDraw(const Stage& stage, uint64_t overlayRevision) const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return !last_.valid || last_.stage != &stage || last_.stageRevision != stage.revision() ||
           last_.overlayRevision != overlayRevision || last_.width != w || last_.height != h ||
           canvas_->drawnImagesEdited();
}

bool Renderer::drawIfChanged(Stage& stage, const Overlay& overlay, uint64_t overlayRevision) {
    if (!needsDraw(stage, overlayRevision)) return false;
    overCut_ = false;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    const bool lost = !last_.valid || last_.stage != &stage || last_.width != w || last_.height != h ||
                      canvas_->drawnImagesEdited();
    if (lost && Stage::damageLogArea() >= 0)
        std::fprintf(stderr, "draw tick %llu: whole, as the output %s\n", (unsigned long long)stage.tickCount(),
                     !last_.valid                  ? "lost its picture"
                     : canvas_->drawnImagesEdited() ? "shows an edited image"
                                                    : "changed");
    takeOverlayInk(overlay);
    fromCut_ = {};
    if (redraw_ == Redraw::Damage && !lost)
        if (const DisplayObject* cut = shownCut(stage); cut && !underFits(stage, cut)) fromCut_ = stage.drawnFromCut();
    Stage::Damage damage;
    if (redraw_ == Redraw::Damage) damage = stage.takeDamage();
    if (last_.overlayRevision != overlayRevision) {  // over everything: the picture under the cut holds
        for (const InkCanvas* ink : {overlayWas_.get(), overlayInk_.get()})
            damage.rects.insert(damage.rects.end(), ink->inked().begin(), ink->inked().end());
    }
    // Taken before drawing: should drawing itself change something, the next frame shows it.
    Shown now{true, &stage, stage.revision(), overlayRevision, w, h};
    const Matrix fit = fitStage(w, h);
    lastW_ = w;
    lastH_ = h;
    last_ = now;
    if (redraw_ == Redraw::Whole || lost || damage.whole) {
        if (!drawCut(damage, stage, overlay, fit, true)) drawWith(stage, overlay, fit);
        lastWhole_ = true;
        regions_.clear();
        return true;
    }
    regions_ = regionsOf(damage.rects, fit, w, h);
    lastWhole_ = false;
    if (regions_.empty()) return false;  // what changed is not shown
    if (drawCut(damage, stage, overlay, fit, false)) return true;
    canvas_->beginRegions(fit);
    drawRegions(stage, overlay, fit, regions_, &Renderer::drawRegion);
    canvas_->end();
    ++frames_;
    return true;
}

uint64_t Renderer::lastPixels() const {
    if (lastWhole_) return uint64_t(lastW_) * uint64_t(lastH_);
    uint64_t n = 0;
    for (const PixelRect& r : regions_) n += uint64_t(r.w) * uint64_t(r.h);
    return n;
}

namespace {

using PixelRect = Renderer::PixelRect;

int64_t area(const PixelRect& r) { return int64_t(r.w) * r.h; }

PixelRect unite(const PixelRect& a, const PixelRect& b) {
    int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

// Merges rectangles whose union costs little more than both apart (or that overlap), then the
// cheapest pairs until few enough remain.
void merge(std::vector<PixelRect>& rects, size_t most) {
    constexpr int64_t kSlack = 4096;  // pixels: a second walk of the tree costs about this much
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < rects.size() && !merged; ++i) {
            for (size_t j = i + 1; j < rects.size(); ++j) {
                PixelRect u = unite(rects[i], rects[j]);
                if (area(u) <= area(rects[i]) + area(rects[j]) + kSlack) {
                    rects[i] = u;
                    rects.erase(rects.begin() + long(j));
                    merged = true;
                    break;
                }
            }
        }
    }
    while (rects.size() > most) {
        size_t bi = 0, bj = 1;
        int64_t best = INT64_MAX;
        for (size_t i = 0; i < rects.size(); ++i) {
            for (size_t j = i + 1; j < rects.size(); ++j) {
                int64_t growth = area(unite(rects[i], rects[j])) - area(rects[i]) - area(rects[j]);
                if (growth < best) best = growth, bi = i, bj = j;
            }
        }
        rects[bi] = unite(rects[bi], rects[bj]);
        rects.erase(rects.begin() + long(bj));
    }
}

}  // namespace

std::vector<Renderer::PixelRect> Renderer::regionsOf(const std::vector<Rect>& stageRects, const Matrix& stageToPixels,
                                                     int width, int height) {
    std::vector<PixelRect> out;
    for (const Rect& r : stageRects) {
        // A point more all round in the stage and a pixel more in the output: edges of text
        // boxes and shapes that fall between pixels still land inside.
        Rect px = stageToPixels.applyBounds({r.x - 1, r.y - 1, r.width + 2, r.height + 2});
        if (!std::isfinite(px.x) || !std::isfinite(px.y) || !std::isfinite(px.right()) || !std::isfinite(px.bottom()))
            return {{0, 0, width, height}};
        int x0 = int(std::clamp(std::floor(px.x) - 1, 0.0, double(width)));
        int y0 = int(std::clamp(std::floor(px.y) - 1, 0.0, double(height)));
        int x1 = int(std::clamp(std::ceil(px.right()) + 1, 0.0, double(width)));
        int y1 = int(std::clamp(std::ceil(px.bottom()) + 1, 0.0, double(height)));
        if (x1 > x0 && y1 > y0) out.push_back({x0, y0, x1 - x0, y1 - y0});
    }
    merge(out, kMaxRegions);
    return out;
}

// Each region: cleared as a whole frame would be, then the tree and the overlay clipped to it.
// A region that cuts a stretched picture is grown to hold it (drawing a region twice gives the
// same pixels). The growth is found by walks that only measure, each grown region cutting the
// next picture of a row of them (the slices of a stretched frame), and the region is drawn once
// it holds them all; one that keeps growing becomes the output. A small region is drawn first
// and measured only if it spilled; a large one, which would cost more to draw twice than to
// walk once more, is measured first.
void Renderer::drawRegions(const Stage& stage, const Overlay& overlay, const Matrix& stageToPixels,
                           std::vector<PixelRect>& regions, RegionDraw draw) {
    constexpr int64_t kMeasureFirst = 256 * 256;  // pixels
    for (PixelRect& r : regions) {
        if (int64_t(r.w) * r.h < kMeasureFirst) {
            (this->*draw)(stage, overlay, stageToPixels, r);
            if (!growToSpill(r)) continue;
        }
        growOverStretched(stage, overlay, stageToPixels, r, draw);
        (this->*draw)(stage, overlay, stageToPixels, r);
    }
}

void Renderer::growOverStretched(const Stage& stage, const Overlay& overlay, const Matrix& stageToPixels,
                                 PixelRect& r, RegionDraw draw) {
    constexpr int kMaxGrowths = 16;
    canvas_->setMeasuring(true);
    for (int pass = 0;; ++pass) {
        if (pass == kMaxGrowths) {
            r = {0, 0, lastW_, lastH_};
            break;
        }
        (this->*draw)(stage, overlay, stageToPixels, r);
        if (!growToSpill(r)) break;
    }
    canvas_->setMeasuring(false);
}

// The region just drawn grown by the stretched pictures it cut, up to the output's edges; false
// when it holds them already.
bool Renderer::growToSpill(PixelRect& r) const {
    PixelRect spill;
    if (!canvas_->regionSpill(spill.x, spill.y, spill.w, spill.h)) return false;
    int x0 = std::max(0, std::min(r.x, spill.x)), y0 = std::max(0, std::min(r.y, spill.y));
    int x1 = std::min(lastW_, std::max(r.x + r.w, spill.x + spill.w));
    int y1 = std::min(lastH_, std::max(r.y + r.h, spill.y + spill.h));
    if (x0 == r.x && y0 == r.y && x1 == r.x + r.w && y1 == r.y + r.h) return false;
    r = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

// Draws from here on clip to r, which starts cleared to the stage colour.
void Renderer::clearRegion(const PixelRect& r) {
    canvas_->setRegion(r.x, r.y, r.w, r.h);
    if (canvas_->measuring()) return;
    SDL_Rect area{r.x, r.y, r.w, r.h};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, kClearColor.r, kClearColor.g, kClearColor.b, kClearColor.a);
    SDL_RenderFillRect(renderer_, &area);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void Renderer::drawRegion(const Stage& stage, const Overlay& overlay, const Matrix& stageToPixels, const PixelRect& r) {
    clearRegion(r);
    stage.render(*canvas_, stageToPixels, 1);
    if (overlay) {
        StageCanvas mapped(*canvas_, stageToPixels);
        overlay(mapped);
    }
}

// ---------------------------------------------------------------------------------------------
// The picture under the cut

const DisplayObject* Renderer::shownCut(const Stage& stage) const {
    const std::shared_ptr<const DisplayObject> cut = stage.cut();
    if (!cut || cut->stage() != &stage) return nullptr;
    for (const DisplayObject* o = cut.get(); o; o = o->parent())
        if (!o->visible() || o->isMask()) return nullptr;
    return cut.get();
}

bool Renderer::underFits(const Stage& stage, const DisplayObject* cut) const {
    const Under& u = *under_;
    return u.valid && u.texture && u.w == lastW_ && u.h == lastH_ && u.cut.lock().get() == cut &&
           u.cutRevision == stage.cutRevision() && u.place == placeOf(*cut);
}

void Renderer::setPart(const DisplayObject* cut, bool under) {
    Canvas::Part& part = canvas_->part;
    part.cut = cut;
    part.under = under;
    part.reached = false;
    part.ancestors.clear();
    if (cut)
        for (const DisplayObject* o = cut->parent(); o; o = o->parent()) part.ancestors.push_back(o);
}

// The output's own format, so that drawing onto the picture blends exactly as drawing onto the
// output does: the window's surface, or (a renderer made on a surface of its own) 32-bit ARGB.
bool Renderer::underTexture() {
    Under& u = *under_;
    u.valid = false;
    if (u.texture && u.w == lastW_ && u.h == lastH_) return true;
    u.format = SDL_PIXELFORMAT_ARGB8888;
    if (SDL_Window* window = SDL_RenderGetWindow(renderer_))
        if (SDL_Surface* surface = SDL_GetWindowSurface(window)) u.format = surface->format->format;
    u.texture.reset(SDL_CreateTexture(renderer_, u.format, SDL_TEXTUREACCESS_TARGET, lastW_, lastH_));
    if (!u.texture) return false;
    SDL_SetTextureBlendMode(u.texture.get(), SDL_BLENDMODE_NONE);
    u.w = lastW_;
    u.h = lastH_;
    return true;
}

void Renderer::keepUnder(const Stage& stage, const DisplayObject* cut) {
    Under& u = *under_;
    u.valid = true;
    u.cut = cut->weak_from_this();
    u.cutRevision = stage.cutRevision();
    u.place = placeOf(*cut);
}

bool Renderer::makeUnder(const Stage& stage, const Matrix& stageToPixels, const DisplayObject* cut) {
    if (!underTexture()) return false;
    Under& u = *under_;
    if (SDL_SetRenderTarget(renderer_, u.texture.get()) != 0) return false;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, kClearColor.r, kClearColor.g, kClearColor.b, kClearColor.a);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    canvas_->setRegion(0, 0, lastW_, lastH_);
    setPart(cut, true);
    stage.render(*canvas_, stageToPixels, 1);
    setPart(nullptr, false);
    SDL_SetRenderTarget(renderer_, nullptr);
    keepUnder(stage, cut);
    return true;
}

// The last frame is still on the output, and drew nothing from the cut on but where the things
// after the cut and the overlay inked: elsewhere, outside the damage under the cut, it is the
// picture under the cut as it is now.
bool Renderer::underFromOutput(const Stage& stage, const Overlay& overlay, const Matrix& stageToPixels,
                               const DisplayObject* cut, const std::vector<Rect>& underDamage) {
    if (fromCut_.cutDrawn) return false;
    std::vector<Rect> stale = underDamage;
    stale.insert(stale.end(), fromCut_.ink.begin(), fromCut_.ink.end());
    stale.insert(stale.end(), overlayWas_->inked().begin(), overlayWas_->inked().end());
    std::vector<PixelRect> unders = regionsOf(stale, stageToPixels, lastW_, lastH_);
    int64_t area = 0;
    for (const PixelRect& r : unders) area += int64_t(r.w) * r.h;
    // Drawing a region costs more a pixel than drawing all of it: half of it is as dear.
    if (area * 2 >= int64_t(lastW_) * lastH_) return false;
    if (!underTexture() || !outputToUnder()) return false;
    keepUnder(stage, cut);
    ++undersTaken_;
    setPart(cut, true);
    drawRegions(stage, overlay, stageToPixels, unders, &Renderer::drawUnderRegion);
    return true;
}

// Straight from the window's surface where the renderer draws on one, else read back.
bool Renderer::outputToUnder() {
    Under& u = *under_;
    if (SDL_BYTESPERPIXEL(u.format) != 4 || SDL_RenderFlush(renderer_) != 0) return false;
    SDL_Window* window = SDL_RenderGetWindow(renderer_);
    if (SDL_Surface* s = window ? SDL_GetWindowSurface(window) : nullptr;
        s && !SDL_MUSTLOCK(s) && s->w == u.w && s->h == u.h && s->format->format == u.format)
        return SDL_UpdateTexture(u.texture.get(), nullptr, s->pixels, s->pitch) == 0;
    std::vector<uint32_t> pixels(size_t(u.w) * size_t(u.h));
    return SDL_RenderReadPixels(renderer_, nullptr, u.format, pixels.data(), u.w * 4) == 0 &&
           SDL_UpdateTexture(u.texture.get(), nullptr, pixels.data(), u.w * 4) == 0;
}

void Renderer::drawUnderRegion(const Stage& stage, const Overlay&, const Matrix& stageToPixels, const PixelRect& r) {
    const bool drawing = !canvas_->measuring();
    if (drawing) SDL_SetRenderTarget(renderer_, under_->texture.get());
    clearRegion(r);
    setPart(canvas_->part.cut, true);
    stage.render(*canvas_, stageToPixels, 1);
    if (drawing) SDL_SetRenderTarget(renderer_, nullptr);
}

void Renderer::drawOverRegion(const Stage& stage, const Overlay& overlay, const Matrix& stageToPixels,
                              const PixelRect& r) {
    canvas_->setRegion(r.x, r.y, r.w, r.h);
    if (!canvas_->measuring()) {
        SDL_Rect area{r.x, r.y, r.w, r.h};
        SDL_RenderCopy(renderer_, under_->texture.get(), &area, &area);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
    setPart(canvas_->part.cut, false);
    stage.render(*canvas_, stageToPixels, 1);
    if (overlay) {
        StageCanvas mapped(*canvas_, stageToPixels);
        overlay(mapped);
    }
}

void Renderer::drawOverWhole(const Stage& stage, const Overlay& overlay, const Matrix& stageToPixels) {
    drawOverRegion(stage, overlay, stageToPixels, {0, 0, lastW_, lastH_});
}

// Draws the frame over the picture under the stage's cut; false when it cannot (no cut shown, a
// target in use, no picture that holds and too little damage to make one), having drawn nothing
// on the output, and with the picture given up (what changed under the cut is not in it).
bool Renderer::drawCut(Stage::Damage& damage, const Stage& stage, const Overlay& overlay, const Matrix& fit,
                       bool whole) {
    const DisplayObject* cut = redraw_ == Redraw::Damage && !SDL_GetRenderTarget(renderer_) ? shownCut(stage) : nullptr;
    if (!cut) {
        under_->valid = false;
        return false;
    }
    bool drawn = false;
    if (whole) {
        canvas_->begin(fit);
        drawn = makeUnder(stage, fit, cut);
        if (drawn) drawOverWhole(stage, overlay, fit);
    } else {
        canvas_->beginRegions(fit);
        int64_t area = 0;
        for (const PixelRect& r : regions_) area += int64_t(r.w) * r.h;
        if (underFits(stage, cut)) {
            std::vector<PixelRect> unders = regionsOf(damage.under, fit, lastW_, lastH_);
            setPart(cut, true);
            drawRegions(stage, overlay, fit, unders, &Renderer::drawUnderRegion);
            drawn = true;
        } else if (area * 2 >= int64_t(lastW_) * lastH_) {
            // most of the output is drawn anyway
            drawn = underFromOutput(stage, overlay, fit, cut, damage.under) || makeUnder(stage, fit, cut);
        }
        if (drawn) {
            setPart(cut, false);
            drawRegions(stage, overlay, fit, regions_, &Renderer::drawOverRegion);
        }
    }
    setPart(nullptr, false);
    canvas_->end();
    if (!drawn) {
        under_->valid = false;
        if (!whole) return false;
        drawWith(stage, overlay, fit);  // the output may hold part of a frame: draw it all
        return true;
    }
    ++frames_;
    overCut_ = true;
    return true;
}

void Renderer::drawWith(const Stage& stage, const Overlay& overlay, const Matrix& stageToPixels) {
    SDL_SetRenderDrawColor(renderer_, kClearColor.r, kClearColor.g, kClearColor.b, kClearColor.a);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderClear(renderer_);
    canvas_->begin(stageToPixels);
    stage.render(*canvas_, stageToPixels, 1);
    if (overlay) {
        StageCanvas mapped(*canvas_, stageToPixels);
        overlay(mapped);
    }
    canvas_->end();
    ++frames_;
}

bool Renderer::screenshot(const Stage& stage, const Overlay& overlay, const std::string& file, std::string& error) {
    invalidate();  // it draws over the output, or switches the target
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (w == kStageW && h == kStageH && !SDL_GetRenderTarget(renderer_)) {
        drawWith(stage, overlay, {});
        return savePixels(file, error);
    }
    // Another output size: draw the stage alone into a stage-sized target.
    std::unique_ptr<SDL_Texture, TextureDeleter> target(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kStageW, kStageH));
    if (!target || SDL_SetRenderTarget(renderer_, target.get()) != 0) {
        error = std::string("cannot make a screenshot target: ") + SDL_GetError();
        return false;
    }
    drawWith(stage, overlay, {});
    bool ok = savePixels(file, error);
    SDL_SetRenderTarget(renderer_, nullptr);
    return ok;
}

bool Renderer::savePixels(const std::string& file, std::string& error) {
    std::vector<uint32_t> pixels(size_t(kStageW) * kStageH);
    SDL_Rect area{0, 0, kStageW, kStageH};
    if (SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_ARGB8888, pixels.data(), kStageW * 4) != 0) {
        error = std::string("cannot read the frame: ") + SDL_GetError();
        return false;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), kStageW, kStageH, 32, kStageW * 4,
                                                              SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        error = std::string("cannot wrap the frame: ") + SDL_GetError();
        return false;
    }
    std::string png;
    const bool encoded = encodePng(surface, png);
    SDL_FreeSurface(surface);
    if (!encoded) {
        error = "cannot encode the screenshot: " + std::string(IMG_GetError());
        return false;
    }
    if (!writeAll(file, png)) {
        error = "cannot write " + file;
        return false;
    }
    return true;
}

}  // namespace tavro
