/*
 * Collects the symbols of every file by name, then checks the references between them. All files
 * must be added before link(), since a clip may name a symbol from a later file. link() first
 * checks that each child's target exists and has a usable kind, then walks the clips depth first
 * to find one that contains itself.
 */
#include "assets/SymbolTable.h"

#include "assets/AssetLibrary.h"
#include "assets/StrictJson.h"

namespace tavro {

void SymbolTable::add(const LibraryFile& file) {
    for (auto& def : file.symbols) {
        auto [it, fresh] = symbols_.emplace(def->name, def);
        if (!fresh)
            throw AssetError(def->file + ": /symbols/" + def->name + ": symbol '" + def->name +
                             "' is already defined in " + it->second->file);
        if (def->kind == SymbolKind::Clip) clips_.push_back(def.get());
    }
}

void SymbolTable::link() {
    for (const SymbolDef* clip : clips_)
        for (size_t i = 0; i < clip->clip->children.size(); ++i) checkUse({clip, i});
    checkCycles();
    clips_ = {};
}

bool SymbolTable::Use::placed() const { return !clip->clip->children[child].symbol.empty(); }

// For a child that is not placed, contents must be set; checkUse makes sure of that before it asks
// for the target.
const std::string& SymbolTable::Use::target() const {
    const ChildDef& c = clip->clip->children[child];
    return placed() ? c.symbol : c.contents->bitmapSymbol;
}

std::string SymbolTable::Use::place() const {
    const ChildDef& c = clip->clip->children[child];
    return "/symbols/" + StrictJson::escapePointer(clip->name) + "/children/" + std::to_string(child) +
           (placed() ? "/symbol" : "/bitmap") + (c.name.empty() ? "" : " (child '" + c.name + "')");
}

void SymbolTable::checkUse(const Use& use) const {
    const ChildDef& child = use.clip->clip->children[use.child];
    bool bitmap = !use.placed() && child.contents && child.contents->kind == SymbolKind::Bitmap;
    if (!use.placed() && !bitmap) return;
    const SymbolDef* target = find(use.target());
    auto where = [&] { return use.clip->file + ": " + use.place() + ": "; };
    if (!target) throw AssetError(where() + "no symbol '" + use.target() + "'");
    if (bitmap && target->kind != SymbolKind::Bitmap)
        throw AssetError(where() + "'" + use.target() + "' is not a bitmap");
    if (!bitmap && target->kind == SymbolKind::Sound)
        throw AssetError(where() + "'" + use.target() + "' is a sound, which cannot be placed");
}

// A clip among its own descendants would be built forever.
void SymbolTable::checkCycles() const {
    // The keys are views of names held by the symbol definitions, which outlive this map.
    std::map<std::string_view, int> state;  // 1: on the current path, 2: done
    std::vector<Use> trail;
    for (auto& [name, def] : symbols_)
        if (def->kind == SymbolKind::Clip && !state.count(name)) visit(*def, state, trail);
}

void SymbolTable::visit(const SymbolDef& clip, std::map<std::string_view, int>& state,
                        std::vector<Use>& trail) const {
    state[clip.name] = 1;
    for (size_t i = 0; i < clip.clip->children.size(); ++i) {
        Use use{&clip, i};
        // An inline bitmap names a bitmap symbol, which has no children, so it cannot close a
        // cycle.
        if (!use.placed()) continue;
        const std::string& target = use.target();
        auto s = state.find(target);
        // Reaching a clip still on the path closes a cycle. If A places B, B places C and C places
        // B, the trail is A's use of B, then B's use of C. The part before B is skipped, and the
        // current use, not yet on the trail, adds the end: "B > C > B".
        if (s != state.end() && s->second == 1) {
            std::string chain = target;
            bool inCycle = false;
            for (const Use& t : trail) {
                inCycle = inCycle || t.clip->name == target;
                if (inCycle) chain += " > " + t.target();
            }
            chain += " > " + target;
            throw AssetError(clip.file + ": " + use.place() + ": '" + target + "' contains itself (" + chain + ")");
        }
        // Already walked without finding a cycle, so a clip placed in many others is walked once.
        if (s != state.end()) continue;
        const SymbolDef* placed = find(target);
        if (placed && placed->kind == SymbolKind::Clip) {
            trail.push_back(use);
            visit(*placed, state, trail);
            trail.pop_back();
        } else {
            state[target] = 2;
        }
    }
    state[clip.name] = 2;
}

// The map's std::less<> lets a string_view be looked up without building a string. An unknown name
// gives null.
const SymbolDef* SymbolTable::find(std::string_view name) const {
    auto it = symbols_.find(name);
    return it == symbols_.end() ? nullptr : it->second.get();
}

// The names come out sorted, as the map keeps them.
std::vector<std::string> SymbolTable::names() const {
    std::vector<std::string> out;
    out.reserve(symbols_.size());
    for (auto& [name, def] : symbols_) out.push_back(name);
    return out;
}

}  // namespace tavro
