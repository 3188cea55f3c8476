#pragma once
// Styled runs broken into lines and measured. Pure data once built: the same runs and
// options give the same lines, so measuring and drawing agree run to run.
#include <cstddef>
#include <vector>

#include "text/StyledRun.h"
#include "text/TextFormat.h"

namespace tavro {

class FontBook;

struct LayoutOptions {
    bool wrap = false;      // break lines at `width` as well as at line breaks
    double width = 0;
    bool multiline = true;  // off: one line, breaks ignored
    double leading = 2;
    TextStyle emptyStyle;   // sizes a line that holds no characters
};

struct PlacedGlyph {
    char32_t cp = 0;
    int x = 0;  // pen position from the line's start
    int advance = 0;
    size_t style = 0;
};

struct LayoutLine {
    size_t first = 0, end = 0;  // glyph range
    int width = 0;
    int ascent = 0, descent = 0;
    double top = 0;
    int height() const { return ascent + descent; }
};

class TextLayout {
public:
    TextLayout(const std::vector<StyledRun>& runs, const LayoutOptions& options, FontBook& fonts);

    const std::vector<LayoutLine>& lines() const { return lines_; }
    const std::vector<PlacedGlyph>& glyphs() const { return glyphs_; }
    const TextStyle& style(const PlacedGlyph& g) const { return styles_[g.style]; }

    double textWidth() const { return textWidth_; }
    double textHeight() const;
    int numLines() const { return int(lines_.size()); }  // at least 1

    // Scroll positions count lines from 1 (see TextField).
    int maxScrollV(double boxHeight) const;
    int bottomScrollV(int scrollV, double boxHeight) const;
    // Where a line of this width starts in a box of this width; whole points, so glyphs
    // land on pixels.
    static double alignOffset(int lineWidth, double boxWidth, TextFormat::Align align);

private:
    void add(char32_t cp, size_t style, const LayoutOptions& options, FontBook& fonts);
    size_t breakPoint(char32_t incoming) const;
    void closeLine(size_t end, bool wrapped, FontBook& fonts);
    double span(size_t from, size_t to) const;  // height of lines from..to, inclusive

    std::vector<TextStyle> styles_;
    std::vector<PlacedGlyph> glyphs_;
    std::vector<LayoutLine> lines_;
    size_t lineStart_ = 0;
    int lineWidth_ = 0;
    size_t lastStyle_ = 0;  // sizes an empty line
    double leading_ = 2;
    double textWidth_ = 0;
};

}  // namespace tavro
