// The tick order and the frame numbers the game's screens are written against.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestFactory.h"
#include "display/Stage.h"

namespace tavro::test {
namespace {

class StageTick : public ::testing::Test {
protected:
    std::shared_ptr<Stage> stage = std::make_shared<Stage>();
    TestFactory factory;
    std::vector<FrameListenerHandle> listening;

    std::shared_ptr<Clip> onStage(int frames, std::vector<ChildDef> children = {}) {
        auto clip = std::make_shared<Clip>(ClipInit{clipDef(frames, std::move(children)), &factory});
        clip->finishBuild();
        stage->addChild(clip);
        return clip;
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) stage->tick();
    }
};

TEST_F(StageTick, PlayedFromFrameTwoTheFrame30ScriptRunsOnTick28BeforeItsListeners) {
    auto clip = onStage(40);
    std::vector<std::string> log;
    clip->addFrameScript(30, [&] { log.push_back("script 30 on tick " + std::to_string(stage->tickCount())); });
    listening.push_back(stage->addFrameListener([&] {
        if (stage->tickCount() == 28) log.push_back("listener on tick 28");
    }));
    clip->gotoAndPlay(2);
    ticks(27);
    EXPECT_EQ(clip->currentFrame(), 29);
    EXPECT_TRUE(log.empty());
    stage->tick();
    EXPECT_EQ(log, (std::vector<std::string>{"script 30 on tick 28", "listener on tick 28"}));
}

TEST_F(StageTick, AListenerAddedByAFrameScriptRunsThisTickOneAddedByAListenerTheNext) {
    auto clip = onStage(3);
    std::vector<std::string> log;
    clip->addFrameScript(2, [&] {
        listening.push_back(stage->addFrameListener([&] {
            log.push_back("from script, tick " + std::to_string(stage->tickCount()));
            if (stage->tickCount() == 1)
                listening.push_back(stage->addFrameListener(
                    [&] { log.push_back("from listener, tick " + std::to_string(stage->tickCount())); }));
        }));
    });
    ticks(2);
    EXPECT_EQ(log, (std::vector<std::string>{"from script, tick 1", "from script, tick 2", "from listener, tick 2"}));
}

TEST_F(StageTick, WrappingFromTheLastFrameRunsFrameOnesScript) {
    int frameOne = 0;
    factory.addClip("loop", clipDef(5), [&](Clip& c) { c.addFrameScript(1, [&] { ++frameOne; }); });
    auto clip = factory.make("loop");
    stage->addChild(clip);
    EXPECT_EQ(frameOne, 1);  // when built
    ticks(4);
    EXPECT_EQ(clip->currentFrame(), 5);
    EXPECT_EQ(frameOne, 1);
    stage->tick();
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(frameOne, 2);
}

// A clip placed by a timeline whose owner binds frame 1 afterwards (a map's jump point closing its
// board): the binding runs while the clip is still entering frame 1, and only then.
TEST_F(StageTick, FrameOneScriptsBoundBeforeTheFirstTickRunOnceAsBound) {
    factory.addClip("point", clipDef(2));
    auto holder = onStage(1, {childOn("a", "point", 1, 0), childOn("b", "point", 1, 0)});
    auto* a = holder->child<Clip>("a");
    auto* b = holder->child<Clip>("b");
    int aRuns = 0, bRuns = 0;
    b->gotoAndStop(2);  // left frame 1 before its owner bound it
    a->addFrameScript(1, [&] { ++aRuns; });
    b->addFrameScript(1, [&] { ++bRuns; });
    EXPECT_EQ(aRuns, 1);
    EXPECT_EQ(bRuns, 0);
    a->gotoAndStop(1);  // already there
    EXPECT_EQ(aRuns, 1);

    stage->tick();
    int late = 0;
    a->addFrameScript(1, [&] { ++late; });  // the entry is over: waits for the next one
    a->gotoAndStop(1);
    EXPECT_EQ(late, 0);
    a->gotoAndStop(2);
    a->gotoAndStop(1);
    b->gotoAndStop(1);
    EXPECT_EQ(late, 1);
    EXPECT_EQ(aRuns, 1);
    EXPECT_EQ(bRuns, 1);
}

TEST_F(StageTick, OneShotPlacedOnAFrameIsHiddenForExactlyOneTick) {
    // The one-shot hides itself on its frame 1, shows on frame 2 and stops there.
    factory.addClip("flash", clipDef(2), [](Clip& c) {
        c.addFrameScript(1, [&c] { c.setVisible(false); });
        c.addFrameScript(2, [&c] {
            c.setVisible(true);
            c.stop();
        });
    });
    auto holder = onStage(4, {childOn("flash", "flash", 2, 0)});
    std::vector<std::string> seen;
    for (int t = 1; t <= 4; ++t) {
        stage->tick();
        auto* flash = holder->child<Clip>("flash");
        seen.push_back(!flash ? "absent" : flash->visible() ? "shown" : "hidden");
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"hidden", "shown", "shown", "absent"}));
}

TEST_F(StageTick, SixtyFourFrameFadeCallsBackOnceOnItsFrame34) {
    int callbacks = 0;
    uint64_t calledOn = 0;
    factory.addClip("fade", clipDef(64), [&](Clip& c) {
        c.addFrameScript(34, [&] {
            ++callbacks;
            calledOn = stage->tickCount();
        });
        c.addFrameScript(64, [&c] { c.stop(); });
    });
    auto fade = factory.make("fade");
    stage->addChild(fade);
    ticks(32);
    EXPECT_EQ(callbacks, 0);
    ticks(100);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(calledOn, 33u);
    EXPECT_EQ(fade->currentFrame(), 64);
}

TEST_F(StageTick, SaveMarkJumpingBackFromFrame22PassesFrames4To22ThreeTimes) {
    int counter = 0;
    std::map<int, int> passes;
    factory.addClip("mark", clipDef(30), [&](Clip& c) {
        for (int f : {4, 13, 23}) c.addFrameScript(f, [&passes, f] { ++passes[f]; });
        c.addFrameScript(22, [&] {
            ++passes[22];
            if (counter < 2) {
                ++counter;
                c.gotoAndPlay(4);
            }
        });
    });
    auto mark = factory.make("mark");
    stage->addChild(mark);
    ticks(57);  // 21 ticks to frame 22, then 18 for each pass back from 4
    EXPECT_EQ(mark->currentFrame(), 22);
    EXPECT_EQ(passes[23], 0);
    stage->tick();
    EXPECT_EQ(mark->currentFrame(), 23);
    EXPECT_EQ(passes, (std::map<int, int>{{4, 3}, {13, 3}, {22, 3}, {23, 1}}));
}

TEST_F(StageTick, OnlyClipsOnTheStageMoveHiddenOnesToo) {
    auto shown = onStage(10);
    auto hidden = onStage(10);
    hidden->setVisible(false);
    auto offStage = std::make_shared<Clip>(ClipInit{clipDef(10), nullptr});
    auto stopped = onStage(10);
    stopped->stop();
    ticks(3);
    EXPECT_EQ(shown->currentFrame(), 4);
    EXPECT_EQ(hidden->currentFrame(), 4);
    EXPECT_EQ(offStage->currentFrame(), 1);
    EXPECT_EQ(stopped->currentFrame(), 1);
}

TEST_F(StageTick, ChildBuiltInATickFirstMovesOnTheNext) {
    factory.addClip("spin", clipDef(10));
    auto parent = onStage(5, {childOn("spin", "spin", 2, 0)});
    stage->tick();
    auto* spin = parent->child<Clip>("spin");
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->currentFrame(), 1);
    stage->tick();
    EXPECT_EQ(spin->currentFrame(), 2);
}

TEST_F(StageTick, PlayheadsAllMoveBeforeScriptsWhichRunParentFirst) {
    factory.addClip("inner", clipDef(10));
    auto outer = onStage(10, {childOn("inner", "inner", 1, 0)});
    auto* inner = outer->child<Clip>("inner");
    auto later = onStage(10);
    std::vector<std::string> log;
    auto note = [&](const char* who) {
        log.push_back(std::string(who) + ": inner " + std::to_string(inner->currentFrame()) + ", later " +
                      std::to_string(later->currentFrame()));
    };
    outer->addFrameScript(2, [&] { note("outer"); });
    inner->addFrameScript(2, [&] { note("inner"); });
    later->addFrameScript(2, [&] { note("later"); });
    stage->tick();
    EXPECT_EQ(log, (std::vector<std::string>{"outer: inner 2, later 2", "inner: inner 2, later 2",
                                             "later: inner 2, later 2"}));
}

TEST_F(StageTick, ScriptsThatRemoveOrRedirectOtherClipsMidTick) {
    auto first = onStage(10);
    auto victim = onStage(10);
    auto redirected = onStage(10);
    int victimRuns = 0, redirectedAt2 = 0, redirectedAt7 = 0;
    victim->addFrameScript(2, [&] { ++victimRuns; });
    redirected->addFrameScript(2, [&] { ++redirectedAt2; });
    redirected->addFrameScript(7, [&] { ++redirectedAt7; });
    Clip* rawVictim = victim.get();
    victim.reset();  // only the stage holds it
    first->addFrameScript(2, [&] {
        stage->removeChild(rawVictim);
        redirected->gotoAndStop(7);
    });
    stage->tick();
    EXPECT_EQ(victimRuns, 0);  // taken off the stage before its turn
    EXPECT_EQ(redirectedAt2, 0);
    EXPECT_EQ(redirectedAt7, 1);
    EXPECT_EQ(stage->numChildren(), 2u);
}

TEST_F(StageTick, ListenersAddedOrRemovedDuringATick) {
    std::vector<std::string> log;
    FrameListenerHandle first, second;
    first = stage->addFrameListener([&] {
        log.push_back("first");
        first.reset();  // itself, while it runs
        second.reset();
        listening.push_back(stage->addFrameListener([&] { log.push_back("added"); }));
    });
    second = stage->addFrameListener([&] { log.push_back("second"); });
    listening.push_back(stage->addFrameListener([&] { log.push_back("third"); }));
    stage->tick();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "third"}));
    stage->tick();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "third", "third", "added"}));
}

// The stage keeps its list of clips from tick to tick while the tree keeps its shape; every way
// the shape changes, between ticks or during one, deep or at the top, is ticked as it is now.
TEST_F(StageTick, TheTreeReshapedBetweenOrDuringTicksIsTickedAsItStandsNow) {
    auto clip = [&](int frames) {
        auto c = std::make_shared<Clip>(ClipInit{clipDef(frames), &factory});
        c->finishBuild();
        return c;
    };
    std::vector<std::string> log;
    auto logged = [&](std::shared_ptr<Clip> c, const char* name) {
        for (int f = 2; f <= 20; ++f) c->addFrameScript(f, [&log, name] { log.push_back(name); });
        return c;
    };
    auto a = logged(onStage(20), "a");
    auto b = logged(onStage(20), "b");
    auto box = std::make_shared<Container>();
    stage->addChild(box);
    stage->tick();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));

    // Between ticks: one added deep down, one taken off, the order changed.
    box->addChild(logged(clip(20), "c"));
    std::weak_ptr<Clip> gone = b;
    stage->removeChild(b.get());
    b.reset();
    EXPECT_TRUE(gone.expired());  // nothing still holds what the tree let go of
    stage->setChildIndex(box.get(), 0);
    log.clear();
    stage->tick();
    EXPECT_EQ(log, (std::vector<std::string>{"c", "a"}));

    // Changed while off the stage, then put back on top.
    stage->removeChild(box.get());
    box->addChildAt(logged(clip(20), "d"), 0);
    log.clear();
    stage->tick();
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    stage->addChild(box);
    log.clear();
    stage->tick();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "d", "c"}));

    // During a tick: a script takes the box's clips off and adds one of its own. Those taken off
    // live to the end of that tick; the one added first moves on the next.
    std::weak_ptr<Clip> c = std::dynamic_pointer_cast<Clip>(box->shared(box->childAt(1)));
    a->addFrameScript(6, [&] {
        log.push_back("a");
        box->removeAllChildren();
        stage->addChild(logged(clip(20), "e"));
    });
    log.clear();
    stage->tick();
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    EXPECT_TRUE(c.expired());
    log.clear();
    stage->tick();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "e"}));
}

}  // namespace
}  // namespace tavro::test
