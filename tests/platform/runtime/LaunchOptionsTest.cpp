/*
 * Turns argument lists, given without the program name, into a LaunchOptions value, and checks
 * that an argument it can't use raises UsageError.
 */
#include "runtime/LaunchOptions.h"

#include <gtest/gtest.h>

namespace tavro {
namespace {

TEST(LaunchOptions, ReadsEveryOption) {
    LaunchOptions o = LaunchOptions::parse({"--data-dir", "d", "--headless", "--input", "in.txt", "--frames", "30",
                                            "--dump-state", "s.json", "--dump-tree", "t.txt", "--screenshot", "s.png"});
    EXPECT_EQ(o.dataDir, "d");
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.input, "in.txt");
    EXPECT_EQ(o.frames, 30u);
    EXPECT_EQ(o.dumpState, "s.json");
    EXPECT_EQ(o.dumpTree, "t.txt");
    EXPECT_EQ(o.screenshot, "s.png");
    EXPECT_FALSE(o.help);

    LaunchOptions none = LaunchOptions::parse({});
    EXPECT_FALSE(none.headless);
    EXPECT_FALSE(none.frames);
    EXPECT_TRUE(LaunchOptions::parse({"--help"}).help);
}

// A value must be there and be a number to its last character, so "3x" fails although it starts
// with a digit. In the last case a valid --headless does not make up for the value missing after
// --screenshot.
TEST(LaunchOptions, RejectsWhatItDoesNotKnow) {
    std::vector<std::vector<std::string>> bad = {
        {"--fast"}, {"game.txt"}, {"--frames"}, {"--frames", "-1"}, {"--frames", "ten"},
        {"--frames", "3x"}, {"--input"}, {"--headless", "--screenshot"},
    };
    for (const auto& args : bad) {
        // Only the first argument is traced, so the four --frames cases look alike in a failure
        // message.
        SCOPED_TRACE(args[0]);
        EXPECT_THROW(LaunchOptions::parse(args), UsageError);
    }
}

}  // namespace
}  // namespace tavro
