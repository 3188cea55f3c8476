#pragma once
// The look of a text field's characters and lines.
#include "display/Geometry.h"

namespace tavro {

struct TextFormat {
    double size = 20;
    Color color{0, 0, 0, 255};
    bool bold = false;
    enum class Align { Left, Center, Right } align = Align::Left;
    double leading = 2;  // extra points between lines
    bool operator==(const TextFormat&) const = default;
};

}  // namespace tavro
