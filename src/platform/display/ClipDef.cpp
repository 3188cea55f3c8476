#include "display/ClipDef.h"

namespace tavro {

namespace {

using Field = std::optional<double> KeyProps::*;

// One property at a frame: interpolated between the keys around it that set it, held after
// the last such key and before the first.
std::optional<double> fieldAt(const ChildKeys& keys, Field field, int frame) {
    const ChildKey* before = nullptr;
    const ChildKey* after = nullptr;
    for (const ChildKey& k : keys) {
        if (!(k.props.*field)) continue;
        if (k.frame <= frame) before = &k;
        else if (!after) after = &k;
    }
    if (before && after) {
        double t = double(frame - before->frame) / double(after->frame - before->frame);
        double from = *(before->props.*field), to = *(after->props.*field);
        return from + (to - from) * t;
    }
    if (before) return before->props.*field;
    if (after) return after->props.*field;
    return std::nullopt;
}

}  // namespace

KeyProps ChildDef::propsAt(int frame) const {
    KeyProps p;
    for (Field f : {&KeyProps::x, &KeyProps::y, &KeyProps::scaleX, &KeyProps::scaleY, &KeyProps::rotation,
                    &KeyProps::alpha})
        p.*f = fieldAt(keys, f, frame);
    return p;
}

}  // namespace tavro
