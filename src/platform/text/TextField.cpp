#include "text/TextField.h"

#include <algorithm>
#include <cmath>

#include "text/FontBook.h"
#include "text/HtmlText.h"
#include "text/TextLayout.h"
#include "text/TextPicture.h"
#include "text/Utf16.h"

namespace tavro {

namespace {

// Box sizes from code: NaN or negative sizes become an empty box rather than bad arithmetic.
double sanitised(double v) { return v > 0 && std::isfinite(v) ? v : 0; }

// Parent-space size to box size, undoing the field's scale.
double unscaled(double v, double scale) { return scale != 0 ? v / std::fabs(scale) : v; }

}  // namespace

TextField::TextField() = default;
TextField::~TextField() = default;

TextStyle TextField::baseStyle() const { return {format_.size, format_.color, format_.bold}; }

// Setting what is already shown is common (a counter set every tick) and costs nothing.
void TextField::setText(std::string utf8) {
    if (!isHtml_ && utf8 == plain_) return;
    isHtml_ = false;
    plain_ = std::move(utf8);
    html_ = HtmlText::escape(plain_);
    spanStyles_ = true;
    reparse();
    changed();
}

void TextField::setHtmlText(std::string html) {
    if (isHtml_ && spanStyles_ && html == html_) return;
    isHtml_ = true;
    html_ = std::move(html);
    spanStyles_ = true;
    reparse();
    changed();
}

void TextField::appendText(const std::string& utf8) {
    html_ += HtmlText::escape(utf8);
    if (!isHtml_) plain_ += utf8;
    reparse();
    changed();
}

size_t TextField::length() const { return utf::utf16Length(plain_); }

void TextField::setFormat(const TextFormat& f) {
    if (f == format_ && (!isHtml_ || !spanStyles_)) return;
    format_ = f;
    spanStyles_ = false;
    reparse();
    changed();
}

void TextField::reparse() {
    if (isHtml_) {
        HtmlText parsed = HtmlText::parse(html_, baseStyle(), spanStyles_);
        plain_ = parsed.text();
        runs_ = parsed.releaseRuns();
    } else {
        runs_ = HtmlText::plainRuns(plain_, baseStyle());
    }
}

// Text or format changed: everything is laid out again. A field on show whose box stays as it
// is redraws only where its picture changes (a typed character: that glyph).
void TextField::changed() {
    if (autoSize_ == AutoSize::None && !renderDirty_ && drawn()) {
        layoutDirty_ = true;
        clampScroll();  // a scroll redraws the whole box
        if (!renderDirty_)
            markChangedWithin(picture_.plan(layout(), scrollV_ - 1, bottomScrollV() - 1, box(), FontBook::instance()));
        return;
    }
    changing();
    layoutDirty_ = true;
    renderDirty_ = true;
    markChanged();
    if (autoSize_ != AutoSize::None) applyAutoSize();
    clampScroll();
}

// The box changed: lines only move when they wrap at its width.
void TextField::boxChanged() {
    changing();
    if (wordWrap_) layoutDirty_ = true;
    renderDirty_ = true;
    markChanged();
    if (autoSize_ != AutoSize::None && wordWrap_) applyAutoSize();
    clampScroll();
}

double TextField::width() const { return boxW_ * std::fabs(scaleX()); }
double TextField::height() const { return boxH_ * std::fabs(scaleY()); }

// The same size again (a layout pass run every frame) leaves the rendering alone.
void TextField::setWidth(double w) {
    const double box = unscaled(sanitised(w), scaleX());
    if (box == boxW_) return;
    changing();
    boxW_ = box;
    boxChanged();
}

void TextField::setHeight(double h) {
    const double box = unscaled(sanitised(h), scaleY());
    if (box == boxH_) return;
    changing();
    boxH_ = box;
    boxChanged();
}

void TextField::setWordWrap(bool v) {
    if (v == wordWrap_) return;
    wordWrap_ = v;
    changed();
}

void TextField::setMultiline(bool v) {
    if (v == multiline_) return;
    multiline_ = v;
    changed();
}

void TextField::setAutoSize(AutoSize a) {
    autoSize_ = a;
    if (a != AutoSize::None) {
        changing();
        renderDirty_ = true;
        markChanged();
        applyAutoSize();
        clampScroll();
    }
}

void TextField::applyAutoSize() {
    const TextLayout& l = layout();
    if (!wordWrap_) {
        const double newW = l.textWidth();
        const double anchor = autoSize_ == AutoSize::Center ? 0.5 : autoSize_ == AutoSize::Right ? 1.0 : 0.0;
        const double shift = (boxW_ - newW) * anchor;
        if (shift != 0) {
            // Move along the field's own x axis, so a scaled or rotated field keeps its anchor too.
            const Matrix m = localMatrix();
            setPosition(x() + m.a * shift, y() + m.b * shift);
        }
        boxW_ = newW;
    }
    boxH_ = l.textHeight();
}

double TextField::textWidth() const { return layout().textWidth(); }
double TextField::textHeight() const { return layout().textHeight(); }
int TextField::numLines() const { return layout().numLines(); }

int TextField::maxScrollV() const { return layout().maxScrollV(boxH_); }
int TextField::bottomScrollV() const { return layout().bottomScrollV(scrollV_, boxH_); }

void TextField::setScrollTo(int line) {
    if (line == scrollV_) return;
    changing();
    scrollV_ = line;
    renderDirty_ = true;
    markChanged();
    if (onScroll_) onScroll_();
}

void TextField::setScrollV(int line) { setScrollTo(std::clamp(line, 1, maxScrollV())); }

void TextField::wheel(int lines) {
    if (!wheel_) return;
    // Widened so a huge wheel delta cannot overflow.
    const long long target = (long long)scrollV_ + lines;
    setScrollTo(int(std::clamp<long long>(target, 1, maxScrollV())));
}

// Fewer lines or a taller box can leave scrollV past its end.
void TextField::clampScroll() {
    if (scrollV_ > 1) setScrollTo(std::min(scrollV_, maxScrollV()));
}

const TextLayout& TextField::layout() const {
    if (layoutDirty_ || !layout_) {
        LayoutOptions o;
        o.wrap = wordWrap_;
        o.width = boxW_;
        o.multiline = multiline_;
        o.leading = format_.leading;
        o.emptyStyle = baseStyle();
        layout_ = std::make_unique<TextLayout>(runs_, o, FontBook::instance());
        layoutDirty_ = false;
    }
    return *layout_;
}

Rect TextField::localBounds() const { return {0, 0, boxW_, boxH_}; }

bool TextField::hitSelf(Point stagePoint) const { return localBounds().contains(stageToLocal(stagePoint)); }

TextBox TextField::box() const { return {boxW_, boxH_, format_.align}; }

void TextField::drawSelf(Canvas& canvas, const Matrix& m, double alpha) const {
    FontBook& fonts = FontBook::instance();
    if (renderDirty_) {
        picture_.plan(layout(), scrollV_ - 1, bottomScrollV() - 1, box(), fonts);
        renderDirty_ = false;
    }
    picture_.compose(fonts);
    const ImagePtr& image = picture_.image();
    if (!image) return;
    const Rect src{0, 0, double(image->width()), double(image->height())};
    canvas.drawImage(m, *image, src, picture_.placed(), alpha);
}

}  // namespace tavro
