#include "display/DisplayObject.h"

#include <algorithm>

#include "display/Container.h"
#include "display/Stage.h"

namespace tavro {

namespace {
void dropOne(std::vector<DisplayObject*>& users, const DisplayObject* user) {
    auto it = std::find(users.begin(), users.end(), user);
    if (it != users.end()) users.erase(it);
}

// The stage the object is drawn on: null when it is off a stage, hidden, a mask or in one.
Stage* drawnOn(DisplayObject* o) {
    for (;; o = o->parent()) {
        if (!o->visible() || o->isMask()) return nullptr;
        if (!o->parent()) return o->asStage();
    }
}
}  // namespace

DisplayObject::~DisplayObject() {
    // A touch being dispatched to this object holds the list: it stops at the next listener.
    if (listeners_) listeners_->entries.clear();
    if (!mask_) return;
    dropOne(mask_->maskUsers_, this);
    mask_->markChanged();  // it may be drawn again
}

// Setting the value already there (a tween at rest, a counter set every tick) changes nothing.
template <class T>
void DisplayObject::assign(T& field, T value) {
    if (field == value) return;
    changing();
    field = value;
    noteChanged(true);
}

void DisplayObject::markChanged() {
    ++content_;
    noteChanged(true);
}

void DisplayObject::noteChanged(bool queueSelf) {
    if (queueSelf) queueDamage();
    for (DisplayObject* o = this;; o = o->parent_) {
        for (DisplayObject* user : o->maskUsers_) {
            user->queueDamage();
            user->markRootChanged();
        }
        if (!o->parent_) return o->treeChanged();
    }
}

// The objects this one or an ancestor masks are clipped by it: they are recorded too.
void DisplayObject::changing() {
    for (DisplayObject* o = this; o; o = o->parent_)
        for (DisplayObject* user : o->maskUsers_) user->recordDrawn();
    recordDrawn();
}

void DisplayObject::markChangedWithin(const Rect& localRect) {
    for (DisplayObject* o = this; o; o = o->parent_)
        for (DisplayObject* user : o->maskUsers_) user->recordDrawn();
    if (Stage* s = stage()) s->queueWithin(*this, localRect);
    noteChanged(false);
}

bool DisplayObject::drawn() const { return drawnOn(const_cast<DisplayObject*>(this)) != nullptr; }

void DisplayObject::markDamaged() {
    changing();
    markChanged();
}

void DisplayObject::recordDrawn() {
    if (Stage* s = stage()) s->recordDrawn(*this);
}

void DisplayObject::recordJoined() {
    if (Stage* s = stage()) s->recordJoined(*this);
}

void DisplayObject::queueDamage() {
    if (Stage* s = stage()) s->queueDamage(*this);
}

// Only the user's own tree: a mask's users are not followed further, so no mask loop can recurse.
void DisplayObject::markRootChanged() {
    DisplayObject* o = this;
    while (o->parent_) o = o->parent_;
    o->treeChanged();
}

void DisplayObject::setX(double v) {
    assign(x_, v);
    if (placedByTimeline()) codeMovedTransform_ = true;
}

void DisplayObject::setY(double v) {
    assign(y_, v);
    if (placedByTimeline()) codeMovedTransform_ = true;
}

void DisplayObject::setScaleX(double v) {
    assign(scaleX_, v);
    if (placedByTimeline()) codeMovedTransform_ = true;
}

void DisplayObject::setScaleY(double v) {
    assign(scaleY_, v);
    if (placedByTimeline()) codeMovedTransform_ = true;
}

void DisplayObject::setRotation(double v) {
    assign(rotation_, v);
    if (placedByTimeline()) codeMovedTransform_ = true;
}

void DisplayObject::setAlpha(double v) {
    assign(alpha_, std::clamp(v, 0.0, 1.0));
    if (placedByTimeline()) codeMovedAlpha_ = true;
}

void DisplayObject::setVisible(bool v) { assign(visible_, v); }

double DisplayObject::width() const { return localMatrix().applyBounds(localBounds()).width; }
double DisplayObject::height() const { return localMatrix().applyBounds(localBounds()).height; }

void DisplayObject::setWidth(double w) {
    double unscaled = localBounds().width;
    if (unscaled > 0) setScaleX(w / unscaled);
}

void DisplayObject::setHeight(double h) {
    double unscaled = localBounds().height;
    if (unscaled > 0) setScaleY(h / unscaled);
}

Stage* DisplayObject::stage() const {
    const DisplayObject* o = this;
    while (o->parent_) o = o->parent_;
    return const_cast<DisplayObject*>(o)->asStage();
}

Matrix DisplayObject::localMatrix() const {
    Matrix m = Matrix::translate(x_, y_);
    if (rotation_ != 0) m = m * Matrix::rotate(rotation_);
    return m * Matrix::scale(scaleX_, scaleY_);
}

Matrix DisplayObject::stageMatrix() const {
    Matrix m = localMatrix();
    for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
    return m;
}

void DisplayObject::setMask(std::shared_ptr<DisplayObject> m) {
    if (m.get() == this) return;  // an object cannot hide itself behind itself
    if (m == mask_) return;
    changing();
    if (m) m->changing();  // drawn until now, perhaps
    std::shared_ptr<DisplayObject> old = std::move(mask_);
    if (old) dropOne(old->maskUsers_, this);
    if (m) m->maskUsers_.push_back(this);
    mask_ = std::move(m);
    noteChanged(true);  // its clip is part of how it is drawn
    // A mask is not drawn: the old one may show again, the new one no longer does.
    if (old) old->markChanged();
    if (mask_) mask_->markChanged();
}

bool DisplayObject::maskAllows(Point stagePoint) const {
    return !mask_ || mask_->stageBounds().contains(stagePoint);
}

TouchListenerHandle DisplayObject::addTouchListener(TouchType type, TouchListener fn) {
    if (!listeners_) listeners_ = std::make_shared<TouchListenerList>();
    return TouchListenerHandle(listeners_, listeners_->add(type, std::move(fn)));
}

void DisplayObject::dispatchTouch(TouchEvent& e) {
    if (!hasTouchListeners()) return;
    // Held here, not through this object: a listener may take the object off the tree, or its
    // owner may let go of it, and the rest of the walk reads only the list.
    auto keepAlive = weak_from_this().lock();
    std::shared_ptr<TouchListenerList> list = listeners_;
    std::vector<TouchListenerList::Entry> due;
    for (const TouchListenerList::Entry& l : list->entries)
        if (l.type == e.type && l.fn && *l.fn) due.push_back(l);
    for (const TouchListenerList::Entry& l : due) {
        if (!list->has(l.id)) continue;
        e.currentTarget = this;
        (*l.fn)(e);
    }
}

DisplayObject* DisplayObject::hitTarget(Point stagePoint) {
    if (!interactive() || !mouseEnabled_) return nullptr;
    return hitArea(stagePoint) ? this : nullptr;
}

bool DisplayObject::hitArea(Point stagePoint) const {
    return visible_ && !isMask() && maskAllows(stagePoint) && hitSelf(stagePoint);
}

bool DisplayObject::hitSelf(Point stagePoint) const {
    Rect b = localBounds();
    return !b.empty() && b.contains(stageToLocal(stagePoint));
}

void DisplayObject::render(Canvas& canvas, const Matrix& parentToStage, double parentAlpha) const {
    if (!visible_ || isMask()) return;
    bool self = true;
    if (Canvas::Part& part = canvas.part; part.cut) {
        if (part.reached) {
            if (part.under) return;  // drawn over the cut
        } else if (this == part.cut) {
            part.reached = true;
            if (part.under) return;
        } else if (std::find(part.ancestors.begin(), part.ancestors.end(), this) != part.ancestors.end()) {
            self = part.under;
        } else if (!part.under) {
            return;  // wholly under the cut
        }
    }
    Matrix m = parentToStage * localMatrix();
    double a = parentAlpha * alpha_;
    if (mask_) canvas.pushClip(mask_->stageBounds());
    if (self) drawSelf(canvas, m, a);
    drawChildren(canvas, m, a);
    if (mask_) canvas.popClip();
}

std::string DisplayObject::path() const {
    std::vector<const std::string*> names;
    for (const DisplayObject* o = this; o->parent_; o = o->parent_) names.push_back(&o->name_);
    std::string out;
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        if (it != names.rbegin()) out += '/';
        out += **it;
    }
    return out;
}

// A key frame that holds still (the same values frame after frame) changes nothing.
void DisplayObject::applyKeyProps(const KeyProps& p) {
    if (!codeMovedTransform_) {
        if (p.x) assign(x_, *p.x);
        if (p.y) assign(y_, *p.y);
        if (p.scaleX) assign(scaleX_, *p.scaleX);
        if (p.scaleY) assign(scaleY_, *p.scaleY);
        if (p.rotation) assign(rotation_, *p.rotation);
    }
    if (!codeMovedAlpha_ && p.alpha) assign(alpha_, std::clamp(*p.alpha, 0.0, 1.0));
}

}  // namespace tavro
