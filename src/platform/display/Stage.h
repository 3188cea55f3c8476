#pragma once
// The root of the display tree: the 640 x 960 stage, the frame rate, the per-frame listeners
// and touch dispatch.
//
// One tick (Stage::tick), in this order:
//  1. playheads: every playing clip on the stage moves one frame, parents before children and
//     children bottom to top; entering a frame builds the children placed on it (a child built
//     in this tick does not move until the next one); being ticked, moving or not, ends a clip's
//     first entry of frame 1 (Clip.h);
//  2. frame scripts: the script of each frame entered in step 1 runs, in the same order; a clip
//     that a script has already sent elsewhere (a go-to runs its own script) is skipped;
//  3. per-frame listeners, in the order they were added; the list is taken when this step
//     begins, so a listener added by a frame script of step 2 already runs in this tick, one
//     added by a listener first runs on the next tick, and one removed does not run again.
// Touches, timers and other completions arrive between ticks, never inside one.
//
// Touch: the target is the topmost visible object under the point that takes touches (the
// stage when there is none). A shape or bitmap hit makes the container holding it the target;
// an object whose mouseEnabled is off lets the touch pass to what lies beneath it; a container
// whose mouseChildren is off takes every touch on its contents itself. The chain of objects under
// the touch is kept from the press through the moves; each object that leaves it gets RollOut
// (unless it is hidden or off the stage by then). The release ends the chain without RollOut.
// A release whose target is not the pressed object (or inside it) also sends ReleaseOutside to
// the pressed object, if that is still on the stage. Both carry where the press landed, so a
// control acts on a release only when the press began on it (TouchEvent::pressedHere).
//
// Worked example: a clip played from frame 2 (gotoAndPlay(2) between ticks) is on frame 2+k after
// k ticks, so the script of frame 30 runs in step 2 of the 28th tick, before that tick's listeners.
#include <functional>
#include <memory>
#include <vector>

#include "display/Clip.h"
#include "display/Container.h"
#include "display/FrameListenerList.h"

namespace tavro {

class Stage : public Container {
public:
    static constexpr double kWidth = 640;
    static constexpr double kHeight = 960;

    Stage();
    const char* kind() const override { return "Stage"; }
    Stage* asStage() override { return this; }

    // Frames a second; 0 means no ticks (the backend stops ticking).
    double frameRate() const { return frameRate_; }
    void setFrameRate(double fps) { frameRate_ = fps < 0 ? 0 : fps; }

    using FrameListener = FrameListenerList::FrameListener;
    // The listener stays while the handle does (ListenerHandle.h).
    [[nodiscard]] FrameListenerHandle addFrameListener(FrameListener fn);

    void tick();
    uint64_t tickCount() const { return tickCount_; }

    // Bumped by every change on the stage that can alter the picture (see DisplayObject.h); equal
    // revisions draw the same frame.
    uint64_t revision() const { return revision_; }

    // Where the picture changed since the last frame taken (see DisplayObject.h): stage rectangles,
    // or the whole stage. A renderer that draws only the damage takes it once a frame it draws.
    // under: the part of rects where what lies under the cut (below) may have changed; the rest
    // changed only in the cut object's own tree.
    struct Damage {
        bool whole = false;
        std::vector<Rect> rects;
        std::vector<Rect> under;
    };
    Damage takeDamage();
    // Changed by every takeDamage(), and never the same on two stages: an object queued in an
    // earlier epoch is queued afresh.
    uint64_t damageEpoch() const { return damageEpoch_; }
    void damageWhole();
    // For finding what redraws too much: with TAVRO_DAMAGE_LOG=AREA set, every damage of at least
    // AREA square points is written to stderr with the tick, the object that caused it and why.
    static double damageLogArea();

    // The cut: an object over which most changes happen while it is up (a popup over the page).
    // A renderer that draws only the damage may keep a picture of everything drawn before it,
    // under it, and redraw only the cut's tree and what follows it over that picture where the
    // damage lies in the cut's own tree. Setting it (null: none) bumps cutRevision.
    void setCut(const DisplayObject* o);
    std::shared_ptr<const DisplayObject> cut() const { return cut_.lock(); }
    uint64_t cutRevision() const { return cutRevision_; }
    // How the last frame taken drew the cut and what follows it, asked before takeDamage(): a
    // frame that drew neither holds, outside the damage under the cut, the very picture under it.
    // cutDrawn: whether the cut's tree was drawn (or cannot be told); ink: where each object
    // drawn after it inked, as it was then (objects changed since damage both where they were
    // and where they are, under the cut).
    struct FromCut {
        bool cutDrawn = true;
        std::vector<Rect> ink;
    };
    FromCut drawnFromCut();

    // Touch input in stage coordinates (only the primary touch exists).
    void press(Point p);
    void move(Point p);
    void release(Point p);
    bool touchDown() const { return touchDown_; }
    Point touchPosition() const { return touchPos_; }
    // The topmost touch target under the point (null: nothing but the stage itself).
    DisplayObject* targetAt(Point p);

protected:
    void treeChanged() override { ++revision_; }
    void childrenChanged() override;

private:
    friend class DisplayObject;
    void collectClips(const Container& c);
    void movePlayheads();
    void runEnteredScripts();
    void runFrameListeners();
    DisplayObject* eventTarget(Point p);
    void dispatchBubbling(TouchType type, DisplayObject* target, Point p, DisplayObject* pressTarget = nullptr);
    void dispatchRollOuts(DisplayObject* newOver, Point p);
    std::vector<std::shared_ptr<DisplayObject>> chainOf(DisplayObject* target) const;

    uint64_t revision_ = 0;  // first, so it outlives the members whose destruction may still bump it

    // How an object was drawn in the last frame taken, or is drawn now (see DisplayObject.h).
    struct Drawing {
        Matrix matrix;  // own space -> stage
        Rect ink;       // its stage ink bounds, when drawn
        Rect clip;      // its mask's stage bounds, when it has one
        double alpha = 1;
        uint64_t content = 0;
        bool drawn = false;
        bool masked = false;
        bool overCut = false;  // in the cut's own tree
        // What differs in how it is drawn now ("shown", "moved", ...), or null when nothing does.
        const char* changeTo(const Drawing& now) const;
    };
    // An object changed since the last frame taken.
    struct Queued {
        std::weak_ptr<DisplayObject> object;
        const DisplayObject* raw = nullptr;  // to tell its own entry; never followed
        Drawing was;
        Rect within;            // changed in place there, in its own space
        bool recorded = false;  // was holds the last frame's drawing
        bool fresh = false;     // changed with nothing recorded: damages all it draws now
    };
    // DisplayObject's hooks: before its first change, after a change, after one in place.
    void recordDrawn(DisplayObject& o);
    void recordJoined(DisplayObject& o);
    void record(DisplayObject& o, bool joined);
    void queueDamage(DisplayObject& o);
    void queueWithin(DisplayObject& o, const Rect& localRect);
    Queued* queuedEntry(const DisplayObject& o);
    Queued* newEntry(DisplayObject& o);
    Drawing drawing(const DisplayObject& o, bool asLastTaken);
    void damageOf(const Queued& e, const DisplayObject* o);
    void addDamage(const Rect& stageRect, bool overCut, const DisplayObject* from, const char* why);
    const DisplayObject* liveCut() const { return cut_.expired() ? nullptr : cutAt_; }

    // Bounded, as a stage nobody draws the damage of (headless between screenshots) keeps changing.
    static constexpr size_t kMaxDamage = 64;
    static constexpr size_t kMaxQueued = 4096;
    uint64_t damageEpoch_;
    Damage damage_;
    std::weak_ptr<const DisplayObject> cut_;
    const DisplayObject* cutAt_ = nullptr;  // what cut_ held, to compare without locking
    uint64_t cutRevision_ = 0;
    std::vector<Queued> queued_;
    double frameRate_ = 28;
    uint64_t tickCount_ = 0;
    bool ticking_ = false;
    // The clips on the stage, pre-order, as the last tick listed them. The tree's shape rarely
    // changes from one tick to the next, so the list is kept until it does: changed between ticks,
    // it is dropped at once; changed during a tick, at the end of that tick (it holds the clips the
    // tick is still moving). Either way it holds no clip the tree has let go of between ticks.
    std::vector<std::shared_ptr<Clip>> tickClips_;
    bool clipsListed_ = false;
    std::shared_ptr<FrameListenerList> frameListeners_ = std::make_shared<FrameListenerList>();
    bool touchDown_ = false;
    Point touchPos_;
    std::weak_ptr<DisplayObject> pressed_;
    std::vector<std::weak_ptr<DisplayObject>> over_;  // the hit chain under the touch, target first
};

}  // namespace tavro
