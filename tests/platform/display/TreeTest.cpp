// Containers, transforms, bounds and drawing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordingCanvas.h"
#include "display/Container.h"
#include "display/Shape.h"
#include "display/Stage.h"

namespace tavro::test {
namespace {

// Builds a shape with a single op that keeps its default kind, which reaches a canvas as "rect".
// The rectangle is in the shape's own coordinates, so tests place it with setPosition afterwards.
std::shared_ptr<Shape> rectShape(Rect r) {
    ShapeOp op;
    op.rect = r;
    return std::make_shared<Shape>(std::vector<ShapeOp>{op});
}

std::shared_ptr<Container> named(const std::string& name) {
    auto c = std::make_shared<Container>();
    c->setName(name);
    return c;
}

// Lists the names in child order, bottom first: the last name is the child on top.
std::vector<std::string> names(const Container& c) {
    std::vector<std::string> out;
    for (auto& ch : c.children()) out.push_back(ch->name());
    return out;
}

// Compares with a small tolerance because a 90 degree rotation goes through sine and cosine, whose
// results in doubles are not exactly 0 and 1.
void expectPoint(Point p, double x, double y) {
    EXPECT_NEAR(p.x, x, 1e-9);
    EXPECT_NEAR(p.y, y, 1e-9);
}

TEST(ContainerOrder, AddInsertMoveAndRemove) {
    auto root = named("root");
    auto a = named("a"), b = named("b"), c = named("c"), d = named("d");
    root->addChild(a);
    root->addChild(b);
    root->addChildAt(c, 0);
    root->addChildAt(d, 99);  // past the end: on top
    EXPECT_EQ(names(*root), (std::vector<std::string>{"c", "a", "b", "d"}));
    root->moveToTop(a.get());
    EXPECT_EQ(names(*root), (std::vector<std::string>{"c", "b", "d", "a"}));
    // The index counts places in the finished list. From c, b, d, a, putting a at 1 gives c, a, b,
    // d. An index past the end, such as the 50 below, means the top.
    root->setChildIndex(a.get(), 1);
    EXPECT_EQ(names(*root), (std::vector<std::string>{"c", "a", "b", "d"}));
    root->setChildIndex(c.get(), 50);
    EXPECT_EQ(names(*root), (std::vector<std::string>{"a", "b", "d", "c"}));
    root->addChild(b);  // already here: moves to the top
    EXPECT_EQ(names(*root), (std::vector<std::string>{"a", "d", "c", "b"}));
    EXPECT_EQ(root->childIndex(d.get()), 1);

    // Removing hands back the owning pointer and clears the parent link. Removing an object that
    // is no longer a child gives null, just as its index is -1.
    EXPECT_EQ(root->removeChild(d.get()), d);
    EXPECT_EQ(d->parent(), nullptr);
    EXPECT_EQ(root->removeChild(d.get()), nullptr);
    EXPECT_EQ(root->childIndex(d.get()), -1);
}

TEST(ContainerOrder, AddingMovesFromTheOldParentAndRefusesCycles) {
    auto one = named("one"), two = named("two"), kid = named("kid");
    one->addChild(kid);
    two->addChild(kid);
    EXPECT_EQ(one->numChildren(), 0u);
    EXPECT_EQ(kid->parent(), two.get());

    // With one now under two, adding two to one would close a loop. Refused additions (an
    // ancestor, the container itself, null) return null and leave the child list as it was.
    two->addChild(one);
    EXPECT_EQ(one->addChild(two), nullptr);  // two is one's parent
    EXPECT_EQ(one->addChild(one), nullptr);
    EXPECT_EQ(one->addChild(nullptr), nullptr);
    EXPECT_EQ(one->numChildren(), 0u);
    EXPECT_TRUE(two->contains(kid.get()));
    // An object counts as containing itself, which lets the same test refuse both cases above.
    EXPECT_TRUE(two->contains(two.get()));
    EXPECT_FALSE(one->contains(kid.get()));
}

TEST(ContainerOrder, ChildrenOutlivingTheirContainerHaveNoParent) {
    auto kid = named("kid");
    {
        // The box dies at the end of this block while the test still holds the kid. The kid's link
        // to its parent has to be cleared then, or parent() would return a dangling pointer.
        auto box = named("box");
        box->addChild(kid);
    }
    EXPECT_EQ(kid->parent(), nullptr);
    EXPECT_EQ(kid->stage(), nullptr);
}

TEST(ContainerLookup, ByNameByPathAndBack) {
    auto stage = std::make_shared<Stage>();
    auto menu = named("menu"), list = named("list"), item = named("item");
    stage->addChild(menu);
    menu->addChild(list);
    list->addChild(item);
    list->addChild(rectShape({0, 0, 1, 1}));  // an unnamed leaf
    EXPECT_EQ(stage->child("menu"), menu.get());
    EXPECT_EQ(menu->child<Container>("list"), list.get());
    EXPECT_EQ(stage->find("menu/list/item"), item.get());
    // A path starts below the stage and leaves the stage itself out, so what path() returns can be
    // given straight back to find().
    EXPECT_EQ(item->path(), "menu/list/item");
    EXPECT_EQ(stage->find(item->path()), item.get());
    EXPECT_EQ(item->stage(), stage.get());
    // One unmatched step anywhere makes the whole lookup null: a wrong last name, a step below a
    // childless container, an empty path or an empty step in the middle.
    for (const char* missing : {"menu/nothing", "menu/list/item/deeper", "", "menu//item", "nothing"})
        EXPECT_EQ(stage->find(missing), nullptr) << missing;
    EXPECT_EQ(stage->shared(menu.get()), menu);
}

TEST(Transform, StageMatrixComposesPositionScaleAndClockwiseRotation) {
    auto outer = named("outer"), inner = named("inner");
    outer->setPosition(100, 50);
    outer->setRotation(90);  // clockwise: local +x points down the screen
    inner->setPosition(10, 0);
    inner->setScaleX(2);
    inner->setScaleY(3);
    outer->addChild(inner);
    // Scaling comes first, then the inner position, then the outer rotation and position. (1, 1)
    // scales to (2, 3) and moves to (12, 3); a clockwise quarter turn makes it (-3, 12); adding
    // (100, 50) gives (97, 62). The next line goes the same way back.
    expectPoint(inner->localToStage({1, 1}), 100 - 3, 50 + 10 + 2);
    expectPoint(inner->stageToLocal({97, 62}), 1, 1);
}

TEST(Transform, ZeroScaleObjectsCannotBeHit) {
    auto stage = std::make_shared<Stage>();
    auto box = named("box");
    box->addChild(rectShape({0, 0, 100, 100}));
    box->setScaleX(0);
    stage->addChild(box);
    // The box is squeezed onto the line x = 0, and the point tested lies on that line. A matrix
    // with a zero scale has no inverse, so no local point can be worked out, and the answer must
    // be no target.
    EXPECT_EQ(stage->targetAt({0, 10}), nullptr);
}

TEST(Bounds, UnionOfVisibleChildrenTransformedAndSizeSetters) {
    auto box = named("box");
    auto left = rectShape({0, 0, 10, 20});
    auto right = rectShape({0, 0, 10, 10});
    right->setPosition(30, 5);
    right->setScaleX(2);
    auto hidden = rectShape({0, 0, 500, 500});
    hidden->setVisible(false);
    box->addChild(left);
    box->addChild(right);
    box->addChild(hidden);
    // The left shape spans 0 to 10 by 0 to 20. The right one, 10 wide and scaled by 2, spans 30 to
    // 50 by 5 to 15. Together they are 50 by 20, and the hidden 500 square adds nothing.
    Rect b = box->localBounds();
    EXPECT_DOUBLE_EQ(b.x, 0);
    EXPECT_DOUBLE_EQ(b.width, 50);
    EXPECT_DOUBLE_EQ(b.height, 20);

    box->setWidth(100);  // rescales: 100 / 50
    EXPECT_DOUBLE_EQ(box->scaleX(), 2);
    EXPECT_DOUBLE_EQ(box->width(), 100);
    // The local height is 20, so the scale becomes 10 / 20. The two axes are set independently:
    // the x scale of 2 stays.
    box->setHeight(10);
    EXPECT_DOUBLE_EQ(box->scaleY(), 0.5);

    auto empty = named("empty");
    // A width of 0 cannot be divided by, so the scale must stay at 1 instead of becoming infinite.
    empty->setWidth(40);  // nothing drawn: nothing to rescale
    EXPECT_DOUBLE_EQ(empty->scaleX(), 1);
}

TEST(Bounds, RotatedChildGivesItsBoundingBox) {
    auto box = named("box");
    auto s = rectShape({0, 0, 10, 20});
    s->setRotation(90);
    box->addChild(s);
    // Turned clockwise, the far corner (10, 20) lands on (-20, 10), so the box runs from -20 to 0
    // across and from 0 to 10 down.
    Rect b = box->localBounds();
    EXPECT_NEAR(b.x, -20, 1e-9);
    EXPECT_NEAR(b.y, 0, 1e-9);
    EXPECT_NEAR(b.width, 20, 1e-9);
    EXPECT_NEAR(b.height, 10, 1e-9);
}

TEST(Render, SkipsHiddenMultipliesAlphaAndClipsToTheMask) {
    auto root = named("root");
    auto group = named("group");
    group->setAlpha(0.5);
    group->setPosition(10, 20);
    auto shown = rectShape({0, 0, 5, 5});
    shown->setAlpha(0.5);
    auto hidden = rectShape({0, 0, 5, 5});
    hidden->setVisible(false);
    group->addChild(shown);
    group->addChild(hidden);
    auto mask = rectShape({0, 0, 30, 40});
    mask->setPosition(1, 2);
    group->addChild(mask);
    group->setMask(mask);
    root->addChild(group);

    RecordingCanvas canvas;
    // The clip is given in stage units: the mask at (1, 2) in a group at (10, 20) gives (11, 22),
    // without the factor 2. The rectangle's matrix does include it: (1, 1) becomes (11, 21), then
    // (22, 42). Alphas multiply down the tree, 0.5 * 0.5 = 0.25.
    root->render(canvas, Matrix::scale(2, 2), 1);  // the renderer's own scale comes in on top
    ASSERT_EQ(canvas.calls.size(), 3u);  // push, the shown rectangle, pop: not the mask, not the hidden
    EXPECT_EQ(canvas.calls[0].op, "push");
    EXPECT_DOUBLE_EQ(canvas.calls[0].r.x, 11);  // the mask's stage bounds
    EXPECT_DOUBLE_EQ(canvas.calls[0].r.y, 22);
    EXPECT_DOUBLE_EQ(canvas.calls[0].r.width, 30);
    EXPECT_EQ(canvas.calls[1].op, "rect");
    EXPECT_DOUBLE_EQ(canvas.calls[1].alpha, 0.25);
    expectPoint(canvas.calls[1].m.apply({1, 1}), 22, 42);
    EXPECT_EQ(canvas.calls[2].op, "pop");

    EXPECT_DOUBLE_EQ(group->localBounds().width, 5);  // the mask is not counted
}

TEST(Render, ShapeOpsDrawInOrderWithTheirAlpha) {
    ShapeOp rect, round, ellipse, gradient, outline;
    round.kind = ShapeOp::Kind::RoundRect;
    ellipse.kind = ShapeOp::Kind::Ellipse;
    ellipse.alpha = 0;
    gradient.kind = ShapeOp::Kind::Gradient;
    gradient.stops = {{0, Color::rgb(0xff0000)}, {1, Color::rgb(0x0000ff)}};
    outline.kind = ShapeOp::Kind::Outline;
    Shape shape({rect, round, ellipse, gradient, outline});
    shape.setAlpha(0.8);
    RecordingCanvas canvas;
    // The op with alpha 0 still reaches the canvas; it is not dropped on the way. Each op's own
    // alpha is multiplied by the shape's 0.8.
    shape.render(canvas, {}, 1);
    std::vector<std::string> ops;
    for (auto& c : canvas.calls) ops.push_back(c.op);
    EXPECT_EQ(ops, (std::vector<std::string>{"rect", "round", "ellipse", "gradient", "outline"}));
    EXPECT_DOUBLE_EQ(canvas.calls[2].alpha, 0);
    EXPECT_DOUBLE_EQ(canvas.calls[4].alpha, 0.8);
}

TEST(ShapeHit, RectanglesByBoxEllipsesByShape) {
    ShapeOp ellipse;
    ellipse.kind = ShapeOp::Kind::Ellipse;
    ellipse.rect = {0, 0, 100, 50};
    ShapeOp bar;
    bar.rect = {200, 0, 10, 10};
    Shape shape({ellipse, bar});
    shape.setPosition(10, 10);
    struct Case {
        Point at;
        bool hit;
    };
    // Points are given outside the shape, so its position (10, 10) comes off first. (60, 35)
    // becomes the ellipse's centre (50, 25), (109, 35) becomes (99, 25), just inside its right
    // tip, and (221, 15) becomes (211, 5), one past the bar's right edge at 210.
    for (Case c : {Case{{60, 35}, true}, Case{{12, 12}, false} /* the ellipse's corner */, Case{{109, 35}, true},
                   Case{{215, 15}, true}, Case{{221, 15}, false}})
        EXPECT_EQ(shape.hitSelf(c.at), c.hit) << c.at.x << "," << c.at.y;
}

TEST(ImageIds, NewImagesAreTransparentWithDistinctIds) {
    Image a(3, 2), b(1, 1), bad(-4, 5);
    EXPECT_EQ(a.pixels(), std::vector<uint32_t>(6, 0));
    EXPECT_NE(a.id(), b.id());
    // A negative size is taken as 0 and leaves an empty pixel buffer, so no huge allocation
    // follows from it.
    EXPECT_EQ(bad.width(), 0);
    EXPECT_TRUE(bad.pixels().empty());
    uint64_t v = a.version();
    // Code that writes pixels directly has to call touch(), which raises the version by one.
    a.touch();
    EXPECT_EQ(a.version(), v + 1);
}

}  // namespace
}  // namespace tavro::test
