// Who receives a touch, and in what order.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "display/Shape.h"
#include "display/Stage.h"
#include "display/TouchListeners.h"

namespace tavro::test {
namespace {

// A leaf that takes touches itself, as a text box does.
class Field : public DisplayObject {
public:
    explicit Field(Rect box) : box_(box) {}
    // Being interactive makes a Field a target in its own right, where a hit on a Shape is
    // credited to the container holding it.
    bool interactive() const override { return true; }
    Rect localBounds() const override { return box_; }

private:
    Rect box_;
};

// An alpha of 0 draws nothing but still counts for hits, which the invisible hit areas below rely
// on.
std::shared_ptr<Shape> rectShape(Rect r, double alpha = 1) {
    ShapeOp op;
    op.rect = r;
    op.alpha = alpha;
    return std::make_shared<Shape>(std::vector<ShapeOp>{op});
}

// A container drawing one rectangle, at (x, y).
std::shared_ptr<Container> panel(const std::string& name, double x, double y, double w, double h) {
    auto c = std::make_shared<Container>();
    c->setName(name);
    c->setPosition(x, y);
    // The rectangle goes in first, so children added to the panel later lie above it and are hit
    // before it.
    c->addChild(rectShape({0, 0, w, h}));
    return c;
}

const char* kindName(TouchType t) {
    switch (t) {
    case TouchType::Press: return "press";
    case TouchType::Move: return "move";
    case TouchType::Release: return "release";
    case TouchType::ReleaseOutside: return "outside";
    case TouchType::RollOut: return "rollout";
    }
    return "?";
}

// The layout: a dialog at (100, 100) 300x300 holding a button at (50, 50) 100x60 with an icon
// (50, 0)-sized 20x20 panel inside it; a close box on the stage at (500, 0).
struct Scene {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>();
    std::shared_ptr<Container> dialog = panel("dialog", 100, 100, 300, 300);
    std::shared_ptr<Container> button = panel("button", 50, 50, 100, 60);
    std::shared_ptr<Container> icon = panel("icon", 50, 0, 20, 20);
    std::shared_ptr<Container> close = panel("close", 500, 0, 40, 40);
    std::vector<std::string> log;
    // Declared last, so the handles are destroyed first and the listeners come off while the log
    // and the objects they refer to still exist.
    std::vector<TouchListenerHandle> handles;

    // Nesting adds the offsets up: on the stage the button covers (150, 150) to (250, 210) and the
    // icon (200, 150) to (220, 170). So (205, 155) falls on the icon and (160, 160) on the button
    // beside it.
    Scene() {
        stage->setName("stage");
        stage->addChild(dialog);
        dialog->addChild(button);
        button->addChild(icon);
        stage->addChild(close);
    }

    void listen(DisplayObject& o, std::initializer_list<TouchType> types) {
        for (TouchType t : types) {
            // The type is captured by value because the loop variable is gone by the time a touch
            // arrives. The handle has to be stored: a listener lasts only as long as its handle.
            handles.push_back(o.addTouchListener(t, [this, t](TouchEvent& e) {
                log.push_back(std::string(kindName(t)) + " " + e.currentTarget->name() + " (target " +
                              e.target->name() + ")");
            }));
        }
    }
    // Both a null result and the stage itself read as "stage", so a case expecting that name says
    // only that nothing on the stage took the touch.
    std::string targetName(Point p) {
        DisplayObject* t = stage->targetAt(p);
        return t ? t->name() : "stage";
    }
};

class Touch : public ::testing::Test, public Scene {};

TEST_F(Touch, PressBubblesFromTargetThroughAncestorsToStage) {
    // The casts give the list one element type; the smart pointers hold Container and Stage
    // pointers, which would not deduce to a common one.
    for (DisplayObject* o : {(DisplayObject*)icon.get(), (DisplayObject*)button.get(), (DisplayObject*)dialog.get(),
                             (DisplayObject*)stage.get()})
        listen(*o, {TouchType::Press});
    stage->press({205, 155});
    EXPECT_EQ(log, (std::vector<std::string>{"press icon (target icon)", "press button (target icon)",
                                             "press dialog (target icon)", "press stage (target icon)"}));
}

// The owner's set removes what it added, and only that, when cleared or destroyed; an object
// already gone from the tree is passed over.
TEST_F(Touch, OwnedListenersGoWithTheirOwner) {
    listen(*button, {TouchType::Press});
    auto gone = panel("gone", 0, 0, 10, 10);
    int owned = 0;
    {
        // The inner scope ends the set's life before the second press, which shows that
        // destruction alone takes its listeners off.
        TouchListeners set;
        set.add(button.get(), TouchType::Press, [&](TouchEvent&) { ++owned; });
        set.add(gone.get(), TouchType::Press, [&](TouchEvent&) { ++owned; });
        // A null object is skipped without being counted, hence a size of 2 after three calls.
        set.add(nullptr, TouchType::Press, [&](TouchEvent&) { ++owned; });
        EXPECT_EQ(set.size(), 2u);
        // This was the last reference, so the set now holds an entry for a destroyed object and
        // must get through its own destruction with it.
        gone.reset();
        stage->press({160, 160});
        EXPECT_EQ(owned, 1);
    }
    stage->press({160, 160});
    EXPECT_EQ(owned, 1) << "destroyed with its owner";
    EXPECT_EQ(log.size(), 2u) << "the button's own listener stays";

    // The same check for clear(), with the set still alive when the press comes.
    TouchListeners set;
    set.add(button.get(), TouchType::Press, [&](TouchEvent&) { ++owned; });
    set.clear();
    stage->press({160, 160});
    EXPECT_EQ(owned, 1);
    EXPECT_EQ(set.size(), 0u);
}

TEST_F(Touch, LocalIsTheTouchInTheListenersSpace) {
    Point seen;
    button->setScaleX(2);
    handles.push_back(button->addTouchListener(TouchType::Press, [&](TouchEvent& e) { seen = e.local(); }));
    stage->press({170, 160});  // button's stage x is 150, scaled twice
    // x is (170 - 150) / 2 = 10, while y is unscaled: 160 - 150 = 10.
    EXPECT_DOUBLE_EQ(seen.x, 10);
    EXPECT_DOUBLE_EQ(seen.y, 10);
}

TEST_F(Touch, StopPropagationEndsTheBubbleAfterThatObject) {
    listen(*stage, {TouchType::Press});
    listen(*dialog, {TouchType::Press});
    // Registered before the button's logging listener, so the stop is already in force when that
    // one runs. Only the dialog and the stage, further up, are cut off.
    handles.push_back(button->addTouchListener(TouchType::Press, [](TouchEvent& e) { e.stopPropagation(); }));
    listen(*button, {TouchType::Press});  // a second listener on the same object still runs
    stage->press({160, 160});
    EXPECT_EQ(log, std::vector<std::string>{"press button (target button)"});
}

TEST_F(Touch, HitRules) {
    // One row of the table: a change made to a fresh scene, a touch point, and the name expected
    // there. An empty setup leaves the layout as built.
    struct Case {
        const char* what;
        std::function<void(Scene&)> setup;
        Point at;
        const char* target;
    };
    std::vector<Case> cases = {
        {"a shape makes its container the target", {}, {160, 160}, "button"},
        {"topmost first", {}, {205, 155}, "icon"},
        {"empty stage", {}, {50, 900}, "stage"},
        {"hidden object gets nothing", [](Scene& t) { t.icon->setVisible(false); }, {205, 155}, "button"},
        {"hidden ancestor hides the subtree", [](Scene& t) { t.dialog->setVisible(false); }, {205, 155}, "stage"},
        {"mouseEnabled off passes to what lies beneath", [](Scene& t) { t.button->setMouseEnabled(false); },
         {160, 160}, "dialog"},
        {"mouseEnabled off still lets children be hit", [](Scene& t) { t.button->setMouseEnabled(false); },
         {205, 155}, "icon"},
        {"a shape over a child of a container that takes no touches lets the child have it", [](Scene& t) {
             t.button->setMouseEnabled(false);
             // Added after the icon, so it lies on top of it. The hit on this shape would belong
             // to the button, which takes none, and the search has to go on down to the icon
             // rather than give up on the button.
             t.button->addChild(rectShape({0, 0, 100, 60}, 0));
         },
         {205, 155}, "icon"},
        {"mouseChildren off takes the touch as a whole", [](Scene& t) { t.button->setMouseChildren(false); },
         {205, 155}, "button"},
        {"mouseChildren off with mouseEnabled off passes", [](Scene& t) {
             // With its children closed off the icon cannot be hit, and the button refuses for
             // itself, so the touch falls to the dialog's own rectangle.
             t.button->setMouseChildren(false);
             t.button->setMouseEnabled(false);
         },
         {205, 155}, "dialog"},
        {"alpha 0 hit area still takes touches", [](Scene& t) {
             auto area = std::make_shared<Container>();
             area->setName("area");
             area->addChild(rectShape({0, 0, 100, 100}, 0));
             t.stage->addChild(area);
         },
         {50, 50}, "area"},
        {"object parked off the stage", [](Scene& t) { t.close->setX(5000); }, {510, 10}, "stage"},
        {"mask limits hits", [](Scene& t) {
             auto m = rectShape({0, 0, 150, 150});
             // The mask has no parent, so its position is in stage coordinates and it covers 100
             // to 250 both ways. Counted from the dialog it would cover 200 to 350, and (300, 300)
             // would be a hit.
             m->setPosition(100, 100);
             t.dialog->setMask(m);
         },
         {300, 300}, "stage"},
        {"inside the mask", [](Scene& t) {
             auto m = rectShape({0, 0, 150, 150});
             m->setPosition(100, 100);
             t.dialog->setMask(m);
         },
         {160, 160}, "button"},
        {"a caption that takes no touches lets its button have them", [](Scene& t) {
             auto caption = std::make_shared<Field>(Rect{0, 0, 100, 60});
             caption->setName("caption");
             // The caption covers the whole button and lies on top; switched off, it lets the
             // touch through to the button's rectangle.
             caption->setMouseEnabled(false);
             t.button->addChild(caption);
         },
         {160, 160}, "button"},
        {"a text field is a target itself", [](Scene& t) {
             auto field = std::make_shared<Field>(Rect{0, 0, 100, 60});
             field->setName("field");
             t.button->addChild(field);
         },
         {160, 160}, "field"},
    };
    for (const Case& c : cases) {
        // A new scene per row keeps one setup from leaking into the next; the fixture's own scene
        // is not used here.
        Scene t;
        // Calling an empty std::function throws, so rows without a setup are skipped here.
        if (c.setup) c.setup(t);
        EXPECT_EQ(t.targetName(c.at), c.target) << c.what;
    }
}

TEST_F(Touch, HiddenObjectsReceiveNoEventsAtAll) {
    listen(*icon, {TouchType::Press, TouchType::Release});
    listen(*button, {TouchType::Press, TouchType::Release});
    icon->setVisible(false);
    stage->press({205, 155});
    stage->release({205, 155});
    EXPECT_EQ(log, (std::vector<std::string>{"press button (target button)", "release button (target button)"}));
}

TEST_F(Touch, ReleaseOnAnotherObjectSendsReleaseOutsideToThePressedOne) {
    listen(*button, {TouchType::Release, TouchType::ReleaseOutside});
    listen(*close, {TouchType::Release, TouchType::ReleaseOutside});
    listen(*stage, {TouchType::Release, TouchType::ReleaseOutside});
    stage->press({160, 160});
    stage->release({510, 10});
    // The object under the release hears first, bubbling up to the stage, and only then does the
    // pressed one get its release outside, which bubbles too. The stage therefore hears both, with
    // different targets.
    EXPECT_EQ(log, (std::vector<std::string>{"release close (target close)", "release stage (target close)",
                                             "outside button (target button)", "outside stage (target button)"}));
}

TEST_F(Touch, ReleaseInsideThePressedObjectIsNotOutside) {
    // The last row presses the bare stage: any release is still inside the stage, so nothing is
    // sent outside.
    struct Case {
        Point press, release;
        bool outside;
    };
    // Pressed on the button: released on it, on its icon, on the dialog around it, on the bare stage.
    for (Case c : {Case{{160, 160}, {170, 170}, false}, Case{{160, 160}, {205, 155}, false},
                   Case{{160, 160}, {350, 350}, true}, Case{{160, 160}, {20, 900}, true},
                   Case{{20, 900}, {160, 160}, false}}) {
        int outside = 0;
        // These handles are local so that both listeners come off at the end of the pass, before
        // the counter they refer to is gone.
        auto onButton = button->addTouchListener(TouchType::ReleaseOutside, [&](TouchEvent&) { ++outside; });
        auto onStage = stage->addTouchListener(TouchType::ReleaseOutside, [&](TouchEvent&) { ++outside; });
        stage->press(c.press);
        stage->release(c.release);
        // A release outside counts twice, once on the button and once when it bubbles to the
        // stage.
        EXPECT_EQ(outside, c.outside ? 2 : 0) << c.release.x << "," << c.release.y;
    }
}

// A release tells each object it reaches whether the touch's press began on it: the icon's press
// began on the button, a press on the bare stage began on none of them, and a release with no
// press behind it began nowhere.
TEST_F(Touch, ReleaseSaysWhetherThePressBeganOnTheListener) {
    std::vector<std::string> pressedHere;
    for (DisplayObject* o : {static_cast<DisplayObject*>(icon.get()), static_cast<DisplayObject*>(button.get()),
                             static_cast<DisplayObject*>(dialog.get()), static_cast<DisplayObject*>(stage.get())})
        handles.push_back(o->addTouchListener(TouchType::Release, [&pressedHere](TouchEvent& e) {
            if (e.pressedHere()) pressedHere.push_back(e.currentTarget->name());
        }));
    // The names are returned as a copy, since the next call clears the shared list. A missing
    // press leaves the stage with just the release, which also shows that the earlier release
    // ended its press.
    auto releaseAfter = [&](std::optional<Point> press, Point release) {
        pressedHere.clear();
        if (press) stage->press(*press);
        stage->release(release);
        return pressedHere;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(releaseAfter(Point{205, 155}, {205, 155}), (Names{"icon", "button", "dialog", "stage"}));
    // Released on the icon but pressed beside it: the icon gets the release and is told no, while
    // the button and its ancestors are told yes.
    EXPECT_EQ(releaseAfter(Point{160, 160}, {205, 155}), (Names{"button", "dialog", "stage"}));
    EXPECT_EQ(releaseAfter(Point{20, 900}, {205, 155}), (Names{"stage"}));
    EXPECT_EQ(releaseAfter(std::nullopt, {205, 155}), (Names{}));
}

TEST_F(Touch, RollOutGoesToEachObjectTheTouchLeftWithoutBubbling) {
    for (DisplayObject* o : {(DisplayObject*)icon.get(), (DisplayObject*)button.get(), (DisplayObject*)dialog.get(),
                             (DisplayObject*)stage.get()})
        listen(*o, {TouchType::RollOut});
    stage->press({205, 155});  // on the icon
    stage->move({206, 156});
    EXPECT_TRUE(log.empty());
    stage->move({160, 160});  // still on the button
    EXPECT_EQ(log, std::vector<std::string>{"rollout icon (target icon)"});
    log.clear();
    stage->move({520, 20});  // onto the close box: the button and the dialog are left
    // Innermost first, and each object is its own target because nothing bubbles. The stage
    // listens as well but is silent, since the touch never left it.
    EXPECT_EQ(log, (std::vector<std::string>{"rollout button (target button)", "rollout dialog (target dialog)"}));
    log.clear();
    stage->release({520, 20});
    EXPECT_TRUE(log.empty());
}

TEST_F(Touch, AnObjectHiddenUnderTheTouchGetsNoRollOut) {
    listen(*button, {TouchType::RollOut});
    listen(*dialog, {TouchType::RollOut});
    stage->press({160, 160});
    // Hidden between the press and the move, the button is passed over, while the dialog, still
    // visible and now left behind, is told.
    button->setVisible(false);
    stage->move({520, 20});
    EXPECT_EQ(log, std::vector<std::string>{"rollout dialog (target dialog)"});
}

TEST_F(Touch, ListenersMayTakeObjectsOffTheTreeMidDispatch) {
    int stageGot = 0;
    // Raw pointers are taken because the shared ones are reset below; a listener reading button
    // through its reference would find it null.
    Container* rawButton = button.get();
    Container* rawIcon = icon.get();
    // The icon is the first stop of the bubble, so the button's whole subtree leaves the tree with
    // the button and the stage still waiting for their turn.
    handles.push_back(icon->addTouchListener(TouchType::Press, [&](TouchEvent&) { dialog->removeChild(rawButton); }));
    handles.push_back(button->addTouchListener(TouchType::Press, [&](TouchEvent& e) { EXPECT_EQ(e.target, rawIcon); }));
    handles.push_back(stage->addTouchListener(TouchType::Press, [&](TouchEvent&) { ++stageGot; }));
    button.reset();  // the dialog held the last reference
    icon.reset();
    stage->press({205, 155});
    // The path taken at the press is followed to its end, though the icon no longer leads up to
    // the stage.
    EXPECT_EQ(stageGot, 1);
    // What remains is the dialog's own rectangle.
    EXPECT_EQ(dialog->numChildren(), 1u);
    stage->release({205, 155});  // the pressed icon is gone: no release outside to it
    EXPECT_EQ(stage->touchDown(), false);
}

}  // namespace
}  // namespace tavro::test
