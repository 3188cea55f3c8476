#include "assets/SymbolTable.h"

#include "assets/AssetLibrary.h"

namespace tavro {

void SymbolTable::add(const LibraryFile& file) {
    for (auto& def : file.symbols) {
        auto [it, fresh] = symbols_.emplace(def->name, def);
        if (!fresh)
            throw AssetError(def->file + ": /symbols/" + def->name + ": symbol '" + def->name +
                             "' is already defined in " + it->second->file);
    }
    refs_.insert(refs_.end(), file.refs.begin(), file.refs.end());
}

void SymbolTable::link() {
    for (auto& ref : refs_) checkRef(ref);
    checkCycles();
}

void SymbolTable::checkRef(const SymbolRef& ref) const {
    const SymbolDef* target = find(ref.target);
    std::string where = ref.file + ": " + ref.place + ": ";
    if (!target) throw AssetError(where + "no symbol '" + ref.target + "'");
    if (ref.want == SymbolRef::Want::Bitmap && target->kind != SymbolKind::Bitmap)
        throw AssetError(where + "'" + ref.target + "' is not a bitmap");
    if (ref.want == SymbolRef::Want::Display && target->kind == SymbolKind::Sound)
        throw AssetError(where + "'" + ref.target + "' is a sound, which cannot be placed");
}

// A clip among its own descendants would be built forever.
void SymbolTable::checkCycles() {
    placedBy_.clear();
    for (auto& ref : refs_)
        if (!ref.from.empty()) placedBy_.emplace(ref.from, &ref);
    std::map<std::string, int, std::less<>> state;  // 1: on the current path, 2: done
    std::vector<const SymbolRef*> trail;
    for (auto& [name, def] : symbols_)
        if (def->kind == SymbolKind::Clip && !state.count(name)) visit(name, state, trail);
}

void SymbolTable::visit(const std::string& name, std::map<std::string, int, std::less<>>& state,
                        std::vector<const SymbolRef*>& trail) const {
    state[name] = 1;
    auto [begin, end] = placedBy_.equal_range(name);
    for (auto it = begin; it != end; ++it) {
        const SymbolRef* ref = it->second;
        auto s = state.find(ref->target);
        if (s != state.end() && s->second == 1) {
            std::string chain = ref->target;
            bool inCycle = false;
            for (const SymbolRef* t : trail) {
                inCycle = inCycle || t->from == ref->target;
                if (inCycle) chain += " > " + t->target;
            }
            chain += " > " + ref->target;
            throw AssetError(ref->file + ": " + ref->place + ": '" + ref->target + "' contains itself (" + chain +
                             ")");
        }
        if (s == state.end()) {
            trail.push_back(ref);
            visit(ref->target, state, trail);
            trail.pop_back();
        }
    }
    state[name] = 2;
}

const SymbolDef* SymbolTable::find(std::string_view name) const {
    auto it = symbols_.find(name);
    return it == symbols_.end() ? nullptr : it->second.get();
}

std::vector<std::string> SymbolTable::names() const {
    std::vector<std::string> out;
    out.reserve(symbols_.size());
    for (auto& [name, def] : symbols_) out.push_back(name);
    return out;
}

}  // namespace tavro
