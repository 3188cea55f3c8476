#pragma once
// A text field: plain text or a small HTML subset, wrapping, measuring and scrolling.
//
// HTML subset: <font color="#RRGGBB" size="N"> ... </font> (quotes optional, spaces around '='
// allowed, either attribute optional, nesting allowed), <br>, "\n" and "\r" as line breaks,
// &lt; &gt; &amp; &quot; &apos; and numeric (&#NN; &#xNN;) entities; any other '&' shows as
// written. Unknown tags are ignored. An unfinished tag at the end
// (dialogue is typed one character at a time, tags included) draws as nothing.
//
// Character counts are UTF-16 code units, as the game counts characters (text/Utf16.h cuts
// strings by them without splitting a surrogate pair). With multiline off the field shows one
// line and ignores line breaks.
// Scrolling counts lines from 1: scrollV is the first visible line, maxScrollV the last value
// scrollV can take, bottomScrollV the last visible line.
//
// Setting the format applies it to the whole current text, over any <font> colour and size in
// it; HTML set later has its spans on top of the format again. Auto-size moves x (left edge
// of the box) so the chosen anchor stays put; with word wrap on only the height follows.
// A drawn field keeps its picture and redraws it only when text, format, box or scroll changed;
// new text in a box that stays as it is redraws only the glyphs it changes (text/TextPicture.h).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "display/DisplayObject.h"
#include "display/Image.h"
#include "text/StyledRun.h"
#include "text/TextFormat.h"
#include "text/TextPicture.h"

namespace tavro {

class TextLayout;

class TextField : public DisplayObject {
public:
    enum class AutoSize { None, Left, Center, Right };

    TextField();
    ~TextField() override;
    const char* kind() const override { return "TextField"; }
    bool interactive() const override { return true; }

    // Plain text: tags are shown as written.
    const std::string& text() const { return plain_; }
    void setText(std::string utf8);
    // HTML text; text() then returns it without tags. A plain field's htmlText() is its text
    // escaped, so it reads back as the same text.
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
    // With auto-size on and no wrap, the box follows the text, anchored left, centre or right;
    // with wrap on, only its height does.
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
    // Runs after every change of scrollV (wheel, code, or text that got shorter).
    void setOnScroll(std::function<void()> fn) { onScroll_ = std::move(fn); }

    Rect localBounds() const override;
    bool hitSelf(Point stagePoint) const override;

    // The layout, rebuilt only when text, format or box changed (tests and the renderer use it).
    const TextLayout& layout() const;

protected:
    void drawSelf(Canvas& canvas, const Matrix& m, double alpha) const override;

private:
    void reparse();
    void changed();
    void boxChanged();
    void applyAutoSize();
    void clampScroll();
    void setScrollTo(int line);
    TextStyle baseStyle() const;
    TextBox box() const;

    std::string html_;
    std::string plain_;
    bool isHtml_ = false;
    bool spanStyles_ = true;  // off once a format was set over the current HTML text
    std::vector<StyledRun> runs_;
    TextFormat format_;
    double boxW_ = 100, boxH_ = 100;
    bool wordWrap_ = false, multiline_ = true, wheel_ = false;
    AutoSize autoSize_ = AutoSize::None;
    int scrollV_ = 1;
    std::function<void()> onScroll_;
    mutable std::unique_ptr<TextLayout> layout_;
    mutable bool layoutDirty_ = true;
    mutable TextPicture picture_;
    mutable bool renderDirty_ = true;  // the picture is to be planned afresh (its whole box was damaged)
};

}  // namespace tavro
