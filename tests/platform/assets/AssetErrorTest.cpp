// Bad library files: each refusal names the file, the place in it and the fault.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "assets/AssetLibrary.h"
#include "platform/assets/TempAssets.h"

namespace tavro {
namespace {

// Each row of the table holds a small faulty library and the fragments its error message must
// contain. The parameterised test writes the row's files to a temporary folder, loads it and looks
// for each fragment in the AssetError. Matching fragments leaves the rest of the wording free to
// change. The description also becomes the test's name, so it must stay unique after its
// punctuation is replaced.
struct BadLibrary {
    const char* what;
    std::map<std::string, std::string> files;  // library file -> text
    std::vector<std::string> expected;         // parts of the message
};

// Wraps the given fields in a library with one clip named A, which is why so many expected places
// begin with /symbols/A. The body follows a comma, so it must hold at least one field and must not
// end with a comma of its own.
std::string clip(const std::string& body) { return R"({ "symbols": { "A": { "kind": "clip", )" + body + " } } }"; }

// Places are written as JSON Pointers: children count from 0, so the second child's x is
// /symbols/A/children/1/x, and a key is found by its frame number. A slash inside a name is
// escaped as ~1, which turns a/b into a~1b. A child that has a name is also named in the message.
// For a name defined twice in one object, the place is that object, since both entries share one
// path.
const BadLibrary kBad[] = {
    {"unparsable", {{"broken.json", R"({ "symbols": { "A": )"}}, {"broken.json", "does not parse"}},
    {"root not an object", {{"a.json", "[]"}}, {"a.json", "expected an object"}},
    {"wrong type", {{"a.json", clip(R"("frames": "ten")")}}, {"a.json", "/symbols/A/frames", "expected an integer"}},
    {"wrong type in a child",
     {{"a.json", clip(R"("children": [ { "shape": [] }, { "name": "btn", "shape": [], "x": "left" } ])")}},
     {"a.json", "/symbols/A/children/1/x", "child 'btn'", "expected a number"}},
    {"wrong type in a key",
     {{"a.json", clip(R"("frames": 9, "children": [ { "shape": [], "keys": { "3": { "alpha": true } } } ])")}},
     {"/symbols/A/children/0/keys/3/alpha", "expected a number"}},
    {"unknown kind", {{"a.json", R"({ "symbols": { "A": { "kind": "movie" } } })"}},
     {"a.json", "/symbols/A/kind", "unknown kind 'movie'"}},
    {"unknown field", {{"a.json", clip(R"("lables": {})")}}, {"/symbols/A/lables", "unknown field 'lables'"}},
    {"missing child symbol",
     {{"a.json", clip(R"("children": [ { "name": "x", "symbol": "Nope" } ])")}},
     {"a.json", "/symbols/A/children/0/symbol", "child 'x'", "no symbol 'Nope'"}},
    {"placing a sound",
     {{"a.json", R"({ "symbols": { "A": { "kind": "clip", "children": [ { "symbol": "S" } ] },
                                   "S": { "kind": "sound", "tone": {} } } })"}},
     {"/symbols/A/children/0/symbol", "'S' is a sound"}},
    {"inline bitmap of another kind",
     {{"a.json", R"({ "symbols": { "A": { "kind": "clip", "children": [ { "bitmap": "T" } ] },
                                   "T": { "kind": "text" } } })"}},
     {"/symbols/A/children/0/bitmap", "'T' is not a bitmap"}},
    {"label after the last frame", {{"a.json", clip(R"("frames": 3, "labels": { "OPEN": 5 })")}},
     {"a.json", "/symbols/A/labels/OPEN", "outside 1..3"}},
    {"label before frame 1", {{"a.json", clip(R"("frames": 3, "labels": { "OPEN": 0 })")}}, {"outside 1..3"}},
    {"no frames", {{"a.json", clip(R"("frames": 0)")}}, {"/symbols/A/frames", "at least one frame"}},
    {"child span past the end", {{"a.json", clip(R"("frames": 5, "children": [ { "shape": [], "frames": [2, 6] } ])")}},
     {"/symbols/A/children/0/frames", "do not fit"}},
    {"key outside the child's span",
     {{"a.json", clip(R"("frames": 9, "children": [ { "shape": [], "frames": [2, 4], "keys": { "7": {} } } ])")}},
     {"/symbols/A/children/0/keys/7", "outside the child's frames 2..4"}},
    {"child with two contents", {{"a.json", clip(R"("children": [ { "symbol": "A", "shape": [] } ])")}},
     {"/symbols/A/children/0", "both"}},
    {"bad colour",
     {{"a.json", R"({ "symbols": { "S": { "kind": "shape", "draw": [ { "op": "rect", "rect": [0,0,1,1], "color": "#12345" } ] } } })"}},
     {"/symbols/S/draw/0/color", "#RRGGBB"}},
    {"unknown op",
     {{"a.json", R"({ "symbols": { "S": { "kind": "shape", "draw": [ { "op": "star", "rect": [0,0,1,1] } ] } } })"}},
     {"/symbols/S/draw/0/op", "unknown op 'star'"}},
    {"huge bitmap", {{"a.json", R"({ "symbols": { "B": { "kind": "bitmap", "width": 100000, "height": 2 } } })"}},
     {"/symbols/B", "width and a height"}},
    {"unknown wave", {{"a.json", R"({ "symbols": { "S": { "kind": "sound", "tone": { "wave": "saw" } } } })"}},
     {"/symbols/S/tone/wave", "unknown wave 'saw'"}},
    {"sound of nothing", {{"a.json", R"({ "symbols": { "S": { "kind": "sound" } } })"}}, {"/symbols/S", "\"file\" or a \"tone\""}},
    {"sound file outside the folder",
     {{"a.json", R"({ "symbols": { "S": { "kind": "sound", "file": "../../etc/passwd" } } })"}}, {"/symbols/S/file"}},
    {"symbol name with a slash", {{"a.json", R"({ "symbols": { "a/b": { "kind": "text" } } })"}}, {"/symbols/a~1b"}},
    {"duplicate across files",
     {{"a.json", R"({ "symbols": { "A": { "kind": "text" } } })"}, {"b.json", R"({ "symbols": { "A": { "kind": "text" } } })"}},
     {"b.json", "a.json", "/symbols/A", "'A'"}},
    {"duplicate in one file",
     {{"a.json", R"({ "symbols": { "A": { "kind": "text" }, "A": { "kind": "shape" } } })"}},
     {"a.json", "/symbols", "'A' is defined twice"}},
    {"duplicate field deep down",
     {{"a.json", clip(R"("frames": 3, "children": [ { "shape": [] }, { "shape": [], "keys": { "1": {}, "1": {} } } ])")}},
     {"/symbols/A/children/1/keys", "'1' is defined twice"}},
    {"clip containing itself",
     {{"a.json", R"({ "symbols": { "A": { "kind": "clip", "children": [ { "symbol": "B" } ] },
                                   "B": { "kind": "clip", "children": [ { "name": "loop", "symbol": "A" } ] } } })"}},
     {"a.json", "contains itself", "A > B > A"}},
};

// Carries no state of its own; it only gives the test access to its row.
class AssetErrors : public testing::TestWithParam<BadLibrary> {};

TEST_P(AssetErrors, NamesFilePlaceAndFault) {
    const BadLibrary& bad = GetParam();
    // A new folder for each row, so that only that row's files are loaded.
    test::TempAssets assets;
    for (auto& [name, text] : bad.files) assets.write("library/" + name, text);
    try {
        // Loading alone must find the fault. No symbol is requested or built, so a check moved to
        // first use would fail here.
        AssetLibrary::load(assets.dir());
        // Ends the test when the library loads. Only AssetError is caught below, so an exception
        // of another type also counts as a failure.
        FAIL() << "loaded: " << bad.what;
    } catch (const AssetError& e) {
        std::string msg = e.what();
        // A missing fragment does not stop the loop, and the full message is printed with each
        // one.
        for (auto& part : bad.expected) EXPECT_NE(msg.find(part), std::string::npos) << "'" << part << "' in: " << msg;
    }
}

// GoogleTest accepts only letters, digits and underscores in these names, so "label before frame
// 1" becomes label_before_frame_1.
INSTANTIATE_TEST_SUITE_P(Table, AssetErrors, testing::ValuesIn(kBad), [](const auto& info) {
    std::string name;
    // The cast is needed because isalnum is undefined for negative char values.
    for (const char* c = info.param.what; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
});

// Stands outside the table because its fault is the folder itself, not the contents of a file.
TEST(AssetErrorsOutsideFiles, NoLibraryFolder) {
    test::TempAssets assets;
    // remove deletes a folder only when it is empty, so nothing may be written to the library
    // before this.
    std::filesystem::remove(assets.dir() / "library");
    EXPECT_THROW(AssetLibrary::load(assets.dir()), AssetError);
}

}  // namespace
}  // namespace tavro
