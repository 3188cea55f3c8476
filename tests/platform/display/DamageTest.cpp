// Where the stage says the picture changed between two frames taken: an object drawn at the end
// of a frame as it was drawn in the last one damages nothing; one that changed damages where it
// was and where it is, wherever its ancestors went in between.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "display/Container.h"
#include "display/Shape.h"
#include "display/Stage.h"

namespace tavro::test {
namespace {

ShapeOp filled(double w, double h) {
    ShapeOp op;
    op.rect = {0, 0, w, h};
    return op;
}

std::shared_ptr<Shape> square(double x, double y, double size) {
    auto s = std::make_shared<Shape>(std::vector<ShapeOp>{filled(size, size)});
    s->setPosition(x, y);
    return s;
}

// A field whose drawing changes in place, as typed text does.
class Typed : public Shape {
public:
    Typed() : Shape({filled(200, 50)}) {}
    void type(const Rect& glyph) { markChangedWithin(glyph); }
};

// Whether one of the rectangles holds r.
bool covers(const std::vector<Rect>& rects, const Rect& r) {
    for (const Rect& d : rects)
        if (d.x <= r.x && d.y <= r.y && d.right() >= r.right() && d.bottom() >= r.bottom()) return true;
    return false;
}

std::string str(const Rect& r) {
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
           std::to_string(r.height);
}

// A board (container) at (100, 600) holding a backdrop and a line of text, a marker beside it, and
// a popup: a panel at (50, 50) with its own field.
struct Scene {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>();
    std::shared_ptr<Container> board = std::make_shared<Container>();
    std::shared_ptr<Shape> backdrop = square(0, 0, 300);
    std::shared_ptr<Typed> line = std::make_shared<Typed>();
    std::shared_ptr<Shape> marker = square(500, 900, 20);
    std::shared_ptr<Container> popup = std::make_shared<Container>();
    std::shared_ptr<Shape> panel = square(50, 50, 400);
    std::shared_ptr<Typed> field = std::make_shared<Typed>();
    Scene() {
        board->setPosition(100, 600);
        board->addChild(backdrop);
        line->setPosition(20, 30);
        board->addChild(line);
        stage->addChild(board);
        stage->addChild(marker);
        popup->addChild(panel);
        field->setPosition(100, 200);
        popup->addChild(field);
        stage->addChild(popup);
        stage->setCut(popup.get());
        stage->takeDamage();  // the first frame
    }
};

TEST(Damage, ChangesUndoneWithinTheFrameDamageNothing) {
    struct Case {
        const char* what;
        std::function<void(Scene&)> change;
    } cases[] = {
        {"hidden and shown", [](Scene& s) {
             s.board->setVisible(false);
             s.board->setVisible(true);
         }},
        {"moved and moved back", [](Scene& s) {
             s.marker->setX(510);
             s.marker->setX(500);
         }},
        {"faded and back", [](Scene& s) {
             s.board->setAlpha(0.5);
             s.board->setAlpha(1);
         }},
        {"scaled, turned and back", [](Scene& s) {
             s.line->setScaleX(2);
             s.line->setRotation(10);
             s.line->setScaleX(1);
             s.line->setRotation(0);
         }},
        {"a child hidden while its board was hidden, both shown", [](Scene& s) {
             s.board->setVisible(false);
             s.line->setVisible(false);
             s.board->setVisible(true);
             s.line->setVisible(true);
         }},
        {"masked and unmasked", [](Scene& s) {
             auto window = square(0, 0, 50);
             s.board->setMask(window);
             s.board->setMask(nullptr);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene s;
        c.change(s);
        Stage::Damage d = s.stage->takeDamage();
        EXPECT_FALSE(d.whole);
        EXPECT_TRUE(d.rects.empty()) << str(d.rects[0]);
    }
}

// Where the object was in the last frame is damaged even when its ancestors moved first and came
// back, and where it is, even when it is gone by the time the frame is taken.
TEST(Damage, AChangedObjectDamagesWhereItWasAndWhereItIs) {
    struct Case {
        const char* what;
        std::function<void(Scene&)> change;
        std::vector<Rect> wanted;  // stage rectangles that must be damaged
    } cases[] = {
        {"moved", [](Scene& s) { s.marker->setX(540); }, {{500, 900, 20, 20}, {540, 900, 20, 20}}},
        {"its board moved and back while it moved", [](Scene& s) {
             s.board->setX(300);
             s.line->setX(60);
             s.board->setX(100);
         }, {{120, 630, 200, 50}, {160, 630, 200, 50}}},
        {"its board moved while it moved back", [](Scene& s) {
             s.line->setX(60);
             s.board->setX(300);
             s.line->setX(20);
         }, {{120, 630, 200, 50}, {100, 600, 300, 300}, {300, 600, 300, 300}}},
        {"hidden, moved and shown", [](Scene& s) {
             s.marker->setVisible(false);
             s.marker->setY(10);
             s.marker->setVisible(true);
         }, {{500, 900, 20, 20}, {500, 10, 20, 20}}},
        {"removed and let go of", [](Scene& s) {
             s.board->removeChild(s.line.get());
             s.line.reset();
         }, {{120, 630, 200, 50}}},
        {"removed and added back in the same place", [](Scene& s) {
             s.stage->removeChild(s.marker.get());
             s.stage->addChildAt(s.marker, 1);
         }, {{500, 900, 20, 20}}},
        {"new drawing", [](Scene& s) { s.backdrop->setOps(s.backdrop->ops()); }, {{100, 600, 300, 300}}},
        {"added", [](Scene& s) { s.board->addChild(square(5, 5, 10)); }, {{105, 605, 10, 10}}},
        {"typed into, its board moved and back", [](Scene& s) {
             s.board->setY(0);
             s.line->type({10, 10, 20, 20});
             s.board->setY(600);
         }, {{130, 640, 20, 20}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene s;
        c.change(s);
        Stage::Damage d = s.stage->takeDamage();
        ASSERT_FALSE(d.whole);
        for (const Rect& r : c.wanted) EXPECT_TRUE(covers(d.rects, r)) << str(r);
        Rect all;
        for (const Rect& r : d.rects) all = all.united(r);
        Rect wanted;
        for (const Rect& r : c.wanted) wanted = wanted.united(r);
        EXPECT_EQ(str(all), str(wanted));  // and no more
    }
}

// Text typed in the popup draws over the picture kept under it: it damages only the popup's part.
TEST(Damage, AChangeInsideTheCutLeavesThePictureUnderItAlone) {
    Scene s;
    s.field->type({10, 10, 20, 20});
    s.panel->setX(60);
    Stage::Damage d = s.stage->takeDamage();
    EXPECT_TRUE(covers(d.rects, {110, 210, 20, 20}));
    EXPECT_TRUE(covers(d.rects, {60, 50, 400, 400}));
    EXPECT_TRUE(d.under.empty()) << str(d.under[0]);

    s.line->type({10, 10, 20, 20});  // the board, under the popup
    d = s.stage->takeDamage();
    EXPECT_TRUE(covers(d.under, {130, 640, 20, 20}));
}

}  // namespace
}  // namespace tavro::test
