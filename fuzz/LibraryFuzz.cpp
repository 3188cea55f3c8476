// A library file: read into symbols, then linked as the library links its files. Every problem
// must come out as an AssetError, never as a crash or another exception.
#include "FuzzInput.h"

#include "assets/AssetLibrary.h"
#include "assets/LibraryReader.h"
#include "assets/SymbolTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tavro;
    try {
        LibraryFile file = LibraryReader::read("fuzz.json", std::string(fuzz::bytes(data, size)));
        SymbolTable table;
        table.add(file);
        table.link();
        for (const std::string& name : table.names()) fuzz::require(table.find(name) != nullptr);
    } catch (const AssetError&) {
    }
    return 0;
}
