/*
 * Checks TextField's text and length, automatic sizing, formats, wrapping, scrolling, its cached
 * image and the revision it raises on a stage. Tests change a field through its setters, then read
 * measures from it or its layout, or render it once through drawOnce(). The recorded image address
 * and version tell a kept image from one redrawn in place. A setter that changes nothing shown has
 * to leave both the image and the stage's revision alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "display/Canvas.h"
#include "display/Stage.h"
#include "text/FontBook.h"
#include "text/TextField.h"
#include "text/TextLayout.h"

using namespace tavro;

namespace {

class RecordingCanvas : public Canvas {
public:
    struct Draw {
        // Points at the image the field handed over, so it is read only while that field is alive.
        const Image* image;
        // Copied at draw time, because a later redraw in place raises the version of the very same
        // image.
        uint64_t version;
        Rect dst;
    };
    std::vector<Draw> draws;

    void fillRect(const Matrix&, const Rect&, Color, double) override {}
    void fillRoundRect(const Matrix&, const Rect&, double, Color, double) override {}
    void fillEllipse(const Matrix&, const Rect&, Color, double) override {}
    void fillGradient(const Matrix&, const Rect&, const GradientStop*, int, bool, double) override {}
    void strokeRect(const Matrix&, const Rect&, double, Color, double) override {}
    void drawImage(const Matrix&, const Image& img, const Rect&, const Rect& dst, double) override {
        draws.push_back({&img, img.version(), dst});
    }
    void pushClip(const Rect&) override {}
    void popClip() override {}
};

// Renders at identity and full alpha on a throwaway canvas. A null image means the field drew
// nothing.
RecordingCanvas::Draw drawOnce(const TextField& f) {
    RecordingCanvas canvas;
    f.render(canvas, Matrix{}, 1.0);
    return canvas.draws.empty() ? RecordingCanvas::Draw{nullptr, 0, {}} : canvas.draws.back();
}

std::string numberedLines(int count) {
    std::string s;
    // No break after the last number: a trailing one would add an empty line and upset the line
    // counts.
    for (int i = 1; i <= count; ++i) s += std::to_string(i) + (i < count ? "\n" : "");
    return s;
}

}  // namespace

TEST(TextField, CountsUtf16UnitsOfTheTextWithoutTags) {
    struct Case {
        bool html;
        // The emoji is four UTF-8 bytes but two UTF-16 units, so it counts 4 together with a and
        // b. Its literal is closed before the "b", which would otherwise be read as another hex
        // digit of the last escape.
        std::string input, text;
        size_t length;
    } cases[] = {
        {false, "a\xF0\x9F\x98\x80" "b", "a\xF0\x9F\x98\x80" "b", 4},
        {false, "<b>&amp;", "<b>&amp;", 8},  // plain text shows tags as written
        {true, "<font color=\"#FF0000\">\xF0\x9F\x98\x80</font>x", "\xF0\x9F\x98\x80" "x", 3},
        {true, "你<br>好&amp;<fon", "你\n好&", 4},
    };
    for (const auto& c : cases) {
        TextField f;
        c.html ? f.setHtmlText(c.input) : f.setText(c.input);
        EXPECT_EQ(f.text(), c.text) << c.input;
        EXPECT_EQ(f.length(), c.length) << c.input;
    }
}

TEST(TextField, AppendTextAddsPlainTextToHtml) {
    TextField f;
    f.setHtmlText("<font color=\"#FF0000\">a</font>");
    f.appendText("<b>");
    EXPECT_EQ(f.text(), "a<b>");
    // One glyph for the a and three for the appended tag, which is shown and not parsed.
    EXPECT_EQ(f.layout().glyphs().size(), 4u);
}

TEST(TextField, AutoSizeFollowsTheTextAndKeepsItsAnchor) {
    struct Case {
        TextField::AutoSize mode;
        double scale;
        double anchor;  // fraction of the width that stays put
    } cases[] = {
        {TextField::AutoSize::Left, 1, 0},
        {TextField::AutoSize::Center, 1, 0.5},
        {TextField::AutoSize::Right, 1, 1},
        {TextField::AutoSize::Center, 2, 0.5},
    };
    for (const auto& c : cases) {
        TextField f;
        f.setX(100);
        f.setScaleX(c.scale);
        // Width is set in the parent's units, so 400 at scale 2 gives the same inner box of 200 as
        // the unscaled cases.
        f.setWidth(200 * c.scale);
        // The point that must not move, taken from the box before automatic sizing starts: centred
        // at scale 2 it is 100 + 400 * 0.5 = 300.
        const double anchorX = 100 + 200 * c.scale * c.anchor;
        f.setAutoSize(c.mode);
        // Grows and then shrinks the text, so the anchor has to hold in both directions without
        // drifting.
        for (const char* text : {"你好", "你好你好你好你好你好你好", "好"}) {
            f.setText(text);
            EXPECT_DOUBLE_EQ(f.width(), f.textWidth() * c.scale) << text;
            EXPECT_DOUBLE_EQ(f.height(), f.textHeight()) << text;
            EXPECT_DOUBLE_EQ(f.x() + f.width() * c.anchor, anchorX) << text << " anchor " << c.anchor;
            EXPECT_EQ(f.scaleX(), c.scale);
        }
    }
}

TEST(TextField, FormatCoversTheWholeTextUntilNewHtmlIsSet) {
    TextField f;
    const std::string html = "a<font color=\"#FF0000\" size=\"30\">b</font>";
    f.setHtmlText(html);
    TextFormat blue;
    blue.size = 12;
    blue.color = Color::rgb(0x0000FF);
    blue.bold = true;
    // Overrides the span's own size and colour as well, so both glyphs end up alike.
    f.setFormat(blue);
    for (const auto& g : f.layout().glyphs())
        EXPECT_EQ(f.layout().style(g), (TextStyle{12, Color::rgb(0x0000FF), true}));

    // The same string as before, yet it has to take effect, since the format had replaced the
    // span's look. The format now acts as the base: the span sets its size and colour over it and
    // keeps bold, which the tag does not mention.
    f.setHtmlText(html);
    const auto& glyphs = f.layout().glyphs();
    ASSERT_EQ(glyphs.size(), 2u);
    EXPECT_EQ(f.layout().style(glyphs[0]), (TextStyle{12, Color::rgb(0x0000FF), true}));
    EXPECT_EQ(f.layout().style(glyphs[1]), (TextStyle{30, Color::rgb(0xFF0000), true}));
}

TEST(TextField, Size18SpanMeasuresLargerThanTheDefault) {
    TextFormat small;
    small.size = 12;
    TextField plain, spanned;
    plain.setFormat(small);
    spanned.setFormat(small);
    plain.setHtmlText("Hello 你好");
    spanned.setHtmlText("Hello <font size=\"18\">你好</font>");
    EXPECT_GT(spanned.textWidth(), plain.textWidth());
    // The line grows to fit its largest run, although only part of it is size 18.
    EXPECT_GT(spanned.textHeight(), plain.textHeight());
    EXPECT_EQ(spanned.numLines(), 1);
}

TEST(TextField, SettingTheWidthRewrapsTheBoxWithoutScaling) {
    TextField f;
    // Measured at size 20 and not bold, which has to agree with the look of a new field for the
    // line counts below to hold.
    const int adv = FontBook::instance().advance(20, false, U'字');
    f.setText("字字字字字字字字字字");
    f.setWidth(5 * adv + 1);
    EXPECT_EQ(f.numLines(), 1);  // no wrap: lines only at breaks
    f.setWordWrap(true);
    EXPECT_EQ(f.numLines(), 2);
    // Ten characters at three to a line make 3 + 3 + 3 + 1, so four lines. The extra pixel keeps
    // an exact fit from depending on rounding.
    f.setWidth(3 * adv + 1);
    EXPECT_EQ(f.numLines(), 4);
    EXPECT_EQ(f.width(), 3 * adv + 1);
    EXPECT_EQ(f.scaleX(), 1);
    f.setHeight(30);
    EXPECT_EQ(f.height(), 30);
    EXPECT_EQ(f.scaleY(), 1);
}

// Ten lines in a box exactly three lines high, with every reported scroll position collected in
// scrolls.
class ScrollTest : public ::testing::Test {
protected:
    void SetUp() override {
        field.setText(numberedLines(10));
        const auto& lines = field.layout().lines();
        // The bottom edge of the third line, taken from the real layout so the tests do not depend
        // on the font's line height.
        threeLines = lines[2].top + lines[2].height();
        field.setHeight(threeLines);
        // Hooked up last, so changes made during the set-up are not recorded.
        field.setOnScroll([this] { scrolls.push_back(field.scrollV()); });
    }
    TextField field;
    double threeLines = 0;
    std::vector<int> scrolls;
};

TEST_F(ScrollTest, ScrollVClampsAndBottomScrollVIsTheLastVisibleLine) {
    EXPECT_EQ(field.maxScrollV(), 8);
    struct Case {
        // Run in sequence on one field: 0 clamps to 1, where it already was, and 8 repeats the
        // clamped 100, so neither is reported.
        int request, scrollV, bottom;
    } cases[] = {{0, 1, 3}, {5, 5, 7}, {100, 8, 10}, {8, 8, 10}, {-3, 1, 3}};
    for (const auto& c : cases) {
        field.setScrollV(c.request);
        EXPECT_EQ(field.scrollV(), c.scrollV) << c.request;
        EXPECT_EQ(field.bottomScrollV(), c.bottom) << c.request;
    }
    // Only real changes are reported, each after scrollV has its new value.
    EXPECT_EQ(scrolls, (std::vector<int>{5, 8, 1}));
}

TEST_F(ScrollTest, WheelScrollsOnlyWhenEnabled) {
    // Ignored, because wheel scrolling is off until it is enabled.
    field.wheel(2);
    EXPECT_EQ(field.scrollV(), 1);
    field.setMouseWheelEnabled(true);
    field.wheel(2);
    // Clamped to the last position, so the steps run 1 to 3, then 8, then back 3 to 5.
    field.wheel(100);
    field.wheel(-3);
    EXPECT_EQ(scrolls, (std::vector<int>{3, 8, 5}));
}

TEST_F(ScrollTest, ShorterTextOrTallerBoxPullsScrollVBack) {
    field.setScrollV(8);
    field.setText(numberedLines(4));
    // Four lines in a three-line box leave 4 - 3 + 1 = 2 as the last position.
    EXPECT_EQ(field.scrollV(), 2);
    field.setHeight(1000);
    EXPECT_EQ(field.scrollV(), 1);
    EXPECT_EQ(field.maxScrollV(), 1);
    EXPECT_EQ(field.bottomScrollV(), 4);
    // Positions pulled back by a new text or height are reported just like requested ones.
    EXPECT_EQ(scrolls, (std::vector<int>{8, 2, 1}));
}

TEST_F(ScrollTest, OnlyVisibleLinesAreDrawn) {
    const auto top = drawOnce(field);
    ASSERT_NE(top.image, nullptr);
    // The image covers the three visible lines and not all ten, rounded up to whole pixels.
    EXPECT_EQ(top.dst.height, std::ceil(threeLines));
    field.setScrollV(8);
    const auto bottom = drawOnce(field);
    ASSERT_NE(bottom.image, nullptr);
    EXPECT_EQ(bottom.dst.height, std::ceil(threeLines));
}

TEST(TextFieldRendering, CachedImageIsKeptUntilSomethingChanges) {
    TextField f;
    f.setWidth(300);
    f.setHeight(30);
    f.setText("第一行\n第二行");
    const auto first = drawOnce(f);
    ASSERT_NE(first.image, nullptr);
    const auto again = drawOnce(f);
    EXPECT_EQ(again.image, first.image);
    EXPECT_EQ(again.version, first.version);

    f.setText("第一行\n第二行");  // the same text again is no change
    EXPECT_EQ(drawOnce(f).version, first.version);

    f.setText("第三行\n第二行");  // same size: the image is redrawn in place
    const auto changed = drawOnce(f);
    EXPECT_EQ(changed.image, first.image);
    EXPECT_GT(changed.version, first.version);

    f.setHeight(100);
    EXPECT_GT(drawOnce(f).dst.height, first.dst.height);  // the box grew: both lines show
}

TEST(TextFieldRendering, SameTextSamePixelsInTheSpanColour) {
    const std::string html = "<font color=\"#CC3300\">同样的字 Same</font>";
    std::vector<uint32_t> pixels[2];
    // A new field for each pass, so equal pixels come from repeatable rendering and not from one
    // shared cache.
    for (auto& p : pixels) {
        TextField f;
        f.setWidth(300);
        f.setHtmlText(html);
        const auto d = drawOnce(f);
        ASSERT_NE(d.image, nullptr);
        p = d.image->pixels();
    }
    EXPECT_EQ(pixels[0], pixels[1]);
    int inked = 0;
    for (uint32_t px : pixels[0]) {
        // Alpha sits in the top byte. Fully transparent pixels are skipped, as their colour does
        // not matter.
        if ((px >> 24) == 0) continue;
        ++inked;
        // Holds for half-covered edge pixels too: coverage goes into alpha alone and the colour is
        // not multiplied by it.
        EXPECT_EQ(px & 0xFFFFFF, 0xCC3300u);
    }
    // Keeps the loop from passing on an image with hardly any ink.
    EXPECT_GT(inked, 50);
}

TEST(TextFieldRendering, EmptyOrUnfinishedTextDrawsNothing) {
    TextField f;
    EXPECT_EQ(drawOnce(f).image, nullptr);
    // The whole text is an unfinished tag, so no characters are left to draw.
    f.setHtmlText("<font color=\"#FF");
    EXPECT_EQ(drawOnce(f).image, nullptr);
}

// A field on the stage bumps the stage's revision when what it shows changes, and only then.
TEST(TextFieldRevision, ShownChangesBumpTheStageAndRepeatsDoNot) {
    struct Case {
        const char* what;
        std::function<void(TextField&)> change;
    } cases[] = {
        {"text", [](TextField& f) { f.setText("other"); }},
        {"html", [](TextField& f) { f.setHtmlText("<font color=\"#FF0000\">one</font>"); }},
        {"format", [](TextField& f) {
             TextFormat fmt;
             fmt.size = 30;
             f.setFormat(fmt);
         }},
        {"width", [](TextField& f) { f.setWidth(120); }},
        {"height", [](TextField& f) { f.setHeight(12); }},
        {"word wrap", [](TextField& f) { f.setWordWrap(true); }},
        {"multiline", [](TextField& f) { f.setMultiline(false); }},
        {"scroll", [](TextField& f) { f.setScrollV(3); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto stage = std::make_shared<Stage>();
        auto field = std::make_shared<TextField>();
        field->setText(numberedLines(10));
        field->setHeight(40);
        stage->addChild(field);
        const uint64_t before = stage->revision();
        c.change(*field);
        const uint64_t after = stage->revision();
        EXPECT_GT(after, before);
        c.change(*field);
        EXPECT_EQ(stage->revision(), after);
    }
}

TEST(TextFieldRevision, AppendingAlwaysChangesAndDrawingNever) {
    auto stage = std::make_shared<Stage>();
    auto field = std::make_shared<TextField>();
    stage->addChild(field);
    uint64_t before = stage->revision();
    field->appendText("a");
    EXPECT_GT(stage->revision(), before);
    before = stage->revision();
    // Drawing and measuring may fill caches, but if they raised the revision, each drawn frame
    // would make the stage look changed again.
    drawOnce(*field);
    (void)field->textWidth();
    EXPECT_EQ(stage->revision(), before);
}
