#pragma once
// A listener that goes with its owner. Adding a listener to a source (an object's touches, the
// stage's frames, ...) hands back a handle; the listener stays while the handle does and is
// removed when the handle is destroyed or reset, so an owner that keeps its handles as members
// leaves nothing behind it. The source keeps its listeners in a list shared with its handles
// only weakly: a handle that outlives its source detaches from nothing.
//
// A List is the source's listener list; it has remove(ListenerId), which must leave a listener
// that is running at the time able to finish (the sources hold the running ones by a shared
// pointer of their own).
#include <memory>
#include <utility>

namespace tavro {

using ListenerId = int;

template <class List>
class ListenerHandle {
public:
    ListenerHandle() = default;
    ListenerHandle(std::weak_ptr<List> list, ListenerId id) : list_(std::move(list)), id_(id) {}
    ~ListenerHandle() { reset(); }

    ListenerHandle(const ListenerHandle&) = delete;
    ListenerHandle& operator=(const ListenerHandle&) = delete;
    ListenerHandle(ListenerHandle&& o) noexcept : list_(std::move(o.list_)), id_(std::exchange(o.id_, 0)) {}
    // Taking another listener lets go of the one held so far.
    ListenerHandle& operator=(ListenerHandle&& o) noexcept {
        if (this != &o) {
            reset();
            list_ = std::move(o.list_);
            id_ = std::exchange(o.id_, 0);
        }
        return *this;
    }

    // Removes the listener now (from a source that is still there); the handle is then empty.
    void reset() {
        const ListenerId id = std::exchange(id_, 0);
        std::weak_ptr<List> list = std::move(list_);
        list_.reset();
        if (!id) return;
        if (std::shared_ptr<List> l = list.lock()) l->remove(id);
    }

    // Whether it holds a listener whose source is still there.
    bool attached() const { return id_ != 0 && !list_.expired(); }
    explicit operator bool() const { return attached(); }

private:
    std::weak_ptr<List> list_;
    ListenerId id_ = 0;
};

}  // namespace tavro
