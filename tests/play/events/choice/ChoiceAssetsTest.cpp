// What the choice popups and bubbles look up in the library, checked against it.
#include <gtest/gtest.h>

#include "platform/services/TempDir.h"
#include "support/MainFixture.h"

namespace tavro {
namespace {

// Clips, children and labels are looked up by string, so a renamed one would otherwise show only
// when its popup is played.
TEST(ChoiceAssets, EveryClipChildAndLabelTheCodeUsesIsInTheLibrary) {
    test::TempDir dir;
    test::Game game(dir.path());
    const std::vector<std::string> bubbles = {"sentakushi0", "sentakushi1", "sentakushi2", "sentakushi3"};
    // The timed popup needs the same four bubbles plus its two countdown parts.
    std::vector<std::string> timed = bubbles;
    timed.insert(timed.end(), {"count_mc/count_text", "count_mc/milli_mc"});
    // Each row gives a symbol, its child paths, its labels and a frame number; for the three
    // popups that number equals the totalFrames checked below.
    const std::vector<AssetNeed> needs = {
        {"Sentakushi", {"_in", "sentakushi_text", "_in/cursor_eff", "_in/burst_eff", "_in/burst_eff2"}, {}, 2},
        {"SentakushiDisc", {}, {}, 2},
        {"SentakushiBurstEff", {}, {}, 3},
        {"SelectPop", bubbles, {"OPEN", "CLOSE"}, 52},
        {"LimitQPop", timed, {"OPEN", "CLOSE"}, 52},
        {"TPPop", {"qText_mc/_text", "select_mc0/select_text", "select_mc1/select_text", "tap0", "tap1"},
         {"FRAME_LEFT", "FRAME_RIGHT"}, 295},
    };
    AssetLibrary& lib = game.m().runtime().assets();
    // The findings come back as strings, so comparing them with an empty list prints them when the
    // test fails.
    EXPECT_EQ(lib.check(needs), std::vector<std::string>{});
    // The labels stand where the timelines need them: after the opening stop, before the ends.
    EXPECT_EQ(lib.clipDef("SelectPop")->totalFrames, 52);
    EXPECT_EQ(lib.clipDef("LimitQPop")->totalFrames, 52);
    EXPECT_EQ(lib.clipDef("TPPop")->totalFrames, 295);
    auto tp = lib.createClip("TPPop");
    EXPECT_GT(tp->frameOfLabel("FRAME_LEFT"), 105);
    EXPECT_LT(tp->frameOfLabel("FRAME_LEFT"), 167);
    EXPECT_GT(tp->frameOfLabel("FRAME_RIGHT"), 199);
    EXPECT_LT(tp->frameOfLabel("FRAME_RIGHT"), 260);
    for (const char* symbol : {"SelectPop", "LimitQPop"}) {
        auto pop = lib.createClip(symbol);
        // Frame 6 is the dividing line: OPEN may stand on it, CLOSE must come after it.
        EXPECT_LE(pop->frameOfLabel("OPEN"), 6) << symbol;
        EXPECT_GT(pop->frameOfLabel("CLOSE"), 6) << symbol;
    }
}

}  // namespace
}  // namespace tavro
