#pragma once
// The base of the display tree. Every object has a transform, alpha and visibility, may belong
// to one container, can be hit by touches and draws itself onto a Canvas.
//
// Objects placed by a clip's timeline take their position, scale, rotation and alpha from the
// timeline's key frames until code sets one of them; from then on the timeline leaves that group
// alone (transform or alpha), as the editor's clips behave.
//
// Change tracking: whatever can alter the drawn picture (a property that takes a new value, a
// child added, removed or reordered, a mask, new text, shape or nine-slice size) bumps the
// revision of the stage the object is on, so the renderer can skip frames where nothing changed.
// Changes off the stage bump nothing: putting the object on the stage is itself a change. A mask
// that is off the stage still bumps the stages of the objects it masks.
//
// Damage: the same changes tell the stage where the picture changed, so the renderer redraws only
// there. At its first change since the last frame taken (changing()), an object on a stage has
// the stage record how it was drawn in that frame: shown or not, its stage matrix, alpha, mask
// and what it draws (a version that markChanged() bumps), and the stage bounds it inked then.
// When the frame is taken (Stage::takeDamage), an object drawn now as it was drawn then damages
// nothing (hidden and shown again, moved and moved back); otherwise it damages where it was and
// where it is. An object put on the stage damages where it is; a change inside a known part of
// it (markChangedWithin) damages that part where the object is at the end. Its own properties are
// all an object records: a change to its children is theirs, a change to a mask is recorded on
// the objects it masks. Hidden objects and masks are not drawn, so they damage nothing of their
// own.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "display/Canvas.h"
#include "display/Geometry.h"
#include "display/TouchEvent.h"
#include "display/TouchListenerList.h"

namespace tavro {

class Clip;
class Container;
class Stage;

// Properties a timeline key frame may set.
struct KeyProps {
    std::optional<double> x, y, scaleX, scaleY, rotation, alpha;
};

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject() = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject();

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }

    double x() const { return x_; }
    double y() const { return y_; }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    double rotation() const { return rotation_; }  // degrees, clockwise
    double alpha() const { return alpha_; }
    bool visible() const { return visible_; }
    void setX(double v);
    void setY(double v);
    void setPosition(double px, double py) { setX(px); setY(py); }
    void setScaleX(double v);
    void setScaleY(double v);
    void setRotation(double v);
    void setAlpha(double v);
    void setVisible(bool v);

    // Width and height of the drawn contents in the parent's space. Setting them rescales the
    // object so the unscaled contents fit (a text field overrides this to resize its box instead);
    // an object that draws nothing keeps its scale.
    virtual double width() const;
    virtual double height() const;
    virtual void setWidth(double w);
    virtual void setHeight(double h);

    // Whether the object itself can be the target of a touch (its children are a container's matter).
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool v) { mouseEnabled_ = v; }
    // Shapes and bitmaps are never targets: a touch on them goes to the container holding them.
    virtual bool interactive() const { return false; }

    Container* parent() const { return parent_; }
    Stage* stage() const;  // the stage this object is on, or null

    Matrix localMatrix() const;   // own space -> parent space
    Matrix stageMatrix() const;   // own space -> stage space
    Point localToStage(Point p) const { return stageMatrix().apply(p); }
    Point stageToLocal(Point p) const { return stageMatrix().inverted().apply(p); }
    // Contents bounds in the object's own space (children included); empty when nothing is drawn.
    virtual Rect localBounds() const { return {}; }
    Rect stageBounds() const { return stageMatrix().applyBounds(localBounds()); }
    // The part of localBounds where drawing can change a pixel: a hit area drawn at an alpha of 0
    // (a tap field over the whole stage) takes touches but puts nothing on the picture, so
    // showing or hiding it damages nothing. Damage is taken from these.
    virtual Rect inkBounds() const { return localBounds(); }
    Rect stageInkBounds() const { return stageMatrix().applyBounds(inkBounds()); }

    // A mask: only the parts of this object inside the mask's stage bounds are drawn and hit.
    // The mask is not drawn itself, nor hit, nor counted in its parent's bounds.
    void setMask(std::shared_ptr<DisplayObject> m);
    const std::shared_ptr<DisplayObject>& mask() const { return mask_; }
    bool isMask() const { return !maskUsers_.empty(); }

    // The listener stays while the handle does (ListenerHandle.h).
    [[nodiscard]] TouchListenerHandle addTouchListener(TouchType type, TouchListener fn);
    bool hasTouchListeners() const { return listeners_ && !listeners_->entries.empty(); }
    // Runs the listeners of this object for the event (no bubbling here; the stage does that).
    // Listeners added while it runs wait for the next event; removed ones do not run.
    void dispatchTouch(TouchEvent& e);

    // The topmost touch target under a stage point in this subtree, or null. Hidden objects,
    // masks and points outside this object's mask give null; an object whose mouseEnabled is
    // off is never the target itself.
    virtual DisplayObject* hitTarget(Point stagePoint);
    // Whether any visible drawing of this object (children included) covers the stage point,
    // whatever takes touches.
    virtual bool hitArea(Point stagePoint) const;
    // Whether this object's own drawing covers the stage point (shapes, bitmaps, text boxes).
    virtual bool hitSelf(Point stagePoint) const;

    // What the object draws changed in place (an image it shows arrived, a page it lays out
    // itself moved on): its stage bounds are redrawn on the next frame.
    void markDamaged();

    // Draws the object and, for containers, its children; skips hidden ones and masks.
    // parentToStage maps the parent's space to the canvas (the renderer may add its own scale).
    void render(Canvas& canvas, const Matrix& parentToStage, double parentAlpha) const;

    // For dumps and error messages.
    virtual const char* kind() const { return "DisplayObject"; }
    // Kind tests for the walks made every tick, where dynamic_cast would cost more than all the
    // rest of a still frame.
    virtual const Container* asContainer() const { return nullptr; }
    virtual Clip* asClip() { return nullptr; }
    virtual Stage* asStage() { return nullptr; }
    std::string path() const;  // instance names from the stage, joined by '/'

    // The timeline's hooks; code uses the setters above. Once code has set a group on an object
    // the timeline placed, key frames no longer set that group.
    void applyKeyProps(const KeyProps& p);
    bool placedByTimeline() const { return timelineSlot_ >= 0; }
    int timelineSlot() const { return timelineSlot_; }
    void setTimelineSlot(int slot) { timelineSlot_ = slot; }
    uint64_t builtOnTick() const { return builtOnTick_; }
    void setBuiltOnTick(uint64_t t) { builtOnTick_ = t; }

protected:
    // Subclasses call changing() before they change something they draw, and markChanged() after
    // (see change tracking and damage above).
    void changing();
    void markChanged();
    // What the object draws changed only inside this rectangle of its own space, its bounds as they
    // were (new text typed into a box): just that part of the stage is redrawn, where the object is
    // when the frame is taken. In place of changing() and markChanged().
    void markChangedWithin(const Rect& localRect);
    // Whether the object is drawn: on a stage, shown with all its ancestors, no mask nor in one.
    bool drawn() const;
    // Called on the root of the tree an object changed in; the stage counts it.
    virtual void treeChanged() {}
    // Called on the root of a tree in which clips were added, removed or reordered; the stage
    // lists its clips afresh.
    virtual void childrenChanged() {}
    bool maskAllows(Point stagePoint) const;
    virtual void drawSelf(Canvas&, const Matrix&, double) const {}
    virtual void drawChildren(Canvas&, const Matrix&, double) const {}

private:
    friend class Container;
    friend class Stage;
    void markRootChanged();
    // After a change: queues this object itself (when queueSelf: a container whose child left
    // draws nothing new of its own) and the objects masked by it or an ancestor, and tells the root.
    void noteChanged(bool queueSelf);
    // Has the stage record how this object was drawn, before its first change in a frame.
    void recordDrawn();
    // Has the stage record it as not drawn in the last frame, having just joined it.
    void recordJoined();
    void queueDamage();
    template <class T>
    void assign(T& field, T value);
    std::string name_;
    double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
    bool visible_ = true;
    bool mouseEnabled_ = true;
    bool codeMovedTransform_ = false;
    bool codeMovedAlpha_ = false;
    int timelineSlot_ = -1;
    uint64_t builtOnTick_ = 0;
    Container* parent_ = nullptr;
    uint64_t damageEpoch_ = 0;  // the epoch of the stage it was last queued on (Stage::takeDamage)
    uint32_t damageSlot_ = 0;   // and its place in that stage's queue
    uint64_t content_ = 0;      // bumped by markChanged(): what it draws changed
    std::shared_ptr<DisplayObject> mask_;
    std::vector<DisplayObject*> maskUsers_;  // the objects using this one as their mask (they hold it)
    std::shared_ptr<TouchListenerList> listeners_;  // made with the first listener
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

}  // namespace tavro
