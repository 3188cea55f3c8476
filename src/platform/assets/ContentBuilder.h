#pragma once
// Makes the display objects of text and shape definitions. Private to the asset library.
#include <memory>

#include "assets/SymbolDef.h"

namespace tavro {

class ContentBuilder {
public:
    static std::shared_ptr<TextField> text(const TextDef& def);
    // A Shape; with captions, a Container holding the Shape and the captions' text fields.
    static DisplayObjectPtr shape(const ShapeDef& def);

private:
    static std::shared_ptr<TextField> caption(const CaptionDef& def);
};

}  // namespace tavro
