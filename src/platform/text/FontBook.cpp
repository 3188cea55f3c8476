#include "text/FontBook.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <utility>
#include <vector>

namespace tavro {

namespace {

constexpr int kMaxPixelSize = 512;  // larger asks are clamped: a bad size must not exhaust memory
constexpr int kProbeSize = 20;

std::string notInstalled(const std::string& family) {
    return "The font \"" + family + "\" is not installed. Install it (Debian/Ubuntu: "
           "sudo apt-get install fonts-wqy-microhei) or set " + FontBook::kPathVariable +
           " to the path of its font file (wqy-microhei.ttc).";
}

std::string cannotOpen(const std::string& path, const char* why) {
    return "Cannot open the font file \"" + path + "\" (" + why + "). The game needs the font \"" +
           FontBook::kFamily + "\": install it (Debian/Ubuntu: sudo apt-get install fonts-wqy-microhei) or set " +
           FontBook::kPathVariable + " to the path of its font file.";
}

bool hasFamily(FcPattern* match, const std::string& family) {
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (FcStrCmpIgnoreCase(name, reinterpret_cast<const FcChar8*>(family.c_str())) == 0) return true;
    }
    return false;
}

uint64_t glyphKey(int px, bool bold, char32_t cp) {
    return (uint64_t(px) << 22) | (uint64_t(bold) << 21) | (cp & 0x1FFFFF);
}

GlyphBitmap coverageOf(SDL_Surface* s, int offsetX) {
    GlyphBitmap g;
    g.width = s->w;
    g.height = s->h;
    g.offsetX = offsetX;
    g.coverage.resize(size_t(s->w) * size_t(s->h));
    SDL_LockSurface(s);
    const int bpp = s->format->BytesPerPixel;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch);
        for (int x = 0; x < s->w; ++x) {
            Uint32 pixel = 0;
            SDL_memcpy(&pixel, row + size_t(x) * size_t(bpp), size_t(bpp));
            Uint8 r, gr, b, a;
            SDL_GetRGBA(pixel, s->format, &r, &gr, &b, &a);
            g.coverage[size_t(y) * size_t(s->w) + size_t(x)] = a;
        }
    }
    SDL_UnlockSurface(s);
    return g;
}

}  // namespace

struct FontBook::Face {
    TTF_Font* font = nullptr;
    int px = 0;  // the size it is set to
    ~Face() {
        if (font) TTF_CloseFont(font);
    }
};

FontBook& FontBook::instance() {
    // Built on first use; a failed attempt throws and the next call tries again.
    static FontBook book(locateFont());
    return book;
}

std::string FontBook::locateFont() {
    if (const char* path = std::getenv(kPathVariable); path && *path) {
        if (!std::ifstream(path, std::ios::binary)) {
            throw std::runtime_error(cannotOpen(path, "set in TAVRO_FONT, not readable"));
        }
        return path;
    }
    return findFamily(kFamily);
}

std::string FontBook::findFamily(const std::string& family) {
    // A private configuration, freed after the one look-up: the font is found once per run.
    FcConfig* config = FcInitLoadConfigAndFonts();
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
    std::string path;
    if (config && pattern) {
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcPattern* match = FcFontMatch(config, pattern, &result);
        FcChar8* file = nullptr;
        // fontconfig always offers some fallback; only the family itself will do.
        if (match && hasFamily(match, family) && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
            path = reinterpret_cast<const char*>(file);
        }
        if (match) FcPatternDestroy(match);
    }
    if (pattern) FcPatternDestroy(pattern);
    if (config) FcConfigDestroy(config);
    if (path.empty()) throw std::runtime_error(notInstalled(family));
    return path;
}

int FontBook::pixelSize(double size) {
    if (!(size >= 1)) return 1;  // also NaN
    if (size >= kMaxPixelSize) return kMaxPixelSize;
    return int(std::lround(size));
}

std::unique_ptr<FontFile> FontBook::openFile(const std::string& path) {
    std::unique_ptr<FontFile> file;
    try {
        file = std::make_unique<FontFile>(path);
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(cannotOpen(path, e.what()));
    }
    if (file->size() > size_t(INT_MAX)) throw std::runtime_error(cannotOpen(path, "too large"));  // SDL reads by int
    return file;
}

FontBook::FontBook(std::string path) : path_(std::move(path)), file_(openFile(path_)) {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("Cannot start the font library: ") + TTF_GetError());
    try {
        face(kProbeSize, false);  // fail now, at start, if the file is not a usable font
    } catch (...) {
        for (auto& f : faces_) f.reset();
        TTF_Quit();
        throw;
    }
}

FontBook::~FontBook() {
    for (auto& f : faces_) f.reset();  // fonts close before the library does
    TTF_Quit();
}

FontBook::Face& FontBook::face(int px, bool bold) {
    std::unique_ptr<Face>& f = faces_[bold ? 1 : 0];
    if (f && f->px == px) return *f;
    if (f) {
        if (TTF_SetFontSize(f->font, px) != 0) throw std::runtime_error(cannotOpen(path_, TTF_GetError()));
        f->px = px;
        return *f;
    }
    auto opened = std::make_unique<Face>();
    // Face 0 of the collection, read from the bytes in memory; closing the font frees the reader.
    SDL_RWops* bytes = SDL_RWFromConstMem(file_->data(), int(file_->size()));
    opened->font = bytes ? TTF_OpenFontIndexRW(bytes, 1, px, 0) : nullptr;
    if (!opened->font) throw std::runtime_error(cannotOpen(path_, TTF_GetError()));
    opened->px = px;
    TTF_SetFontKerning(opened->font, 0);  // pens advance glyph by glyph, as the layout measures
    TTF_SetFontHinting(opened->font, TTF_HINTING_NORMAL);
    if (bold) TTF_SetFontStyle(opened->font, TTF_STYLE_BOLD);
    f = std::move(opened);
    return *f;
}

const FontMetrics& FontBook::metrics(double size, bool bold) {
    const int px = pixelSize(size);
    const uint32_t key = (uint32_t(px) << 1) | uint32_t(bold);
    if (auto it = metrics_.find(key); it != metrics_.end()) return it->second;
    TTF_Font* font = face(px, bold).font;
    FontMetrics m;
    m.ascent = TTF_FontAscent(font);
    m.descent = TTF_FontHeight(font) - m.ascent;  // the full line, as glyphs are rendered
    return metrics_.emplace(key, m).first->second;
}

int FontBook::advance(double size, bool bold, char32_t cp) {
    const int px = pixelSize(size);
    const uint64_t key = glyphKey(px, bold, cp);
    if (auto it = advances_.find(key); it != advances_.end()) return it->second;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
    if (TTF_GlyphMetrics32(face(px, bold).font, cp, &minx, &maxx, &miny, &maxy, &adv) != 0) adv = 0;
    advances_.emplace(key, adv);
    return adv;
}

bool FontBook::hasGlyph(char32_t cp) {
    // Any size will do: whether the font has the glyph does not depend on it.
    std::unique_ptr<Face>& f = faces_[0];
    return TTF_GlyphIsProvided32((f ? *f : face(pixelSize(12), false)).font, cp) != 0;
}

namespace {

// What a kept glyph costs: its coverage and about what the map's node and the struct take.
size_t bytesOf(const GlyphBitmap& g) { return g.coverage.capacity() + sizeof(GlyphBitmap) + 64; }

}  // namespace

const GlyphBitmap& FontBook::glyph(double size, bool bold, char32_t cp) {
    const int px = pixelSize(size);
    const uint64_t key = glyphKey(px, bold, cp);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) {
        it->second.used = ++glyphUses_;
        return it->second.bitmap;
    }
    TTF_Font* font = face(px, bold).font;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
    TTF_GlyphMetrics32(font, cp, &minx, &maxx, &miny, &maxy, &adv);
    GlyphBitmap g;
    if (SDL_Surface* s = TTF_RenderGlyph32_Blended(font, cp, SDL_Color{255, 255, 255, 255})) {
        // The surface starts at the glyph's left edge when it reaches left of the pen.
        g = coverageOf(s, minx < 0 ? minx : 0);
        SDL_FreeSurface(s);
    }
    const size_t bytes = bytesOf(g);
    makeRoom(bytes);
    glyphBytes_ += bytes;
    return glyphs_.emplace(key, CachedGlyph{std::move(g), ++glyphUses_}).first->second.bitmap;
}

// Down to three quarters of the budget at once, so a page of new characters does not sort the
// cache for each one.
void FontBook::makeRoom(size_t bytes) {
    if (glyphBytes_ + bytes <= glyphBudget_) return;
    std::vector<std::pair<uint64_t, uint64_t>> byUse;  // (last use, key)
    byUse.reserve(glyphs_.size());
    for (const auto& [key, g] : glyphs_) byUse.emplace_back(g.used, key);
    std::sort(byUse.begin(), byUse.end());
    const size_t target = glyphBudget_ / 4 * 3;
    for (const auto& [used, key] : byUse) {
        if (glyphBytes_ + bytes <= target) break;
        auto it = glyphs_.find(key);
        glyphBytes_ -= bytesOf(it->second.bitmap);
        glyphs_.erase(it);
    }
}

}  // namespace tavro
