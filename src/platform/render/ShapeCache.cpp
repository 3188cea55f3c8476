#include "render/ShapeCache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tavro {

namespace {

// The renderer keeps corners in fixed point with one bit below the pixel, so pixel centres are odd.
struct Fixed {
    int64_t x = 0, y = 0;
};

int64_t cross(const Fixed& a, const Fixed& b, int64_t cx, int64_t cy) {
    return (b.x - a.x) * (cy - a.y) - (b.y - a.y) * (cx - a.x);
}

// Pixel centres on an edge belong to the triangle whose edge is a top or left one.
bool topLeft(const Fixed& a, const Fixed& b, bool clockwise) {
    if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

int64_t floorDiv(int64_t n, int64_t d) {  // d > 0
    return n >= 0 ? n / d : -((-n + d - 1) / d);
}

uint64_t mix(uint64_t h, const void* data, size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

uint32_t argbOf(const SDL_Color& c) {
    return uint32_t(c.a) << 24 | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | uint32_t(c.b);
}

bool sameCorners(const std::vector<ShapeCache::Corner>& a, const std::vector<ShapeCache::Corner>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].x != b[i].x || a[i].y != b[i].y || a[i].argb != b[i].argb) return false;
    return true;
}

}  // namespace

ShapeCache::~ShapeCache() { clear(); }

void ShapeCache::rasterise(const Corner& a, const Corner& b, const Corner& c, uint32_t* pixels, int width, int height,
                           int stride) {
    Fixed d0{int64_t(a.x) * 2, int64_t(a.y) * 2}, d1{int64_t(b.x) * 2, int64_t(b.y) * 2}, d2{int64_t(c.x) * 2, int64_t(c.y) * 2};
    int64_t area = cross(d0, d1, d2.x, d2.y);
    if (area == 0) return;
    // The triangle's box, on the picture.
    const int64_t x0 = std::max<int64_t>(std::min({d0.x, d1.x, d2.x}) / 2, 0);
    const int64_t y0 = std::max<int64_t>(std::min({d0.y, d1.y, d2.y}) / 2, 0);
    const int64_t x1 = std::min<int64_t>(std::max({d0.x, d1.x, d2.x}) / 2, width);
    const int64_t y1 = std::min<int64_t>(std::max({d0.y, d1.y, d2.y}) / 2, height);
    if (x1 <= x0 || y1 <= y0) return;
    const int64_t px = x0 * 2 + 1, py = y0 * 2 + 1;
    int64_t row[3] = {cross(d1, d2, px, py), cross(d2, d0, px, py), cross(d0, d1, px, py)};
    int64_t stepX[3] = {(d1.y - d2.y) * 2, (d2.y - d0.y) * 2, (d0.y - d1.y) * 2};
    int64_t stepY[3] = {(d2.x - d1.x) * 2, (d0.x - d2.x) * 2, (d1.x - d0.x) * 2};
    const bool clockwise = area > 0;
    if (!clockwise) {
        for (int i = 0; i < 3; ++i) row[i] = -row[i], stepX[i] = -stepX[i], stepY[i] = -stepY[i];
        area = -area;
    }
    const int64_t bias[3] = {topLeft(d1, d2, clockwise) ? 0 : -1, topLeft(d2, d0, clockwise) ? 0 : -1,
                             topLeft(d0, d1, clockwise) ? 0 : -1};
    const bool uniform = a.argb == b.argb && b.argb == c.argb;
    const uint32_t ca[3] = {a.argb, b.argb, c.argb};
    // The colour's numerator is linear in x and y: where it does not move along x (a vertical
    // gradient) one division a row does; where it does not move along y, one a column.
    bool alongX = false, alongY = false;
    for (int shift = 0; shift < 32; shift += 8) {
        int64_t sx = 0, sy = 0;
        for (int i = 0; i < 3; ++i) {
            sx += stepX[i] * int64_t((ca[i] >> shift) & 0xFF);
            sy += stepY[i] * int64_t((ca[i] >> shift) & 0xFF);
        }
        alongX = alongX || sx != 0;
        alongY = alongY || sy != 0;
    }
    auto colourAt = [&](const int64_t* rowW, int64_t x) {
        const int64_t w[3] = {rowW[0] + x * stepX[0], rowW[1] + x * stepX[1], rowW[2] + x * stepX[2]};
        uint32_t v = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            int64_t sum = 0;
            for (int i = 0; i < 3; ++i) sum += w[i] * int64_t((ca[i] >> shift) & 0xFF);
            v |= uint32_t(sum / area) << shift;
        }
        return v;
    };
    std::vector<uint32_t> columns;  // a gradient along x: the colour of each column
    if (!uniform && !alongY && alongX) {
        columns.resize(size_t(x1 - x0));
        for (int64_t x = 0; x < x1 - x0; ++x) columns[size_t(x)] = colourAt(row, x);
    }
    for (int64_t y = y0; y < y1; ++y) {
        // Where on this row all three edges hold: w + bias >= 0 with w = row + x * step.
        int64_t lo = 0, hi = x1 - x0 - 1;
        for (int i = 0; i < 3 && lo <= hi; ++i) {
            const int64_t k = row[i] + bias[i], s = stepX[i];
            if (s > 0) lo = std::max(lo, -floorDiv(k, s));
            else if (s < 0) hi = std::min(hi, floorDiv(k, -s));
            else if (k < 0) hi = -1;
        }
        uint32_t* out = pixels + y * stride + x0;
        if (lo <= hi) {
            if (uniform) std::fill(out + lo, out + hi + 1, a.argb);
            else if (!alongX) std::fill(out + lo, out + hi + 1, colourAt(row, lo));
            else if (!columns.empty()) std::copy(columns.begin() + lo, columns.begin() + hi + 1, out + lo);
            else for (int64_t x = lo; x <= hi; ++x) out[x] = colourAt(row, x);
        }
        for (int i = 0; i < 3; ++i) row[i] += stepY[i];
    }
}

bool ShapeCache::draw(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices) {
    if (vertices.empty() || indices.empty()) return true;
    if (indices.size() % 3 != 0) return false;
    int ow = 0, oh = 0;
    if (SDL_GetRendererOutputSize(renderer_, &ow, &oh) != 0) return false;
    // The renderer truncates each corner to a whole pixel; the picture covers what of the
    // triangles' boxes lies on the output.
    constexpr float kFar = float(1 << 20);
    int minX = 0, minY = 0, maxX = 0, maxY = 0;
    corners_.clear();
    for (const SDL_Vertex& v : vertices) {
        if (!(std::abs(v.position.x) < kFar && std::abs(v.position.y) < kFar)) return false;
        const Corner c{int(v.position.x), int(v.position.y), argbOf(v.color)};
        if (corners_.empty()) minX = maxX = c.x, minY = maxY = c.y;
        minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
        corners_.push_back(c);
    }
    for (int i : indices)
        if (i < 0 || size_t(i) >= vertices.size()) return false;
    const int px0 = std::max(minX, 0), py0 = std::max(minY, 0);
    const int w = std::min(maxX, ow) - px0, h = std::min(maxY, oh) - py0;
    if (w <= 0 || h <= 0) return true;  // nothing of it on the output
    alpha_ = corners_[0].argb >> 24;
    for (const Corner& c : corners_)
        if (c.argb >> 24 != alpha_) alpha_ = 0;
    for (Corner& c : corners_) {
        c.x -= px0, c.y -= py0;
        if (alpha_ != 0) c.argb |= 0xFF000000u;  // told apart without its alpha
    }
    uint64_t key = mix(14695981039346656037ull, corners_.data(), corners_.size() * sizeof(Corner));
    key = mix(key, indices.data(), indices.size() * sizeof(int));
    key = mix(key, &w, sizeof w);
    key = mix(key, &h, sizeof h);

    SDL_Texture* texture = nullptr;
    auto it = entries_.find(key);
    if (it != entries_.end()) {
        Entry& e = it->second;
        if (e.width == w && e.height == h && e.indices == indices && sameCorners(e.corners, corners_) &&
            (e.alpha == alpha_ || repaint(e))) {
            e.lastUsed = sweeps_;
            texture = e.texture;
        } else {
            release(it);  // another shape with the same hash (or one that cannot be painted again)
        }
    }
    if (!texture) {
        paint(indices, w, h);
        if (seen_.erase(key) > 0) {  // seen before: worth a picture of its own
            makeRoom(size_t(w) * size_t(h) * 4);
            texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
            if (texture && SDL_UpdateTexture(texture, nullptr, pixels_.data(), w * 4) == 0) {
                SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
                entries_[key] = Entry{texture, w, h, corners_, indices, sweeps_, alpha_, {}};
                bytes_ += size_t(w) * size_t(h) * 4;
                ++made_;
            } else if (texture) {
                SDL_DestroyTexture(texture);
                texture = nullptr;
            }
        } else {
            if (seen_.size() >= kMaxSeen) seen_.clear();
            seen_[key] = sweeps_;
        }
        if (!texture) texture = scratch(w, h);
        if (!texture) return false;
    }
    const SDL_Rect src{0, 0, w, h}, dst{px0, py0, w, h};
    return SDL_RenderCopy(renderer_, texture, &src, &dst) == 0;
}

// Into the reused buffer, at the alpha of the shape drawn.
void ShapeCache::paint(const std::vector<int>& indices, int w, int h) {
    paintedAt_ = sweeps_;
    pixels_.assign(size_t(w) * size_t(h), 0u);
    paintInto(pixels_.data(), w, indices, w, h);
}

// The triangles of corners_ over cleared pixels. A shape in one alpha is painted opaque and
// given its alpha after: the renderer interpolates each channel apart, so its colours do not
// depend on the alpha, which is the corners' own on every pixel the triangles cover.
void ShapeCache::paintInto(uint32_t* pixels, int stride, const std::vector<int>& indices, int w, int h) const {
    rasteriseAll(pixels, stride, indices, w, h);
    if (alpha_ == 0 || alpha_ == 0xFF) return;
    for (int y = 0; y < h; ++y) {
        uint32_t* row = pixels + size_t(y) * size_t(stride);
        giveAlpha(row, row, w, alpha_);
    }
}

void ShapeCache::rasteriseAll(uint32_t* pixels, int stride, const std::vector<int>& indices, int w, int h) const {
    for (size_t i = 0; i + 2 < indices.size(); i += 3)
        rasterise(corners_[size_t(indices[i])], corners_[size_t(indices[i + 1])], corners_[size_t(indices[i + 2])],
                  pixels, w, h, stride);
}

void ShapeCache::giveAlpha(uint32_t* out, const uint32_t* opaque, int w, uint32_t alpha) {
    const uint32_t a = alpha << 24;
    for (int x = 0; x < w; ++x) out[x] = opaque[x] != 0 ? (opaque[x] & 0xFFFFFFu) | a : 0;
}

// A kept shape in one alpha, drawn at another (a fade): its picture given the new alpha. The
// texture's pixels are not to be read back, so the first time the shape is painted opaque into a
// copy of its own (room made for it as for a picture), which every later alpha is taken from;
// where there is no room, it is painted again in the texture.
bool ShapeCache::repaint(Entry& e) {
    const size_t n = size_t(e.width) * size_t(e.height);
    if (e.opaque.empty()) {
        e.lastUsed = sweeps_;
        makeRoom(n * 4, &e);
        if (bytes_ + n * 4 <= kMaxBytes) {
            e.opaque.assign(n, 0u);
            rasteriseAll(e.opaque.data(), e.width, e.indices, e.width, e.height);  // corners_ are the entry's
            bytes_ += n * 4;
        }
    }
    void* data = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(e.texture, nullptr, &data, &pitch) != 0) return false;
    auto* pixels = static_cast<uint32_t*>(data);
    const size_t stride = size_t(pitch) / 4;
    if (!e.opaque.empty()) {
        for (int y = 0; y < e.height; ++y)
            giveAlpha(pixels + size_t(y) * stride, e.opaque.data() + size_t(y) * size_t(e.width), e.width, alpha_);
    } else {
        for (int y = 0; y < e.height; ++y) std::fill_n(pixels + size_t(y) * stride, e.width, 0u);
        paintInto(pixels, int(stride), e.indices, e.width, e.height);
    }
    SDL_UnlockTexture(e.texture);
    e.alpha = alpha_;
    ++repainted_;
    return true;
}

// Shapes drawn once share one picture, large enough for the largest so far.
SDL_Texture* ShapeCache::scratch(int w, int h) {
    if (!scratch_ || w > scratchW_ || h > scratchH_) {
        if (scratch_) SDL_DestroyTexture(scratch_);
        scratchW_ = std::max(w, scratchW_);
        scratchH_ = std::max(h, scratchH_);
        scratch_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, scratchW_, scratchH_);
        if (!scratch_) {
            scratchW_ = scratchH_ = 0;
            return nullptr;
        }
        SDL_SetTextureBlendMode(scratch_, SDL_BLENDMODE_BLEND);
    }
    scratchUsed_ = sweeps_;
    const SDL_Rect area{0, 0, w, h};
    return SDL_UpdateTexture(scratch_, &area, pixels_.data(), w * 4) == 0 ? scratch_ : nullptr;
}

void ShapeCache::release(Entries::iterator it) {
    SDL_DestroyTexture(it->second.texture);
    bytes_ -= (size_t(it->second.width) * size_t(it->second.height) + it->second.opaque.size()) * 4;
    entries_.erase(it);
}

// The pictures drawn longest ago go first; never the one room is made for.
void ShapeCache::makeRoom(size_t bytes, const Entry* keep) {
    while (bytes_ + bytes > kMaxBytes) {
        auto oldest = entries_.end();
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (&it->second != keep && (oldest == entries_.end() || it->second.lastUsed < oldest->second.lastUsed))
                oldest = it;
        if (oldest == entries_.end()) return;
        release(oldest);
    }
}

void ShapeCache::sweep() {
    ++sweeps_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        auto next = std::next(it);
        if (sweeps_ - it->second.lastUsed > kKeepSweeps) release(it);
        it = next;
    }
    for (auto it = seen_.begin(); it != seen_.end();)
        it = sweeps_ - it->second > kKeepSweeps ? seen_.erase(it) : std::next(it);
    if (scratch_ && sweeps_ - scratchUsed_ > kKeepSweeps) {
        SDL_DestroyTexture(scratch_);
        scratch_ = nullptr;
        scratchW_ = scratchH_ = 0;
    }
    if (sweeps_ - paintedAt_ > kKeepSweeps) std::vector<uint32_t>().swap(pixels_);
}

void ShapeCache::clear() {
    for (auto& [key, e] : entries_) SDL_DestroyTexture(e.texture);
    entries_.clear();
    seen_.clear();
    bytes_ = 0;
    if (scratch_) SDL_DestroyTexture(scratch_);
    scratch_ = nullptr;
    scratchW_ = scratchH_ = 0;
}

}  // namespace tavro
