#pragma once
// Reads one library file into symbol definitions. Private to the asset library.
// Every problem is an AssetError "FILE: /json/pointer: what is wrong" (a child's instance name is
// added after its pointer). The symbols a clip's children name are not checked here: the symbol
// table checks them once every file is read.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "assets/SymbolDef.h"

namespace tavro {

struct LibraryFile {
    std::vector<std::shared_ptr<SymbolDef>> symbols;  // in the file's order
};

class LibraryReader {
public:
    // fileName is used in messages and recorded in each SymbolDef.
    static LibraryFile read(const std::string& fileName, const std::string& text);

private:
    explicit LibraryReader(std::string fileName) : file_(std::move(fileName)) {}
    using json = nlohmann::json;

    void readRoot(const json& root);
    std::shared_ptr<SymbolDef> readSymbol(const std::string& name, const json& j, const std::string& at);
    void readClip(SymbolDef& def, const json& j, const std::string& at);
    void readLabels(ClipDef& clip, const json& j, const std::string& at);
    ChildDef readChild(const json& j, const std::string& at, int totalFrames);
    void readChildFrames(ChildDef& child, const json& j, const std::string& at, int totalFrames);
    void readChildKeys(ChildDef& child, const json& j, const std::string& at, int totalFrames);
    ChildKeys sharedKeys(std::vector<ChildKey> keys);
    std::shared_ptr<SymbolDef> readChildContents(ChildDef& child, const json& j, const std::string& at);
    std::shared_ptr<SymbolDef> readInline(const json& body, SymbolKind kind, bool visible, const std::string& at);
    KeyProps readProps(const json& j, const std::string& at, bool isKey);
    TextDef readText(const json& j, const std::string& at, bool topLevel);
    void readOps(const json& j, const std::string& at, ShapeDef& out);
    ShapeOp readOp(const json& j, const std::string& at, const std::string& op);
    CaptionDef readCaption(const json& j, const std::string& at);
    std::vector<GradientStop> readStops(const json& j, const std::string& at);
    void readBitmap(SymbolDef& def, const json& j, const std::string& at);
    void readSound(SymbolDef& def, const json& j, const std::string& at);
    ToneSpec readTone(const json& j, const std::string& at);
    std::vector<ToneNote> readNotes(const json& j, const std::string& at) const;
    std::string wave(const json& obj, const char* key, const std::string& at, const std::string& fallback) const;

    // Typed fields: absent gives the fallback, a wrong type or value is an error.
    const json* field(const json& obj, const char* key) const;
    double number(const json& obj, const char* key, const std::string& at, double fallback) const;
    int integer(const json& obj, const char* key, const std::string& at, int fallback) const;
    bool boolean(const json& obj, const char* key, const std::string& at, bool fallback) const;
    std::string string(const json& obj, const char* key, const std::string& at, const std::string& fallback) const;
    Color color(const json& obj, const char* key, const std::string& at, Color fallback) const;
    Rect rect(const json& v, const std::string& at) const;
    int frameNumber(const json& v, const std::string& at) const;
    void requireObject(const json& j, const std::string& at) const;
    void onlyKeys(const json& obj, const std::string& at, std::initializer_list<const char*> allowed) const;
    [[noreturn]] void fail(const std::string& at, const std::string& what) const;

    // Contents read so far, by the hash of their JSON: equal contents (the same caption card or
    // backdrop on page after page) are read once and shared, as they are never changed.
    struct Seen {
        const json* body;
        SymbolKind kind;
        bool visible;
        std::shared_ptr<SymbolDef> def;
    };
    std::unordered_multimap<size_t, Seen> seen_;
    std::unordered_multimap<size_t, std::shared_ptr<const std::vector<ChildKey>>> seenKeys_;  // the same for keys
    std::shared_ptr<SymbolDef> hidden_;  // what marks a placed symbol's child hidden

    std::string file_;
    std::string childNote_;  // " (child 'name')" while a child is read
    LibraryFile out_;
};

}  // namespace tavro
