// The stage's revision: what can change the picture bumps it, what cannot leaves it alone, so the
// renderer can skip the frames in which nothing changed.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TestFactory.h"
#include "display/Bitmap.h"
#include "display/Shape.h"
#include "display/Stage.h"

namespace tavro::test {
namespace {

std::shared_ptr<Shape> box() {
    ShapeOp op;
    op.rect = {0, 0, 10, 10};
    return std::make_shared<Shape>(std::vector<ShapeOp>{op});
}

// A stage holding a group with two shapes and a nine-slice bitmap.
struct Tree {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>();
    std::shared_ptr<Container> group = std::make_shared<Container>();
    std::shared_ptr<Shape> a = box(), b = box();
    std::shared_ptr<Bitmap> panel = std::make_shared<Bitmap>(std::make_shared<Image>(30, 30));
    Tree() {
        group->addChild(a);
        group->addChild(b);
        group->addChild(panel);
        panel->setNineSlice({10, 10, 10, 10});
        stage->addChild(group);
    }
};

TEST(Revision, EveryChangeBumpsItAndDoingItAgainDoesNot) {
    struct Case {
        const char* what;
        std::function<void(Tree&)> change;
    } cases[] = {
        {"x", [](Tree& t) { t.a->setX(5); }},
        {"y", [](Tree& t) { t.a->setY(5); }},
        {"scaleX", [](Tree& t) { t.group->setScaleX(2); }},
        {"scaleY", [](Tree& t) { t.group->setScaleY(2); }},
        {"rotation", [](Tree& t) { t.a->setRotation(30); }},
        {"alpha", [](Tree& t) { t.a->setAlpha(0.5); }},
        {"alpha clamped to 0", [](Tree& t) { t.a->setAlpha(-3); }},
        {"visible", [](Tree& t) { t.b->setVisible(false); }},
        {"stage's own x", [](Tree& t) { t.stage->setX(3); }},
        {"add", [](Tree& t) { t.group->addChild(t.b); }},  // b to the top; then it is there
        {"move down", [](Tree& t) { t.group->setChildIndex(t.b.get(), 0); }},
        {"remove", [](Tree& t) { t.group->removeChild(t.a.get()); }},
        {"remove all", [](Tree& t) { t.group->removeAllChildren(); }},
        {"mask", [](Tree& t) { t.a->setMask(t.b); }},
        {"nine-slice width", [](Tree& t) { t.panel->setWidth(80); }},
        {"nine-slice height", [](Tree& t) { t.panel->setHeight(80); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Tree t;
        uint64_t before = t.stage->revision();
        c.change(t);
        uint64_t after = t.stage->revision();
        EXPECT_GT(after, before);
        c.change(t);
        EXPECT_EQ(t.stage->revision(), after);
    }
}

TEST(Revision, ReadingTouchingAndNamingChangeNothing) {
    Tree t;
    uint64_t before = t.stage->revision();
    t.a->setName("renamed");
    t.a->setMouseEnabled(false);
    t.group->setMouseChildren(false);
    auto listener = t.a->addTouchListener(TouchType::Press, [](TouchEvent&) {});
    t.stage->press({5, 5});
    t.stage->release({5, 5});
    (void)t.group->stageBounds();
    t.a->setPosition(t.a->x(), t.a->y());
    EXPECT_EQ(t.stage->revision(), before);
}

TEST(Revision, ShapeOpsAlwaysCountAsNewDrawing) {
    Tree t;
    uint64_t before = t.stage->revision();
    t.a->setOps(t.a->ops());
    EXPECT_GT(t.stage->revision(), before);
}

// Off the stage nothing is drawn; putting the subtree on the stage is the change that counts.
TEST(Revision, ChangesOffTheStageCountWhenTheyArrive) {
    Tree t;
    auto loose = std::make_shared<Container>();
    auto inner = box();
    loose->addChild(inner);
    uint64_t before = t.stage->revision();
    inner->setX(40);
    loose->setAlpha(0.2);
    EXPECT_EQ(t.stage->revision(), before);
    t.stage->addChild(loose);
    EXPECT_GT(t.stage->revision(), before);
    before = t.stage->revision();
    t.stage->removeChild(loose.get());
    EXPECT_GT(t.stage->revision(), before);
    before = t.stage->revision();
    inner->setX(80);
    EXPECT_EQ(t.stage->revision(), before);
}

TEST(Revision, AMaskAnywhereBumpsTheStagesOfWhatItMasks) {
    Tree t;
    auto offStageMask = box();
    t.a->setMask(offStageMask);
    uint64_t before = t.stage->revision();
    offStageMask->setX(3);  // moves the clipping of a, which is on the stage
    EXPECT_GT(t.stage->revision(), before);

    // A mask is not drawn; once no one uses it, it is drawn again.
    Tree u;
    u.a->setMask(u.b);
    before = u.stage->revision();
    u.a->setMask(nullptr);
    EXPECT_GT(u.stage->revision(), before);
    u.a->setMask(u.b);
    before = u.stage->revision();
    u.group->removeChild(u.a.get());
    u.a.reset();  // its user gone, b shows again
    EXPECT_GT(u.stage->revision(), before);
}

TEST(Revision, AMaskThatHoldsItsOwnUserStillEndsItsWalk) {
    Tree t;
    t.b->setMask(t.group);  // the group clips b, which lies inside it
    uint64_t before = t.stage->revision();
    t.b->setX(9);
    EXPECT_GT(t.stage->revision(), before);
    t.b->setMask(nullptr);  // the two hold each other
}

// A playhead that moves on frames which look alike is not a change; a tween or a child
// entering or leaving is.
TEST(Revision, ClipsBumpItOnlyWhenTheirFrameLooksDifferent) {
    TestFactory factory;
    KeyProps from, to;
    from.x = 0;
    to.x = 110;
    factory.addClip("still", clipDef(12, {childOn("dot", "box", 1, 0, {{1, from}})}));
    factory.addClip("tween", clipDef(12, {childOn("dot", "box", 1, 0, {{1, from}, {12, to}})}));
    factory.addClip("blink", clipDef(4, {childOn("dot", "box", 1, 2)}));
    auto stage = std::make_shared<Stage>();
    auto still = factory.make("still");
    stage->addChild(still);
    stage->tick();
    uint64_t before = stage->revision();
    for (int i = 0; i < 20; ++i) stage->tick();  // wraps past frame 1 too
    EXPECT_EQ(stage->revision(), before);
    EXPECT_NE(still->currentFrame(), 1);

    auto tween = factory.make("tween");
    stage->addChild(tween);
    stage->tick();
    for (int i = 0; i < 5; ++i) {
        before = stage->revision();
        stage->tick();
        EXPECT_GT(stage->revision(), before) << "tick " << i;
    }

    stage->removeChild(tween.get());
    auto blink = factory.make("blink");
    stage->addChild(blink);
    std::vector<bool> bumped;
    for (int i = 0; i < 4; ++i) {  // frames 2, 3 (dot leaves), 4, 1 (dot comes back)
        before = stage->revision();
        stage->tick();
        bumped.push_back(stage->revision() > before);
    }
    EXPECT_EQ(bumped, (std::vector<bool>{false, true, false, true}));

    before = stage->revision();
    blink->gotoAndStop(3);  // a go-to from code: the dot leaves at once
    EXPECT_GT(stage->revision(), before);
}

}  // namespace
}  // namespace tavro::test
