/*
 * Parses short scripts held in strings and checks the resulting events, one per line except for a
 * tap on a point, which gives two. The events come back ordered by frame, whatever the order of
 * the lines, and lastFrame() is the frame the script needs to reach. A line that can't be read
 * ends the whole parse with a ScriptError that carries its line number, so no partial script comes
 * back.
 */
#include "runtime/InputScript.h"

#include <gtest/gtest.h>

namespace tavro {
namespace {

using K = ScriptEvent::Kind;

TEST(InputScript, ParsesEveryKindOfLine) {
    // Fields that a kind has no use for are expected at their empty values. The text is the rest
    // of the line with outer blanks and any comment cut off: "s.json  # after the title" gives
    // "s.json", while the blank inside "out/a b.png" stays.
    struct Case {
        const char* line;
        K kind;
        int frame;
        Point point;
        std::string text;
        double seconds;
    } cases[] = {
        {"3 press 10 20", K::Press, 3, {10, 20}, "", 0},
        {"4 move 10.5 -2", K::Move, 4, {10.5, -2}, "", 0},
        {"5 release 0 0", K::Release, 5, {0, 0}, "", 0},
        {"6 tap title/start_btn", K::TapPath, 6, {}, "title/start_btn", 0},
        {"7 deactivate", K::Deactivate, 7, {}, "", 0},
        {"8 activate", K::Activate, 8, {}, "", 0},
        {"9 sleep 3600.5", K::Sleep, 9, {}, "", 3600.5},
        {"10 quit", K::Quit, 10, {}, "", 0},
        {"11 screenshot out/a b.png", K::Screenshot, 11, {}, "out/a b.png", 0},
        {"12 dump-state s.json  # after the title", K::DumpState, 12, {}, "s.json", 0},
        {"  13\tdump-tree t.txt  ", K::DumpTree, 13, {}, "t.txt", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        InputScript s = InputScript::parse(c.line);
        // This must be an ASSERT, because the next line reads the first event and an empty list
        // has none.
        ASSERT_EQ(s.events().size(), 1u);
        const ScriptEvent& e = s.events()[0];
        EXPECT_EQ(e.kind, c.kind);
        EXPECT_EQ(e.frame, c.frame);
        EXPECT_DOUBLE_EQ(e.point.x, c.point.x);
        EXPECT_DOUBLE_EQ(e.point.y, c.point.y);
        EXPECT_EQ(e.text, c.text);
        EXPECT_DOUBLE_EQ(e.seconds, c.seconds);
    }
}

// The split happens while parsing: "5 tap 100 200" gives a press in frame 5 and a release at the
// same point in frame 6.
TEST(InputScript, TapOnAPointIsAPressAndAReleaseOnTheNextFrame) {
    InputScript s = InputScript::parse("5 tap 100 200\n");
    ASSERT_EQ(s.events().size(), 2u);
    EXPECT_EQ(s.events()[0].kind, K::Press);
    EXPECT_EQ(s.events()[0].frame, 5);
    EXPECT_EQ(s.events()[1].kind, K::Release);
    EXPECT_EQ(s.events()[1].frame, 6);
    EXPECT_DOUBLE_EQ(s.events()[1].point.y, 200);
    EXPECT_EQ(s.lastFrame(), 6);
    // A path tap stays one TapPath event in frame 5, as the table above shows, so lastFrame() has
    // to add the extra frame for its release itself.
    EXPECT_EQ(InputScript::parse("5 tap a/b").lastFrame(), 6);  // the release of a path tap too
}

// The sort has to be stable: the press and the screenshot both belong to frame 2, and swapping
// them would take the picture before the press. The "\r\n" ending on one line must not end up in
// its last argument.
TEST(InputScript, SortsByFrameKeepingWrittenOrderWithinAFrame) {
    InputScript s = InputScript::parse(
        "# a comment line\n"
        "\n"
        "9 quit\n"
        "2 press 1 1\r\n"
        "2 screenshot a.png\n"
        "1 sleep 1\n");
    ASSERT_EQ(s.events().size(), 4u);
    EXPECT_EQ(s.events()[0].kind, K::Sleep);
    EXPECT_EQ(s.events()[1].kind, K::Press);
    EXPECT_EQ(s.events()[2].kind, K::Screenshot);
    EXPECT_EQ(s.events()[2].text, "a.png");
    EXPECT_EQ(s.events()[3].kind, K::Quit);
    EXPECT_EQ(s.events()[3].line, 3);
    EXPECT_EQ(s.lastFrame(), 9);
    EXPECT_EQ(InputScript::parse("").lastFrame(), 0);
    EXPECT_EQ(InputScript::parse("  # nothing\n\n").events().size(), 0u);
}

TEST(InputScript, BadLineStopsWithItsNumber) {
    const char* bad[] = {
        "press 1 2",          // no frame
        "0 quit",             // frames count from 1
        "-3 quit",
        "1.5 quit",
        "1 jump",             // unknown event
        "7",                  // no event
        "1 press 10",         // a coordinate missing
        "1 press 10 y",
        "1 press 1 2 3",
        "1 move nan 2",
        "1 tap",
        "1 tap 1 2 3",
        "1 tap 1 b",
        "1 quit now",
        "1 activate 1",
        "1 sleep",
        "1 sleep -1",
        "1 sleep soon",
        "1 screenshot",
        "1 dump-state   # file in a comment",
        "1 dump-tree",
        "99999999999 quit",   // beyond any run
    };
    for (const char* line : bad) {
        SCOPED_TRACE(line);
        // The bad line is put third, after a good line and a comment and before another good line,
        // so the expected number is 3 for every case.
        std::string text = "1 press 0 0\n# fine so far\n" + std::string(line) + "\n5 quit\n";
        try {
            InputScript::parse(text);
            ADD_FAILURE() << "parsed";
        } catch (const ScriptError& e) {
            EXPECT_EQ(e.line(), 3);
            // rfind with a start position of 0 can match only at the beginning, which makes this a
            // test for the prefix.
            EXPECT_EQ(std::string(e.what()).rfind("line 3: ", 0), 0u) << e.what();
        }
    }
}

// A script that can't be read raises the same type as one that can't be parsed, so a caller needs
// a single catch for both.
TEST(InputScript, MissingFileIsAScriptError) {
    EXPECT_THROW(InputScript::load("/nonexistent/script.txt"), ScriptError);
}

}  // namespace
}  // namespace tavro
