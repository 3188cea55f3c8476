#pragma once
// The timeline of a library clip, as the asset library reads it. The display layer only walks it;
// what a child is made of (a symbol, a text field, a shape) is the child factory's business.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "display/DisplayObject.h"
#include "display/Geometry.h"

namespace tavro {

struct SymbolDef;  // the asset library's own description of a child's contents

struct ChildKey {
    int frame = 1;
    KeyProps props;
};

// A child's key frames, sorted by frame. Read-only once made: children that move the same way
// (the same backdrop on every page of a section) share one list.
class ChildKeys {
public:
    ChildKeys() = default;
    explicit ChildKeys(std::shared_ptr<const std::vector<ChildKey>> keys) : keys_(std::move(keys)) {}
    // A list of its own; not explicit, so a list of keys can be assigned as it is.
    ChildKeys(std::vector<ChildKey> keys)
        : keys_(keys.empty() ? nullptr : std::make_shared<const std::vector<ChildKey>>(std::move(keys))) {}
    size_t size() const { return keys_ ? keys_->size() : 0; }
    bool empty() const { return size() == 0; }
    const ChildKey& operator[](size_t i) const { return (*keys_)[i]; }
    const ChildKey* begin() const { return keys_ ? keys_->data() : nullptr; }
    const ChildKey* end() const { return begin() + size(); }

private:
    std::shared_ptr<const std::vector<ChildKey>> keys_;
};

struct ChildDef {
    std::string name;                         // instance name; may be empty
    std::string symbol;                       // library symbol, or empty for inline contents
    std::shared_ptr<const SymbolDef> contents;  // inline contents (shape, text field, ...)
    int firstFrame = 1;                       // the child exists on firstFrame..lastFrame
    int lastFrame = 0;                        // 0: up to the clip's last frame
    // Key frames sorted by frame. Between two keys every set property is interpolated linearly;
    // after the last key it holds. The first key is at firstFrame.
    ChildKeys keys;
    bool onFrame(int f, int totalFrames) const {
        return f >= firstFrame && f <= (lastFrame > 0 ? lastFrame : totalFrames);
    }
    KeyProps propsAt(int frame) const;
};

struct ClipDef {
    std::string symbol;
    int totalFrames = 1;
    std::map<std::string, int, std::less<>> labels;  // label -> frame
    std::vector<ChildDef> children;                  // bottom first
    bool mouseEnabled = true;
    bool mouseChildren = true;
};

class ChildFactory {
public:
    virtual ~ChildFactory() = default;
    // Builds the child's object (clips run their frame-1 script before this returns).
    virtual DisplayObjectPtr build(const ChildDef& child) = 0;
};

}  // namespace tavro
