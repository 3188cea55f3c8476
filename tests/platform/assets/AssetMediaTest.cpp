// Pictures and sounds: placeholders painted or synthesised on first request, real files in
// their place when present.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <fstream>

#include "assets/AssetLibrary.h"
#include "display/Bitmap.h"
#include "platform/assets/TempAssets.h"

namespace tavro {
namespace {

using test::fixture;

uint32_t pixel(const Image& img, int x, int y) { return img.pixels()[size_t(y) * img.width() + x]; }

TEST(AssetBitmaps, PlaceholderIsPaintedOnceFromItsDrawing) {
    auto lib = AssetLibrary::load(fixture("basic"));
    auto img = lib->image("Panel");
    ASSERT_EQ(img->width(), 40);
    ASSERT_EQ(img->height(), 20);
    EXPECT_EQ(pixel(*img, 0, 0), 0xFF336699u);    // the rectangle
    EXPECT_EQ(pixel(*img, 39, 19), 0xFF336699u);
    EXPECT_EQ(pixel(*img, 20, 10), 0xFF99334Cu);  // half-transparent red ellipse over it
    EXPECT_EQ(pixel(*img, 11, 1), 0xFF336699u);   // outside the ellipse, inside its box
    EXPECT_EQ(lib->image("Panel"), img);          // kept

    auto ramp = lib->image("Portrait");
    EXPECT_LT(pixel(*ramp, 8, 0) & 0xFF, pixel(*ramp, 8, 15) & 0xFF);  // dark at the top
    EXPECT_EQ(pixel(*ramp, 0, 7), pixel(*ramp, 15, 7));                // vertical by default

    auto bmp = std::dynamic_pointer_cast<Bitmap>(lib->create("Panel"));
    ASSERT_NE(bmp, nullptr);
    EXPECT_EQ(bmp->image(), img);
    ASSERT_TRUE(bmp->nineSlice().has_value());
    EXPECT_EQ(bmp->nineSlice()->width, 20);
}

// Building what shows a placeholder paints nothing; its pixels are painted when first asked
// for (the renderer's upload), once.
TEST(AssetBitmaps, PlaceholderIsPaintedWhenItsPixelsAreFirstWanted) {
    auto lib = AssetLibrary::load(fixture("basic"));
    auto bmp = std::dynamic_pointer_cast<Bitmap>(lib->create("Panel"));
    ASSERT_NE(bmp, nullptr);
    const Image& img = *bmp->image();
    EXPECT_FALSE(img.painted());
    EXPECT_EQ(img.width(), 40);  // the size is known without painting
    EXPECT_EQ(bmp->width(), 40);
    EXPECT_FALSE(lib->image("Panel")->painted());
    EXPECT_EQ(pixel(img, 0, 0), 0xFF336699u);
    EXPECT_TRUE(img.painted());
    const uint64_t version = img.version();
    EXPECT_EQ(pixel(img, 20, 10), 0xFF99334Cu);
    EXPECT_EQ(img.version(), version);  // not painted again
}

// Each op type across both gradient directions and a see-through fill on a transparent
// picture, against the source-over sum worked out by hand.
TEST(AssetBitmaps, PlaceholderOpsBlendAsSourceOver) {
    test::TempAssets assets;
    assets.write("library/p.json", R"({ "symbols": {
        "Across": { "kind": "bitmap", "width": 4, "height": 2,
            "draw": [ { "op": "gradient", "rect": [0, 0, 4, 2], "vertical": false,
                        "stops": [ { "at": 0, "color": "#000000" }, { "at": 1, "color": "#FF0000" } ] } ] },
        "Faint": { "kind": "bitmap", "width": 2, "height": 2,
            "draw": [ { "op": "rect", "rect": [0, 0, 2, 2], "color": "#00FF00", "alpha": 0.5 },
                      { "op": "rect", "rect": [0, 0, 1, 1], "color": "#0000FF", "alpha": 0.5 },
                      { "op": "rect", "rect": [1, 1, 1, 1], "color": "#FFFFFF", "alpha": 0 } ] } } })");
    auto lib = AssetLibrary::load(assets.dir());
    auto across = lib->image("Across");
    for (int y : {0, 1}) {
        EXPECT_EQ(pixel(*across, 0, y), 0xFF200000u);  // t = 1/8 of the way to red
        EXPECT_EQ(pixel(*across, 3, y), 0xFFDF0000u);  // t = 7/8
    }
    auto faint = lib->image("Faint");
    EXPECT_EQ(pixel(*faint, 1, 0), 0x8000FF00u);  // alone on transparent: its own colour, half alpha
    EXPECT_EQ(pixel(*faint, 0, 0), 0xC00055AAu);  // blue at half over half green
    EXPECT_EQ(pixel(*faint, 1, 1), 0x8000FF00u);  // an invisible fill changes nothing
}

void writePng(const std::filesystem::path& file, int w, int h, uint32_t argb) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(s, nullptr);
    SDL_FillRect(s, nullptr, argb);
    static_cast<uint32_t*>(s->pixels)[0] = 0x80FF0000;  // one half-transparent red corner
    std::filesystem::create_directories(file.parent_path());
    ASSERT_EQ(IMG_SavePNG(s, file.string().c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
}

TEST(AssetBitmaps, RealPngReplacesThePlaceholder) {
    test::TempAssets assets("basic");
    writePng(assets.dir() / "images/Portrait.png", 3, 2, 0xFF00FF00);
    auto lib = AssetLibrary::load(assets.dir());
    auto img = lib->image("Portrait");
    ASSERT_EQ(img->width(), 3);
    ASSERT_EQ(img->height(), 2);
    EXPECT_EQ(pixel(*img, 0, 0), 0x80FF0000u);
    EXPECT_EQ(pixel(*img, 2, 1), 0xFF00FF00u);
    EXPECT_EQ(lib->image("Panel")->width(), 40);  // no file: still the placeholder
}

TEST(AssetBitmaps, BrokenOrTooSmallPngIsAnError) {
    test::TempAssets assets("basic");
    assets.write("images/Portrait.png", "not a png");
    writePng(assets.dir() / "images/Panel.png", 8, 8, 0xFF000000);  // smaller than its nine-slice centre
    auto lib = AssetLibrary::load(assets.dir());
    try {
        lib->image("Portrait");
        ADD_FAILURE();
    } catch (const AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("Portrait.png"), std::string::npos) << e.what();
    }
    EXPECT_THROW(lib->create("Panel"), AssetError);
}

TEST(AssetSounds, ToneIsSynthesisedOnFirstRequestAndKept) {
    auto lib = AssetLibrary::load(fixture("basic"));
    auto click = lib->sound("Click");
    EXPECT_EQ(click->name, "Click");
    EXPECT_NEAR(click->lengthMs(), 12, 0.1);
    EXPECT_EQ(lib->sound("Click"), click);
    EXPECT_NEAR(lib->sound("Jingle")->lengthMs(), 300, 0.1);  // the notes one after another
}

// 44.1 kHz stereo 16-bit PCM, every sample the same value.
void writeWav(const std::filesystem::path& file, int frames, int16_t value) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    uint32_t data = uint32_t(frames) * 4;
    out.write("RIFF", 4);
    u32(36 + data);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(2);
    u32(44100);
    u32(44100 * 4);
    u16(4);
    u16(16);
    out.write("data", 4);
    u32(data);
    for (int i = 0; i < frames * 2; ++i) out.write(reinterpret_cast<const char*>(&value), 2);
}

TEST(AssetSounds, RealFileReplacesTheTone) {
    test::TempAssets assets("basic");
    writeWav(assets.dir() / "sounds/Click.wav", 4410, 1234);
    auto lib = AssetLibrary::load(assets.dir());
    auto click = lib->sound("Click");
    EXPECT_EQ(click->name, "Click");
    EXPECT_NEAR(click->lengthMs(), 100, 0.1);
    ASSERT_TRUE(click->source);
    const Sound pcm = click->source->make();
    ASSERT_EQ(pcm.samples.size(), 4410u * 2);
    EXPECT_EQ(pcm.samples[100], 1234);
}

// A sound is a handle: no PCM until the mixer makes it from its source, the same object on every
// request. As music a tone or a file streams, from a handle of its own; a file is opened (and so
// checked) at once.
TEST(AssetSounds, SoundsHoldNoPcmAndMusicTonesStream) {
    test::TempAssets assets("basic");
    writeWav(assets.dir() / "sounds/Click.wav", 4410, 1234);
    assets.write("library/more.json", R"({ "symbols": {
        "Lost": { "kind": "sound", "file": "lost.ogg", "tone": { "ms": 40 } },
        "Gone": { "kind": "sound", "file": "gone.ogg" } } })");
    auto lib = AssetLibrary::load(assets.dir());
    SoundPtr jingle = lib->sound("Jingle");
    EXPECT_EQ(jingle->name, "Jingle");
    EXPECT_TRUE(jingle->samples.empty());
    EXPECT_FALSE(jingle->streamed);
    EXPECT_EQ(lib->sound("Jingle"), jingle);
    EXPECT_NEAR(jingle->lengthMs(), 300, 0.1);

    SoundPtr tune = lib->music("Jingle");
    EXPECT_NE(tune, jingle);
    EXPECT_EQ(lib->music("Jingle"), tune);
    EXPECT_TRUE(tune->streamed);
    EXPECT_TRUE(tune->samples.empty());
    EXPECT_NEAR(tune->lengthMs(), 300, 0.1);

    EXPECT_NEAR(lib->sound("Click")->lengthMs(), 100, 0.1);  // the file, read now
    EXPECT_FALSE(lib->sound("Click")->streamed);
    EXPECT_TRUE(lib->music("Click")->streamed);
    EXPECT_NEAR(lib->sound("Lost")->lengthMs(), 40, 0.1);  // its file missing: the tone
    EXPECT_THROW(lib->sound("Gone"), AssetError);
    EXPECT_THROW(lib->music("Gone"), AssetError);
    EXPECT_THROW(lib->sound("Panel"), AssetError);
    EXPECT_THROW(lib->sound("Nothing"), AssetError);
}

TEST(AssetSounds, NamedFileMissingOrBroken) {
    test::TempAssets assets;
    assets.write("library/s.json", R"({ "symbols": {
        "Gone": { "kind": "sound", "file": "gone.ogg" },
        "Broken": { "kind": "sound", "file": "broken.ogg", "tone": {} },
        "Backup": { "kind": "sound", "file": "absent.ogg", "tone": { "ms": 40 } } } })");
    assets.write("sounds/broken.ogg", "garbage");
    auto lib = AssetLibrary::load(assets.dir());
    EXPECT_THROW(lib->sound("Gone"), AssetError);
    EXPECT_THROW(lib->sound("Broken"), AssetError);  // a file that is there but bad is not hidden
    EXPECT_NEAR(lib->sound("Backup")->lengthMs(), 40, 0.1);
}

}  // namespace
}  // namespace tavro
