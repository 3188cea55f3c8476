#pragma once
// Every symbol of the library by name, and the checks that need all files read: a name defined
// twice, a child naming a symbol that is missing or of the wrong kind, a clip that contains
// itself. Private to the asset library.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "assets/LibraryReader.h"

namespace tavro {

class SymbolTable {
public:
    // Throws AssetError naming both files when a name is taken.
    void add(const LibraryFile& file);
    // Throws AssetError at the first bad child (in file order) or containment cycle.
    void link();

    const SymbolDef* find(std::string_view name) const;
    std::vector<std::string> names() const;

private:
    // A child of a clip that names another symbol: placed whole, or as an inline bitmap.
    struct Use {
        const SymbolDef* clip;
        size_t child;
        bool placed() const;
        const std::string& target() const;
        std::string place() const;  // "/symbols/NAME/children/I/symbol (child 'n')"
    };
    void checkUse(const Use& use) const;
    void checkCycles() const;
    void visit(const SymbolDef& clip, std::map<std::string_view, int>& state, std::vector<Use>& trail) const;

    std::map<std::string, std::shared_ptr<const SymbolDef>, std::less<>> symbols_;
    std::vector<const SymbolDef*> clips_;  // in the order added, until linked
};

}  // namespace tavro
