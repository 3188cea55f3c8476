// Reading library files into definitions: nothing is built here.
#include <gtest/gtest.h>

#include "assets/AssetLibrary.h"
#include "platform/assets/TempAssets.h"

namespace tavro {
namespace {

using test::fixture;
using Kind = AssetLibrary::Kind;

// Returns a reference into the given clip, so the definition must outlive it. A missing name
// throws, which ends the test with a clear message instead of handing back something to
// dereference.
const ChildDef& childNamed(const ClipDef& clip, const std::string& name) {
    for (auto& c : clip.children)
        if (c.name == name) return c;
    throw std::runtime_error("fixture has no child " + name);
}

// kind answers None for an unknown name and does not throw. Names are case-sensitive: Popup
// exists, popup does not.
TEST(AssetLoad, KindsOfEverySymbolAcrossFiles) {
    auto lib = AssetLibrary::load(fixture("basic"));
    struct Case {
        const char* symbol;
        Kind kind;
    } cases[] = {{"Popup", Kind::Clip},     {"Screen", Kind::Clip},  {"CloseButton", Kind::Clip},
                 {"Panel", Kind::Bitmap},   {"Title", Kind::Text},   {"Backdrop", Kind::Shape},
                 {"Click", Kind::Sound},    {"Nope", Kind::None},    {"popup", Kind::None}};
    for (auto& c : cases) EXPECT_EQ(lib->kind(c.symbol), c.kind) << c.symbol;
    EXPECT_TRUE(lib->has("Jingle"));
    EXPECT_FALSE(lib->has("Nope"));
    // The seven symbols found in the table above, plus Jingle and Portrait.
    EXPECT_EQ(lib->symbols().size(), 9u);
}

TEST(AssetLoad, ClipTimelineFramesLabelsAndSwitches) {
    auto lib = AssetLibrary::load(fixture("basic"));
    auto def = lib->clipDef("Popup");
    EXPECT_EQ(def->symbol, "Popup");
    EXPECT_EQ(def->totalFrames, 20);
    // The comparator belongs to the map's type, so it has to be written out for the two sides to
    // compare. Labels map to frames counted from 1.
    EXPECT_EQ(def->labels, (std::map<std::string, int, std::less<>>{{"OPEN", 1}, {"IDLE", 10}, {"CLOSE", 15}}));
    EXPECT_TRUE(def->mouseEnabled);
    EXPECT_FALSE(def->mouseChildren);
    // Guards the fixed indexes that follow.
    ASSERT_EQ(def->children.size(), 6u);
    EXPECT_EQ(def->children[0].name, "bg");  // bottom first, as written
    EXPECT_EQ(def->children[5].name, "late");
    EXPECT_EQ(lib->clipDef("CloseButton")->totalFrames, 1);  // frames default to one
}

TEST(AssetLoad, ChildSpansAndKeys) {
    auto lib = AssetLibrary::load(fixture("basic"));
    auto def = lib->clipDef("Popup");

    const ChildDef& fader = childNamed(*def, "fader");
    EXPECT_EQ(fader.firstFrame, 1);
    // 0 stands for "no end given" and is not a frame number; onFrame takes the clip's total so
    // that it can resolve this.
    EXPECT_EQ(fader.lastFrame, 0);  // the whole timeline
    ASSERT_EQ(fader.keys.size(), 2u);
    EXPECT_EQ(fader.keys[0].frame, 1);
    // The properties are optionals, and an empty one never equals a value, so this also proves
    // that alpha was written in the key.
    EXPECT_EQ(fader.keys[0].props.alpha, 0.0);
    EXPECT_EQ(fader.keys[1].frame, 11);
    EXPECT_EQ(fader.keys[1].props.x, 100.0);
    // A key keeps only what was written in it. Storing 0 for a missing y would look like an order
    // to move there.
    EXPECT_FALSE(fader.keys[1].props.y.has_value());

    // The shorthand is one key on the child's first frame.
    const ChildDef& close = childNamed(*def, "close_btn");
    ASSERT_EQ(close.keys.size(), 1u);
    EXPECT_EQ(close.keys[0].frame, 1);
    EXPECT_EQ(close.keys[0].props.x, 500.0);
    EXPECT_EQ(close.keys[0].props.y, 20.0);
    EXPECT_EQ(close.symbol, "CloseButton");
    // A child that names a symbol has no inline contents; one with inline contents has them here.
    EXPECT_EQ(close.contents, nullptr);

    // A first key after the child's first frame holds from that first frame.
    const ChildDef& mark = childNamed(*def, "mark");
    EXPECT_EQ(mark.firstFrame, 5);
    EXPECT_EQ(mark.lastFrame, 20);
    // Two keys, although the timeline's first written one is on frame 9: loading adds one on frame
    // 5, so there is a value from the child's first frame on.
    ASSERT_EQ(mark.keys.size(), 2u);
    EXPECT_EQ(mark.keys[0].frame, 5);
    EXPECT_EQ(mark.keys[0].props.y, 50.0);
    EXPECT_EQ(mark.keys[1].frame, 9);
    ASSERT_NE(mark.contents, nullptr);
    // Visibility is kept with the contents, not in the keys.
    EXPECT_FALSE(mark.contents->visible);

    // The first frame of a span is included: late begins on 15 and is absent on 14.
    EXPECT_TRUE(childNamed(*def, "late").onFrame(15, def->totalFrames));
    EXPECT_FALSE(childNamed(*def, "late").onFrame(14, def->totalFrames));
}

// Inline contents carry a kind that tells which of their parts applies: text settings, drawing ops
// or the name of a bitmap.
TEST(AssetLoad, InlineContents) {
    auto lib = AssetLibrary::load(fixture("basic"));
    auto def = lib->clipDef("Popup");

    auto& text = childNamed(*def, "_text").contents;
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->kind, SymbolKind::Text);
    EXPECT_TRUE(text->text.html);
    EXPECT_TRUE(text->text.wordWrap);
    EXPECT_TRUE(text->text.wheel);
    EXPECT_EQ(text->text.box.width, 300);

    auto& shape = childNamed(*def, "fader").contents;
    ASSERT_NE(shape, nullptr);
    ASSERT_EQ(shape->shape.ops.size(), 1u);
    EXPECT_EQ(shape->shape.ops[0].kind, ShapeOp::Kind::Rect);
    EXPECT_EQ(shape->shape.ops[0].rect.height, 960);

    auto& bg = childNamed(*def, "bg").contents;
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->kind, SymbolKind::Bitmap);
    // Only the symbol's name is kept; the picture is not part of the definition.
    EXPECT_EQ(bg->bitmapSymbol, "Panel");

    // The pointer is copied here, not bound by reference, because no local variable holds this
    // definition.
    auto face = childNamed(*lib->clipDef("CloseButton"), "face").contents;
    ASSERT_EQ(face->shape.ops.size(), 1u);
    EXPECT_EQ(face->shape.ops[0].radius, 6);
    EXPECT_EQ(face->shape.ops[0].color, Color::rgb(0x335577));
    ASSERT_EQ(face->shape.captions.size(), 1u);
    EXPECT_EQ(face->shape.captions[0].text, "閉じる");
}

// Equal inline contents and equal key lists within a file are read once and shared; anything
// that differs, visibility included, keeps its own.
TEST(AssetLoad, EqualContentsAndKeysAreShared) {
    test::TempAssets assets;
    const char* box = R"("shape": [ { "op": "rect", "rect": [0, 0, 10, 10], "color": "#112233" } ])";
    const char* tinted = R"("shape": [ { "op": "rect", "rect": [0, 0, 10, 10], "color": "#112234" } ])";
    // Builds one child's JSON. The third argument is appended as it stands, so it must be empty or
    // begin with a comma.
    auto child = [](const std::string& name, const std::string& body, const std::string& more) {
        return R"({ "name": ")" + name + "\", " + body + more + " }";
    };
    std::string moves = R"(, "keys": { "1": { "x": 5 }, "3": { "x": 9 } })";
    // b repeats a exactly, hidden adds only the visibility, and other differs by one colour digit
    // and by 8 instead of 9 in its last key. Such near misses would expose a comparison that is
    // too loose.
    std::string children = child("a", box, moves) + ", " + child("b", box, moves) + ", " +
                           child("hidden", box, moves + R"(, "visible": false)") + ", " +
                           child("other", tinted, R"(, "keys": { "1": { "x": 5 }, "3": { "x": 8 } })");
    assets.write("library/a.json", R"({ "symbols": { "A": { "kind": "clip", "frames": 3, "children": [ )" +
                                       children + " ] } } }");
    auto lib = AssetLibrary::load(assets.dir());
    auto def = lib->clipDef("A");
    const ChildDef &a = childNamed(*def, "a"), &b = childNamed(*def, "b");
    const ChildDef &hidden = childNamed(*def, "hidden"), &other = childNamed(*def, "other");
    // This compares addresses, not values: both children point to one object.
    EXPECT_EQ(a.contents, b.contents);
    // Equal begin positions mean the same storage, so a change made through one child's keys would
    // reach the other's.
    EXPECT_EQ(a.keys.begin(), b.keys.begin());
    // If these were shared, hiding one child would hide the other as well.
    EXPECT_NE(hidden.contents, a.contents);
    EXPECT_TRUE(a.contents->visible);
    EXPECT_FALSE(hidden.contents->visible);
    EXPECT_NE(other.contents, a.contents);
    EXPECT_EQ(other.contents->shape.ops[0].color, Color::rgb(0x112234));
    ASSERT_EQ(other.keys.size(), 2u);
    EXPECT_EQ(other.keys[1].props.x, 8.0);
    EXPECT_EQ(a.keys[1].props.x, 9.0);
}

// Unlike kind, clipDef throws both for an unknown name and for a symbol that is not a clip.
TEST(AssetLoad, ClipAccessorsRefuseOtherKinds) {
    auto lib = AssetLibrary::load(fixture("basic"));
    EXPECT_THROW(lib->clipDef("Title"), AssetError);
    EXPECT_THROW(lib->clipDef("Nope"), AssetError);
}

// The library the game ships must always load.
TEST(AssetLoad, GameLibraryLoads) {
    // Declared outside the macro so that the library is still there for the check after it.
    std::unique_ptr<AssetLibrary> lib;
    ASSERT_NO_THROW(lib = AssetLibrary::load(TAVRO_ASSET_DIR));
    // An empty library could load without an error, so the absence of a throw is not enough.
    EXPECT_FALSE(lib->symbols().empty());
}

}  // namespace
}  // namespace tavro
