#pragma once
// The one font service of the process: finds the game's CJK font, opens it at the sizes asked
// for and measures and rasterises glyphs, caching all of it.
//
// It is a function-local static reached through instance(): the first use initialises the
// font library (once, owned here) and finds the font; it is torn down after main returns.
// The runtime calls instance() at start so a missing font stops the start with a clear
// message instead of failing in the middle of a scene. Main thread only, like all drawing.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "text/FontFile.h"

namespace tavro {

struct FontMetrics {
    int ascent = 0;   // above the baseline
    int descent = 0;  // below the baseline, positive
    int height() const { return ascent + descent; }
};

// A glyph's coverage (0..255), placed so that column 0 is offsetX from the pen position and
// row 0 is the font's ascent above the baseline.
struct GlyphBitmap {
    int width = 0, height = 0, offsetX = 0;
    std::vector<uint8_t> coverage;
};

class FontBook {
public:
    static constexpr const char* kFamily = "WenQuanYi Micro Hei";
    static constexpr const char* kPathVariable = "TAVRO_FONT";

    // Throws std::runtime_error naming the font and how to install or set it when it is missing.
    static FontBook& instance();
    // The font file: $TAVRO_FONT when set, else the family found through fontconfig.
    static std::string locateFont();
    static std::string findFamily(const std::string& family);
    // Sizes may be fractional; the font is opened at the nearest whole size within sane bounds.
    static int pixelSize(double size);

    ~FontBook();
    FontBook(const FontBook&) = delete;
    FontBook& operator=(const FontBook&) = delete;

    // Rasterised glyphs are kept up to this many bytes; past it those used longest ago go.
    static constexpr size_t kGlyphBudget = size_t(6) << 20;

    const std::string& path() const { return path_; }
    const FontMetrics& metrics(double size, bool bold);
    int advance(double size, bool bold, char32_t cp);
    // Rasterised once per size, style and character, for every field and page that draws it. The
    // reference is good until a later call rasterises a glyph (which may make room).
    const GlyphBitmap& glyph(double size, bool bold, char32_t cp);
    size_t glyphBytes() const { return glyphBytes_; }
    // For tests: a smaller budget, to see glyphs go.
    void setGlyphBudget(size_t bytes) { glyphBudget_ = bytes; }
    // Whether the font draws the character itself (else a box stands in for it).
    bool hasGlyph(char32_t cp);

private:
    struct Face;
    struct CachedGlyph {
        GlyphBitmap bitmap;
        uint64_t used = 0;
    };
    explicit FontBook(std::string path);
    static std::unique_ptr<FontFile> openFile(const std::string& path);
    // The style's one face, set to the size. Each open face holds its own copy of the font's
    // tables (half a megabyte for this font, and the shaper's as much again), so the sizes share
    // it: a size change costs microseconds, and happens only when a glyph is not cached yet.
    Face& face(int px, bool bold);
    void makeRoom(size_t bytes);

    std::string path_;
    std::unique_ptr<FontFile> file_;                           // what the faces read; outlives them
    std::unique_ptr<Face> faces_[2];                           // regular, bold
    std::unordered_map<uint32_t, FontMetrics> metrics_;        // by (size, bold)
    std::unordered_map<uint64_t, int> advances_;                 // by (size, bold, code point)
    std::unordered_map<uint64_t, CachedGlyph> glyphs_;
    size_t glyphBytes_ = 0;
    size_t glyphBudget_ = kGlyphBudget;
    uint64_t glyphUses_ = 0;
};

}  // namespace tavro
