/*
 * Answers the layout engine's questions about fonts, text widths and pictures, and turns its draw
 * calls into work for a PagePainter. Reading a page fills in the title, the base address and the
 * list of pictures; sizes and drawing later get pictures through the lookup the owner sets.
 * Handles from create_font index a list that only grows, and measuring, drawing and list markers
 * resolve them through font(). Draw calls find the painter in hdc, but clip calls carry no handle
 * and use painter_, so both must name the same painter while a page draws.
 */
#include "services/PageContainer.h"

#include <algorithm>
#include <cctype>

#include "display/Stage.h"
#include "services/PagePainter.h"
#include "text/FontBook.h"
#include "text/Utf16.h"

namespace tavro {

namespace {

// Weights fall into two faces: 500 draws regular, 600 and 700 draw bold.
constexpr int kBoldWeight = 600;

// The handle must be the address of a live PagePainter, since it is used without a check.
PagePainter& painterOf(litehtml::uint_ptr hdc) { return *reinterpret_cast<PagePainter*>(hdc); }

Color colorOf(const litehtml::web_color& c) { return {c.red, c.green, c.blue, c.alpha}; }

PixelBox boxOf(const litehtml::position& p) { return {p.x, p.y, p.width, p.height}; }

// The order is clockwise from the top left, x before y, and has to match the order of
// CornerRadii's fields.
CornerRadii radiiOf(const litehtml::border_radiuses& r) {
    return {r.top_left_x,     r.top_left_y,     r.top_right_x,   r.top_right_y,
            r.bottom_right_x, r.bottom_right_y, r.bottom_left_x, r.bottom_left_y};
}

// A run of blanks becomes one space, and blanks at the start vanish because nothing has been
// written yet. The last step drops the one space that blanks at the end leave, so "  My \n page "
// becomes "My page".
std::string collapseSpace(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f') {
            if (!out.empty() && out.back() != ' ') out += ' ';
        } else {
            out += c;
        }
    }
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// Null and all-blank text both give an empty string, which the callers treat as no address.
std::string trimmed(const char* s) {
    std::string v = s ? s : "";
    const size_t b = v.find_first_not_of(" \t\r\n\f");
    if (b == std::string::npos) return "";
    return v.substr(b, v.find_last_not_of(" \t\r\n\f") - b + 1);
}

std::string markerText(litehtml::list_style_type type, int index) {
    using T = litehtml::list_style_type;
    if (type == T::list_style_type_lower_alpha || type == T::list_style_type_lower_latin ||
        type == T::list_style_type_upper_alpha || type == T::list_style_type_upper_latin) {
        const bool upper = type == T::list_style_type_upper_alpha || type == T::list_style_type_upper_latin;
        std::string s;
        // Letters count without a zero digit, hence the n - 1 in both places: 26 gives "z", and 27
        // gives "a" and then, from 26 / 26 = 1, another "a", so "aa". An index below 1 is lettered
        // as 1.
        for (int n = std::max(index, 1); n > 0; n = (n - 1) / 26) s.insert(s.begin(), char((upper ? 'A' : 'a') + (n - 1) % 26));
        return s + ".";
    }
    // Numbered types without a case of their own also come out in decimal. With the leading zero,
    // 7 becomes "07." and 12 stays "12.".
    std::string s = std::to_string(index);
    if (type == T::list_style_type_decimal_leading_zero && index < 10) s = "0" + s;
    return s + ".";
}

}  // namespace

PageContainer::PageContainer(FontBook& fonts) : fonts_(fonts) {}

// Handle 0 or one past the list gets a plain 16 pixel font with zero metrics. The reference points
// into fontList_, so it must not be held across create_font, which may move the list.
const PageContainer::Font& PageContainer::font(litehtml::uint_ptr handle) const {
    static const Font fallback;
    return handle >= 1 && handle <= fontList_.size() ? fontList_[handle - 1] : fallback;
}

// The face name and the italic style are ignored, so fonts differ only in size, boldness and
// decoration.
litehtml::uint_ptr PageContainer::create_font(const litehtml::tchar_t*, int size, int weight, litehtml::font_style,
                                              unsigned int decoration, litehtml::font_metrics* fm) {
    Font f;
    f.size = std::clamp(size, 1, 256);
    f.bold = weight >= kBoldWeight;
    f.decoration = decoration;
    const FontMetrics& m = fonts_.metrics(f.size, f.bold);
    f.ascent = m.ascent;
    f.descent = m.descent;
    // The x-height from the ink of "x": rows above its first inked row are empty.
    const GlyphBitmap& x = fonts_.glyph(f.size, f.bold, U'x');
    // The full height stands for "no ink found" and also keeps the outer loop going until a row
    // with ink turns up.
    int firstInked = x.height;
    for (int row = 0; row < x.height && firstInked == x.height; ++row)
        for (int col = 0; col < x.width; ++col)
            if (x.coverage[size_t(row) * size_t(x.width) + size_t(col)]) {
                firstInked = row;
                break;
            }
    // Glyph rows count down from the ascent, so with ascent 14 and first ink in row 6 the x-height
    // is 8. A glyph without ink falls back to half the ascent.
    f.xHeight = firstInked < x.height ? f.ascent - firstInked : f.ascent / 2;
    if (fm) {
        fm->ascent = f.ascent;
        fm->descent = f.descent;
        fm->height = f.ascent + f.descent;
        fm->x_height = f.xHeight;
        // Decorated text needs its spaces drawn too, or an underline would break between words.
        fm->draw_spaces = decoration != 0;
    }
    fontList_.push_back(f);
    // The size after the push is the index plus one, so 0 is never a handle given out.
    return fontList_.size();
}

int PageContainer::text_width(const litehtml::tchar_t* text, litehtml::uint_ptr handle) {
    const Font& f = font(handle);
    const std::string_view s(text ? text : "");
    int width = 0;
    // These are the same advances drawText moves its pen by, so text takes the width the layout
    // gave it. decodeNext moves pos past each character.
    for (size_t pos = 0; pos < s.size();) width += fonts_.advance(f.size, f.bold, utf::decodeNext(s, pos));
    return width;
}

void PageContainer::draw_text(litehtml::uint_ptr hdc, const litehtml::tchar_t* text, litehtml::uint_ptr handle,
                              litehtml::web_color color, const litehtml::position& pos) {
    const Font& f = font(handle);
    PagePainter& p = painterOf(hdc);
    // The text box ends one descent below the baseline: with its bottom at 30 and a descent of 4,
    // the baseline is 26.
    const int baseline = pos.bottom() - f.descent;
    const Color c = colorOf(color);
    p.drawText(text ? text : "", pos.x, baseline, f.size, f.bold, c);
    if (!f.decoration) return;
    const int width = text_width(text, handle);
    // Lines thicken with the text, from 1 pixel at size 16 to 2 at size 32, and never vanish at
    // small sizes.
    const int thickness = std::max(1, f.size / 16);
    // Decorations are bits, so one text may carry several lines at once.
    if (f.decoration & litehtml::font_decoration_underline) p.fillBox({pos.x, baseline + 1, width, thickness}, {}, c);
    if (f.decoration & litehtml::font_decoration_linethrough)
        p.fillBox({pos.x, baseline - f.xHeight / 2, width, thickness}, {}, c);
    if (f.decoration & litehtml::font_decoration_overline) p.fillBox({pos.x, baseline - f.ascent, width, thickness}, {}, c);
}

const litehtml::tchar_t* PageContainer::get_default_font_name() const { return FontBook::kFamily; }

void PageContainer::draw_list_marker(litehtml::uint_ptr hdc, const litehtml::list_marker& marker) {
    PagePainter& p = painterOf(hdc);
    const Color c = colorOf(marker.color);
    const PixelBox box = boxOf(marker.pos);
    // A picture marker replaces the bullet even when the picture is not there; the item then shows
    // no marker.
    if (!marker.image.empty()) {
        if (const Image* img = image(marker.image.c_str())) p.drawImage(*img, box, box, false, false);
        return;
    }
    using T = litehtml::list_style_type;
    switch (marker.marker_type) {
    case T::list_style_type_none: return;
    case T::list_style_type_disc: p.fillEllipse(box, c); return;
    case T::list_style_type_circle: p.strokeEllipse(box, 1, c); return;
    case T::list_style_type_square: p.fillBox(box, {}, c); return;
    default: break;
    }
    const Font& f = font(marker.font);
    const std::string label = markerText(marker.marker_type, marker.index);
    const int width = text_width(label.c_str(), marker.font);
    // Labels end at the box's right edge, so "9." and "10." line up on their dots.
    p.drawText(label, box.right() - width, box.bottom() - f.descent, f.size, f.bold, c);
}

// Nothing is loaded here: the address is noted once, in order of first use, for the owner to
// fetch.
void PageContainer::load_image(const litehtml::tchar_t* src, const litehtml::tchar_t*, bool) {
    const std::string s = trimmed(src);
    if (s.empty() || std::find(images_.begin(), images_.end(), s) != images_.end()) return;
    images_.push_back(s);
}

const Image* PageContainer::image(const litehtml::tchar_t* src) const {
    if (!lookup_) return nullptr;
    // Trimmed just as load_image does, so the lookup is asked with the same text that was
    // recorded.
    const std::string s = trimmed(src);
    return s.empty() ? nullptr : lookup_(s);
}

// A picture not yet in measures 0 by 0, so the page must be laid out again after it arrives to use
// its real size.
void PageContainer::get_image_size(const litehtml::tchar_t* src, const litehtml::tchar_t*, litehtml::size& sz) {
    const Image* img = image(src);
    sz.width = img ? img->width() : 0;
    sz.height = img ? img->height() : 0;
}

void PageContainer::draw_background(litehtml::uint_ptr hdc, const litehtml::background_paint& bg) {
    PagePainter& p = painterOf(hdc);
    const PixelBox clip = boxOf(bg.clip_box);
    const CornerRadii radii = radiiOf(bg.border_radius);
    // The colour goes down first so that it shows through the picture's transparent parts.
    if (bg.color.alpha) p.fillBox(clip, radii, colorOf(bg.color));
    if (bg.image.empty()) return;
    const Image* img = image(bg.image.c_str());
    if (!img) return;
    // A size of zero or less on an axis means the picture's own size there.
    const int w = bg.image_size.width > 0 ? bg.image_size.width : img->width();
    const int h = bg.image_size.height > 0 ? bg.image_size.height : img->height();
    using R = litehtml::background_repeat;
    const bool tileX = bg.repeat == R::background_repeat_repeat || bg.repeat == R::background_repeat_repeat_x;
    const bool tileY = bg.repeat == R::background_repeat_repeat || bg.repeat == R::background_repeat_repeat_y;
    // The first box places one tile; the clip box bounds the tiles and is what the radii round.
    p.drawImage(*img, {bg.position_x, bg.position_y, w, h}, clip, tileX, tileY, radii);
}

void PageContainer::draw_borders(litehtml::uint_ptr hdc, const litehtml::borders& b, const litehtml::position& pos, bool) {
    auto width = [](const litehtml::border& s) {
        // A border can carry a width while its style draws nothing, so the style decides first.
        return s.style == litehtml::border_style_none || s.style == litehtml::border_style_hidden ? 0 : s.width;
    };
    const int widths[4] = {width(b.left), width(b.top), width(b.right), width(b.bottom)};
    const Color colors[4] = {colorOf(b.left.color), colorOf(b.top.color), colorOf(b.right.color), colorOf(b.bottom.color)};
    painterOf(hdc).strokeBox(boxOf(pos), widths, colors, radiiOf(b.radius));
}

void PageContainer::set_caption(const litehtml::tchar_t* caption) {
    if (titleSet_) return;  // the first <title> names the page
    // Set even for an empty title, so a later one cannot replace it.
    titleSet_ = true;
    title_ = collapseSpace(caption ? caption : "");
}

void PageContainer::set_base_url(const litehtml::tchar_t* base_url) {
    if (baseSet_) return;  // only the first <base href> counts
    const std::string href = trimmed(base_url);
    // A blank address does not count as the first one; a later base may still be taken.
    if (href.empty()) return;
    baseSet_ = true;
    base_ = href;
}

void PageContainer::transform_text(litehtml::tstring& text, litehtml::text_transform tt) {
    using T = litehtml::text_transform;
    bool wordStart = true;
    for (char& ch : text) {
        const auto u = static_cast<unsigned char>(ch);
        // Bytes from 0x80 up belong to multi-byte UTF-8 characters, and changing one would corrupt
        // the text. They also count as letters, so an ASCII letter right after one is not
        // capitalised.
        if (u >= 0x80) {
            wordStart = false;
            continue;
        }
        if (tt == T::text_transform_uppercase || (tt == T::text_transform_capitalize && wordStart))
            ch = char(std::toupper(u));
        else if (tt == T::text_transform_lowercase)
            ch = char(std::tolower(u));
        // Only white space starts a word: "a-b c" capitalises to "A-b C".
        wordStart = std::isspace(u) != 0;
    }
}

// Rounded clips clip to their box.
void PageContainer::set_clip(const litehtml::position& pos, const litehtml::border_radiuses&, bool, bool) {
    // Without a painter both clip calls do nothing, so pushes and pops stay paired as long as the
    // painter is not changed between them.
    if (painter_) painter_->pushClip(boxOf(pos));
}

void PageContainer::del_clip() {
    if (painter_) painter_->popClip();
}

void PageContainer::get_client_rect(litehtml::position& client) const { client = {0, 0, width_, height_}; }

void PageContainer::get_media_features(litehtml::media_features& media) const {
    media.type = litehtml::media_type_screen;
    media.width = width_;
    media.height = height_;
    // The device is the whole stage, while width and height above are the page's own view.
    media.device_width = int(Stage::kWidth);
    media.device_height = int(Stage::kHeight);
    media.color = 8;
    media.monochrome = 0;
    media.color_index = 256;
    // Agrees with pt_to_px, which counts 96 pixels to 72 points: 12 points make 16 pixels.
    media.resolution = 96;
}

void PageContainer::get_language(litehtml::tstring& language, litehtml::tstring& culture) const {
    language = "ja";
    culture = "JP";
}

}  // namespace tavro
