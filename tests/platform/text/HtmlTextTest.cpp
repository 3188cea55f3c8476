/*
 * Checks how HtmlText turns markup into runs of text with a style each. The tests parse against
 * kBase and compare either the joined text or the style of single characters, which stylesOf()
 * spreads out from the runs. Much of the input is cut short, oddly written or unknown, and has to
 * give sensible text instead of an error.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/HtmlText.h"
#include "text/Utf16.h"

using namespace tavro;

namespace {

const TextStyle kBase{20, Color::rgb(0x000000), false};

// The style of each character, in order, for checking spans.
std::vector<TextStyle> stylesOf(const HtmlText& h) {
    // Run text is UTF-32, so there is one entry per code point, line breaks included.
    std::vector<TextStyle> out;
    for (const auto& run : h.runs())
        for (size_t i = 0; i < run.text.size(); ++i) out.push_back(run.style);
    return out;
}

}  // namespace

// Dialogue is typed in one unit at a time, so the text may end anywhere inside a tag.
TEST(HtmlText, UnfinishedTrailingTagShowsNothing) {
    const std::string html = "A<font color=\"#FF0000\" size=\"18\">B</font>C<br>D";
    struct Case {
        // Length of the prefix in UTF-16 units: the open tag ends at 33, so 34 is the first cut
        // that shows the B.
        size_t cut;
        std::string text;
    } cases[] = {
        {1, "A"},
        {2, "A"},   // "<"
        {5, "A"},   // "<fon"
        {17, "A"},  // "<font color=\"#FF"
        {33, "A"},  // the whole open tag
        {34, "AB"},
        {38, "AB"},  // "</fo"
        {41, "AB"},
        {42, "ABC"},
        {45, "ABC"},  // "<br"
        {46, "ABC\n"},
        {47, "ABC\nD"},
    };
    for (const auto& c : cases) {
        const HtmlText h = HtmlText::parse(utf::utf16Substr(html, 0, c.cut), kBase);
        EXPECT_EQ(h.text(), c.text) << "cut at " << c.cut;
    }
    const HtmlText whole = HtmlText::parse(html, kBase);
    const auto styles = stylesOf(whole);
    // A, B, C, the line break and D; only B lies inside the font tag.
    ASSERT_EQ(styles.size(), 5u);
    EXPECT_EQ(styles[1].color, Color::rgb(0xFF0000));
    EXPECT_EQ(styles[1].size, 18);
    EXPECT_EQ(styles[2], kBase);
}

// Quotes, letter case and spaces around the equals sign make no difference. Each attribute stands
// alone: one that is absent or unreadable leaves its part of kBase, so a size of -3 stays 20.
TEST(HtmlText, FontAttributesInAnyWrittenForm) {
    struct Case {
        std::string tag;
        Color color;
        double size;
    } cases[] = {
        {"<font color=\"#00CC99\" size=\"18\">", Color::rgb(0x00CC99), 18},
        {"<font color=#00CC99 size=18>", Color::rgb(0x00CC99), 18},
        {"<font color = '#00cc99'  size = 18.5 >", Color::rgb(0x00CC99), 18.5},
        {"<FONT COLOR=\"#00CC99\">", Color::rgb(0x00CC99), 20},
        {"<font size=\"30\">", Color::rgb(0), 30},
        {"<font color=\"red\" size=\"-3\">", Color::rgb(0), 20},  // unreadable values keep the outer look
        {"<font color=\"#12345\" size=\"big\">", Color::rgb(0), 20},
    };
    for (const auto& c : cases) {
        const HtmlText h = HtmlText::parse(c.tag + "x</font>", kBase);
        ASSERT_EQ(h.text(), "x") << c.tag;
        const TextStyle s = stylesOf(h).at(0);
        EXPECT_EQ(s.color, c.color) << c.tag;
        EXPECT_EQ(s.size, c.size) << c.tag;
    }
}

TEST(HtmlText, NestedSpansInheritAndRestore) {
    const HtmlText h = HtmlText::parse(
        "a<font size=\"30\">b<font color=\"#FF0000\">c</font>d</font>e</font>f", kBase);
    EXPECT_EQ(h.text(), "abcdef");
    const auto s = stylesOf(h);
    ASSERT_EQ(s.size(), 6u);
    EXPECT_EQ(s[0], kBase);
    EXPECT_EQ(s[1], (TextStyle{30, Color::rgb(0), false}));
    EXPECT_EQ(s[2], (TextStyle{30, Color::rgb(0xFF0000), false}));
    // Closing the inner tag returns to the outer span's look, not to the base.
    EXPECT_EQ(s[3], s[1]);
    EXPECT_EQ(s[4], kBase);
    EXPECT_EQ(s[5], kBase);  // a stray closing tag does not pop the base look
}

TEST(HtmlText, LineBreaksInEveryForm) {
    // The pair "\r\n" counts as one break, not two.
    for (const std::string br : {"<br>", "<br/>", "<BR />", "\n", "\r", "\r\n"}) {
        const HtmlText h = HtmlText::parse("a" + br + "b", kBase);
        EXPECT_EQ(h.text(), "a\nb") << br;
        // A break is a character within the run and does not split it.
        ASSERT_EQ(h.runs().size(), 1u);
        EXPECT_EQ(h.runs()[0].text, U"a\nb");
    }
    EXPECT_EQ(HtmlText::plainRuns("a\r\nb\rc", kBase).at(0).text, U"a\nb\nc");
}

TEST(HtmlText, EntitiesDecodeAndUnknownTagsVanish) {
    // 20320 and 0x4F60 are the same character, once in decimal and once in hex. A lone ampersand,
    // an unknown name and character number 0 stay as written.
    const HtmlText h = HtmlText::parse(
        "<b>x</b><p class=\"q\">&lt;&gt;&amp;&quot;&apos; &#20320;&#x4F60; AT&T &bogus; &#0;</p>", kBase);
    EXPECT_EQ(h.text(), "x<>&\"' 你你 AT&T &bogus; &#0;");
}

TEST(HtmlText, EscapedTextReadsBackAsItself) {
    // Already contains an entity, so escape() must escape ampersands too; otherwise "&lt;" would
    // read back as "<".
    const std::string text = "<font> & &lt; 你";
    EXPECT_EQ(HtmlText::parse(HtmlText::escape(text), kBase).text(), text);
}
