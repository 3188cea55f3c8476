/*
 * Reads a folder of JSON symbol definitions and makes display objects, images and sounds from them
 * on request. load parses the files and links them into one table; later requests find their
 * definition there through require, which also checks its kind, and pass it to the matching build
 * or make function. Images and sounds are kept in impl_ after their first use, while display
 * objects are built anew for each request. check compares a list of needs with the table and
 * builds nothing. Building reports a missing or unfit symbol by throwing AssetError, check by
 * returning a line of text.
 */
#include "assets/AssetLibrary.h"

#include <algorithm>
#include <fstream>
#include <future>
#include <sstream>
#include <unordered_map>

#include "assets/ContentBuilder.h"
#include "assets/LibraryReader.h"
#include "assets/PlaceholderPainter.h"
#include "assets/PngLoader.h"
#include "assets/SymbolTable.h"
#include "audio/FileSource.h"
#include "audio/SoundLoader.h"
#include "audio/ToneSource.h"
#include "display/Bitmap.h"

namespace tavro {

namespace fs = std::filesystem;

struct AssetLibrary::Impl {
    fs::path dir;
    SymbolTable table;
    std::unordered_map<std::string, ImagePtr> images;
    // Sounds and music by symbol, made once: a music sound streams, so it is a sound of its own.
    std::unordered_map<std::string, SoundPtr> sounds, music;
};

namespace {

// The words carry their article because they are set straight into error messages, as in "is a
// sound, not a clip".
const char* kindName(SymbolKind k) {
    switch (k) {
        case SymbolKind::Clip: return "a clip";
        case SymbolKind::Text: return "a text field";
        case SymbolKind::Shape: return "a shape";
        case SymbolKind::Bitmap: return "a bitmap";
        case SymbolKind::Sound: return "a sound";
        case SymbolKind::None: break;
    }
    return "nothing";
}

std::vector<fs::path> libraryFiles(const fs::path& libDir) {
    std::error_code ec;
    if (!fs::is_directory(libDir, ec)) throw AssetError(libDir.string() + ": no library folder");
    std::vector<fs::path> files;
    // The error_code forms keep the filesystem calls from throwing their own exceptions. A failed
    // step ends the loop with ec set, and the test after it turns that into an AssetError naming
    // the folder.
    for (auto it = fs::directory_iterator(libDir, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
        if (it->path().extension() == ".json" && it->is_regular_file(ec)) files.push_back(it->path());
    if (ec) throw AssetError(libDir.string() + ": cannot list the folder: " + ec.message());
    // A fixed order, so the same library always reports the same first problem.
    std::sort(files.begin(), files.end());
    return files;
}

std::string readWhole(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // A file that could not be opened leaves in failed, which is caught here. An empty file is no
    // error: inserting nothing marks text as failed, not in, and the result is an empty string.
    if (!in) throw AssetError(file.string() + ": cannot read the file");
    return text.str();
}

bool isFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

// The parts are views into path, so they last no longer than its text. "a/b" gives two parts,
// "a//b" three with an empty one in the middle, and an empty path one empty part; the result
// therefore has at least one element, which hasPath relies on.
std::vector<std::string_view> splitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        size_t slash = path.find('/', start);
        parts.push_back(path.substr(start, slash == std::string_view::npos ? slash : slash - start));
        if (slash == std::string_view::npos) return parts;
        start = slash + 1;
    }
}

}  // namespace

AssetLibrary::AssetLibrary() : impl_(std::make_unique<Impl>()) {}
// Defined here, where Impl is complete, as the unique_ptr needs the full type to delete it.
AssetLibrary::~AssetLibrary() = default;

std::unique_ptr<AssetLibrary> AssetLibrary::load(const fs::path& assetDir) {
    std::unique_ptr<AssetLibrary> lib(new AssetLibrary());
    lib->impl_->dir = assetDir;
    // Files are independent until they are linked, so they are parsed side by side: start-up
    // waits for the largest file rather than for all of them. Problems still come in file order.
    std::vector<std::future<LibraryFile>> parsed;
    for (auto& file : libraryFiles(assetDir / "library"))
        parsed.push_back(std::async(std::launch::async,
                                    [file] { return LibraryReader::read(file.string(), readWhole(file)); }));
    // get rethrows what a parse threw, so the first bad file in sorted order is the one reported.
    // Leaving early still waits for the other parses, because the destructor of a future from
    // std::async blocks until its task ends.
    for (auto& file : parsed) lib->impl_->table.add(file.get());
    // Linking waits until the table holds the symbols of all the files, so the order in which they
    // were added does not limit which symbols can refer to each other.
    lib->impl_->table.link();
    return lib;
}

AssetLibrary::Kind AssetLibrary::kind(std::string_view symbol) const {
    const SymbolDef* def = impl_->table.find(symbol);
    return def ? def->kind : Kind::None;
}

std::vector<std::string> AssetLibrary::symbols() const { return impl_->table.names(); }

const SymbolDef& AssetLibrary::require(std::string_view symbol, Kind kind) const {
    const SymbolDef* def = impl_->table.find(symbol);
    if (!def) throw AssetError("no symbol '" + std::string(symbol) + "' in the asset library");
    // Kind::None as the wanted kind accepts a symbol of any kind; create uses it so and leaves the
    // choice to buildSymbol.
    if (kind != Kind::None && def->kind != kind)
        throw AssetError("symbol '" + def->name + "' (" + def->file + ") is " + kindName(def->kind) + ", not " +
                         kindName(kind));
    return *def;
}

DisplayObjectPtr AssetLibrary::create(std::string_view symbol) { return buildSymbol(require(symbol, Kind::None)); }

std::shared_ptr<Clip> AssetLibrary::createClip(std::string_view symbol) {
    return buildClip(require(symbol, Kind::Clip));
}

ClipInit AssetLibrary::clipInit(std::string_view symbol) { return {clipDef(symbol), this}; }

std::shared_ptr<const ClipDef> AssetLibrary::clipDef(std::string_view symbol) const {
    return require(symbol, Kind::Clip).clip;
}

DisplayObjectPtr AssetLibrary::buildSymbol(const SymbolDef& def) {
    switch (def.kind) {
        case Kind::Clip: return buildClip(def);
        case Kind::Text: return ContentBuilder::text(def.text);
        case Kind::Shape: return ContentBuilder::shape(def.shape);
        case Kind::Bitmap: return buildBitmap(def);
        case Kind::Sound:
        case Kind::None: break;
    }
    throw AssetError("symbol '" + def.name + "' (" + def.file + ") is " + kindName(def.kind) +
                     ", which cannot be placed");
}

// A registered class wraps the clip; either way the frame-1 script runs once the object exists.
std::shared_ptr<Clip> AssetLibrary::buildClip(const SymbolDef& def) {
    ClipInit init{def.clip, this};
    std::shared_ptr<Clip> clip;
    // Without a registry, or with a class name it does not know, the symbol becomes a plain Clip.
    // A known class that returns null is an error, not a reason to fall back.
    if (classes_ && classes_->has(def.className)) {
        clip = classes_->create(def.className, init);
        if (!clip) throw AssetError("class '" + def.className + "' made nothing for symbol '" + def.name + "'");
    } else {
        clip = std::make_shared<Clip>(init);
    }
    // Called after the constructor has returned, so frame scripts that a class adds in its
    // constructor, as Sentakushi does for frame 1, are already in place.
    clip->finishBuild();
    return clip;
}

DisplayObjectPtr AssetLibrary::buildBitmap(const SymbolDef& def) {
    auto bmp = std::make_shared<Bitmap>(image(def.name));
    if (def.bitmap.nineSlice) {
        const Rect& g = *def.bitmap.nineSlice;
        const Image& img = *bmp->image();
        // Tested against the image obtained, not the size in the definition, since a PNG file may
        // take the place of the drawing. An edge equal to the image's size still fits: a centre
        // ending at 64 is accepted in an image 64 wide, one ending at 65 is not.
        if (g.right() > img.width() || g.bottom() > img.height())
            throw AssetError("symbol '" + def.name + "' (" + def.file + "): the nine-slice centre does not fit its " +
                             std::to_string(img.width()) + "x" + std::to_string(img.height()) + " image");
        bmp->setNineSlice(g);
    }
    return bmp;
}

DisplayObjectPtr AssetLibrary::build(const ChildDef& child) {
    DisplayObjectPtr obj;
    // A symbol takes precedence over contents given in place. The contents can still hide the
    // object below, even when it came from a symbol, but they do not make a hidden one visible.
    if (!child.symbol.empty()) obj = create(child.symbol);
    else if (child.contents) obj = buildContents(*child.contents);
    else throw AssetError("child '" + child.name + "' has neither a symbol nor contents");
    obj->setName(child.name);
    if (child.contents && !child.contents->visible) obj->setVisible(false);
    return obj;
}

DisplayObjectPtr AssetLibrary::buildContents(const SymbolDef& contents) {
    switch (contents.kind) {
        case Kind::Text: return ContentBuilder::text(contents.text);
        case Kind::Shape: return ContentBuilder::shape(contents.shape);
        // Goes through create by name, so a bitmap placed this way shares the cached image and
        // gets its symbol's nine-slice.
        case Kind::Bitmap: return create(contents.bitmapSymbol);
        default: break;
    }
    throw AssetError(contents.file + ": a child's contents are " + kindName(contents.kind));
}

ImagePtr AssetLibrary::image(std::string_view symbol) {
    const SymbolDef& def = require(symbol, Kind::Bitmap);
    auto& cached = impl_->images[def.name];
    // If makeImage throws, the entry stays null and the next request tries again.
    if (!cached) cached = makeImage(def);
    return cached;
}

ImagePtr AssetLibrary::makeImage(const SymbolDef& def) const {
    fs::path png = impl_->dir / "images" / (def.name + ".png");
    // A PNG under the symbol's name wins over the drawing in the definition. For the drawing, the
    // steps are copied into the closure, so painting later does not need def.
    if (isFile(png)) return PngLoader::load(png);
    // Painted when first drawn: most pictures a clip builds are not on the first screens.
    return std::make_shared<Image>(def.bitmap.width, def.bitmap.height,
                                   [ops = def.bitmap.draw](Image& img) { PlaceholderPainter(img).paint(ops); });
}

SoundPtr AssetLibrary::sound(std::string_view symbol) {
    const SymbolDef& def = require(symbol, Kind::Sound);
    auto& cached = impl_->sounds[def.name];
    if (!cached) cached = makeSound(def, false);
    return cached;
}

SoundPtr AssetLibrary::music(std::string_view symbol) {
    const SymbolDef& def = require(symbol, Kind::Sound);
    auto& cached = impl_->music[def.name];
    if (!cached) cached = makeSound(def, true);
    return cached;
}

// The named file first, then a file under the symbol's name.
std::vector<fs::path> AssetLibrary::soundFiles(const SymbolDef& def) const {
    // A sound "bell" that names "b.ogg" is looked for as b.ogg, bell.ogg and bell.wav, in that
    // order. The last two are added in any case, so the list is not empty and makeSound can take
    // its front for the error message.
    fs::path dir = impl_->dir / "sounds";
    std::vector<fs::path> candidates;
    if (!def.sound.file.empty()) candidates.push_back(dir / def.sound.file);
    candidates.push_back(dir / (def.name + ".ogg"));
    candidates.push_back(dir / (def.name + ".wav"));
    return candidates;
}

// A file when there is one, otherwise the tone. A tone was checked when the library was read and
// costs nothing until it plays; a file is opened now, to check it (see FileSource). Music streams
// from either, but for a file only SoundLoader can decode.
SoundPtr AssetLibrary::makeSound(const SymbolDef& def, bool stream) const {
    std::vector<fs::path> candidates = soundFiles(def);
    auto out = std::make_shared<Sound>();
    out->name = def.name;
    try {
        auto found = std::find_if(candidates.begin(), candidates.end(), isFile);
        if (found != candidates.end()) {
            auto file = std::make_shared<FileSource>(*found);
            // streams() has to be asked before the next line moves file away and leaves it null.
            out->streamed = stream && file->streams();
            out->source = std::move(file);
        } else if (def.sound.tone) {
            out->source = std::make_shared<ToneSource>(*def.sound.tone);
            out->streamed = stream;
        } else {
            throw AssetError("sound '" + def.name + "' (" + def.file + "): no file " + candidates.front().string());
        }
    } catch (const SoundError& e) {
        // Errors from the source classes are rethrown as AssetError with the symbol's name, so
        // callers have one type to catch.
        throw AssetError("sound '" + def.name + "': " + e.what());
    } catch (const std::invalid_argument& e) {
        throw AssetError("sound '" + def.name + "' (" + def.file + "): bad tone: " + e.what());
    }
    return out;
}

std::vector<std::string> AssetLibrary::check(const std::vector<AssetNeed>& needs) const {
    std::vector<std::string> problems;
    for (auto& need : needs) {
        const SymbolDef* def = impl_->table.find(need.symbol);
        if (!def) {
            problems.push_back(need.symbol + ": no such symbol");
            continue;
        }
        // A need without children, labels or a frame count asks just that the symbol exists,
        // whatever its kind. Any one of the three, such as minFrames 2, makes it a demand for a
        // clip.
        bool wantsClip = !need.children.empty() || !need.labels.empty() || need.minFrames > 0;
        if (wantsClip && def->kind != Kind::Clip) {
            problems.push_back(need.symbol + ": " + kindName(def->kind) + ", not a clip");
            continue;
        }
        if (!wantsClip) continue;
        const ClipDef& clip = *def->clip;
        // From here the tests do not exclude each other, so one symbol can add several lines, and
        // a caller sees its missing children, labels and frames together.
        for (auto& path : need.children)
            if (!hasPath(clip, path)) problems.push_back(need.symbol + ": no child '" + path + "'");
        for (auto& label : need.labels)
            if (!clip.labels.count(label)) problems.push_back(need.symbol + ": no label '" + label + "'");
        if (clip.totalFrames < need.minFrames)
            problems.push_back(need.symbol + ": " + std::to_string(clip.totalFrames) + " frames, needs " +
                               std::to_string(need.minFrames));
    }
    return problems;
}

// Any frame of the timeline will do; deeper names go through the placed symbols' timelines.
bool AssetLibrary::hasPath(const ClipDef& clip, std::string_view path) const {
    auto parts = splitPath(path);
    std::string_view first = parts.front();
    // For "select_mc0/select_text", first is "select_mc0" and rest "select_text"; the 1 skips the
    // slash.
    std::string_view rest = parts.size() > 1 ? path.substr(first.size() + 1) : std::string_view();
    for (auto& child : clip.children) {
        // An empty part matches no child, so an empty path or one with a doubled slash is not
        // found.
        if (first.empty() || child.name != first) continue;
        if (parts.size() == 1) return true;
        const SymbolDef* placed = child.symbol.empty() ? nullptr : impl_->table.find(child.symbol);
        // A failed match goes on to the next child, because the same name may be placed more than
        // once with different symbols. A child with contents but no symbol has nothing deeper to
        // search. Each call drops one part of the path, which bounds the recursion.
        if (placed && placed->kind == Kind::Clip && hasPath(*placed->clip, rest)) return true;
    }
    return false;
}

}  // namespace tavro
