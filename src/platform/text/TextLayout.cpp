/*
 * Breaks styled runs into lines once, in the constructor; the other methods only read the result.
 * Each character goes through add, which closes lines in front of it until it fits, and closeLine
 * fixes positions and metrics and leaves uncommitted glyphs to open the next line. The constructor
 * ends with one more close, so there is at least one line, and textHeight and the scroll methods
 * count on that.
 */
#include "text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "text/FontBook.h"

namespace tavro {

namespace {

// Keeps rounding in the double sums from rejecting text that fits its box exactly.
constexpr double kFitSlack = 1e-9;

bool isSpace(char32_t cp) { return cp == ' ' || cp == '\t'; }

// Chinese, Japanese and Korean text may break between any two characters.
bool isCjk(char32_t cp) {
    return (cp >= 0x1100 && cp <= 0x11FF) || (cp >= 0x2E80 && cp <= 0x9FFF) ||
           (cp >= 0xA960 && cp <= 0xA97F) || (cp >= 0xAC00 && cp <= 0xD7AF) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFE30 && cp <= 0xFE4F) ||
           (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x20000 && cp <= 0x3FFFF);
}

bool canBreakBetween(char32_t before, char32_t after) {
    if (isSpace(after)) return false;  // spaces stay on the line they follow
    return isSpace(before) || isCjk(before) || isCjk(after);
}

}  // namespace

TextLayout::TextLayout(const std::vector<StyledRun>& runs, const LayoutOptions& options, FontBook& fonts)
    : leading_(options.leading) {
    // One entry more than there are runs: emptyStyle sits at index runs.size(), and lastStyle_
    // points there until a character is seen.
    styles_.reserve(runs.size() + 1);
    for (const StyledRun& run : runs) styles_.push_back(run.style);
    styles_.push_back(options.emptyStyle);
    lastStyle_ = runs.size();
    for (size_t r = 0; r < runs.size(); ++r) {
        for (const char32_t cp : runs[r].text) {
            // Set for '\n' too, so a blank line takes its height from the run that holds its
            // break.
            lastStyle_ = r;
            if (cp != '\n') {
                add(cp, r, options, fonts);
            } else if (options.multiline) {
                closeLine(glyphs_.size(), false, fonts);
            }
        }
    }
    closeLine(glyphs_.size(), false, fonts);
}

void TextLayout::add(char32_t cp, size_t style, const LayoutOptions& options, FontBook& fonts) {
    const TextStyle& s = styles_[style];
    const int advance = fonts.advance(s.size, s.bold, cp);
    if (options.wrap && options.multiline && !isSpace(cp)) {
        // One close may not be enough: with width 30 and a carried word of 20, an incoming 15
        // still overflows and forces a second break. Stopping at an empty line lets a glyph wider
        // than the box stand alone instead of looping forever.
        while (glyphs_.size() > lineStart_ && lineWidth_ + advance > options.width + kFitSlack) {
            closeLine(breakPoint(cp), true, fonts);
        }
    }
    glyphs_.push_back({cp, 0, advance, style});
    lineWidth_ += advance;
}

// The glyph the next line starts with: the last place the line may break, else right
// before the incoming glyph (a word longer than the box breaks anywhere).
size_t TextLayout::breakPoint(char32_t incoming) const {
    // With "ab cd" on the line and 'e' incoming, the search stops at 3, after the space, and "cd"
    // is carried down.
    for (size_t i = glyphs_.size(); i > lineStart_; --i) {
        const char32_t after = i == glyphs_.size() ? incoming : glyphs_[i].cp;
        if (canBreakBetween(glyphs_[i - 1].cp, after)) return i;
    }
    return glyphs_.size();
}

void TextLayout::closeLine(size_t end, bool wrapped, FontBook& fonts) {
    LayoutLine line;
    line.first = lineStart_;
    line.end = end;
    line.top = lines_.empty() ? 0 : lines_.back().top + lines_.back().height() + leading_;
    int pen = 0, inked = 0;
    for (size_t i = line.first; i < end; ++i) {
        PlacedGlyph& g = glyphs_[i];
        g.x = pen;
        pen += g.advance;
        if (!wrapped || !isSpace(g.cp)) inked = pen;  // spaces where a line wraps hang past its end
        const TextStyle& s = styles_[g.style];
        const FontMetrics& m = fonts.metrics(s.size, s.bold);
        line.ascent = std::max(line.ascent, m.ascent);
        line.descent = std::max(line.descent, m.descent);
    }
    line.width = inked;
    // No glyph has supplied metrics here, so without this the line would have no height.
    if (end == line.first) {
        const TextStyle& s = styles_[lastStyle_];
        const FontMetrics& m = fonts.metrics(s.size, s.bold);
        line.ascent = m.ascent;
        line.descent = m.descent;
    }
    lines_.push_back(line);
    textWidth_ = std::max(textWidth_, double(line.width));
    lineStart_ = end;
    lineWidth_ = 0;
    // Glyphs past the break already belong to the new line, and add needs their width for its next
    // fit test.
    for (size_t i = end; i < glyphs_.size(); ++i) lineWidth_ += glyphs_[i].advance;
}

double TextLayout::textHeight() const { return lines_.back().top + lines_.back().height(); }

double TextLayout::span(size_t from, size_t to) const {
    return lines_[to].top + lines_[to].height() - lines_[from].top;
}

// Counts back from the end while the lines still fit. Five lines of height 20 with leading 2 in a
// box of 64: the last three span exactly 64, so the result is 3. A box too low for even one line
// gives the last line.
int TextLayout::maxScrollV(double boxHeight) const {
    const size_t last = lines_.size() - 1;
    size_t first = last;
    while (first > 0 && span(first - 1, last) <= boxHeight + kFitSlack) --first;
    return int(first) + 1;
}

int TextLayout::bottomScrollV(int scrollV, double boxHeight) const {
    const size_t first = size_t(std::clamp(scrollV, 1, numLines()) - 1);
    size_t last = first;
    while (last + 1 < lines_.size() && span(first, last + 1) <= boxHeight + kFitSlack) ++last;
    return int(last) + 1;
}

double TextLayout::alignOffset(int lineWidth, double boxWidth, TextFormat::Align align) {
    // Negative when the line is wider than the box; floor then moves the start further left, so 25
    // centred in 20 starts at -3.
    const double room = boxWidth - lineWidth;
    switch (align) {
        case TextFormat::Align::Center: return std::floor(room / 2);
        case TextFormat::Align::Right: return std::floor(room);
        case TextFormat::Align::Left: break;
    }
    return 0;
}

}  // namespace tavro
