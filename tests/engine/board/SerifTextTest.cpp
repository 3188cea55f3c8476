// Line breaking, paging and the speaker tokens of the dialogue board, counted in UTF-16 units.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/SerifBoard.h"

namespace tavro {
namespace {

std::string rep(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// Runs the two steps in the order the board needs: breakLines puts a line feed into lines that
// reach 22 units, and makePages then counts those lines in fours, so paging unbroken text would
// count too few lines.
std::vector<std::string> pagesOf(const std::string& text) {
    return SerifBoard::makePages(SerifBoard::breakLines(text));
}

struct PagingCase {
    const char* what;
    std::string text;
    std::vector<std::string> pages;
};

TEST(SerifText, BreaksIntoLinesOf22AndPagesOf4) {
    const std::string a22 = rep("あ", 22);
    const std::string five = "12345\n";
    // The line feed counts toward the 22: 21 letters and their feed fill a line with nothing
    // added, while after 22 letters a break goes in first and the text's own feed then ends an
    // empty line. In the tag case the opening tag is 16 characters, so six letters fill the line
    // and the other four go to the next.
    const std::vector<PagingCase> cases = {
        {"30 characters: one line of 22 and one of 8 on one page", rep("a", 30), {rep("a", 22) + "\n" + rep("a", 8)}},
        {"nine lines of five: pages of 4, 4 and 1 lines", rep(five, 8) + "12345",
         {rep(five, 4), rep(five, 4), "12345"}},
        {"22 characters then a line feed: an empty display line that takes a page line",
         a22 + "\nい\nう\nえ", {a22 + "\n\nい\nう\n", "え"}},
        {"21 characters and a line feed make 22 and stay as they are", rep("b", 21) + "\nc", {rep("b", 21) + "\nc"}},
        {"44 characters: two full lines", rep("c", 44), {rep("c", 22) + "\n" + rep("c", 22)}},
        {"a text ending in a line feed ends its page with it", "x\ny\n", {"x\ny\n"}},
        {"the empty text is one empty page", "", {""}},
        {"tags count as characters", "<font size=\"18\">" + rep("d", 10) + "</font>",
         {"<font size=\"18\">" + rep("d", 6) + "\n" + rep("d", 4) + "</font>"}},
    };
    for (const PagingCase& c : cases) EXPECT_EQ(pagesOf(c.text), c.pages) << c.what;
}

TEST(SerifText, ACutNeverSplitsASurrogatePair) {
    const std::string face = "😀";  // two UTF-16 units
    // 21 units, then the pair across the cut: it moves whole to the next line.
    EXPECT_EQ(SerifBoard::breakLines(rep("a", 21) + face + "b"), rep("a", 21) + "\n" + face + "b");
    // Eleven pairs fill a line of 22 units exactly.
    EXPECT_EQ(SerifBoard::breakLines(rep(face, 12)), rep(face, 11) + "\n" + face);
}

TEST(SerifText, TokensBecomePlaceholdersOfTheirLengthAndTypeBackColoured) {
    const std::string line = "[ギャル]说：[俺]";
    const std::string prepared = SerifBoard::changeTextKigou(line);
    EXPECT_EQ(prepared, "＃＃＃＃＃说：¶¶¶");
    // 17 letters and 5 placeholders make exactly 22, so the break falls between the token and the
    // exclamation mark.
    EXPECT_EQ(SerifBoard::breakLines(rep("z", 17) + SerifBoard::changeTextKigou("[ギャル]") + "!"),
              rep("z", 17) + "＃＃＃＃＃\n!")
        << "a token counts as its 5 characters";

    auto gal = [](const char* ch) { return "<font color=\"#CC33CC\">" + std::string(ch) + "</font>"; };
    EXPECT_EQ(SerifBoard::changeKigouNameFont("＃＃"), gal("[") + gal("ギ")) << "typed one coloured character a step";
    // The position inside a run of equal placeholders picks the token's character, and the mark
    // itself picks the token and its colour. Text between the runs passes through unchanged.
    EXPECT_EQ(SerifBoard::changeKigouNameFont(prepared),
              gal("[") + gal("ギ") + gal("ャ") + gal("ル") + gal("]") + "说：" +
                  "<font color=\"#FFFFFF\">[</font><font color=\"#FFFFFF\">俺</font><font color=\"#FFFFFF\">]</font>");
    // Past the token's length the characters wrap round (k mod 6).
    EXPECT_EQ(SerifBoard::changeKigouNameFont(rep("＠", 7)),
              "<font color=\"#00CC99\">[</font><font color=\"#00CC99\">カ</font><font color=\"#00CC99\">ノ</font>"
              "<font color=\"#00CC99\">ジ</font><font color=\"#00CC99\">ョ</font><font color=\"#00CC99\">]</font>"
              "<font color=\"#00CC99\">[</font>");
}

TEST(SerifText, NamesAreColouredWholeAndOtherTokensStayPlain) {
    EXPECT_EQ(SerifBoard::changeTextNameFont("[カノジョ]"), "<font color=\"#00CC99\">[カノジョ]</font>");
    // A bracketed name the board doesn't know gets neither colour nor placeholders, so it is typed
    // as ordinary text.
    EXPECT_EQ(SerifBoard::changeTextNameFont("[店]"), "[店]");
    EXPECT_EQ(SerifBoard::changeTextKigou("[店]来了"), "[店]来了");
    EXPECT_EQ(SerifBoard::changeKigouNameFont("[店]来了"), "[店]来了");
}

}  // namespace
}  // namespace tavro
