// The real game played headless from the title through the prologue's first pages, the phone
// and its question, drawn two ways each frame: only the damage over the last picture, and the
// whole stage anew. Every frame the two pictures must be the same, byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "display/Stage.h"
#include "engine/GameScene.h"
#include "engine/Section.h"
#include "engine/SerifBoard.h"
#include "platform/render/SoftwareTarget.h"
#include "render/Renderer.h"
#include "runtime/Runtime.h"
#include "services/Services.h"
#include "services/WebViewHost.h"
#include "support/MainFixture.h"
#include "story/StoryDriver.h"
#include "story/StoryFixture.h"

namespace tavro::test {
namespace {

class TwoWays {
public:
    explicit TwoWays(Runtime& rt)
        : rt_(rt), damageOut_(640, 960), wholeOut_(640, 960), damage_(damageOut_.renderer, Renderer::Redraw::Damage),
          whole_(wholeOut_.renderer, Renderer::Redraw::Whole) {}

    // Draws the frame both ways; an empty string when the pictures match.
    std::string frame() {
        auto overlay = [this](Canvas& c) { rt_.services().webViews().draw(c); };
        const uint64_t rev = rt_.services().webViews().revision();
        const bool drew = damage_.drawIfChanged(rt_.stage(), overlay, rev);
        whole_.drawIfChanged(rt_.stage(), overlay, rev);
        ++frames_;
        if (drew) {
            ++drawn_;
            if (!damage_.lastWhole()) ++partial_;
            if (damage_.lastPixels() < 5000) ++small_;
        }
        const SDL_Surface* a = damageOut_.surface;
        const SDL_Surface* b = wholeOut_.surface;
        for (int y = 0; y < a->h; ++y) {
            const auto* ra = static_cast<const uint8_t*>(a->pixels) + y * a->pitch;
            const auto* rb = static_cast<const uint8_t*>(b->pixels) + y * b->pitch;
            if (std::memcmp(ra, rb, size_t(a->w) * 4) == 0) continue;
            int x = 0;
            while (reinterpret_cast<const uint32_t*>(ra)[x] == reinterpret_cast<const uint32_t*>(rb)[x]) ++x;
            return "frame " + std::to_string(rt_.frame()) + " differs first at (" + std::to_string(x) + ", " +
                   std::to_string(y) + ")";
        }
        return {};
    }
    int frames() const { return frames_; }
    int drawn() const { return drawn_; }
    int partial() const { return partial_; }
    int small() const { return small_; }

private:
    Runtime& rt_;
    SoftwareTarget damageOut_, wholeOut_;
    Renderer damage_, whole_;
    int frames_ = 0, drawn_ = 0, partial_ = 0, small_ = 0;
};

using DamageRedraw = StoryTest;

TEST_F(DamageRedraw, DrawsTheVeryPictureOfAWholeRedrawEveryFrame) {
    Game game(dir.path(), {}, &classes);
    TwoWays draw(*game.rt);
    std::string diff;
    for (int i = 0; i < 120 && diff.empty(); ++i) {  // the title, its opening and menu
        game.frames(1);
        diff = draw.frame();
    }
    ASSERT_EQ(diff, "");
    StoryDriver player(game, {0, 0});
    Main& m = game.m();
    int after = 0;
    // Pages typed out and read on, her message on the phone, the question and its answer.
    ASSERT_TRUE(player.play([&] {
        if (diff.empty()) diff = draw.frame();
        if (!diff.empty()) return true;
        if (m.state().sectionNo == 23) ++after;
        return after > 120;
    })) << player.where();
    EXPECT_EQ(diff, "");
    // Most frames drew a part only; those where only the page marker bobbed, a few thousand pixels.
    EXPECT_GT(draw.partial(), draw.drawn() / 2) << draw.partial() << " of " << draw.drawn();
    EXPECT_GT(draw.small(), 10);
}

// A tap that turns the page redraws the board it types on and what the new page shows, not the
// window: the tap field over the whole stage takes the touch but draws nothing.
TEST_F(DamageRedraw, APageTurnRedrawsLessThanTheStage) {
    Game game(dir.path(), {}, &classes);
    SoftwareTarget out(640, 960);
    Renderer renderer(out.renderer, Renderer::Redraw::Damage);
    auto overlay = [&](Canvas& c) { game.rt->services().webViews().draw(c); };
    StoryDriver player(game, {0, 0});
    Main& m = game.m();
    std::vector<uint64_t> turns;  // pixels drawn by each frame that turned a page
    bool readBefore = false;      // last frame: a whole page shown, waiting for the tap
    std::string pageBefore;
    int sectionBefore = -1, after = 0;
    ASSERT_TRUE(player.play([&] {
        const bool drew = renderer.drawIfChanged(game.rt->stage(), overlay, game.rt->services().webViews().revision());
        GameScene* scene = sceneOf(m);
        auto* board = scene ? dynamic_cast<SerifBoard*>(scene->child("serif_board")) : nullptr;
        const bool open = board && board->_isActive() && !scene->isActiveAnyPopUp();
        const std::string page = open ? board->serifTextDisp : std::string();
        if (readBefore && open && page != pageBefore && m.state().sectionNo == sectionBefore)
            turns.push_back(drew ? renderer.lastPixels() : 0);
        readBefore = open && !board->_isPlaying();
        pageBefore = page;
        sectionBefore = m.state().sectionNo;
        if (m.state().sectionNo == 23) ++after;
        return after > 120;
    })) << player.where();
    ASSERT_GE(turns.size(), 5u);
    const uint64_t stage = 640 * 960;
    std::sort(turns.begin(), turns.end());
    EXPECT_LT(turns[turns.size() / 2], stage / 3) << "the median page turn";
    EXPECT_LT(turns.back(), stage / 2) << "the largest page turn";
}

}  // namespace
}  // namespace tavro::test
