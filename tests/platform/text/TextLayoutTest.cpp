/*
 * Checks how TextLayout breaks styled runs into lines and measures them. Tests build a layout
 * through layOut() or directly from runs, then compare the text of each line, rebuilt by
 * lineTexts(), and widths against advances taken from the same FontBook. Expected sizes are
 * computed from the font and not written as pixel numbers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/FontBook.h"
#include "text/HtmlText.h"
#include "text/TextLayout.h"
#include "text/Utf16.h"

using namespace tavro;

namespace {

const TextStyle kStyle{20, Color::rgb(0), false};

class TextLayoutTest : public ::testing::Test {
protected:
    FontBook& fonts = FontBook::instance();

    TextLayout layOut(const std::string& text, double width, bool wrap = true, bool multiline = true) {
        LayoutOptions o;
        o.wrap = wrap;
        o.width = width;
        o.multiline = multiline;
        // Gives the line height when the text has no characters to take it from.
        o.emptyStyle = kStyle;
        return TextLayout(HtmlText::plainRuns(text, kStyle), o, fonts);
    }
    // The width on a single line as a plain sum of advances, which ignores wrapping.
    int widthOf(const std::string& text) {
        int w = 0;
        for (char32_t cp : utf::decode(text)) w += fonts.advance(kStyle.size, kStyle.bold, cp);
        return w;
    }
    static std::vector<std::string> lineTexts(const TextLayout& l) {
        std::vector<std::string> out;
        for (const auto& line : l.lines()) {
            std::string s;
            // A line's glyphs are the half-open range from first to end, and line breaks are not
            // among them.
            for (size_t i = line.first; i < line.end; ++i) utf::appendUtf8(s, l.glyphs()[i].cp);
            out.push_back(s);
        }
        return out;
    }
};

}  // namespace

TEST_F(TextLayoutTest, ChineseWrapsBetweenAnyTwoCharacters) {
    const int adv = fonts.advance(20, false, U'你');
    ASSERT_GT(adv, 0);
    // Half a character more than four, so a fifth cannot fit: ten characters split 4, 4 and 2.
    const TextLayout l = layOut("你好世界我们走吧再见", 4 * adv + adv / 2);
    EXPECT_EQ(lineTexts(l), (std::vector<std::string>{"你好世界", "我们走吧", "再见"}));
    EXPECT_EQ(l.textWidth(), 4 * adv);
    EXPECT_EQ(l.lines()[2].width, 2 * adv);
}

TEST_F(TextLayoutTest, LatinWrapsAtSpacesElseAnywhere) {
    struct Case {
        std::string text;
        std::string fits;  // the widest text that must fit on one line
        std::vector<std::string> lines;
    } cases[] = {
        {"aaa bbb ccc", "aaa bbb", {"aaa bbb ", "ccc"}},
        {"aaa  bbb", "bbb", {"aaa  ", "bbb"}},          // spaces hang past the edge
        {"abcdefghij", "abcd", {"abcd", "efgh", "ij"}},  // a word too long for the box
        {"go 你好吗", "go 你好", {"go 你好", "吗"}},
        {"ab你好", "你好", {"ab", "你好"}},                 // a word may break before CJK
    };
    for (const auto& c : cases) {
        // The half pixel keeps an exact fit from failing on rounding while leaving no room for
        // another character.
        const TextLayout l = layOut(c.text, widthOf(c.fits) + 0.5);
        EXPECT_EQ(lineTexts(l), c.lines) << c.text;
        // Spaces at the end of a wrapped line stay in its text but do not count in its width: "aaa
        // bbb " measures no more than "aaa bbb".
        EXPECT_LE(l.textWidth(), widthOf(c.fits)) << c.text;
    }
}

TEST_F(TextLayoutTest, WithoutWrapLinesBreakOnlyAtBreaks) {
    const TextLayout l = layOut("一二三四五六\n七八\n", 10, false);
    // The break at the end opens a third, empty line, and the width of 10 has no effect.
    EXPECT_EQ(lineTexts(l), (std::vector<std::string>{"一二三四五六", "七八", ""}));
    EXPECT_EQ(l.textWidth(), widthOf("一二三四五六"));
    // Single-line fields ignore breaks.
    EXPECT_EQ(lineTexts(layOut("一\n二", 10, false, false)), std::vector<std::string>{"一二"});
}

TEST_F(TextLayoutTest, LineHeightFollowsTheLargestRunAndLeadingSeparatesLines) {
    LayoutOptions o;
    o.leading = 3;
    o.emptyStyle = kStyle;
    // The break belongs to the first run, so line one takes its height from size 20 and line two
    // from size 40.
    std::vector<StyledRun> runs{{U"a\nb", kStyle}, {U"c", {40, Color::rgb(0), false}}};
    const TextLayout l(runs, o, fonts);
    ASSERT_EQ(l.numLines(), 2);
    const int small = fonts.metrics(20, false).height();
    const int big = fonts.metrics(40, false).height();
    EXPECT_EQ(l.lines()[0].height(), small);
    EXPECT_EQ(l.lines()[1].height(), big);
    EXPECT_EQ(l.lines()[1].top, small + 3);
    // Leading is added between the two lines only, not below the last.
    EXPECT_EQ(l.textHeight(), small + 3 + big);
}

TEST_F(TextLayoutTest, EmptyTextIsOneEmptyLine) {
    const TextLayout l = layOut("", 100);
    EXPECT_EQ(l.numLines(), 1);
    EXPECT_EQ(l.textWidth(), 0);
    EXPECT_EQ(l.textHeight(), fonts.metrics(20, false).height());
}

TEST_F(TextLayoutTest, SameTextSameLayout) {
    const TextLayout a = layOut("重复的文字 gives the same lines 每一次", 120);
    const TextLayout b = layOut("重复的文字 gives the same lines 每一次", 120);
    ASSERT_EQ(a.numLines(), b.numLines());
    // Compares each glyph's x, which would show a shift that equal line counts hide.
    for (size_t i = 0; i < a.glyphs().size(); ++i) EXPECT_EQ(a.glyphs()[i].x, b.glyphs()[i].x);
}
