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
    // Throws AssetError at the first bad reference or containment cycle.
    void link();

    const SymbolDef* find(std::string_view name) const;
    std::vector<std::string> names() const;

private:
    void checkRef(const SymbolRef& ref) const;
    void checkCycles();
    void visit(const std::string& name, std::map<std::string, int, std::less<>>& state,
               std::vector<const SymbolRef*>& trail) const;

    std::map<std::string, std::shared_ptr<const SymbolDef>, std::less<>> symbols_;
    std::vector<SymbolRef> refs_;
    std::multimap<std::string, const SymbolRef*, std::less<>> placedBy_;  // clip -> children's symbols
};

}  // namespace tavro
