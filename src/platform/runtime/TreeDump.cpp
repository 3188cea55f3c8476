/*
 * Writes a display tree as text by a depth-first walk. of() starts line() at depth 0; line()
 * appends one object to the shared string, then calls itself for the children, so a parent comes
 * before its subtree and siblings keep their container's order.
 */
#include "runtime/TreeDump.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "display/Clip.h"
#include "display/Container.h"
#include "text/TextField.h"

namespace tavro {

namespace {

std::string quoted(const std::string& s) {
    // The replace handler puts U+FFFD in place of invalid UTF-8, where the default one would throw
    // and lose the dump; false leaves non-ASCII characters unescaped.
    return nlohmann::json(s).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

std::string TreeDump::of(const DisplayObject& root) {
    std::string out;
    line(root, 0, out);
    return out;
}

void TreeDump::line(const DisplayObject& o, int depth, std::string& out) {
    out.append(size_t(depth) * 2, ' ');
    out += o.name().empty() ? "-" : o.name();
    out += ' ';
    out += o.kind();
    if (auto* clip = dynamic_cast<const Clip*>(&o)) {
        out += " frame=" + std::to_string(clip->currentFrame());
        out += " label=" + quoted(clip->currentLabel());
    }
    out += o.visible() ? " visible=true" : " visible=false";
    Rect b = o.stageBounds();
    char buf[128];
    std::snprintf(buf, sizeof buf, " bounds=(%.1f,%.1f,%.1f,%.1f)", b.x, b.y, b.width, b.height);
    out += buf;
    if (auto* text = dynamic_cast<const TextField*>(&o))
        out += " text=" + quoted(text->text());
    out += '\n';
    if (auto* box = dynamic_cast<const Container*>(&o))
        for (const auto& child : box->children()) line(*child, depth + 1, out);
}

}  // namespace tavro
