// Listeners that go with their owner: what a handle does when its owner goes first, when the
// source goes first, and when it is reset to listen anew.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "display/Shape.h"
#include "display/Stage.h"

namespace tavro::test {
namespace {

std::shared_ptr<Container> button() {
    auto c = std::make_shared<Container>();
    ShapeOp op;
    op.rect = {0, 0, 100, 100};
    c->addChild(std::make_shared<Shape>(std::vector<ShapeOp>{op}));
    return c;
}

// A popup-like owner: two listeners on the same source, both reading the owner's own state.
struct Owner {
    Owner(std::vector<std::string>& l, std::string n) : log(l), name(std::move(n)) {}
    std::vector<std::string>& log;
    std::string name;
    TouchListenerHandle first, second;
    FrameListenerHandle loop, loop2;
};

class ListenerHandleTest : public ::testing::Test {
protected:
    std::shared_ptr<Stage> stage = std::make_shared<Stage>();
    std::shared_ptr<Container> target = button();
    std::vector<std::string> log;

    void SetUp() override { stage->addChild(target); }
    void tap() {
        stage->press({50, 50});
        stage->release({50, 50});
    }
};

TEST_F(ListenerHandleTest, TheListenerStaysWhileItsHandleDoesAndMovesWithIt) {
    TouchListenerHandle kept;
    {
        TouchListenerHandle h =
            target->addTouchListener(TouchType::Press, [&](TouchEvent&) { log.push_back("press"); });
        auto dropped = target->addTouchListener(TouchType::Press, [&](TouchEvent&) { log.push_back("dropped"); });
        EXPECT_TRUE(h.attached());
        kept = std::move(h);
        EXPECT_FALSE(h.attached()) << "the moved-from handle holds nothing";
    }
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"press"}));
    kept.reset();
    EXPECT_FALSE(kept);
    tap();
    EXPECT_EQ(log.size(), 1u);
    EXPECT_FALSE(target->hasTouchListeners());
}

// A section or popup re-armed: the handle reset, then given a new listener; assigning over a held
// one lets the old go, so a re-armed control never answers twice.
TEST_F(ListenerHandleTest, AResetHandleListensAnew) {
    TouchListenerHandle h = target->addTouchListener(TouchType::Press, [&](TouchEvent&) { log.push_back("one"); });
    h.reset();
    tap();
    h = target->addTouchListener(TouchType::Press, [&](TouchEvent&) { log.push_back("two"); });
    tap();
    h = target->addTouchListener(TouchType::Press, [&](TouchEvent&) { log.push_back("three"); });
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"two", "three"}));

    FrameListenerHandle f = stage->addFrameListener([&] { log.push_back("tick one"); });
    stage->tick();
    f = stage->addFrameListener([&] { log.push_back("tick two"); });
    stage->tick();
    EXPECT_EQ(log, (std::vector<std::string>{"two", "three", "tick one", "tick two"}));
}

// The owner goes with its own event (a popup closed by its own button): its other listener on the
// same object, due in the same dispatch, is not run on the freed owner (the sanitizer build fails
// on any read of it), and the listeners of others still are.
TEST_F(ListenerHandleTest, AnOwnerDestroyedByItsOwnTouchIsNotCalledAgain) {
    auto owner = std::make_unique<Owner>(log, "popup");
    owner->first = target->addTouchListener(TouchType::Press, [&, o = owner.get()](TouchEvent&) {
        log.push_back(o->name + " closes");
        owner.reset();
    });
    owner->second = target->addTouchListener(TouchType::Press, [o = owner.get()](TouchEvent&) {
        o->log.push_back(o->name + " second");
    });
    auto other = target->addTouchListener(TouchType::Press, [&](TouchEvent&) { log.push_back("other"); });
    stage->press({50, 50});
    EXPECT_EQ(log, (std::vector<std::string>{"popup closes", "other"}));
}

TEST_F(ListenerHandleTest, AnOwnerDestroyedByItsOwnFrameIsNotCalledAgain) {
    auto owner = std::make_unique<Owner>(log, "scene");
    owner->loop = stage->addFrameListener([&, o = owner.get()] {
        log.push_back(o->name + " ends");
        owner.reset();
    });
    owner->loop2 = stage->addFrameListener([o = owner.get()] { o->log.push_back(o->name + " second"); });
    auto other = stage->addFrameListener([&] { log.push_back("other"); });
    stage->tick();
    stage->tick();
    EXPECT_EQ(log, (std::vector<std::string>{"scene ends", "other", "other"}));
}

// An object held by no shared pointer, freed by its own listener: the dispatch reads nothing of
// it after that, and its later listeners do not run.
TEST_F(ListenerHandleTest, AnObjectFreedDuringItsOwnDispatchRunsNoMoreListeners) {
    auto loose = std::make_unique<Container>();
    DisplayObject* raw = loose.get();
    auto freeing = raw->addTouchListener(TouchType::Press, [&](TouchEvent&) {
        log.push_back("frees it");
        loose.reset();
    });
    auto after = raw->addTouchListener(TouchType::Press, [&](TouchEvent&) { log.push_back("after"); });
    TouchEvent e;
    raw->dispatchTouch(e);
    EXPECT_EQ(log, (std::vector<std::string>{"frees it"}));
    EXPECT_FALSE(freeing.attached());
    EXPECT_FALSE(after.attached());
}

// The stage (or the object) gone before the owner: the handles detach from nothing.
TEST_F(ListenerHandleTest, AHandleOutlivingItsSourceLetsGoQuietly) {
    TouchListenerHandle onButton = target->addTouchListener(TouchType::Press, [&](TouchEvent&) {});
    TouchListenerHandle onStage = stage->addTouchListener(TouchType::Press, [&](TouchEvent&) {});
    FrameListenerHandle loop = stage->addFrameListener([&] {});
    EXPECT_TRUE(onButton && onStage && loop);
    stage.reset();
    target.reset();
    EXPECT_FALSE(onButton.attached());
    EXPECT_FALSE(onStage.attached());
    EXPECT_FALSE(loop.attached());
    onButton.reset();
    loop = FrameListenerHandle();
}  // onStage goes here, with nothing to detach from

}  // namespace
}  // namespace tavro::test
