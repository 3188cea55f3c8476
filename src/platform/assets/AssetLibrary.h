#pragma once
// The asset library: symbols by name, read from assets/library/*.json (format: assets/README.md).
// Clips are built from their timelines; a symbol whose class is registered is built as that
// class (the game's classes that wrap editor clips). Bitmaps and sounds come from a real file
// under the symbol's name when there is one (assets/images/NAME.png, assets/sounds/NAME.ogg),
// otherwise from their placeholder drawing or synthesised tone.
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "assets/SymbolDef.h"
#include "audio/AudioMixer.h"
#include "display/Clip.h"
#include "runtime/ClassRegistry.h"

namespace tavro {

class TextField;

// A bad asset file or a request for a symbol the library lacks. The message names the file,
// the place in it and what is wrong.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using ClipClasses = ClassRegistry<Clip, ClipInit>;

// What a piece of code needs of one symbol; checked against the library by the tests.
struct AssetNeed {
    std::string symbol;
    std::vector<std::string> children;  // instance paths below the symbol, '/' separated
    std::vector<std::string> labels;
    int minFrames = 0;
};

class AssetLibrary : public ChildFactory {
public:
    // Reads every library file under dir/library; throws AssetError on the first problem
    // (a file that does not parse, a bad field, a child naming a missing symbol).
    static std::unique_ptr<AssetLibrary> load(const std::filesystem::path& assetDir);
    ~AssetLibrary() override;

    // Classes linked to clip symbols by name (a symbol's "class", or else its own name).
    void setClasses(const ClipClasses* classes) { classes_ = classes; }

    using Kind = SymbolKind;
    Kind kind(std::string_view symbol) const;
    bool has(std::string_view symbol) const { return kind(symbol) != Kind::None; }
    std::vector<std::string> symbols() const;

    // Builds any display symbol; throws AssetError when there is none of that name.
    DisplayObjectPtr create(std::string_view symbol);
    std::shared_ptr<Clip> createClip(std::string_view symbol);
    // Builds a class that wraps a clip symbol: T(ClipInit, args...), then its frame-1 script.
    template <class T, class... A>
    std::shared_ptr<T> make(std::string_view symbol, A&&... args) {
        auto obj = std::make_shared<T>(clipInit(symbol), std::forward<A>(args)...);
        obj->finishBuild();
        return obj;
    }
    // Both throw AssetError when the symbol is missing or not a clip.
    ClipInit clipInit(std::string_view symbol);
    std::shared_ptr<const ClipDef> clipDef(std::string_view symbol) const;

    // A bitmap symbol's picture, made on first request and kept. Throws AssetError for a
    // missing symbol, one of another kind, or a file that does not decode.
    ImagePtr image(std::string_view symbol);
    // A sound symbol as an effect: the same object on every request, holding no PCM. Its source
    // (the file, else the tone) is made into PCM by the mixer, on its worker, ahead of the play.
    // A file is opened (or decoded) once here, so a file that does not read fails here. Throws as
    // image().
    SoundPtr sound(std::string_view symbol);
    // The same symbol as music: a tone or a file streams as it plays, never made whole (but for
    // a file only SoundLoader decodes, which plays as sound() does). An object of its own, not
    // the one sound() returns.
    SoundPtr music(std::string_view symbol);

    DisplayObjectPtr build(const ChildDef& child) override;

    // One line per unmet need ("Symbol: no child 'a/b'"); empty when all are met.
    std::vector<std::string> check(const std::vector<AssetNeed>& needs) const;

private:
    AssetLibrary();
    const SymbolDef& require(std::string_view symbol, Kind kind) const;
    DisplayObjectPtr buildSymbol(const SymbolDef& def);
    DisplayObjectPtr buildContents(const SymbolDef& contents);
    std::shared_ptr<Clip> buildClip(const SymbolDef& def);
    DisplayObjectPtr buildBitmap(const SymbolDef& def);
    ImagePtr makeImage(const SymbolDef& def) const;
    SoundPtr makeSound(const SymbolDef& def, bool stream) const;
    std::vector<std::filesystem::path> soundFiles(const SymbolDef& def) const;
    bool hasPath(const ClipDef& clip, std::string_view path) const;

    struct Impl;
    std::unique_ptr<Impl> impl_;
    const ClipClasses* classes_ = nullptr;
};

}  // namespace tavro
