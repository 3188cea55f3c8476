/*
 * Parses the JSON text of one library file into symbol definitions, stopping with an AssetError at
 * the first thing it does not accept. Reading goes top down: the root, each symbol by its kind,
 * then a clip's labels and children. A place string is passed down and lengthened on the way, so
 * an error can say where it happened. The typed getters near the end check a field's type and
 * supply its fallback. Equal key lists and equal inline contents are shared through tables in the
 * reader, which serves a single file.
 */
#include "assets/LibraryReader.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <map>

#include <nlohmann/json.hpp>

#include "assets/AssetLibrary.h"
#include "assets/StrictJson.h"

namespace tavro {

using json = nlohmann::json;

namespace {

// Library bitmaps are placeholders for phone screens; anything larger is a typo, and would
// allocate without bound.
constexpr int kMaxBitmapSide = 4096;

// The key is escaped because it may itself hold a slash, which would otherwise read as one more
// level of the place. An index needs no escaping.
std::string pointer(const std::string& at, const std::string& key) { return at + "/" + StrictJson::escapePointer(key); }
std::string pointer(const std::string& at, size_t index) { return at + "/" + std::to_string(index); }

const char* typeName(const json& v) {
    // Integers are tested first, since is_number() is true for them as well and would hide the
    // difference from the messages that ask for an integer.
    if (v.is_number_integer()) return "an integer";
    if (v.is_number()) return "a number";
    if (v.is_string()) return "a string";
    if (v.is_boolean()) return "a boolean";
    if (v.is_array()) return "an array";
    if (v.is_object()) return "an object";
    return "null";
}

}  // namespace

// Each call makes its own reader, so shared definitions, the child note and the output never carry
// over from one file to the next. The parsed root must stay alive until readRoot() returns,
// because the table of inline contents keeps pointers into it.
LibraryFile LibraryReader::read(const std::string& fileName, const std::string& text) {
    LibraryReader reader(fileName);
    json root;
    std::optional<DuplicateKey> duplicate;
    try {
        duplicate = StrictJson::parse(text, root);
    } catch (const json::exception& e) {
        // Callers then have one exception type to deal with, for broken syntax as well as for bad
        // fields, and the message still starts with the file name.
        throw AssetError(fileName + ": does not parse: " + e.what());
    }
    // A repeated key has to be caught while parsing: a json object holds one value per key, so the
    // tree no longer shows that there were two.
    if (duplicate) reader.fail(duplicate->place, "'" + duplicate->key + "' is defined twice");
    reader.readRoot(root);
    // The move is spelled out because out_ is a member of a local, which a plain return would
    // copy.
    return std::move(reader.out_);
}

// The object iterates in key order, so the symbols come out sorted by name and not in the order
// they were written.
void LibraryReader::readRoot(const json& root) {
    requireObject(root, "/");
    onlyKeys(root, "", {"symbols"});
    const json* symbols = field(root, "symbols");
    if (!symbols) fail("/", "no \"symbols\" object");
    requireObject(*symbols, "/symbols");
    for (auto& [name, j] : symbols->items()) {
        // Names double as image and sound file names.
        if (name.empty() || name[0] == '.' || name.find_first_of("/\\") != std::string::npos)
            fail(pointer("/symbols", name), "a symbol name must not be empty, start with '.' or hold a slash");
        out_.symbols.push_back(readSymbol(name, j, pointer("/symbols", name)));
    }
}

// Dispatches on "kind"; each branch rejects the fields its own kind does not know. Only the
// definition is built here: a child naming another symbol is stored by name, and whether that
// symbol exists is not looked at.
std::shared_ptr<SymbolDef> LibraryReader::readSymbol(const std::string& name, const json& j, const std::string& at) {
    requireObject(j, at);
    auto def = std::make_shared<SymbolDef>();
    def->name = name;
    def->file = file_;
    // Checked apart from the read below, which would fall back to an empty string and report a
    // missing kind as an unknown one.
    if (!field(j, "kind")) fail(at, "no \"kind\"");
    std::string kind = string(j, "kind", at, "");
    if (kind == "clip") {
        readClip(*def, j, at);
    } else if (kind == "text") {
        def->kind = SymbolKind::Text;
        def->text = readText(j, at, true);
    } else if (kind == "shape") {
        def->kind = SymbolKind::Shape;
        onlyKeys(j, at, {"kind", "draw"});
        // A shape without "draw" is accepted and has no operations.
        if (const json* draw = field(j, "draw")) readOps(*draw, pointer(at, "draw"), def->shape);
    } else if (kind == "bitmap") {
        readBitmap(*def, j, at);
    } else if (kind == "sound") {
        readSound(*def, j, at);
    } else {
        fail(pointer(at, "kind"), "unknown kind '" + kind + "' (clip, text, shape, bitmap or sound)");
    }
    return def;
}

void LibraryReader::readClip(SymbolDef& def, const json& j, const std::string& at) {
    onlyKeys(j, at, {"kind", "class", "frames", "labels", "mouseEnabled", "mouseChildren", "children"});
    def.kind = SymbolKind::Clip;
    // A clip that names no class is linked under its own symbol name.
    def.className = string(j, "class", at, def.name);
    auto clip = std::make_shared<ClipDef>();
    clip->symbol = def.name;
    // The frame count is read before labels and children because both are checked against it.
    clip->totalFrames = integer(j, "frames", at, 1);
    if (clip->totalFrames < 1) fail(pointer(at, "frames"), "a clip needs at least one frame");
    clip->mouseEnabled = boolean(j, "mouseEnabled", at, true);
    clip->mouseChildren = boolean(j, "mouseChildren", at, true);
    if (const json* labels = field(j, "labels")) readLabels(*clip, *labels, pointer(at, "labels"));
    if (const json* children = field(j, "children")) {
        std::string cat = pointer(at, "children");
        if (!children->is_array()) fail(cat, std::string("expected an array, got ") + typeName(*children));
        clip->children.reserve(children->size());
        for (size_t i = 0; i < children->size(); ++i)
            clip->children.push_back(readChild((*children)[i], pointer(cat, i), clip->totalFrames));
    }
    def.clip = std::move(clip);
}

void LibraryReader::readLabels(ClipDef& clip, const json& j, const std::string& at) {
    requireObject(j, at);
    for (auto& [label, v] : j.items()) {
        std::string lat = pointer(at, label);
        if (!v.is_number_integer()) fail(lat, std::string("expected a frame number, got ") + typeName(v));
        // The range is checked on the 64-bit value before it is narrowed. A label on frame
        // 4294967297 is refused, where a cast made first could have turned it into frame 1.
        auto frame = v.get<int64_t>();
        if (frame < 1 || frame > clip.totalFrames)
            fail(lat, "label '" + label + "' on frame " + std::to_string(frame) + ", outside 1.." +
                          std::to_string(clip.totalFrames));
        clip.labels.emplace(label, int(frame));
    }
}

// Reads the name first so that later errors can mention it, then the frames, which set the limits
// the keys are checked against, and last what the child shows.
ChildDef LibraryReader::readChild(const json& j, const std::string& at, int totalFrames) {
    requireObject(j, at);
    ChildDef child;
    child.name = string(j, "name", at, "");
    // From here until it is cleared, fail() adds this note to the place, since an index such as
    // /children/12 is hard to find by eye. An error in the name itself comes too early to carry
    // it.
    childNote_ = child.name.empty() ? "" : " (child '" + child.name + "')";
    onlyKeys(j, at, {"name", "symbol", "text", "shape", "bitmap", "frames", "keys", "x", "y", "scaleX", "scaleY",
                     "rotation", "alpha", "visible"});
    readChildFrames(child, j, at, totalFrames);
    readChildKeys(child, j, at, totalFrames);
    child.contents = readChildContents(child, j, at);
    // Without this, an error in a later symbol or in the clip's next child could be reported under
    // this child's name.
    childNote_.clear();
    return child;
}

// Without "frames" the child keeps its default range. With it, both ends are inclusive and must
// lie within the clip: in a clip of 10 frames, [3, 10] and [4, 4] pass, while [3, 11] and [5, 4]
// fail.
void LibraryReader::readChildFrames(ChildDef& child, const json& j, const std::string& at, int totalFrames) {
    const json* frames = field(j, "frames");
    if (!frames) return;
    std::string fat = pointer(at, "frames");
    if (!frames->is_array() || frames->size() != 2) fail(fat, "expected [first, last]");
    child.firstFrame = frameNumber((*frames)[0], pointer(fat, 0));
    child.lastFrame = frameNumber((*frames)[1], pointer(fat, 1));
    if (child.firstFrame > totalFrames || child.lastFrame > totalFrames || child.firstFrame > child.lastFrame)
        fail(fat, "frames " + std::to_string(child.firstFrame) + ".." + std::to_string(child.lastFrame) +
                      " do not fit the clip's 1.." + std::to_string(totalFrames));
}

// Gathers the keys from either of two forms, a "keys" object or properties written straight on the
// child, and stores them as one list in ascending frame order. A child with neither is left
// without a list.
void LibraryReader::readChildKeys(ChildDef& child, const json& j, const std::string& at, int totalFrames) {
    // A last frame that is not above 0 means the child stays to the end of the clip.
    int last = child.lastFrame > 0 ? child.lastFrame : totalFrames;
    // A map, because JSON orders the key names as text, which puts "10" before "2"; here they are
    // sorted as numbers.
    std::map<int, KeyProps> keys;
    const json* keysJson = field(j, "keys");
    if (keysJson) {
        std::string kat = pointer(at, "keys");
        requireObject(*keysJson, kat);
        for (auto& [frameText, props] : keysJson->items()) {
            std::string fat = pointer(kat, frameText);
            int frame = 0;
            auto [end, ec] = std::from_chars(frameText.data(), frameText.data() + frameText.size(), frame);
            // The whole name must be used up, so "5a" fails even though from_chars reads a 5 from
            // it. An empty name fails through ec.
            if (ec != std::errc() || end != frameText.data() + frameText.size())
                fail(fat, "a key is named by its frame number");
            if (frame < child.firstFrame || frame > last)
                fail(fat, "key frame " + frameText + " outside the child's frames " +
                              std::to_string(child.firstFrame) + ".." + std::to_string(last));
            keys[frame] = readProps(props, fat, true);
        }
    }
    bool shorthand = false;
    // "visible" is left out on purpose: it belongs to the child as a whole, so it may stand beside
    // "keys" without counting as a second form.
    for (const char* k : {"x", "y", "scaleX", "scaleY", "rotation", "alpha"}) shorthand = shorthand || field(j, k);
    if (shorthand) {
        if (keysJson) fail(at, "has both \"keys\" and a single key's properties");
        // The properties become one key on the child's first frame, which then holds for its whole
        // span. Their field names were already checked by readChild(), hence the false.
        keys[child.firstFrame] = readProps(j, at, false);
    }
    // Before its first key a child holds that key's properties, as it does after its last.
    if (!keys.empty() && keys.begin()->first > child.firstFrame) keys[child.firstFrame] = keys.begin()->second;
    if (keys.empty()) return;
    std::vector<ChildKey> list;
    list.reserve(keys.size());
    for (auto& [frame, props] : keys) list.push_back({frame, props});
    child.keys = sharedKeys(std::move(list));
}

namespace {

// Both hashing and comparing go through this table. A property added to KeyProps must be added
// here too, or key lists that differ only in it would be taken for equal and merged.
constexpr std::optional<double> KeyProps::*kKeyFields[] = {&KeyProps::x,        &KeyProps::y,
                                                           &KeyProps::scaleX,   &KeyProps::scaleY,
                                                           &KeyProps::rotation, &KeyProps::alpha};

// Equal lists must give equal hashes; the reverse is not needed, because sameKeys() makes the
// decision. That is why an absent property can be mixed in as a plain 1: a clash costs one more
// comparison.
size_t hashKeys(const std::vector<ChildKey>& keys) {
    size_t h = keys.size();
    auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
    for (const ChildKey& k : keys) {
        mix(std::hash<int>{}(k.frame));
        for (auto field : kKeyFields) mix((k.props.*field) ? std::hash<double>{}(*(k.props.*field)) : 1);
    }
    return h;
}

bool sameKeys(const std::vector<ChildKey>& a, const std::vector<ChildKey>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].frame != b[i].frame) return false;
        // These are optionals, so an absent x differs from an x of 0, and the two lists stay
        // apart.
        for (auto field : kKeyFields)
            if (a[i].props.*field != b[i].props.*field) return false;
    }
    return true;
}

}  // namespace

// Returns the list already stored when an equal one was read before, and otherwise stores this
// one. Different lists may fall under the same hash, so every entry in the range is compared. The
// stored lists are const because several children may hold the same one.
ChildKeys LibraryReader::sharedKeys(std::vector<ChildKey> keys) {
    size_t hash = hashKeys(keys);
    auto [begin, end] = seenKeys_.equal_range(hash);
    for (auto it = begin; it != end; ++it)
        if (sameKeys(*it->second, keys)) return ChildKeys(it->second);
    auto shared = std::make_shared<const std::vector<ChildKey>>(std::move(keys));
    seenKeys_.emplace(hash, shared);
    return ChildKeys(shared);
}

// Finds the one field that says what the child shows. A symbol goes into child.symbol by name, a
// bitmap gets a small definition of its own, and text and shapes go through readInline().
std::shared_ptr<SymbolDef> LibraryReader::readChildContents(ChildDef& child, const json& j, const std::string& at) {
    const char* kinds[] = {"symbol", "text", "shape", "bitmap"};
    const char* found = nullptr;
    // The loop does not stop at the first match, so that a child with two kinds of contents is
    // reported and neither is silently dropped.
    for (const char* k : kinds) {
        if (!field(j, k)) continue;
        if (found) fail(at, std::string("has both \"") + found + "\" and \"" + k + "\"");
        found = k;
    }
    if (!found) fail(at, "a child needs one of \"symbol\", \"text\", \"shape\" or \"bitmap\"");
    bool visible = boolean(j, "visible", at, true);
    std::string what = found;
    if (what == "symbol" || what == "bitmap") {
        std::string target = string(j, found, at, "");
        if (target.empty()) fail(pointer(at, what), "names no symbol");
        if (what == "symbol") {
            child.symbol = target;
            // A visible symbol child needs nothing beyond its name, so null contents are normal
            // here and not an error.
            if (visible) return nullptr;
            // A hidden symbol child needs a definition only to carry visible = false. It says
            // nothing about the child itself, so one object serves all such children of the file.
            if (!hidden_) {
                hidden_ = std::make_shared<SymbolDef>();
                hidden_->file = file_;
                hidden_->visible = false;
            }
            return hidden_;
        }
        auto contents = std::make_shared<SymbolDef>();
        contents->file = file_;
        contents->visible = visible;
        contents->kind = SymbolKind::Bitmap;
        contents->bitmapSymbol = target;
        return contents;
    }
    SymbolKind kind = what == "text" ? SymbolKind::Text : SymbolKind::Shape;
    return readInline(*field(j, found), kind, visible, pointer(at, what));
}

// Gives children with equal bodies the same definition, so a text or shape repeated on many
// children is read once. The result must not be changed for one child's sake, as others may hold
// it.
std::shared_ptr<SymbolDef> LibraryReader::readInline(const json& body, SymbolKind kind, bool visible,
                                                     const std::string& at) {
    size_t hash = std::hash<json>{}(body);
    auto [begin, end] = seen_.equal_range(hash);
    // The hash only narrows the search. Kind and visibility are compared as well because they are
    // stored in the definition but are not part of the body: the same text shown in one place and
    // hidden in another needs two.
    for (auto it = begin; it != end; ++it)
        if (it->second.kind == kind && it->second.visible == visible && *it->second.body == body)
            return it->second.def;
    auto contents = std::make_shared<SymbolDef>();
    contents->file = file_;
    contents->visible = visible;
    contents->kind = kind;
    if (kind == SymbolKind::Text) contents->text = readText(body, at, false);
    else readOps(body, at, contents->shape);
    // Stored only after reading succeeded. The entry points at the body inside the parsed document
    // and does not copy it, so the document must outlive every lookup.
    seen_.emplace(hash, Seen{&body, kind, visible, contents});
    return contents;
}

// Serves both forms of keys. For an entry of "keys" it checks the field names itself; for
// properties on the child it must not, because j then also holds fields such as "name" and
// "symbol".
KeyProps LibraryReader::readProps(const json& j, const std::string& at, bool isKey) {
    requireObject(j, at);
    if (isKey) {
        // Tested before onlyKeys(), which would reject it too, but only as an unknown field.
        if (field(j, "visible")) fail(pointer(at, "visible"), "\"visible\" is set once on the child, not per key");
        onlyKeys(j, at, {"x", "y", "scaleX", "scaleY", "rotation", "alpha"});
    }
    KeyProps p;
    auto opt = [&](const char* k) -> std::optional<double> {
        // Absence is kept as nullopt and not filled in with a default, so a key that leaves out x
        // stays distinct from one that sets x to 0.
        if (!field(j, k)) return std::nullopt;
        return number(j, k, at, 0);
    };
    p.x = opt("x");
    p.y = opt("y");
    p.scaleX = opt("scaleX");
    p.scaleY = opt("scaleY");
    p.rotation = opt("rotation");
    p.alpha = opt("alpha");
    return p;
}

// A text symbol and an inline text differ only in "kind", which is allowed for the symbol alone. A
// new text field has to be added to both lists.
TextDef LibraryReader::readText(const json& j, const std::string& at, bool topLevel) {
    requireObject(j, at);
    if (topLevel)
        onlyKeys(j, at, {"kind", "text", "html", "size", "color", "bold", "align", "x", "y", "width", "height",
                         "wordWrap", "multiline", "autoSize", "wheel"});
    else
        onlyKeys(j, at, {"text", "html", "size", "color", "bold", "align", "x", "y", "width", "height", "wordWrap",
                         "multiline", "autoSize", "wheel"});
    TextDef t;
    t.text = string(j, "text", at, "");
    t.html = boolean(j, "html", at, false);
    // The value already in t is passed as the fallback, so the defaults stay in the type's own
    // definition. Color and box size work the same way.
    t.format.size = number(j, "size", at, t.format.size);
    if (t.format.size <= 0) fail(pointer(at, "size"), "a text size must be above 0");
    t.format.color = color(j, "color", at, t.format.color);
    t.format.bold = boolean(j, "bold", at, false);
    std::string align = string(j, "align", at, "left");
    if (align == "left") t.format.align = TextFormat::Align::Left;
    else if (align == "center") t.format.align = TextFormat::Align::Center;
    else if (align == "right") t.format.align = TextFormat::Align::Right;
    else fail(pointer(at, "align"), "unknown align '" + align + "' (left, center or right)");
    t.box = {number(j, "x", at, 0), number(j, "y", at, 0), number(j, "width", at, t.box.width),
             number(j, "height", at, t.box.height)};
    if (t.box.width < 0 || t.box.height < 0) fail(at, "a text box cannot have a negative size");
    t.wordWrap = boolean(j, "wordWrap", at, false);
    t.multiline = boolean(j, "multiline", at, true);
    t.wheel = boolean(j, "wheel", at, false);
    std::string autoSize = string(j, "autoSize", at, "none");
    if (autoSize == "none") t.autoSize = TextField::AutoSize::None;
    else if (autoSize == "left") t.autoSize = TextField::AutoSize::Left;
    else if (autoSize == "center") t.autoSize = TextField::AutoSize::Center;
    else if (autoSize == "right") t.autoSize = TextField::AutoSize::Right;
    else fail(pointer(at, "autoSize"), "unknown autoSize '" + autoSize + "' (none, left, center or right)");
    return t;
}

// Captions go into a list of their own, apart from the drawing operations. The order within each
// list is kept, but where a caption stood among the operations is lost.
void LibraryReader::readOps(const json& j, const std::string& at, ShapeDef& out) {
    if (!j.is_array()) fail(at, std::string("expected an array of drawing operations, got ") + typeName(j));
    out.ops.reserve(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
        std::string oat = pointer(at, i);
        requireObject(j[i], oat);
        if (!field(j[i], "op")) fail(oat, "no \"op\"");
        std::string op = string(j[i], "op", oat, "");
        if (op == "caption") out.captions.push_back(readCaption(j[i], oat));
        else out.ops.push_back(readOp(j[i], oat, op));
    }
}

// Each branch names the fields its operation takes, so a "radius" on a plain rect or a "color" on
// a gradient is an error. What the operations have in common, the rectangle, color and alpha, is
// read after the branches.
ShapeOp LibraryReader::readOp(const json& j, const std::string& at, const std::string& op) {
    ShapeOp s;
    if (op == "rect" || op == "ellipse") {
        onlyKeys(j, at, {"op", "rect", "color", "alpha"});
        s.kind = op == "rect" ? ShapeOp::Kind::Rect : ShapeOp::Kind::Ellipse;
    } else if (op == "roundRect") {
        onlyKeys(j, at, {"op", "rect", "color", "alpha", "radius"});
        s.kind = ShapeOp::Kind::RoundRect;
        s.radius = number(j, "radius", at, 8);
        if (s.radius < 0) fail(pointer(at, "radius"), "a radius cannot be negative");
    } else if (op == "outline") {
        onlyKeys(j, at, {"op", "rect", "color", "alpha", "lineWidth"});
        s.kind = ShapeOp::Kind::Outline;
        s.lineWidth = number(j, "lineWidth", at, 1);
        if (s.lineWidth <= 0) fail(pointer(at, "lineWidth"), "a line width must be above 0");
    } else if (op == "gradient") {
        onlyKeys(j, at, {"op", "rect", "stops", "vertical", "alpha"});
        s.kind = ShapeOp::Kind::Gradient;
        s.vertical = boolean(j, "vertical", at, true);
        const json* stops = field(j, "stops");
        if (!stops) fail(at, "a gradient needs \"stops\"");
        s.stops = readStops(*stops, pointer(at, "stops"));
    } else {
        fail(pointer(at, "op"),
             "unknown op '" + op + "' (rect, roundRect, ellipse, gradient, outline or caption)");
    }
    const json* r = field(j, "rect");
    if (!r) fail(at, "no \"rect\"");
    s.rect = rect(*r, pointer(at, "rect"));
    // A gradient reaches this line too, but its "color" was refused above, so it keeps the
    // default.
    s.color = color(j, "color", at, s.color);
    s.alpha = number(j, "alpha", at, 1);
    if (s.alpha < 0 || s.alpha > 1) fail(pointer(at, "alpha"), "an alpha is between 0 and 1");
    return s;
}

CaptionDef LibraryReader::readCaption(const json& j, const std::string& at) {
    onlyKeys(j, at, {"op", "rect", "text", "size", "color", "bold"});
    CaptionDef c;
    const json* r = field(j, "rect");
    if (!r) fail(at, "no \"rect\"");
    c.rect = rect(*r, pointer(at, "rect"));
    c.text = string(j, "text", at, "");
    c.size = number(j, "size", at, c.size);
    if (c.size <= 0) fail(pointer(at, "size"), "a text size must be above 0");
    c.color = color(j, "color", at, c.color);
    c.bold = boolean(j, "bold", at, false);
    return c;
}

// Positions may repeat but not go back: 0, 0.5, 0.5, 1 passes and 0, 0.6, 0.5 fails. A stop
// without "at" counts as 0, so leaving it out after a stop above 0 fails as well.
std::vector<GradientStop> LibraryReader::readStops(const json& j, const std::string& at) {
    if (!j.is_array() || j.size() < 2) fail(at, "a gradient needs at least two stops");
    std::vector<GradientStop> stops;
    for (size_t i = 0; i < j.size(); ++i) {
        std::string sat = pointer(at, i);
        requireObject(j[i], sat);
        onlyKeys(j[i], sat, {"at", "color"});
        GradientStop s;
        s.at = number(j[i], "at", sat, 0);
        if (s.at < 0 || s.at > 1) fail(pointer(sat, "at"), "a stop is between 0 and 1");
        if (!stops.empty() && s.at < stops.back().at) fail(pointer(sat, "at"), "stops go from 0 up to 1");
        s.color = color(j[i], "color", sat, s.color);
        stops.push_back(s);
    }
    return stops;
}

void LibraryReader::readBitmap(SymbolDef& def, const json& j, const std::string& at) {
    onlyKeys(j, at, {"kind", "width", "height", "draw", "nineSlice"});
    def.kind = SymbolKind::Bitmap;
    BitmapDef& b = def.bitmap;
    // The fallback of 0 is outside the permitted range, so a missing width or height fails in the
    // same check as a bad one.
    b.width = integer(j, "width", at, 0);
    b.height = integer(j, "height", at, 0);
    if (b.width < 1 || b.height < 1 || b.width > kMaxBitmapSide || b.height > kMaxBitmapSide)
        fail(at, "a bitmap needs a width and a height of 1.." + std::to_string(kMaxBitmapSide));
    if (const json* draw = field(j, "draw")) {
        ShapeDef shape;  // captions are not painted into bitmaps
        // Captions are still read and checked, so a bad one fails the file even though it is then
        // dropped.
        readOps(*draw, pointer(at, "draw"), shape);
        b.draw = std::move(shape.ops);
    }
    if (const json* grid = field(j, "nineSlice")) {
        Rect r = rect(*grid, pointer(at, "nineSlice"));
        // In a 64 by 32 bitmap, [20, 10, 24, 12] ends at 44 and 22 and passes. [20, 10, 50, 12]
        // ends at 70, past the width, and fails.
        if (r.x < 0 || r.y < 0 || r.empty() || r.right() > b.width || r.bottom() > b.height)
            fail(pointer(at, "nineSlice"), "the centre must lie inside the bitmap");
        b.nineSlice = r;
    }
}

void LibraryReader::readSound(SymbolDef& def, const json& j, const std::string& at) {
    onlyKeys(j, at, {"kind", "file", "tone"});
    def.kind = SymbolKind::Sound;
    def.sound.file = string(j, "file", at, "");
    // Only the name is looked at, not whether the file exists. Two dots are refused anywhere in
    // it, so a name like "a..b.ogg" fails too.
    if (def.sound.file.find("..") != std::string::npos || (!def.sound.file.empty() && def.sound.file[0] == '/'))
        fail(pointer(at, "file"), "a sound file lies under assets/sounds/");
    if (const json* tone = field(j, "tone")) def.sound.tone = std::make_shared<const ToneSpec>(readTone(*tone, pointer(at, "tone")));
    // Both may be given; only a sound with neither is refused.
    if (def.sound.file.empty() && !def.sound.tone) fail(at, "a sound needs a \"file\" or a \"tone\"");
}

ToneSpec LibraryReader::readTone(const json& j, const std::string& at) {
    requireObject(j, at);
    onlyKeys(j, at, {"wave", "freq", "freqEnd", "ms", "attackMs", "releaseMs", "volume", "notes", "bass",
                     "bassWave"});
    ToneSpec t;
    t.wave = wave(j, "wave", at, t.wave);
    t.bassWave = wave(j, "bassWave", at, t.bassWave);
    // Each number is written through a pointer to its field, whose present value serves as the
    // fallback, so a field left out keeps the default from ToneSpec. All of them share the rule
    // against negatives.
    for (auto [key, value] : {std::pair{"freq", &t.freq}, {"freqEnd", &t.freqEnd}, {"ms", &t.ms},
                              {"attackMs", &t.attackMs}, {"releaseMs", &t.releaseMs}, {"volume", &t.volume}}) {
        *value = number(j, key, at, *value);
        if (*value < 0) fail(pointer(at, key), "cannot be negative");
    }
    if (t.volume > 1) fail(pointer(at, "volume"), "a volume is between 0 and 1");
    if (const json* notes = field(j, "notes")) t.notes = readNotes(*notes, pointer(at, "notes"));
    if (const json* bass = field(j, "bass")) t.bass = readNotes(*bass, pointer(at, "bass"));
    // The length matters only when there are no notes; otherwise readNotes() has already limited
    // their sum. An empty "notes" array counts as none, and a bass line alone does not lift the
    // check.
    if (t.notes.empty() && (t.ms <= 0 || t.ms > ToneSynth::kMaxMs))
        fail(pointer(at, "ms"), "a tone lasts above 0 and at most ten minutes");
    return t;
}

std::string LibraryReader::wave(const json& obj, const char* key, const std::string& at,
                                const std::string& fallback) const {
    std::string w = string(obj, key, at, fallback);
    // The fallback passes through this test too, so a default wave must be one of these four
    // names.
    if (w != "sine" && w != "square" && w != "triangle" && w != "noise")
        fail(pointer(at, key), "unknown wave '" + w + "' (sine, square, triangle or noise)");
    return w;
}

// Notes are [frequency, milliseconds] pairs; a frequency of 0 is a rest.
std::vector<ToneNote> LibraryReader::readNotes(const json& j, const std::string& at) const {
    if (!j.is_array()) fail(at, std::string("expected an array of [freq, ms] notes, got ") + typeName(j));
    std::vector<ToneNote> notes;
    // The limit applies to the sum: notes that are each short enough can still be too long
    // together. Melody and bass are summed in separate calls, each against the full limit.
    double total = 0;
    for (size_t i = 0; i < j.size(); ++i) {
        std::string nat = pointer(at, i);
        const json& n = j[i];
        if (!n.is_array() || n.size() != 2 || !n[0].is_number() || !n[1].is_number())
            fail(nat, "expected [freq, ms]");
        ToneNote note{n[0].get<double>(), n[1].get<double>()};
        if (!std::isfinite(note.freq) || !std::isfinite(note.ms) || note.freq < 0 || note.ms <= 0)
            fail(nat, "a note has a frequency of 0 or more and lasts above 0 ms");
        total += note.ms;
        notes.push_back(note);
    }
    if (total > ToneSynth::kMaxMs) fail(at, "the notes last more than ten minutes");
    return notes;
}

// Null means the key is absent. A key written with a JSON null is present, so it gets no fallback
// and the typed getters report it as a wrong type. The pointer leads into the parsed document and
// is valid only as long as that is.
const json* LibraryReader::field(const json& obj, const char* key) const {
    auto it = obj.find(key);
    return it == obj.end() ? nullptr : &*it;
}

// A fallback is returned unchecked, so callers with a narrower range test the result themselves,
// which covers both cases.
double LibraryReader::number(const json& obj, const char* key, const std::string& at, double fallback) const {
    const json* v = field(obj, key);
    if (!v) return fallback;
    if (!v->is_number()) fail(pointer(at, key), std::string("expected a number, got ") + typeName(*v));
    double d = v->get<double>();
    if (!std::isfinite(d)) fail(pointer(at, key), "not a finite number");
    return d;
}

int LibraryReader::integer(const json& obj, const char* key, const std::string& at, int fallback) const {
    const json* v = field(obj, key);
    if (!v) return fallback;
    if (!v->is_number_integer()) fail(pointer(at, key), std::string("expected an integer, got ") + typeName(*v));
    auto i = v->get<int64_t>();
    if (i < -1000000000 || i > 1000000000) fail(pointer(at, key), "out of range");
    return int(i);
}

bool LibraryReader::boolean(const json& obj, const char* key, const std::string& at, bool fallback) const {
    const json* v = field(obj, key);
    if (!v) return fallback;
    if (!v->is_boolean()) fail(pointer(at, key), std::string("expected true or false, got ") + typeName(*v));
    return v->get<bool>();
}

std::string LibraryReader::string(const json& obj, const char* key, const std::string& at,
                                  const std::string& fallback) const {
    const json* v = field(obj, key);
    if (!v) return fallback;
    if (!v->is_string()) fail(pointer(at, key), std::string("expected a string, got ") + typeName(*v));
    return v->get<std::string>();
}

// The length tells the two forms apart: "#FF8000" has 7 characters and goes to Color::rgb,
// "#80FF8000" has 9 and goes to Color::argb with its first pair as alpha.
Color LibraryReader::color(const json& obj, const char* key, const std::string& at, Color fallback) const {
    const json* v = field(obj, key);
    if (!v) return fallback;
    std::string s = string(obj, key, at, "");
    bool hex = s.size() == 7 || s.size() == 9;
    // Starts at 1 to pass over the '#', which is tested below. An empty string has already failed
    // on its length, so s[0] is not read for it.
    for (size_t i = 1; hex && i < s.size(); ++i) hex = std::isxdigit(static_cast<unsigned char>(s[i]));
    if (!hex || s[0] != '#')
        fail(pointer(at, key), "expected a colour \"#RRGGBB\" or \"#AARRGGBB\", got \"" + s + "\"");
    // Only six or eight hex digits get this far, so the conversion cannot throw and the value fits
    // 32 bits.
    auto value = uint32_t(std::stoul(s.substr(1), nullptr, 16));
    return s.size() == 7 ? Color::rgb(value) : Color::argb(value);
}

Rect LibraryReader::rect(const json& v, const std::string& at) const {
    if (!v.is_array() || v.size() != 4) fail(at, "expected [x, y, width, height]");
    double n[4];
    for (size_t i = 0; i < 4; ++i) {
        if (!v[i].is_number()) fail(pointer(at, i), std::string("expected a number, got ") + typeName(v[i]));
        n[i] = v[i].get<double>();
        if (!std::isfinite(n[i])) fail(pointer(at, i), "not a finite number");
    }
    // The position may be negative and a size may be 0; callers that need more, such as the
    // nine-slice check, test for it themselves.
    if (n[2] < 0 || n[3] < 0) fail(at, "a rectangle cannot have a negative size");
    return {n[0], n[1], n[2], n[3]};
}

int LibraryReader::frameNumber(const json& v, const std::string& at) const {
    if (!v.is_number_integer()) fail(at, std::string("expected a frame number, got ") + typeName(v));
    auto f = v.get<int64_t>();
    if (f < 1) fail(at, "frames count from 1");
    // Checked before the cast, so a huge number cannot wrap round into a valid frame.
    if (f > 1000000000) fail(at, "out of range");
    return int(f);
}

void LibraryReader::requireObject(const json& j, const std::string& at) const {
    if (!j.is_object()) fail(at, std::string("expected an object, got ") + typeName(j));
}

// Turns a misspelt field into an error: "rotatoin" would otherwise be ignored and the child would
// just stand unrotated. The place given is that of the unknown key. Callers make sure first that
// obj is an object.
void LibraryReader::onlyKeys(const json& obj, const std::string& at,
                             std::initializer_list<const char*> allowed) const {
    for (auto& [key, v] : obj.items()) {
        bool known = false;
        for (const char* a : allowed) known = known || key == a;
        if (!known) fail(pointer(at, key), "unknown field '" + key + "'");
    }
}

// Always throws, and callers rely on it: many use a pointer or value right after a check that ends
// here. A message reads like "ui.json: /symbols/Panel/children/0/x (child 'bg'): expected a
// number, got a string".
void LibraryReader::fail(const std::string& at, const std::string& what) const {
    throw AssetError(file_ + ": " + (at.empty() ? "/" : at) + childNote_ + ": " + what);
}

}  // namespace tavro
