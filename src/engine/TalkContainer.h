#pragma once
// The column of speech bubbles on the chat page: entries stacked top to bottom, each centred on
// its own origin, with a gap above it.
#include <vector>

#include "display/Clip.h"

namespace tavro {

class TalkContainer : public Clip {
public:
    static constexpr int ALIGN_LEFT = 0;
    static constexpr int ALIGN_RIGHT = 1;
    static constexpr int ALIGN_CENTER = 2;
    static constexpr int FIELD_WIDTH = 400;

    explicit TalkContainer(ClipInit init);

    // Appends and shows obj below the last entry; margin_side is accepted and not used.
    void _entry(DisplayObjectPtr obj, int align = ALIGN_LEFT, double margin_top = 0, double margin_side = 0);
    // The hero's bubbles with an index up to kidokuNo show the read label.
    void kidoku(int kidokuNo);
    // Removes every entry.
    void _clear();

    // The entries in order; the column's display list owns them.
    std::vector<DisplayObject*> objArray;
};

}  // namespace tavro
