#pragma once
// An ordered list of children; the last child draws on top and is hit first.
#include <cstddef>
#include <string_view>
#include <vector>

#include "display/DisplayObject.h"

namespace tavro {

class Container : public DisplayObject {
public:
    Container() = default;
    ~Container() override;  // children that live on are left without a parent
    const char* kind() const override { return "Container"; }
    bool interactive() const override { return true; }
    const Container* asContainer() const override { return this; }

    // Adds on top (a child that already has a parent is moved here first; one already here only
    // changes place). Adding null, this container or one of its ancestors does nothing and
    // returns null. Indexes past the end add on top.
    DisplayObject* addChild(DisplayObjectPtr child);
    DisplayObject* addChildAt(DisplayObjectPtr child, size_t index);
    // Returns the removed child, or null when it is not a child of this container.
    DisplayObjectPtr removeChild(DisplayObject* child);
    void removeAllChildren();
    void moveToTop(DisplayObject* child);  // "move to the top of the display list"
    void setChildIndex(DisplayObject* child, size_t index);  // index clamped to the last place
    long childIndex(const DisplayObject* child) const;  // -1 when absent
    bool contains(const DisplayObject* o) const;        // self or a descendant
    size_t clipsWithin() const { return clipsWithin_; }  // clips anywhere below, this one not counted

    size_t numChildren() const { return children_.size(); }
    DisplayObject* childAt(size_t i) const { return children_[i].get(); }
    const std::vector<DisplayObjectPtr>& children() const { return children_; }
    // The first direct child with this instance name, or null.
    DisplayObject* child(std::string_view name) const;
    template <class T>
    T* child(std::string_view name) const { return dynamic_cast<T*>(child(name)); }
    // A descendant by instance names separated by '/', or null (also for empty names).
    DisplayObject* find(std::string_view path) const;
    DisplayObjectPtr shared(const DisplayObject* child) const;

    // Whether touches may land on the children; off means the container takes them as a whole.
    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool v) { mouseChildren_ = v; }

    // The union of the visible children's bounds, in this container's space.
    Rect localBounds() const override;
    // The same of the children's inkBounds.
    Rect inkBounds() const override;
    DisplayObject* hitTarget(Point stagePoint) override;
    bool hitArea(Point stagePoint) const override;

protected:
    void drawChildren(Canvas& canvas, const Matrix& m, double alpha) const override;

private:
    // The union of the visible children's bounds of one kind, in this container's space.
    Rect childrenBounds(Rect (DisplayObject::*bounds)() const) const;
    void insertAt(DisplayObjectPtr child, size_t index);
    // Clips came into this container's tree (count > 0), left it (< 0) or changed places (0):
    // counted up to the root, which is told.
    void clipsMoved(std::ptrdiff_t count);
    bool acceptable(const DisplayObject* child) const;

    std::vector<DisplayObjectPtr> children_;
    size_t clipsWithin_ = 0;  // clips anywhere below this container
    bool mouseChildren_ = true;
};

}  // namespace tavro
