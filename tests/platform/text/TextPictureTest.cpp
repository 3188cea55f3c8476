// A picture brought up to date change by change (typed characters blended in over what was
// drawn) must be the very picture composed from nothing, and the rectangle each plan names must
// hold every pixel that changed.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "text/FontBook.h"
#include "text/HtmlText.h"
#include "text/TextLayout.h"
#include "text/TextPicture.h"
#include "text/Utf16.h"

using namespace tavro;

namespace {

struct Case {
    const char* what;
    std::string html;
    TextBox box;
    bool wrap = true;
    bool multiline = true;
    TextStyle base{24, Color::rgb(0xF2EEE3), false};
    int scrollV = 1;
    bool typesInPlace = false;  // most characters land in the image it has
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

// The picture as the box shows it: transparent outside the image.
struct Shown {
    std::vector<uint32_t> pixels;
    Rect placed;
    uint32_t pixel(int x, int y) const {
        const int ix = x - int(placed.x), iy = y - int(placed.y);
        if (ix < 0 || iy < 0 || ix >= int(placed.width) || iy >= int(placed.height)) return 0;
        return pixels[size_t(iy) * size_t(placed.width) + size_t(ix)];
    }
};

Shown shownOf(const TextPicture& p) {
    if (!p.image()) return {};
    return {p.image()->pixels(), p.placed()};
}

// Every prefix of the text cut at a character (tags typed one character at a time too), then
// back down again.
std::vector<std::string> typed(const std::string& html) {
    std::vector<std::string> steps;
    for (size_t pos = 0; pos < html.size();) {
        utf::decodeNext(html, pos);
        steps.push_back(html.substr(0, pos));
    }
    for (size_t i = steps.size(); i-- > 1;) steps.push_back(steps[i - 1]);
    return steps;
}

class TextPictureTest : public ::testing::TestWithParam<Case> {
protected:
    FontBook& fonts = FontBook::instance();

    TextLayout layOut(const Case& c, const std::string& html) {
        LayoutOptions o;
        o.wrap = c.wrap;
        o.width = c.box.width;
        o.multiline = c.multiline;
        o.emptyStyle = c.base;
        return TextLayout(HtmlText::parse(html, c.base).releaseRuns(), o, fonts);
    }
};

TEST_P(TextPictureTest, TypedChangeByChangeIsThePictureComposedAfresh) {
    const Case& c = GetParam();
    TextPicture kept;
    int inPlace = 0, small = 0, typedSteps = 0;
    size_t length = 0;
    for (const std::string& html : typed(c.html)) {
        SCOPED_TRACE(html);
        const TextLayout layout = layOut(c, html);
        const int first = c.scrollV - 1, last = layout.bottomScrollV(c.scrollV, c.box.height) - 1;
        const Shown before = shownOf(kept);
        const Image* image = kept.image().get();
        const uint64_t version = image ? image->version() : 0;
        const Rect changed = kept.plan(layout, first, last, c.box, fonts);
        kept.compose(fonts);
        if (html.size() > length && !changed.empty()) {
            ++typedSteps;
            if (image && kept.image().get() == image && image->version() != version) ++inPlace;
            if (changed.width * changed.height <= 2000) ++small;  // about a glyph
        }
        length = html.size();

        TextPicture fresh;
        fresh.plan(layout, first, last, c.box, fonts);
        fresh.compose(fonts);
        ASSERT_EQ(kept.image() == nullptr, fresh.image() == nullptr);
        const Shown now = shownOf(kept);
        if (fresh.image()) {
            ASSERT_EQ(now.placed, fresh.placed());
            ASSERT_EQ(now.pixels, fresh.image()->pixels());
        }
        const Rect both = before.placed.united(now.placed);
        for (int y = int(both.y); y < int(both.bottom()); ++y) {
            for (int x = int(both.x); x < int(both.right()); ++x) {
                if (before.pixel(x, y) == now.pixel(x, y)) continue;
                ASSERT_TRUE(changed.contains({x + 0.5, y + 0.5})) << "(" << x << ", " << y << ") changed outside the plan";
            }
        }
    }
    // A typed character changes about its glyph; past the first line (whose image widens) it
    // lands in the image there is.
    if (c.typesInPlace) {
        EXPECT_GT(small, typedSteps * 9 / 10) << small << " of " << typedSteps;
        EXPECT_GT(inPlace, typedSteps / 3) << inPlace << " of " << typedSteps;
    }
}

const std::string kPage =
    "放学后的走廊里只剩下我们两个人。<font color=\"#FFB3C7\">她</font>把书包抱在胸前，低着头说："
    "“明天的社团活动，你会来吗？”窗外的夕阳把她的影子拉得很长。";

INSTANTIATE_TEST_SUITE_P(
    Pages, TextPictureTest,
    ::testing::Values(
        Case{.what = "the dialogue board", .html = kPage, .box = {572, 188}, .typesInPlace = true},
        Case{"latin words that wrap", "The quick brown fox jumps over the lazy dog, twice over.", {150, 200}},
        Case{"a larger span raises its line",
             "开始<font size=\"36\">大字</font>之后<font size=\"14\">小字</font>又回到原来的大小继续写下去", {200, 300}},
        Case{"translucent bold glyphs that overlap",
             "WAVEfjord//ffjjWW 重叠的粗体字", {160, 200}, true, true, {30, Color{20, 90, 200, 140}, true}},
        Case{"one line cut by a narrow box", "ffjjWW一行写不下的很长很长的字fW", {130, 40}, false, false,
             {30, Color::rgb(0x202020), true}},
        Case{"centred", "居中的<font color=\"#CC3300\">名字</font>", {232, 36, TextFormat::Align::Center}},
        Case{"scrolled to its second line", "第一行\n第二行写得很长会换到下一行去\n第四行\n第五行", {150, 60}, true, true,
             {20, Color::rgb(0), false}, 2}),
    [](const ::testing::TestParamInfo<Case>& info) {
        std::string name;
        for (const char* p = info.param.what; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

}  // namespace
