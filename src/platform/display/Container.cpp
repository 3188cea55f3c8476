#include "display/Container.h"

#include <algorithm>

namespace tavro {

namespace {
// The clips an object brings into a tree: itself, if it is one, and those inside it.
size_t clipsIn(DisplayObject& o) {
    const Container* c = o.asContainer();
    return (o.asClip() ? 1 : 0) + (c ? c->clipsWithin() : 0);
}
}  // namespace

Container::~Container() {
    for (auto& c : children_) c->parent_ = nullptr;
}

// Null, this container or one of its ancestors would break the tree.
bool Container::acceptable(const DisplayObject* child) const {
    if (!child) return false;
    for (const DisplayObject* o = this; o; o = o->parent()) {
        if (o == child) return false;
    }
    return true;
}

DisplayObject* Container::addChild(DisplayObjectPtr child) {
    return addChildAt(std::move(child), children_.size());
}

DisplayObject* Container::addChildAt(DisplayObjectPtr child, size_t index) {
    if (!acceptable(child.get())) return nullptr;
    DisplayObject* raw = child.get();
    if (raw->parent_ == this) {
        setChildIndex(raw, index);
        return raw;
    }
    if (raw->parent_) raw->parent_->removeChild(raw);
    insertAt(std::move(child), index);
    return raw;
}

void Container::insertAt(DisplayObjectPtr child, size_t index) {
    child->parent_ = this;
    index = std::min(index, children_.size());
    DisplayObject& added = *child;
    children_.insert(children_.begin() + long(index), std::move(child));
    added.recordJoined();
    added.markChanged();  // only the child draws anything new
    if (size_t n = clipsIn(added)) clipsMoved(std::ptrdiff_t(n));
}

// Only a change that brings clips, takes them away or reorders them tells the root: a timeline
// swapping pictures every frame leaves the tree's clips as they were.
void Container::clipsMoved(std::ptrdiff_t count) {
    Container* c = this;
    for (;; c = c->parent_) {
        c->clipsWithin_ = size_t(std::ptrdiff_t(c->clipsWithin_) + count);
        if (!c->parent_) break;
    }
    c->childrenChanged();
}

// A removed child no longer belongs to the timeline that placed it.
DisplayObjectPtr Container::removeChild(DisplayObject* child) {
    long i = childIndex(child);
    if (i < 0) return nullptr;
    child->changing();
    DisplayObjectPtr out = std::move(children_[size_t(i)]);
    children_.erase(children_.begin() + i);
    out->parent_ = nullptr;
    out->setTimelineSlot(-1);
    noteChanged(false);
    if (size_t n = clipsIn(*out)) clipsMoved(-std::ptrdiff_t(n));
    return out;
}

void Container::removeAllChildren() {
    // Moved out first: destroying a child must not find itself still listed here.
    for (auto& c : children_) c->changing();
    std::vector<DisplayObjectPtr> gone;
    gone.swap(children_);
    size_t clips = 0;
    for (auto& c : gone) {
        c->parent_ = nullptr;
        c->setTimelineSlot(-1);
        clips += clipsIn(*c);
    }
    if (gone.empty()) return;
    noteChanged(false);
    if (clips) clipsMoved(-std::ptrdiff_t(clips));
}

void Container::moveToTop(DisplayObject* child) {
    if (!children_.empty()) setChildIndex(child, children_.size() - 1);
}

void Container::setChildIndex(DisplayObject* child, size_t index) {
    long from = childIndex(child);
    if (from < 0) return;
    size_t to = std::min(index, children_.size() - 1);
    auto first = children_.begin();
    if (size_t(from) == to) return;
    child->changing();
    if (size_t(from) < to) std::rotate(first + from, first + from + 1, first + long(to) + 1);
    else std::rotate(first + long(to), first + from, first + from + 1);
    child->markChanged();
    if (clipsIn(*child)) clipsMoved(0);  // the same clips, in another order
}

long Container::childIndex(const DisplayObject* child) const {
    for (size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() == child) return long(i);
    }
    return -1;
}

bool Container::contains(const DisplayObject* o) const {
    for (; o; o = o->parent()) {
        if (o == this) return true;
    }
    return false;
}

DisplayObject* Container::child(std::string_view name) const {
    for (auto& c : children_) {
        if (c->name() == name) return c.get();
    }
    return nullptr;
}

DisplayObject* Container::find(std::string_view path) const {
    const Container* at = this;
    DisplayObject* found = nullptr;
    while (at) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        if (name.empty()) return nullptr;
        found = at->child(name);
        if (!found || slash == std::string_view::npos) return found;
        path.remove_prefix(slash + 1);
        at = dynamic_cast<const Container*>(found);
    }
    return nullptr;
}

DisplayObjectPtr Container::shared(const DisplayObject* child) const {
    long i = childIndex(child);
    return i < 0 ? nullptr : children_[size_t(i)];
}

Rect Container::childrenBounds(Rect (DisplayObject::*bounds)() const) const {
    Rect out;
    for (auto& c : children_) {
        if (!c->visible() || c->isMask()) continue;
        out = out.united(c->localMatrix().applyBounds(((*c).*bounds)()));
    }
    return out;
}

Rect Container::localBounds() const { return childrenBounds(&DisplayObject::localBounds); }

Rect Container::inkBounds() const { return childrenBounds(&DisplayObject::inkBounds); }

// Children top first. A hit on a child that never takes touches (a shape, a bitmap) makes this
// container the target; a child that lets touches pass leaves the point to those beneath.
DisplayObject* Container::hitTarget(Point stagePoint) {
    if (!visible() || isMask() || !maskAllows(stagePoint)) return nullptr;
    if (!mouseChildren_) return mouseEnabled() && hitArea(stagePoint) ? this : nullptr;
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        DisplayObject& c = **it;
        if (c.interactive()) {
            if (DisplayObject* t = c.hitTarget(stagePoint)) return t;
        } else if (mouseEnabled() && c.hitArea(stagePoint)) {
            return this;
        }
    }
    return nullptr;
}

bool Container::hitArea(Point stagePoint) const {
    if (!visible() || isMask() || !maskAllows(stagePoint)) return false;
    return std::any_of(children_.begin(), children_.end(), [&](const DisplayObjectPtr& c) {
        return c->hitArea(stagePoint);
    });
}

void Container::drawChildren(Canvas& canvas, const Matrix& m, double alpha) const {
    for (auto& c : children_) c->render(canvas, m, alpha);
}

}  // namespace tavro
