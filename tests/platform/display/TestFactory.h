#pragma once
// A child factory for timeline tests: symbols registered as clips are built as clips (a binder
// plays the wrapping class's constructor, binding scripts); any other symbol is a 10 x 10 box.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "display/Clip.h"
#include "display/Shape.h"

namespace tavro::test {

class TestFactory : public ChildFactory {
public:
    using Binder = std::function<void(Clip&)>;

    void addClip(const std::string& symbol, std::shared_ptr<const ClipDef> def, Binder bind = {}) {
        clips_[symbol] = {std::move(def), std::move(bind)};
    }

    // What the asset library does for a clip symbol: construct, let the class bind, finish.
    std::shared_ptr<Clip> make(const std::string& symbol) {
        auto& entry = clips_.at(symbol);
        auto clip = std::make_shared<Clip>(ClipInit{entry.def, this});
        if (entry.bind) entry.bind(*clip);
        clip->finishBuild();
        return clip;
    }

    DisplayObjectPtr build(const ChildDef& child) override {
        ++built[child.symbol];
        DisplayObjectPtr obj;
        if (clips_.contains(child.symbol)) obj = make(child.symbol);
        else obj = box();
        obj->setName(child.name);
        return obj;
    }

    std::map<std::string, int> built;  // symbol -> times built

private:
    static DisplayObjectPtr box() {
        ShapeOp op;
        op.rect = {0, 0, 10, 10};
        return std::make_shared<Shape>(std::vector<ShapeOp>{op});
    }

    struct Entry {
        std::shared_ptr<const ClipDef> def;
        Binder bind;
    };
    std::map<std::string, Entry> clips_;
};

// A clip definition of `frames` frames with the given children.
inline std::shared_ptr<ClipDef> clipDef(int frames, std::vector<ChildDef> children = {}) {
    auto def = std::make_shared<ClipDef>();
    def->totalFrames = frames;
    def->children = std::move(children);
    return def;
}

inline ChildDef childOn(std::string name, std::string symbol, int first, int last, std::vector<ChildKey> keys = {}) {
    ChildDef c;
    c.name = std::move(name);
    c.symbol = std::move(symbol);
    c.firstFrame = first;
    c.lastFrame = last;
    c.keys = std::move(keys);
    return c;
}

}  // namespace tavro::test
