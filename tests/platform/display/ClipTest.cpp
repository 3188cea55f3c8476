// The timeline of one clip, driven from code (no stage ticks here).
#include <gtest/gtest.h>

#include "TestFactory.h"
#include "display/Clip.h"

namespace tavro::test {
namespace {

TEST(ClipLabels, GoToByLabelAndCurrentLabel) {
    auto def = clipDef(10);
    def->labels = {{"intro", 1}, {"loop", 4}, {"end", 9}};
    // No factory is needed, as this definition has no children to build.
    Clip clip(ClipInit{def, nullptr});
    clip.finishBuild();

    EXPECT_TRUE(clip.gotoAndStop("loop"));
    EXPECT_EQ(clip.currentFrame(), 4);
    EXPECT_FALSE(clip.isPlaying());
    // Frame 6 carries no label of its own and lies between "loop" at 4 and "end" at 9.
    clip.gotoAndStop(6);
    EXPECT_EQ(clip.currentLabel(), "loop");  // the nearest label before the frame
    EXPECT_TRUE(clip.gotoAndPlay("end"));
    EXPECT_TRUE(clip.isPlaying());
    EXPECT_EQ(clip.currentLabel(), "end");

    clip.stop();
    // An unknown label must leave both the playhead and the stopped state alone, so a failed
    // gotoAndPlay does not start the clip. Frames count from 1, which leaves 0 free to mean that
    // no such label exists.
    EXPECT_FALSE(clip.gotoAndPlay("nowhere"));
    EXPECT_EQ(clip.currentFrame(), 9);
    EXPECT_FALSE(clip.isPlaying());
    EXPECT_EQ(clip.frameOfLabel("nowhere"), 0);
}

TEST(ClipLabels, FramesOutsideTheTimelineAreClamped) {
    struct Case {
        int asked, landed;
    };
    // The timeline has frames 1 to 10: 0 and -3 land on 1, 11 and 500 on 10.
    for (Case c : {Case{0, 1}, Case{-3, 1}, Case{7, 7}, Case{11, 10}, Case{500, 10}}) {
        Clip clip(ClipInit{clipDef(10), nullptr});
        clip.gotoAndStop(c.asked);
        EXPECT_EQ(clip.currentFrame(), c.landed) << "asked " << c.asked;
    }
}

TEST(ClipBuild, FrameOneScriptRunsAtFinishBuildAfterTheClassBound) {
    TestFactory f;
    std::vector<std::string> log;
    // The callback adds the frame 1 script itself, so that script can only run if the clip waits
    // for finishBuild. Frame 1's children have to exist before the callback, because class code
    // looks them up by name.
    f.addClip("popup", clipDef(5, {childOn("bg", "box", 1, 0)}), [&](Clip& c) {
        log.push_back(c.child("bg") ? "bound, bg built" : "bound, no bg");
        c.addFrameScript(1, [&] { log.push_back("frame 1"); });
    });
    auto clip = f.make("popup");
    clip->finishBuild();  // a second call changes nothing
    EXPECT_EQ(log, (std::vector<std::string>{"bound, bg built", "frame 1"}));
}

TEST(ClipGoTo, RunsTheTargetScriptAtOnceWithItsChildrenBuilt) {
    TestFactory f;
    // The two numbers are the first and last frame of the child, both inclusive; a last frame of 0
    // keeps it to the end of the timeline. The star is there on frames 5 to 8.
    auto clip = std::make_shared<Clip>(ClipInit{clipDef(10, {childOn("star", "box", 5, 8)}), &f});
    clip->finishBuild();
    int runs = 0;
    bool starThere = false;
    clip->addFrameScript(5, [&] {
        ++runs;
        starThere = clip->child("star") != nullptr;
    });
    EXPECT_EQ(clip->child("star"), nullptr);

    clip->gotoAndStop(5);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(starThere);

    clip->gotoAndPlay(5);  // already there: only starts playing
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(clip->isPlaying());

    // Frame 9 is the first one past the star's span.
    clip->gotoAndStop(9);
    EXPECT_EQ(clip->child("star"), nullptr);
}

TEST(ClipGoTo, BeforeFinishBuildPlacesChildrenButRunsNoScript) {
    TestFactory f;
    std::vector<int> ran;
    f.addClip("menu", clipDef(6, {childOn("tab", "box", 3, 0)}), [&](Clip& c) {
        c.addFrameScript(1, [&] { ran.push_back(1); });
        c.addFrameScript(3, [&] { ran.push_back(3); });
        // The jump places the children at once but holds back the script. When the build finishes,
        // only the script of the frame the clip then stands on runs, so frame 1's is skipped.
        c.gotoAndStop(3);
        EXPECT_NE(c.child("tab"), nullptr);
        EXPECT_TRUE(ran.empty());
    });
    f.make("menu");
    EXPECT_EQ(ran, std::vector<int>{3});
}

TEST(ClipChildren, SpanningChildrenKeepIdentityOthersComeAndGo) {
    TestFactory f;
    auto clip = std::make_shared<Clip>(ClipInit{
        clipDef(10, {childOn("bg", "box", 1, 0), childOn("a", "box", 1, 3), childOn("b", "box", 3, 5)}), &f});
    clip->finishBuild();
    DisplayObject* bg = clip->child("bg");
    DisplayObject* a = clip->child("a");
    ASSERT_TRUE(bg && a);
    EXPECT_EQ(clip->child("b"), nullptr);

    // Frame 3 is the last of "a" and the first of "b", so both are present.
    clip->gotoAndStop(3);
    EXPECT_EQ(clip->child("bg"), bg);
    EXPECT_EQ(clip->child("a"), a);
    ASSERT_NE(clip->child("b"), nullptr);

    clip->gotoAndStop(4);
    EXPECT_EQ(clip->child("a"), nullptr);
    EXPECT_EQ(clip->child("bg"), bg);

    clip->gotoAndStop(1);  // coming back builds "a" anew; "b" is gone
    // The pointer is not compared with the old one, since a new object may reuse a freed address;
    // the build count below is what shows that "a" was made again.
    EXPECT_NE(clip->child("a"), nullptr);
    EXPECT_EQ(clip->child("b"), nullptr);
    EXPECT_EQ(f.built["box"], 4);  // bg, a, b, then a again
    EXPECT_EQ(clip->child("bg"), bg);
}

// "back" enters last, on frame 3, yet is defined first. It has to be inserted beneath the children
// already there, not appended, and the child added by code stays on top.
TEST(ClipChildren, TimelineChildrenStayBelowCodeChildrenInDefinitionOrder) {
    TestFactory f;
    auto clip = std::make_shared<Clip>(
        ClipInit{clipDef(4, {childOn("back", "box", 3, 0), childOn("mid", "box", 1, 0), childOn("front", "box", 2, 0)}),
                 &f});
    clip->finishBuild();
    auto code = std::make_shared<Container>();
    code->setName("code");
    clip->addChild(code);

    clip->gotoAndStop(3);
    std::vector<std::string> order;
    for (auto& c : clip->children()) order.push_back(c->name());
    EXPECT_EQ(order, (std::vector<std::string>{"back", "mid", "front", "code"}));
}

// A removal by code holds for the rest of the child's span, here frames 1 to 3. Going to frame 5
// leaves the span, so the return to frame 2 builds the child again.
TEST(ClipChildren, ChildRemovedByCodeStaysAwayUntilItsFramesComeAgain) {
    TestFactory f;
    auto clip = std::make_shared<Clip>(ClipInit{clipDef(6, {childOn("tip", "box", 1, 3)}), &f});
    clip->finishBuild();
    clip->removeChild(clip->child("tip"));
    clip->gotoAndStop(2);
    EXPECT_EQ(clip->child("tip"), nullptr);
    clip->gotoAndStop(5);
    clip->gotoAndStop(2);
    EXPECT_NE(clip->child("tip"), nullptr);
}

// An empty optional means that the key does not set that property.
KeyProps props(std::optional<double> x, std::optional<double> alpha) {
    KeyProps p;
    p.x = x;
    p.alpha = alpha;
    return p;
}

// Each property looks for its own neighbouring keys. At frame 3, x is 100 * 2/10 = 20, while alpha
// is halfway from 1 to 0.2, which is 0.6. The key on 5 has no x, so x runs straight through it to
// 40. At frame 8, alpha is 0.2 + 0.4 * 3/6 = 0.4. After the last key the values hold.
TEST(ClipTween, PropertiesAreInterpolatedPerPropertyBetweenKeys) {
    // x keyed on 1 and 11; alpha keyed on 1, on 5 (without x) and on 11.
    ChildDef c = childOn("ball", "box", 1, 0,
                         {{1, props(0, 1)}, {5, props(std::nullopt, 0.2)}, {11, props(100, 0.6)}});
    struct Case {
        int frame;
        double x, alpha;
    };
    for (Case k : {Case{1, 0, 1}, Case{3, 20, 0.6}, Case{5, 40, 0.2}, Case{8, 70, 0.4}, Case{11, 100, 0.6},
                   Case{20, 100, 0.6}}) {
        KeyProps p = c.propsAt(k.frame);
        ASSERT_TRUE(p.x && p.alpha) << "frame " << k.frame;
        EXPECT_NEAR(*p.x, k.x, 1e-9) << "frame " << k.frame;
        EXPECT_NEAR(*p.alpha, k.alpha, 1e-9) << "frame " << k.frame;
        // A property with no key at all stays unset instead of getting a default.
        EXPECT_FALSE(p.y || p.scaleX || p.scaleY || p.rotation);
    }
    // Before the first key that sets it, a property holds that key's value.
    ChildDef late = childOn("late", "box", 1, 0, {{1, props(std::nullopt, 1)}, {4, props(30, std::nullopt)}});
    EXPECT_EQ(late.propsAt(2).x, 30);
}

TEST(ClipTween, CodeTakesATimelineChildsGroupForGood) {
    TestFactory f;
    auto clip = std::make_shared<Clip>(
        ClipInit{clipDef(11, {childOn("ball", "box", 1, 0, {{1, props(0, 1)}, {11, props(100, 0)}})}), &f});
    clip->finishBuild();
    DisplayObject* ball = clip->child("ball");
    clip->gotoAndStop(6);
    EXPECT_DOUBLE_EQ(ball->x(), 50);
    EXPECT_DOUBLE_EQ(ball->alpha(), 0.5);

    // Setting the position takes x and y from the timeline together, but leaves alpha to it.
    ball->setPosition(7, 8);
    clip->gotoAndStop(11);
    EXPECT_DOUBLE_EQ(ball->x(), 7);  // the code's position stays
    EXPECT_DOUBLE_EQ(ball->y(), 8);
    EXPECT_DOUBLE_EQ(ball->alpha(), 0);  // alpha is still the timeline's

    ball->setAlpha(0.9);
    // The timeline would put alpha at 1 and x at 0 here; both now belong to the code.
    clip->gotoAndStop(1);
    EXPECT_DOUBLE_EQ(ball->alpha(), 0.9);
    EXPECT_DOUBLE_EQ(ball->x(), 7);
}

TEST(ClipTween, FactorySetupIsNotCodeMovingTheChild) {
    // What a factory sets before the timeline places the child does not count as code.
    struct Placing : TestFactory {
        DisplayObjectPtr build(const ChildDef& c) override {
            auto o = TestFactory::build(c);
            // Runs before the timeline first places the child. If it counted as code, x would stay
            // at 3 instead of reaching 20.
            o->setPosition(3, 3);
            return o;
        }
    } f;
    auto clip = std::make_shared<Clip>(
        ClipInit{clipDef(3, {childOn("ball", "box", 1, 0, {{1, props(0, 1)}, {3, props(20, 1)}})}), &f});
    clip->gotoAndStop(3);
    EXPECT_DOUBLE_EQ(clip->child("ball")->x(), 20);
}

TEST(ClipScripts, AScriptMayClearItselfAndRemoveItsClip) {
    auto holder = std::make_shared<Container>();
    auto clip = std::make_shared<Clip>(ClipInit{clipDef(3), nullptr});
    clip->finishBuild();
    holder->addChild(clip);
    Clip* raw = clip.get();
    int runs = 0;
    // The script captures the clip as a raw pointer, so it does not keep its own clip alive.
    // Clearing the script replaces the very function that is running, which still reads raw and
    // holder afterwards, so the clip must keep that function alive until it returns. The removal
    // then drops the holder's ownership in the middle of gotoAndStop.
    raw->addFrameScript(2, [raw, &runs, holder] {
        ++runs;
        raw->addFrameScript(2, {});
        holder->removeChild(raw);
    });
    clip.reset();  // the holder owns it now
    raw->gotoAndStop(2);
    // Only the counter and the holder are read from here on, as raw may point to a freed clip.
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(holder->numChildren(), 0u);
}

}  // namespace
}  // namespace tavro::test
