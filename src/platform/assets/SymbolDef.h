#pragma once
// What the asset library reads from its files: one SymbolDef per symbol, and the same struct for
// the inline contents of a clip's child (a text field, a shape or a bitmap placed without a
// symbol of its own). Plain data; the library builds display objects from it.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "audio/ToneSynth.h"
#include "display/ClipDef.h"
#include "display/Shape.h"
#include "text/TextField.h"

namespace tavro {

enum class SymbolKind { None, Clip, Text, Shape, Bitmap, Sound };

struct TextDef {
    std::string text;
    bool html = false;
    TextFormat format;
    Rect box{0, 0, 100, 100};
    bool wordWrap = false;
    bool multiline = true;
    TextField::AutoSize autoSize = TextField::AutoSize::None;
    bool wheel = false;
};

// Text centred in a rectangle of a placeholder drawing.
struct CaptionDef {
    Rect rect;
    std::string text;
    double size = 20;
    Color color;
    bool bold = false;
};

struct ShapeDef {
    std::vector<ShapeOp> ops;
    std::vector<CaptionDef> captions;  // drawn above the ops
};

struct BitmapDef {
    int width = 0;
    int height = 0;
    std::vector<ShapeOp> draw;  // the placeholder, used when there is no PNG
    std::optional<Rect> nineSlice;
};

// The tone is read at load but synthesised only when the sound is first asked for.
struct SoundDef {
    std::string file;  // under assets/sounds/; empty: NAME.ogg or NAME.wav
    std::shared_ptr<const ToneSpec> tone;  // held apart: every definition would carry its room
};

struct SymbolDef {
    SymbolKind kind = SymbolKind::None;
    std::string name;  // the symbol's name; empty for inline contents
    std::string file;  // the library file it came from
    std::string className;                 // clips: the linkage name
    std::shared_ptr<const ClipDef> clip;   // clips
    TextDef text;                          // text fields
    ShapeDef shape;                        // shapes
    BitmapDef bitmap;                      // bitmap symbols
    std::string bitmapSymbol;              // inline contents: the bitmap symbol placed
    SoundDef sound;                        // sounds
    // Set on a clip child's contents: the object starts hidden. A child that names a symbol
    // gets contents of kind None only to carry this.
    bool visible = true;
};

}  // namespace tavro
