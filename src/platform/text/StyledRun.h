#pragma once
// Characters that share one look: what the HTML subset (or plain text) becomes before layout.
// Line breaks are '\n' inside the run.
#include <string>

#include "display/Geometry.h"

namespace tavro {

struct TextStyle {
    double size = 20;
    Color color{0, 0, 0, 255};
    bool bold = false;
    bool operator==(const TextStyle&) const = default;
};

struct StyledRun {
    std::u32string text;
    TextStyle style;
};

}  // namespace tavro
