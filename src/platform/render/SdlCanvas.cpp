#include "render/SdlCanvas.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "render/ShapeCache.h"
#include "render/TextureCache.h"

namespace tavro {

namespace {

constexpr double kPi = 3.14159265358979323846;

SDL_Color toSdl(Color c, double alpha) {
    double a = std::clamp(alpha, 0.0, 1.0) * c.a;
    return {c.r, c.g, c.b, Uint8(std::lround(a))};
}

SDL_FPoint toPixels(const Matrix& m, Point p) {
    Point q = m.apply(p);
    return {float(q.x), float(q.y)};
}

}  // namespace

// Reused vertex and index buffers: a frame that draws what it drew before allocates nothing.
struct SdlCanvas::Geometry {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    void clear() {
        vertices.clear();
        indices.clear();
    }
    int add(SDL_FPoint p, SDL_Color c, SDL_FPoint uv = {0, 0}) {
        vertices.push_back({p, c, uv});
        return int(vertices.size()) - 1;
    }
    void quad(int a, int b, int c, int d) {
        indices.insert(indices.end(), {a, b, c, a, c, d});
    }
};

namespace {

bool softwareRenderer(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer* renderer)
    : renderer_(renderer),
      textures_(std::make_unique<TextureCache>(renderer)),
      shapes_(softwareRenderer(renderer) ? std::make_unique<ShapeCache>(renderer) : nullptr),
      geo_(std::make_unique<Geometry>()) {}

SdlCanvas::~SdlCanvas() = default;

void SdlCanvas::begin(const Matrix& stageToPixels) {
    stageToPixels_ = stageToPixels;
    clips_.clear();
    drawn_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlCanvas::beginRegions(const Matrix& stageToPixels) {
    stageToPixels_ = stageToPixels;
    clips_.clear();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlCanvas::setRegion(int x, int y, int w, int h) {
    region_ = true;
    spill_ = {};
    clips_.assign(1, PixelRect{x, y, std::max(0, w), std::max(0, h)});
    if (clips_.back().w == 0 || clips_.back().h == 0) clips_.back().w = clips_.back().h = 0;
    applyClip();
}

// The images still on the picture keep their textures, drawn this frame or not: a region drawn
// over one of them later (a page turned over a still background, a popup closed over the page)
// would otherwise paint and upload it afresh.
void SdlCanvas::end() {
    region_ = false;
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    for (const auto& [id, d] : drawn_)
        if (!d.image.expired()) textures_->keep(id);
    textures_->sweep();
    if (shapes_) shapes_->sweep();
}

void SdlCanvas::dropTextures() {
    textures_->clear();
    if (shapes_) shapes_->clear();
}

void SdlCanvas::noteDrawn(const Image& img) {
    DrawnImage& d = drawn_[img.id()];
    if (d.version == img.version() && !d.image.expired()) return;
    d = {img.weak_from_this(), img.version()};
}

// An image that died since is no one's picture any more; its drawer left the tree, which counts.
bool SdlCanvas::drawnImagesEdited() const {
    if (drawn_.size() > kMaxDrawn) return true;
    for (const auto& [id, d] : drawn_) {
        std::shared_ptr<const Image> img = d.image.lock();
        if (img && img->version() != d.version) return true;
    }
    return false;
}

// The box of the vertices about to be drawn: left, top, right, bottom.
std::array<float, 4> SdlCanvas::vertexBounds() const {
    float x0 = geo_->vertices[0].position.x, x1 = x0, y0 = geo_->vertices[0].position.y, y1 = y0;
    for (const SDL_Vertex& v : geo_->vertices) {
        x0 = std::min(x0, v.position.x);
        x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y);
        y1 = std::max(y1, v.position.y);
    }
    return {x0, y0, x1, y1};
}

// The vertices' box against the clip: SDL would find the same, after more work.
bool SdlCanvas::outsideClip() const {
    if (clips_.empty()) return false;
    const PixelRect& c = clips_.back();
    if (c.w == 0) return true;
    const auto [x0, y0, x1, y1] = vertexBounds();
    return x1 < float(c.x) || y1 < float(c.y) || x0 > float(c.x + c.w) || y0 > float(c.y + c.h);
}

void SdlCanvas::flush(void* texture) {
    if (!geo_->indices.empty() && !outsideClip()) {
        SDL_RenderGeometry(renderer_, static_cast<SDL_Texture*>(texture), geo_->vertices.data(),
                           int(geo_->vertices.size()), geo_->indices.data(), int(geo_->indices.size()));
    }
    geo_->clear();
}

// A shape the cache cannot keep is drawn directly.
void SdlCanvas::flushShape(bool cacheable) {
    if (cacheable && shapes_ && !geo_->indices.empty() && !outsideClip() && shapes_->draw(geo_->vertices, geo_->indices)) {
        geo_->clear();
        return;
    }
    flush(nullptr);
}

void SdlCanvas::fillRect(const Matrix& m, const Rect& r, Color c, double alpha) {
    if (r.empty() || measuring_) return;
    SDL_Color col = toSdl(c, alpha);
    if (col.a == 0) return;
    const SDL_FPoint topLeft = toPixels(m, {r.x, r.y}), bottomRight = toPixels(m, {r.right(), r.bottom()});
    if (shapes_ && col.a == 255 && m.b == 0 && m.c == 0 && topLeft.x <= bottomRight.x && topLeft.y <= bottomRight.y)
        return fillOpaqueRect(topLeft, bottomRight, col);
    int a = geo_->add(topLeft, col);
    int b = geo_->add(toPixels(m, {r.right(), r.y}), col);
    int d = geo_->add(bottomRight, col);
    int e = geo_->add(toPixels(m, {r.x, r.bottom()}), col);
    geo_->quad(a, b, d, e);
    flush(nullptr);
}

// The software renderer takes an upright one-colour quad for the rectangle of its corners
// truncated (at least a pixel each way unless it has no size), blended. Opaque, blending gives
// the colour itself, so a plain fill of that rectangle is the same picture, and far cheaper.
void SdlCanvas::fillOpaqueRect(SDL_FPoint topLeft, SDL_FPoint bottomRight, SDL_Color col) {
    const float w = bottomRight.x - topLeft.x, h = bottomRight.y - topLeft.y;
    if (!clips_.empty() && clips_.back().w == 0) return;  // nothing shows
    if (w == 0 || h == 0 || !std::isfinite(w) || !std::isfinite(h) || std::abs(topLeft.x) > 1e8f ||
        std::abs(topLeft.y) > 1e8f)
        return;
    const SDL_Rect area{int(topLeft.x), int(topLeft.y), std::max(int(w), 1), std::max(int(h), 1)};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, col.r, col.g, col.b, col.a);
    SDL_RenderFillRect(renderer_, &area);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

int SdlCanvas::segmentsFor(const Matrix& m, double radius) const {
    double scale = std::sqrt(std::abs(m.a * m.d - m.b * m.c));
    double px = radius * scale;  // radius in pixels
    return std::clamp(int(std::ceil(px * kPi / 2 / 4)), 2, 32);  // about 4 px a segment per quarter
}

void SdlCanvas::addCorner(Point centre, double radius, double fromDeg, int segments) {
    for (int i = 0; i <= segments; ++i) {
        double t = (fromDeg + 90.0 * i / segments) * kPi / 180;
        outline_.push_back({centre.x + radius * std::cos(t), centre.y + radius * std::sin(t)});
    }
}

void SdlCanvas::fillPolygon(const Matrix& m, Point centre, Color c, double alpha) {
    SDL_Color col = toSdl(c, alpha);
    if (col.a == 0 || outline_.size() < 3) return;
    int mid = geo_->add(toPixels(m, centre), col);
    int first = int(geo_->vertices.size());
    for (Point p : outline_) geo_->add(toPixels(m, p), col);
    int n = int(outline_.size());
    for (int i = 0; i < n; ++i) geo_->indices.insert(geo_->indices.end(), {mid, first + i, first + (i + 1) % n});
    flushShape(true);
}

void SdlCanvas::fillRoundRect(const Matrix& m, const Rect& r, double radius, Color c, double alpha) {
    if (r.empty() || measuring_) return;
    double rad = std::clamp(radius, 0.0, std::min(r.width, r.height) / 2);
    if (rad <= 0) return fillRect(m, r, c, alpha);
    int seg = segmentsFor(m, rad);
    outline_.clear();
    addCorner({r.right() - rad, r.y + rad}, rad, -90, seg);
    addCorner({r.right() - rad, r.bottom() - rad}, rad, 0, seg);
    addCorner({r.x + rad, r.bottom() - rad}, rad, 90, seg);
    addCorner({r.x + rad, r.y + rad}, rad, 180, seg);
    fillPolygon(m, {r.x + r.width / 2, r.y + r.height / 2}, c, alpha);
}

void SdlCanvas::fillEllipse(const Matrix& m, const Rect& r, Color c, double alpha) {
    if (r.empty() || measuring_) return;
    double rx = r.width / 2, ry = r.height / 2;
    int seg = segmentsFor(m, std::max(rx, ry));
    outline_.clear();
    Point centre{r.x + rx, r.y + ry};
    for (int i = 0; i < seg * 4; ++i) {
        double t = 2 * kPi * i / (seg * 4);
        outline_.push_back({centre.x + rx * std::cos(t), centre.y + ry * std::sin(t)});
    }
    fillPolygon(m, centre, c, alpha);
}

void SdlCanvas::fillGradient(const Matrix& m, const Rect& r, const GradientStop* stops, int count,
                             bool vertical, double alpha) {
    if (r.empty() || count <= 0 || !stops || measuring_) return;
    // Bands between stops; the colour holds before the first stop and after the last.
    auto point = [&](double t, double across) {
        return vertical ? Point{r.x + across * r.width, r.y + t * r.height}
                        : Point{r.x + t * r.width, r.y + across * r.height};
    };
    bool uniformBand = false;  // the renderer fills such a band as a rectangle
    auto band = [&](double t0, Color c0, double t1, Color c1) {
        if (t1 <= t0) return;
        SDL_Color a = toSdl(c0, alpha), b = toSdl(c1, alpha);
        uniformBand = uniformBand || (a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a);
        int p0 = geo_->add(toPixels(m, point(t0, 0)), a);
        int p1 = geo_->add(toPixels(m, point(t0, 1)), a);
        int p2 = geo_->add(toPixels(m, point(t1, 1)), b);
        int p3 = geo_->add(toPixels(m, point(t1, 0)), b);
        geo_->quad(p0, p1, p2, p3);
    };
    double first = std::clamp(stops[0].at, 0.0, 1.0);
    band(0, stops[0].color, first, stops[0].color);
    double prev = first;
    for (int i = 1; i < count; ++i) {
        double at = std::clamp(stops[i].at, prev, 1.0);
        band(prev, stops[i - 1].color, at, stops[i].color);
        prev = at;
    }
    band(prev, stops[count - 1].color, 1, stops[count - 1].color);
    flushShape(!uniformBand);
}

void SdlCanvas::strokeRect(const Matrix& m, const Rect& r, double lineWidth, Color c, double alpha) {
    if (lineWidth <= 0 || r.width < 0 || r.height < 0 || measuring_) return;
    // The line is centred on the edge; the four bars do not overlap, so alpha does not double.
    double h = lineWidth / 2;
    fillRect(m, {r.x - h, r.y - h, r.width + lineWidth, lineWidth}, c, alpha);
    fillRect(m, {r.x - h, r.bottom() - h, r.width + lineWidth, lineWidth}, c, alpha);
    fillRect(m, {r.x - h, r.y + h, lineWidth, r.height - lineWidth}, c, alpha);
    fillRect(m, {r.right() - h, r.y + h, lineWidth, r.height - lineWidth}, c, alpha);
}

void SdlCanvas::drawImage(const Matrix& m, const Image& img, const Rect& src, const Rect& dst, double alpha) {
    if (dst.empty() || src.empty() || img.width() <= 0 || img.height() <= 0) return;
    SDL_Color col = toSdl({255, 255, 255, 255}, alpha);
    if (col.a == 0) return;
    SDL_Texture* tex = measuring_ ? nullptr : textures_->texture(img);
    if (!tex && !measuring_) return;
    if (tex) noteDrawn(img);
    float u0 = float(src.x / img.width()), v0 = float(src.y / img.height());
    float u1 = float(src.right() / img.width()), v1 = float(src.bottom() / img.height());
    int a = geo_->add(toPixels(m, {dst.x, dst.y}), col, {u0, v0});
    int b = geo_->add(toPixels(m, {dst.right(), dst.y}), col, {u1, v0});
    int d = geo_->add(toPixels(m, {dst.right(), dst.bottom()}), col, {u1, v1});
    int e = geo_->add(toPixels(m, {dst.x, dst.bottom()}), col, {u0, v1});
    geo_->quad(a, b, d, e);
    if (region_) noteStretch(m, src, dst);
    if (measuring_) return geo_->clear();
    flush(tex);
}

// SDL draws a picture that is not a plain copy (another size, a place between pixels, turned) by
// sampling it, and those samples shift when the drawing is clipped: drawn in part it would not
// match the same picture drawn whole. Such a picture that a region cuts must be drawn inside a
// region grown to hold it.
void SdlCanvas::noteStretch(const Matrix& m, const Rect& src, const Rect& dst) {
    const auto [x0, y0, x1, y1] = vertexBounds();
    constexpr double kSame = 1e-6;
    auto whole = [](float v) { return v == std::floor(v); };
    if (m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0 && std::abs(m.a * dst.width - src.width) < kSame &&
        std::abs(m.d * dst.height - src.height) < kSame && whole(x0) && whole(y0) && whole(x1) && whole(y1))
        return;  // a plain copy
    const PixelRect& r = clips_.front();
    if (x1 < float(r.x) || y1 < float(r.y) || x0 > float(r.x + r.w) || y0 > float(r.y + r.h)) return;  // not drawn
    PixelRect box{int(std::floor(x0)) - 1, int(std::floor(y0)) - 1, 0, 0};
    box.w = int(std::ceil(x1)) + 1 - box.x;
    box.h = int(std::ceil(y1)) + 1 - box.y;
    if (box.x >= r.x && box.y >= r.y && box.x + box.w <= r.x + r.w && box.y + box.h <= r.y + r.h) return;
    if (spill_.w == 0) {
        spill_ = box;
        return;
    }
    int sx = std::min(spill_.x, box.x), sy = std::min(spill_.y, box.y);
    spill_ = {sx, sy, std::max(spill_.x + spill_.w, box.x + box.w) - sx, std::max(spill_.y + spill_.h, box.y + box.h) - sy};
}

void SdlCanvas::pushClip(const Rect& stageRect) {
    Rect px = stageToPixels_.applyBounds(stageRect);
    PixelRect next;
    next.x = int(std::floor(px.x));
    next.y = int(std::floor(px.y));
    next.w = std::max(0, int(std::ceil(px.right())) - next.x);
    next.h = std::max(0, int(std::ceil(px.bottom())) - next.y);
    if (!clips_.empty()) {
        const PixelRect& top = clips_.back();
        int x0 = std::max(next.x, top.x), y0 = std::max(next.y, top.y);
        int x1 = std::min(next.x + next.w, top.x + top.w), y1 = std::min(next.y + next.h, top.y + top.h);
        next = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }
    if (next.w == 0 || next.h == 0) next.w = next.h = 0;  // nothing shows: flush() skips draws
    clips_.push_back(next);
    applyClip();
}

void SdlCanvas::popClip() {
    if (!clips_.empty()) clips_.pop_back();
    applyClip();
}

void SdlCanvas::applyClip() {
    if (clips_.empty() || clips_.back().w == 0) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const PixelRect& c = clips_.back();
    SDL_Rect r{c.x, c.y, c.w, c.h};
    SDL_RenderSetClipRect(renderer_, &r);
}

}  // namespace tavro
