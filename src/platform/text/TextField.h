#pragma once
// A text field: plain text or a small HTML subset, wrapping, measuring and scrolling.
//
// HTML subset: <font color="#RRGGBB" size="N"> ... </font> (quotes optional, spaces around '='
// allowed, either attribute optional, nesting allowed), <br>, "\n" and "\r" as line breaks,
// &lt; &gt; &amp; &quot; &apos; entities. Unknown tags are ignored. An unfinished tag at the end
// (dialogue is typed one character at a time, tags included) draws as nothing.
//
// Character counts are UTF-16 code units, as the game counts characters.
// Scrolling counts lines from 1: scrollV is the first visible line, maxScrollV the last value
// scrollV can take, bottomScrollV the last visible line.
#include <functional>
#include <memory>
#include <string>

#include "display/DisplayObject.h"

namespace tavro {

struct TextFormat {
    double size = 20;
    Color color{0, 0, 0, 255};
    bool bold = false;
    enum class Align { Left, Center, Right } align = Align::Left;
    double leading = 2;  // extra points between lines
};

class TextLayout;

class TextField : public DisplayObject {
public:
    enum class AutoSize { None, Left, Center, Right };

    TextField();
    ~TextField() override;
    const char* kind() const override { return "TextField"; }
    bool interactive() const override { return true; }

    // Plain text: tags are shown as written.
    const std::string& text() const;
    void setText(std::string utf8);
    // HTML text; text() then returns it without tags.
    const std::string& htmlText() const { return html_; }
    void setHtmlText(std::string html);
    void appendText(const std::string& utf8);
    size_t length() const;  // UTF-16 units of text()

    const TextFormat& defaultFormat() const { return format_; }
    // Applies to the whole text (and to text set later).
    void setFormat(const TextFormat& f);

    // The box. Setting width/height resizes the box (no scaling).
    double width() const override;
    double height() const override;
    void setWidth(double w) override;
    void setHeight(double h) override;
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool v);
    bool multiline() const { return multiline_; }
    void setMultiline(bool v);
    AutoSize autoSize() const { return autoSize_; }
    // With auto-size on and no wrap, the box follows the text, anchored left, centre or right.
    void setAutoSize(AutoSize a);

    // Measured extent of the laid-out text in points, and its lines.
    double textWidth() const;
    double textHeight() const;
    int numLines() const;

    int scrollV() const { return scrollV_; }
    void setScrollV(int line);  // clamped to 1..maxScrollV
    int maxScrollV() const;
    int bottomScrollV() const;
    bool mouseWheelEnabled() const { return wheel_; }
    void setMouseWheelEnabled(bool v) { wheel_ = v; }
    void wheel(int lines);  // positive scrolls down; only when wheel scrolling is on
    // Runs after every change of scrollV (wheel, code, drag alike).
    void setOnScroll(std::function<void()> fn) { onScroll_ = std::move(fn); }

    Rect localBounds() const override;
    bool hitSelf(Point stagePoint) const override;

    // The layout, rebuilt only when text, format or box changed (tests and the renderer use it).
    const TextLayout& layout() const;

protected:
    void drawSelf(Canvas& canvas, const Matrix& m, double alpha) const override;

private:
    void changed();
    void applyAutoSize();

    std::string html_;
    mutable std::string plain_;
    bool isHtml_ = false;
    TextFormat format_;
    double boxW_ = 100, boxH_ = 100;
    bool wordWrap_ = false, multiline_ = true, wheel_ = false;
    AutoSize autoSize_ = AutoSize::None;
    int scrollV_ = 1;
    std::function<void()> onScroll_;
    mutable std::unique_ptr<TextLayout> layout_;
    mutable bool layoutDirty_ = true;
    mutable ImagePtr rendered_;
    mutable bool renderDirty_ = true;
};

}  // namespace tavro
