// The presentation clips with behaviour in their timelines: the save mark, the one-shot
// effects, the pass-through overlay, the clip hidden until played, and the stills' unlock.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/BlackFade.h"
#include "engine/OneShotClip.h"
#include "engine/SaveMark.h"
#include "engine/Still.h"
#include "engine/board/BoardFixture.h"
#include "services/Record.h"

namespace tavro::test {
namespace {

class StoryClipsTest : public BoardFixture {};

// Both ends are included, and the result is empty when from is greater than to.
std::vector<int> range(int from, int to) {
    std::vector<int> out;
    for (int f = from; f <= to; ++f) out.push_back(f);
    return out;
}

TEST_F(StoryClipsTest, TheSaveMarkPlaysFrames4To22ThreeTimesThenHides) {
    auto mark = onStage<SaveMark>("SaveMark");
    ASSERT_NE(mark, nullptr);
    EXPECT_FALSE(mark->visible());
    EXPECT_FALSE(mark->isPlaying());

    // Records the frame the mark stands on before the first tick and then after each tick, until
    // it is back on frame 1. The cap of 200 ticks ends the loop for a mark that never returns, and
    // the comparison with the expected list then fails.
    auto run = [&] {
        std::vector<int> frames{mark->currentFrame()};
        for (int t = 0; t < 200 && mark->currentFrame() != 1; ++t) {
            EXPECT_TRUE(mark->visible()) << "frame " << mark->currentFrame();
            step();
            frames.push_back(mark->currentFrame());
        }
        return frames;
    };
    // Frame 22's script sends the mark back to frame 4 at once on the first two passes, so the
    // frames seen between ticks are 2-21, 4-21, then 4-22 and on.
    std::vector<int> expected = range(2, 21);
    // The range 2 to 21 above is already the first pass, so this adds the second and third. Only
    // the third shows frame 22, because the script then lets the mark go on.
    for (int pass = 0; pass < 2; ++pass) {
        const auto loop = range(4, pass == 0 ? 21 : 22);
        expected.insert(expected.end(), loop.begin(), loop.end());
    }
    // After the third pass the mark plays out the rest of its timeline and wraps to frame 1, where
    // it hides and stops.
    const auto tail = range(23, mark->totalFrames());
    expected.insert(expected.end(), tail.begin(), tail.end());
    expected.push_back(1);

    mark->gotoAndPlay(SaveMark::FRAME_START);
    EXPECT_EQ(run(), expected);
    EXPECT_FALSE(mark->visible());
    EXPECT_FALSE(mark->isPlaying());
    EXPECT_EQ(mark->cnt, 0);

    // Played again while it runs, it starts over with the counter at 0.
    mark->gotoAndPlay(SaveMark::FRAME_START);
    // From frame 2, tick 20 reaches frame 22 and is sent back to 4 with the counter at 1. Another
    // 18 ticks do the same again, so the mark stands on frame 4 with the counter at 2.
    step(20 + 18);  // into the third pass
    EXPECT_EQ(mark->cnt, 2);
    // The restart has to clear the counter: a leftover 2 would let the next run leave the loop at
    // its first frame 22 and play one pass instead of three.
    mark->gotoAndPlay(SaveMark::FRAME_START);
    EXPECT_EQ(mark->cnt, 0);
    EXPECT_EQ(run(), expected);
}

TEST_F(StoryClipsTest, OneShotEffectsAreHiddenOneFrameThenPlayOnceAndRestShown) {
    // The number is the frame the effect stops on, which must also be its last one; otherwise
    // frames after the stop would never be shown.
    const std::map<std::string, int> stopFrames = {
        {"アイテム演出_LIMESS_420", 20}, {"キャラ演出_カノジョ_腕_264", 15}, {"キャラ演出_ギャル_出会い_42", 6},
        {"シンボル18_146", 14},           {"シンボル19_285", 11},           {"思考中フィルタ_115", 10},
    };
    for (const auto& [symbol, stopFrame] : stopFrames) {
        auto clip = onStage<OneShotClip>(symbol);
        ASSERT_NE(clip, nullptr) << symbol;
        EXPECT_EQ(clip->totalFrames(), stopFrame) << symbol << " rests on its last frame";
        EXPECT_FALSE(clip->visible()) << symbol;
        EXPECT_TRUE(clip->isPlaying()) << symbol << " starts as soon as it is placed";
        step();
        EXPECT_EQ(clip->currentFrame(), 2) << symbol;
        EXPECT_TRUE(clip->visible()) << symbol;
        // Ten ticks more than the timeline is long, so an effect that looped instead of resting
        // would be found on another frame or still playing.
        step(stopFrame + 10);
        EXPECT_EQ(clip->currentFrame(), stopFrame) << symbol;
        EXPECT_FALSE(clip->isPlaying()) << symbol;
        EXPECT_TRUE(clip->visible()) << symbol;
        // Takes the finished effect off the stage, so that the next symbol is ticked without it.
        stage().removeChild(clip.get());
    }
}

TEST_F(StoryClipsTest, TheOverlayLetsPressesThroughToWhatLiesBeneath) {
    auto overlay = onStage<Clip>("シンボル54_893");
    const Point p{320, 100};
    // The overlay must really draw at this point, or the last check would pass merely because
    // nothing of it was there to hit.
    ASSERT_TRUE(overlay->hitArea(p)) << "the overlay draws there";
    EXPECT_FALSE(overlay->mouseEnabled());
    EXPECT_NE(stage().targetAt(p), overlay.get());
}

TEST_F(StoryClipsTest, TheHiddenClipWaitsOnFrame1UntilPlayedAndComesBackHidden) {
    auto clip = onStage<Clip>("シンボル92_930");
    EXPECT_FALSE(clip->visible());
    step(5);
    EXPECT_EQ(clip->currentFrame(), 1);
    clip->gotoAndPlay(2);
    EXPECT_TRUE(clip->visible());
    // Playing starts on frame 2, so totalFrames - 2 ticks end on the last frame, still shown. The
    // next tick wraps to frame 1, which hides and stops the clip again.
    step(clip->totalFrames() - 2);
    EXPECT_EQ(clip->currentFrame(), clip->totalFrames());
    EXPECT_TRUE(clip->visible());
    step();
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_FALSE(clip->visible());
    EXPECT_FALSE(clip->isPlaying());
}

TEST_F(StoryClipsTest, AStillUnlocksItsGalleryPictureOnceWhenBuilt) {
    // The flags count from 0 and the stills from 1, so Still7 owns index 6.
    ASSERT_EQ(m().state().stillClearFlg[6], 0);
    auto still = assets().createClip("Still7");
    EXPECT_NE(dynamic_cast<Still*>(still.get()), nullptr);
    EXPECT_EQ(m().state().stillClearFlg[6], 1);
    // The unlock goes to both the running state and the stored record; the gallery flag would be
    // lost on a restart if only the state had it.
    EXPECT_EQ(m().mainRecord().get("stillClearFlg")[6], 1);
    for (int n = 0; n < Main::STILL_NUM; ++n) {
        if (n != 6) {
            EXPECT_EQ(m().state().stillClearFlg[size_t(n)], 0) << n;
        }
    }
    // Seen again: nothing changes. Every still maps to its own gallery number.
    assets().createClip("Still7");
    EXPECT_EQ(m().state().stillClearFlg[6], 1);
    // Building the whole range must set all STILL_NUM flags. Two stills sharing one number would
    // leave a flag at 0 and fail the comparison.
    for (int n = Still::STILL_MIN; n <= Still::STILL_MAX; ++n) assets().createClip("Still" + std::to_string(n));
    EXPECT_EQ(m().state().stillClearFlg, std::vector<int>(Main::STILL_NUM, 1));

    // The unlock was flushed: a fresh start on the same data folder reads it back.
    game.reset();
    // The old game is destroyed before this one is made; assigning alone would have both alive on
    // the same data folder for a moment. m() reads through the game pointer, so the check below
    // sees the new state.
    game = std::make_unique<Game>(dir.path());
    game->settle();
    EXPECT_EQ(m().state().stillClearFlg, std::vector<int>(Main::STILL_NUM, 1));
}

// A clip definition made by hand puts the still on frame 2 only, which shows that the unlock comes
// with building the child and not with building its holder.
TEST_F(StoryClipsTest, AStillUnlocksWhenTheFrameHoldingItIsEntered) {
    auto def = std::make_shared<ClipDef>();
    def->symbol = "TestScene";
    def->totalFrames = 3;
    ChildDef still;
    still.name = "still";
    still.symbol = "Still7";
    still.firstFrame = 2;
    still.lastFrame = 2;
    def->children.push_back(still);
    auto holder = std::make_shared<Clip>(ClipInit{def, &assets()});
    holder->finishBuild();
    // Held on frame 1, so that no tick can carry the holder into frame 2 before the flag is
    // checked.
    holder->stop();
    stage().addChild(holder);
    EXPECT_EQ(m().state().stillClearFlg[6], 0) << "not on the frames before it";
    holder->gotoAndStop(2);
    ASSERT_NE(holder->child("still"), nullptr);
    EXPECT_EQ(m().state().stillClearFlg[6], 1);
    EXPECT_EQ(m().mainRecord().get("stillClearFlg")[6], 1);
    stage().removeChild(holder.get());
}

// Screens and sections are built by code from their symbol, and previews build a section's
// frame 1 with no game scene: a still reached on frame 1 of such a symbol would unlock there.
TEST_F(StoryClipsTest, NoSymbolBuiltByCodeHoldsAStillOnItsFirstFrame) {
    AssetLibrary& lib = assets();
    // Gathers the symbols that some clip places as a child. A clip outside this set is taken to be
    // one that code builds by its symbol.
    std::set<std::string> placed;
    std::vector<std::string> clips;
    for (const std::string& s : lib.symbols()) {
        if (lib.kind(s) != AssetLibrary::Kind::Clip) continue;
        clips.push_back(s);
        for (const ChildDef& c : lib.clipDef(s)->children) placed.insert(c.symbol);
    }
    std::map<std::string, bool> memo;
    // Follows the children present on frame 1 down through nested clips, since building a clip
    // also builds what those children hold on their own first frame. The rfind from position 0 is
    // a test for the prefix.
    std::function<bool(const std::string&)> stillOnFrame1 = [&](const std::string& s) {
        if (s.rfind("Still", 0) == 0 && lib.kind(s) == AssetLibrary::Kind::Clip) return true;
        if (lib.kind(s) != AssetLibrary::Kind::Clip) return false;
        if (auto it = memo.find(s); it != memo.end()) return it->second;
        // Stored before the children are visited, so a symbol that contains itself through others
        // finds an answer here instead of recursing without end.
        memo[s] = false;
        auto def = lib.clipDef(s);
        bool found = false;
        for (const ChildDef& c : def->children) {
            if (c.onFrame(1, def->totalFrames) && !c.symbol.empty() && stillOnFrame1(c.symbol)) found = true;
        }
        return memo[s] = found;
    };
    for (const std::string& s : clips) {
        // Placed clips are skipped because the recursion enters them from their holders when they
        // stand on frame 1. The stills are skipped because they would report themselves.
        if (placed.contains(s) || s.rfind("Still", 0) == 0) continue;
        EXPECT_FALSE(stillOnFrame1(s)) << s << " builds a still on its first frame";
    }
}

TEST_F(StoryClipsTest, TheLibraryHoldsWhatTheClipsRelyOn) {
    std::vector<AssetNeed> needs = {
        {"SerifBoard", {"serif_text", "charaName_text", "name_waku", "next_mark"}, {}, 2},
        {"BlackFade", {}, {"OPEN", "CLOSE"}, BlackFade::FRAME_END},
        {"SaveMark", {}, {}, SaveMark::FRAME_LOOP_END},
        {"シンボル54_893", {}, {}, 1},
        {"シンボル92_930", {}, {}, 2},
        {"DebugPanel", {}, {}, 1},
    };
    for (int n = Still::STILL_MIN; n <= Still::STILL_MAX; ++n) needs.push_back({"Still" + std::to_string(n), {}, {}, 1});
    // check returns the needs that are not met as strings, and comparing with an empty list makes
    // a failure print them.
    EXPECT_EQ(assets().check(needs), std::vector<std::string>{});
    auto panel = assets().createClip("DebugPanel");
    EXPECT_FALSE(panel->visible()) << "the developer panel hides itself";
}

}  // namespace
}  // namespace tavro::test
