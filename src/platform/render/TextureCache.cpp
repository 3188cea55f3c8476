/*
 * Turns images into SDL textures on demand and hands back the same texture until the image's
 * version changes. texture() stamps the entry with the current sweep and calls upload() when there
 * is no texture or an old version; keep() only stamps. sweep() advances the count those stamps are
 * compared with and destroys what has gone stale.
 */
#include "render/TextureCache.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>

#include "display/Image.h"

namespace tavro {

namespace {
// With TAVRO_FRAME_LOG set, what the pictures uploaded cost is counted for the frame log.
bool logging() {
    // Read once, at the first call; an empty value counts as not set.
    static const bool on = [] {
        const char* v = std::getenv("TAVRO_FRAME_LOG");
        return v && *v;
    }();
    return on;
}
double msSince(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
}
}  // namespace

TextureCache::~TextureCache() { clear(); }

TextureCache::Work TextureCache::takeWork() {
    Work w = work_;
    work_ = {};
    return w;
}

SDL_Texture* TextureCache::texture(const Image& img) {
    if (img.width() <= 0 || img.height() <= 0) return nullptr;
    Entry& e = entries_[img.id()];
    e.lastUsed = sweeps_;
    if (e.texture && e.version == img.version()) return e.texture;
    if (!upload(img, e)) {
        // A failed upload leaves no texture in the entry, so erasing it leaks nothing and the next
        // call starts afresh.
        entries_.erase(img.id());
        return nullptr;
    }
    return e.texture;
}

bool TextureCache::upload(const Image& img, Entry& e) {
    const auto began = std::chrono::steady_clock::now();
    const bool had = e.texture != nullptr;
    if (!e.texture) {
        e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                      img.width(), img.height());
        if (!e.texture) return false;
        SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
    }
    const auto asked = std::chrono::steady_clock::now();
    // Must be asked before pixels(), which may do the painting that is timed here.
    const bool painting = !img.painted();
    if (img.pixels().size() < size_t(img.width()) * size_t(img.height())) {
        SDL_DestroyTexture(e.texture);
        e.texture = nullptr;
        return false;
    }
    const auto painted = std::chrono::steady_clock::now();
    const Image::Edit& edit = img.lastEdit();
    // The last edit is the whole difference only when the texture is exactly one version behind:
    // at 4 against 5 it is enough, at 4 against 6 an earlier edit would be missing. A new texture
    // has nothing to patch, so it is filled whole.
    const bool inPart = had && e.version + 1 == img.version() && edit.x >= 0 && edit.y >= 0 && edit.w > 0 && edit.h > 0 &&
                        edit.x + edit.w <= img.width() && edit.y + edit.h <= img.height();
    if (inPart) {
        // One edit since the texture was last filled: only its rectangle (a typed glyph) goes up.
        const SDL_Rect part{edit.x, edit.y, edit.w, edit.h};
        // In an image 100 wide, an edit at x 3, y 2 starts at pixel 203; the pitch stays that of a
        // full image row.
        SDL_UpdateTexture(e.texture, &part, img.pixels().data() + size_t(edit.y) * size_t(img.width()) + size_t(edit.x),
                          img.width() * 4);
    } else {
        SDL_UpdateTexture(e.texture, nullptr, img.pixels().data(), img.width() * 4);
    }
    e.version = img.version();
    ++uploads_;
    if (logging()) {
        ++work_.pictures;
        work_.pixels += size_t(img.width()) * size_t(img.height());
        const double paint = painting ? std::chrono::duration<double, std::milli>(painted - asked).count() : 0;
        work_.paintMs += paint;
        work_.uploadMs += msSince(began) - paint;
    }
    // The texture has them now; a placeholder paints them again should they be needed.
    img.releasePixels();
    return true;
}

void TextureCache::keep(uint64_t imageId) {
    auto it = entries_.find(imageId);
    if (it != entries_.end()) it->second.lastUsed = sweeps_;
}

void TextureCache::sweep() {
    ++sweeps_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // A texture last used at sweep 5 goes when the count reaches 66, the first difference
        // above 60.
        if (sweeps_ - it->second.lastUsed > kKeepSweeps) {
            SDL_DestroyTexture(it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::clear() {
    for (auto& [id, e] : entries_) SDL_DestroyTexture(e.texture);
    entries_.clear();
}

}  // namespace tavro
